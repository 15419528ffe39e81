#include "TfrmSetupBase.h"

#include "GlobalHelper.h"
#include "WidgetHelper.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSetupBase::TfrmSetupBase(bool km4, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint), km4_(km4)
{
    setWindowTitle(caption);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    // A fixed-size dialog: its layout's size, not resizable, no maximise.
    column->setSizeConstraint(QLayout::SetFixedSize);
    const QStringList banks = km4 ? BankCaptions().mid(5) : BankCaptions().mid(0, 5);
    srdgrpCar = new TRadioGroup(QStringLiteral("选择题库"), banks, km4 ? 2 : 3, this);
    srdgrpCar->setObjectName(QStringLiteral("srdgrpCar"));
    column->addWidget(srdgrpCar);
    body_ = new QVBoxLayout;
    column->addLayout(body_);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    column->addLayout(buttons_);
    sbtnOrder = addButton(QStringLiteral("sbtnOrder"), QStringLiteral("顺序练习"), QString());
    sbtnRandom = addButton(QStringLiteral("sbtnRandom"), QStringLiteral("随机练习"), QString());
    connect(srdgrpCar, &TRadioGroup::changing, this, &TfrmSetupBase::srdgrpCarChanging);
    connect(sbtnOrder, &QPushButton::clicked, this, &TfrmSetupBase::sbtnOrderClick);
    connect(sbtnRandom, &QPushButton::clicked, this, &TfrmSetupBase::sbtnRandomClick);
}

QPushButton* TfrmSetupBase::addButton(const QString& name, const QString& text, const QString& tip, int position)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFont(PixelFont(14, true));
    b->setMinimumSize(110, 34);
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    // The row starts with a stretch that keeps the buttons to the right.
    buttons_->insertWidget(position < 0 ? buttons_->count() : position + 1, b);
    return b;
}

int TfrmSetupBase::Open()
{
    FormShow();
    return exec();
}

void TfrmSetupBase::FormShow()
{
    srdgrpCar->setItemIndex(CarType - base());
    Refresh();
}

void TfrmSetupBase::srdgrpCarChanging(int index)
{
    CarType = index + base();
    SelectQuestionBank(kind());
    Refresh();
}

void TfrmSetupBase::SelectPickedBank()
{
    CarType = srdgrpCar->itemIndex() + base();
    SelectQuestionBank(kind());
}

void TfrmSetupBase::sbtnOrderClick()
{
    Start(false);
}

void TfrmSetupBase::sbtnRandomClick()
{
    Start(true);
}
