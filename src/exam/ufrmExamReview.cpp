/*
 * The review window for one stored paper steps through its questions answered wrongly or not at
 * all. OpenPaper loads the paper and its items into paper_ and items_ and shows the first. Every
 * move goes through ShowReviewItem, which sets index_, the position, the buttons and the answers,
 * then reads the question's text, analysis and picture from the bank by table and id. A paper that
 * cannot be found leaves paper_ at its default id of 0.
 */
#include "ufrmExamReview.h"

#include "ExamHelper.h"
#include "GlobalHelper.h"
#include "PracticeHelper.h"
#include "RecordWindows.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

TfrmExamReview::TfrmExamReview(QWidget* parent)
    : QWidget(parent, kRecordWindowFlags)
{
    QVBoxLayout* column = SetUpRecordWindow(this, QStringLiteral("frmExamReview"), QStringLiteral("查看错题"));
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    lblPaper = MakeLabel(this, QStringLiteral("lblPaper"), QString(), 14);
    lblPosition = MakeLabel(this, QStringLiteral("lblPosition"), QString(), 14, true);
    lblPosition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(lblPaper, 1);
    head->addWidget(lblPosition);
    column->addLayout(head);

    auto* middle = new QHBoxLayout;
    scrQuestion = new QScrollArea(this);
    scrQuestion->setObjectName(QStringLiteral("scrQuestion"));
    // The label follows the area's width and horizontal scrolling is off, so long question text
    // wraps and scrolls down.
    scrQuestion->setWidgetResizable(true);
    scrQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrQuestion->setFrameShape(QFrame::StyledPanel);
    lblQuestion = MakeLabel(scrQuestion, QStringLiteral("lblQuestion"), QString(), 19);
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps markup-like characters in a question from being read as rich text.
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setMargin(8);
    scrQuestion->setWidget(lblQuestion);
    middle->addWidget(scrQuestion, 1);
    imgTest = new TPictureBox(this);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setMovable(false);
    imgTest->setFixedSize(360, 203);
    imgTest->setToolTip(QStringLiteral("点击查看图片原图"));
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(imgTest);
    // The stretch keeps the fixed-size picture at the top of its column.
    pictureColumn->addStretch(1);
    middle->addLayout(pictureColumn);
    column->addLayout(middle, 3);

    auto* answers = new QHBoxLayout;
    lblGiven = MakeLabel(this, QStringLiteral("lblGiven"), QString(), 20, true);
    lblGiven->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    lblAnswer = MakeLabel(this, QStringLiteral("lblAnswer"), QString(), 20, true);
    lblAnswer->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
    answers->addWidget(lblGiven);
    answers->addSpacing(40);
    answers->addWidget(lblAnswer);
    answers->addStretch(1);
    column->addLayout(answers);

    memAnalysis = new QTextEdit(this);
    memAnalysis->setObjectName(QStringLiteral("memAnalysis"));
    memAnalysis->setReadOnly(true);
    memAnalysis->setFont(PixelFont(16));
    memAnalysis->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
    column->addWidget(memAnalysis, 2);

    btnPre = MakeButton(this, QStringLiteral("btnPre"), QStringLiteral("上一题"), 16, true);
    btnNext = MakeButton(this, QStringLiteral("btnNext"), QStringLiteral("下一题"), 16, true);
    btnClose = MakeButton(this, QStringLiteral("btnClose"), QStringLiteral("关闭"), 16, false);
    QHBoxLayout* buttons = MakeButtonRow({btnPre, btnNext, btnClose}, 100);
    btnPre->setToolTip(QStringLiteral("快捷键：←"));
    btnNext->setToolTip(QStringLiteral("快捷键：→"));
    column->addLayout(buttons);

    connect(btnPre, &QPushButton::clicked, this, &TfrmExamReview::btnPreClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmExamReview::btnNextClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(imgTest, &TPictureBox::clicked, this, &TfrmExamReview::imgTestClick);
    // ← and → work through the previous and next buttons, as their tooltips say.
    BindButtonKey(this, Qt::Key_Left, btnPre);
    BindButtonKey(this, Qt::Key_Right, btnNext);
}

void TfrmExamReview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        CentreOnScreen(this);
}

