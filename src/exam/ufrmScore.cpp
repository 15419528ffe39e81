#include "ufrmScore.h"

#include "FormLocator.h"
#include "GlobalHelper.h"
#include "WidgetHelper.h"
#include "ufrmExamHistory.h"
#include "ufrmExamReview.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmScore::TfrmScore(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmScore"));
    setWindowTitle(QStringLiteral("考试结果"));
    setFixedSize(458, 441);

    imgBG = new QLabel(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setGeometry(rect());
    imgBG->setScaledContents(true);
    imgBG->setPixmap(RenderSvg(QStringLiteral(":/exam/score.svg"), QSize(458, 441)));

    lblMsg = MakeLabel(this, QStringLiteral("lblMsg"), QString(), 35);
    lblMsg->setGeometry(11, 131, 436, 150);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    lblDetail = MakeLabel(this, QStringLiteral("lblDetail"), QString(), 15);
    // Inside the card, under the two lines of the message centred above.
    lblDetail->setGeometry(11, 268, 436, 48);
    lblDetail->setAlignment(Qt::AlignCenter);
    lblDetail->setTextFormat(Qt::PlainText);
    lblDetail->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFont(PixelFont(16));
    btnClose->setGeometry(182, 360, 100, 40);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &TfrmScore::btnCloseClick);

    // The paper's review and the history stand either side of "关闭".
    btnReview = new QPushButton(QStringLiteral("查看错题"), this);
    btnReview->setObjectName(QStringLiteral("btnReview"));
    btnReview->setFont(PixelFont(16));
    btnReview->setGeometry(62, 360, 110, 40);
    btnReview->setAutoDefault(false);
    btnReview->setToolTip(QStringLiteral("逐题查看本次考试答错和未答的试题、正确答案和分析"));
    btnHistory = new QPushButton(QStringLiteral("考试记录"), this);
    btnHistory->setObjectName(QStringLiteral("btnHistory"));
    btnHistory->setFont(PixelFont(16));
    btnHistory->setGeometry(292, 360, 110, 40);
    btnHistory->setAutoDefault(false);
    btnHistory->setToolTip(QStringLiteral("历次考试的成绩、成绩走势和通过率"));
    connect(btnReview, &QPushButton::clicked, this, &TfrmScore::btnReviewClick);
    connect(btnHistory, &QPushButton::clicked, this, &TfrmScore::btnHistoryClick);
}

void TfrmScore::ShowScore(const QString& message, const QString& detail, qint64 paperId, int carType)
{
    paperId_ = paperId;
    carType_ = carType;
    btnReview->setEnabled(paperId_ > 0);
    lblDetail->setText(detail);
    // Each line of the message stays whole: a score of 100 in this face is a little wider
    // than the label at the design size, so the face shrinks until the longest line fits.
    int pixels = 35;
    for (; pixels > 12; --pixels) {
        const QFontMetrics metrics(PixelFont(pixels));
        bool fits = true;
        for (const QString& line : message.split(QLatin1Char('\n')))
            fits = fits && metrics.horizontalAdvance(line) <= lblMsg->width() - 4;
        if (fits)
            break;
    }
    lblMsg->setFont(PixelFont(pixels));
    lblMsg->setText(message);
    show();
    raise();
    activateWindow();
}

void TfrmScore::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CentreOnScreen(this);
}

void TfrmScore::btnCloseClick()
{
    close();
}

void TfrmScore::btnReviewClick()
{
    if (paperId_ <= 0)
        return;
    if (auto* review = FindForm<TfrmExamReview>())
        review->OpenPaper(paperId_);
}

void TfrmScore::btnHistoryClick()
{
    if (auto* history = FindForm<TfrmExamHistory>())
        history->Open(carType_ > 0 ? carType_ : CarType);
}
