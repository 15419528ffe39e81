#include "ufrmMock0.h"

#include "ExamHelper.h"
#include "FormLocator.h"
#include "GlobalHelper.h"
#include "WidgetHelper.h"
#include "ufrmMock1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Items 1 to 5 are 科目一 banks, 6 and 7 科目四: the subject switch of the bank.
int subjectSwitch(int index)
{
    return index < 5 ? 1 : 4;
}
} // namespace

TfrmMock0::TfrmMock0(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMock0"));
    setWindowTitle(QStringLiteral("全真模拟"));
    setFixedSize(694, 452);
    setFont(PixelFont(16));

    auto* gbExplain = new QGroupBox(QStringLiteral("考试说明"), this);
    gbExplain->setObjectName(QStringLiteral("gbExplain"));
    gbExplain->setGeometry(10, 15, 674, 218);
    lblExplain = new QLabel(gbExplain);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Five lines with a gap between each; a whole empty line of this face would not fit
    // the box, so the gap is a paragraph margin.
    QString html;
    for (const QString& line : ExamExplanationLines())
        html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:11px; white-space:pre;\">") + line.toHtmlEscaped()
            + QStringLiteral("</p>");
    lblExplain->setTextFormat(Qt::RichText);
    lblExplain->setText(html);
    auto* explainLayout = new QVBoxLayout(gbExplain);
    explainLayout->setContentsMargins(16, 8, 16, 4);
    explainLayout->addWidget(lblExplain);

    srdgrpCar = new TRadioGroup(QStringLiteral("选择题库"), BankCaptions(), 3, this);
    srdgrpCar->setObjectName(QStringLiteral("srdgrpCar"));
    srdgrpCar->setGeometry(10, 243, 674, 142);

    btnAction = new QPushButton(QStringLiteral("开始考试"), this);
    btnAction->setObjectName(QStringLiteral("btnAction"));
    btnAction->setGeometry(285, 406, 130, 35);
    btnAction->setIcon(QIcon(RenderSvg(QStringLiteral(":/marks/right.svg"), QSize(32, 32))));
    // Enter starts the exam with the bank picked.
    btnAction->setAutoDefault(false);
    btnAction->setDefault(true);

    connect(srdgrpCar, &TRadioGroup::changing, this, &TfrmMock0::srdgrpCarChanging);
    connect(btnAction, &QPushButton::clicked, this, &TfrmMock0::btnActionClick);
}

int TfrmMock0::Open()
{
    return exec();
}

void TfrmMock0::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMock0::FormShow()
{
    CentreOnScreen(this);
    srdgrpCar->setItemIndex(CarType - 1);
}

void TfrmMock0::srdgrpCarChanging(int index)
{
    // The picked bank is the program's bank at once, even if the chooser is then closed.
    CarType = index + 1;
    SelectQuestionBank(subjectSwitch(index));
}

void TfrmMock0::btnActionClick()
{
    const int index = srdgrpCar->itemIndex();
    if (index < 0)
        return;
    CarType = index + 1;
    SelectQuestionBank(subjectSwitch(index));
    if (auto* w = FindForm<TfrmMock1>())
        w->show();
    accept();
}
