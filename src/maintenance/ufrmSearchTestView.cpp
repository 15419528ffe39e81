#include "ufrmSearchTestView.h"

#include "FormLocator.h"
#include "GlobalHelper.h"
#include "MaintenanceHelper.h"
#include "PracticeHelper.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"
#include "ufrmSearchTest.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 130;
constexpr int kPictureMargin = 6;
} // namespace

TfrmSearchTestView::TfrmSearchTestView(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSearchTestView"));
    setWindowTitle(QStringLiteral("查看试题"));
    resize(624, 438);
    CloseOnEscape(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(41);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(8, 4, 8, 4);
    lblMsg = MakeLabel(pnlTop, QStringLiteral("lblMsg"), QStringLiteral("提示:"), 16);
    top->addWidget(lblMsg, 1);
    btnPrev = MakeButton(pnlTop, QStringLiteral("btnPrev"), QStringLiteral("上一题"), 14, false);
    btnNext = MakeButton(pnlTop, QStringLiteral("btnNext"), QStringLiteral("下一题"), 14, false);
    btnPrev->setIcon(QIcon(QStringLiteral(":/icons/step_prev.svg")));
    btnNext->setIcon(QIcon(QStringLiteral(":/icons/step_next.svg")));
    for (QPushButton* b : {btnPrev, btnNext}) {
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(100, 32);
        top->addWidget(b);
    }
    column->addWidget(pnlTop);

    sbText = new QScrollArea(this);
    sbText->setObjectName(QStringLiteral("sbText"));
    sbText->setWidgetResizable(false);
    sbText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sbText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sbText->setBackgroundRole(QPalette::Base);
    pnlText = new QWidget;
    pnlText->setObjectName(QStringLiteral("pnlText"));
    lblTest = new QLabel(pnlText);
    lblTest->setObjectName(QStringLiteral("lblTest"));
    lblTest->setWordWrap(true);
    lblTest->setTextFormat(Qt::PlainText);
    lblTest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTest->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTest->setFont(PixelFont(19));
    lblTest->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    sbText->setWidget(pnlText);
    column->addWidget(sbText, 1);

    // The picture sits over the lower right corner of the text box and stays there while
    // the text scrolls, always in sight; the text leaves room under its last line, so every
    // line can be scrolled clear of it.
    imgTest = new TPictureBox(sbText->viewport());
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setToolTip(QStringLiteral("点击看大图"));
    imgTest->setMovable(false);
    imgTest->resize(kPictureWidth, kPictureHeight);
    imgTest->hide();
    sbText->viewport()->installEventFilter(this);

    connect(btnPrev, &QPushButton::clicked, this, &TfrmSearchTestView::btnPrevClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmSearchTestView::btnNextClick);
    connect(imgTest, &TPictureBox::clicked, this, &TfrmSearchTestView::imgTestClick);

    SetUnsetFonts(this, 16);
    CentreOnScreen(this);
}

void TfrmSearchTestView::ShowQuestionDetail(const QString& id, const QString& table)
{
    lblMsg->setText(kDetailMessage);
    const SqlResultPtr q = OpenQuery(QuestionDisplayQuery(table, id, QuestionBank.picTable, QuestionBank.chapterView));
    if (q->Eof())
        return;
    lblTest->setText(QuestionDetailText(q->FieldValue(QStringLiteral("Title")), q->FieldValue(QStringLiteral("Question")),
                                        q->FieldValue(QStringLiteral("Answer")),
                                        {q->FieldValue(QStringLiteral("OptionA")), q->FieldValue(QStringLiteral("OptionB")),
                                         q->FieldValue(QStringLiteral("OptionC")), q->FieldValue(QStringLiteral("OptionD"))},
                                        q->FieldValue(QStringLiteral("Analysis"))));
    ShowQuestionPicture(imgTest, q->FieldValue(QStringLiteral("PicName")), q->FieldBytes(QStringLiteral("Pic")), pictureStretch_);
    imgTest->setVisible(imgTest->hasPicture());
    LayoutText();
    sbText->verticalScrollBar()->setValue(0);
    sbText->horizontalScrollBar()->setValue(0);
}

void TfrmSearchTestView::LayoutText()
{
    const QWidget* viewport = sbText->viewport();
    const int width = std::max(100, viewport->width());
    const int textWidth = width - 2 * 8;
    const int textHeight = lblTest->heightForWidth(textWidth);
    lblTest->setGeometry(8, 6, textWidth, textHeight);
    const int room = imgTest->isVisible() ? kPictureHeight + 2 * kPictureMargin : 0;
    pnlText->resize(width, std::max(viewport->height(), 6 + textHeight + 6 + room));
    imgTest->move(viewport->width() - kPictureWidth - kPictureMargin, viewport->height() - kPictureHeight - kPictureMargin);
    imgTest->raise();
}

bool TfrmSearchTestView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sbText->viewport() && event->type() == QEvent::Resize)
        LayoutText();
    return QWidget::eventFilter(watched, event);
}

void TfrmSearchTestView::btnPrevClick()
{
    if (currentRow_ <= 1) {
        lblMsg->setText(kDetailFirst);
        return;
    }
    lblMsg->setText(kDetailMessage);
    if (auto* search = FindForm<TfrmSearchTest>())
        search->OpenRow(currentRow_ - 1);
}

void TfrmSearchTestView::btnNextClick()
{
    if (currentRow_ >= resultCount_) {
        lblMsg->setText(kDetailLast);
        return;
    }
    lblMsg->setText(kDetailMessage);
    if (auto* search = FindForm<TfrmSearchTest>())
        search->OpenRow(currentRow_ + 1);
}

void TfrmSearchTestView::imgTestClick()
{
    OpenFullPicture(*imgTest);
}