void TfrmExamReview::OpenPaper(qint64 paperId)
{
    const std::optional<ExamPaperRecord> paper = LoadExamPaper(paperId);
    // Without a paper, paper_ becomes a default record and items_ stays empty, so the window shows
    // the not-found line and has nothing to step through.
    paper_ = paper.value_or(ExamPaperRecord{});
    items_ = paper ? LoadReviewItems(paperId) : QList<ExamPaperItem>{};
    if (paper)
        lblPaper->setText(QStringLiteral("%1　%2　%3 分　%4")
                              .arg(PaperTimeText(paper_.startedAt), ExamBankName(paper_.carType))
                              .arg(paper_.score)
                              .arg(paper_.passed ? QStringLiteral("合格") : QStringLiteral("不合格")));
    else
        lblPaper->setText(QStringLiteral("找不到这次考试的记录。"));
    // Every open starts at the first review item.
    ShowReviewItem(0);
    show();
    raise();
    activateWindow();
}

void TfrmExamReview::ShowReviewItem(int index)
{
    // Picture and analysis are cleared first so nothing of the previous question stays when this
    // item is empty or missing from the bank.
    imgTest->clearPicture();
    imgTest->hide();
    memAnalysis->clear();
    if (items_.isEmpty()) {
        index_ = -1;
        lblPosition->clear();
        // A found paper (id above 0) with no items says there was nothing to review; for a missing
        // paper the question area stays blank under the not-found line.
        lblQuestion->setText(paper_.id > 0 ? QStringLiteral("本次考试没有答错或未答的试题。") : QString());
        lblGiven->clear();
        lblAnswer->clear();
        btnPre->setEnabled(false);
        btnNext->setEnabled(false);
        return;
    }
    // An out-of-range index is pulled into range: with 5 items, 7 shows the fifth (index 4) and -2
    // the first.
    index_ = std::clamp(index, 0, ReviewCount() - 1);
    const ExamPaperItem& item = items_.at(index_);
    lblPosition->setText(QStringLiteral("错题 %1 / %2（试卷第 %3 题）").arg(index_ + 1).arg(ReviewCount()).arg(item.number));
    btnPre->setEnabled(index_ > 0);
    btnNext->setEnabled(index_ + 1 < ReviewCount());
    // An unanswered question shows "未作答" instead of the stored answer text.
    lblGiven->setText(item.result == kResultNotAnswered ? QStringLiteral("您的答案：未作答")
                                                        : QStringLiteral("您的答案：") + item.answer);

    const QuestionBankNames* bank = BankNamesFor(paper_.carType);
    // When the bank has no names, the picture table falls back to tb_km1_pic.
    const SqlResultPtr q = OpenQuery(ExamQuestionQuery(item.table, item.id, bank ? bank->picTable : QStringLiteral("tb_km1_pic")));
    // A question gone from the bank shows a message with no answer, analysis or picture; the
    // buttons keep the state set above, so the learner can move on.
    if (q->Eof()) {
        lblQuestion->setText(QStringLiteral("题库中找不到这道题。"));
        lblAnswer->clear();
        return;
    }
    const QString kinds = q->FieldValue(QStringLiteral("SpecialID"));
    lblQuestion->setText(QuestionDisplayText(item.number, q->FieldValue(QStringLiteral("Question")),
                                             {q->FieldValue(QStringLiteral("OptionA")), q->FieldValue(QStringLiteral("OptionB")),
                                              q->FieldValue(QStringLiteral("OptionC")), q->FieldValue(QStringLiteral("OptionD"))},
                                             kinds));
    // The scroll area keeps its position between questions, so it is set back to the top.
    scrQuestion->verticalScrollBar()->setValue(0);
    lblAnswer->setText(QStringLiteral("正确答案：") + q->FieldValue(QStringLiteral("Answer")));
    memAnalysis->append(QStringLiteral("【试题分析】"));
    memAnalysis->append(q->FieldValue(QStringLiteral("Analysis")));
    // Moves the cursor to the start so the analysis is seen from its top.
    memAnalysis->moveCursor(QTextCursor::Start);
    ShowQuestionPicture(imgTest, q->FieldValue(QStringLiteral("PicName")), q->FieldBytes(QStringLiteral("Pic")), pictureStretch_);
    // The picture box is shown only when ShowQuestionPicture left a picture in it.
    imgTest->setVisible(imgTest->hasPicture());
}

void TfrmExamReview::btnPreClick()
{
    // Does nothing on the first item or with no items, where index_ is -1.
    if (index_ > 0)
        ShowReviewItem(index_ - 1);
}

void TfrmExamReview::btnNextClick()
{
    // Does nothing on the last item.
    if (index_ + 1 < ReviewCount())
        ShowReviewItem(index_ + 1);
}

void TfrmExamReview::imgTestClick()
{
    // Opens the shown picture at full size.
    OpenFullPicture(*imgTest);
}
