/*
 * Runs one mock exam paper in a window of fixed layout. The window shows a question with its
 * answer buttons, an answer sheet, a clock, a hint or answer line and a picture. Both grids of the
 * sheet share one ExamSheetModel. Each cell's hidden text carries the question's number, id,
 * table, given answer and result. LoadExamPaper fills the sheet from a query and resets the
 * paper's state. Moving the current cell of sgShow reads that cell and shows its question, and
 * RecordExamAnswer judges, logs and writes the result back into the cell. ScoreExam, which the
 * clock calls when time is up, stores the paper once, shows the score and sets handedIn_, which
 * turns every question to review.
 */
#include "ufrmMock2.h"

#include "AnswerSheetModel.h"
#include "DialogHelper.h"
#include "ExamHelper.h"
#include "ExamHistoryHelper.h"
#include "FormLocator.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "PracticeHelper.h"
#include "RecordHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"
#include "TPictureBox.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"
#include "ufrmScore.h"
#include "ufrmSubmit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>

namespace {

// Cells after the last question hold no question: they can be neither clicked nor keyed
// to, so the selected cell is always a question of the paper.
class ExamSheetModel : public AnswerSheetModel {
public:
    using AnswerSheetModel::AnswerSheetModel;
    // A cell whose hidden text is empty gets no flags at all, so it can be neither selected nor
    // enabled.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid() || hiddenText(index.row(), index.column()).isEmpty())
            return Qt::NoItemFlags;
        return AnswerSheetModel::flags(index);
    }
};

// The title font is bold at size 12, and the geometry is in the parent's coordinates.
QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setFont(PixelFont(12, true));
    g->setGeometry(geometry);
    return g;
}

// The grey head-and-shoulders of an empty candidate photo.
QPixmap candidatePhoto(QSize size)
{
    // Draws a head circle centred at 36% of the height with a radius of 20% of the width, and a
    // body curve from 12% to 88% of the width at the bottom edge. For 98x120 the head is centred
    // at (49, 43.2) with a radius of 19.6.
    QPixmap pix(size);
    pix.fill(QColor(0xdf, 0xe4, 0xea));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa9, 0xb4, 0xc2));
    const double w = size.width(), h = size.height();
    p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.2, w * 0.2);
    QPainterPath body;
    body.moveTo(w * 0.12, h);
    body.cubicTo(w * 0.12, h * 0.62, w * 0.88, h * 0.62, w * 0.88, h);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QColor(0x8a, 0x96, 0xa6));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel outline on whole pixels inside the pixmap, so it is
    // drawn sharp.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pix;
}

} // namespace

TfrmMock2::TfrmMock2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMock2"));
    setWindowTitle(QStringLiteral("驾驶理论考试系统"));
    resize(994, 700);
    // The controls stand at fixed places; a smaller window would cut them off.
    setMinimumSize(994, 700);
    // Six named groups get red titles; gbSheet is not among them and keeps the default title
    // colour.
    setStyleSheet(QStringLiteral(
        "QGroupBox { margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "QGroupBox#gbRoom::title, QGroupBox#gbCandidate::title, QGroupBox#gbQuestion::title, QGroupBox#gbTime::title,"
        " QGroupBox#gbHint::title, QGroupBox#gbPicture::title { color: red; }"));

    // Examination room and candidate.
    auto* gbRoom = makeGroup(this, QStringLiteral("gbRoom"), QStringLiteral("青禾考场"), {8, 9, 127, 58});
    auto* lblSeat = MakeLabel(gbRoom, QStringLiteral("lblSeat"), QStringLiteral("第01考台"), 18, true);
    lblSeat->setAlignment(Qt::AlignCenter);
    lblSeat->setGeometry(4, 18, 119, 34);
    auto* gbCandidate = makeGroup(this, QStringLiteral("gbCandidate"), QStringLiteral("考生信息"), {8, 71, 127, 267});
    auto* imgPhoto = new QLabel(gbCandidate);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setGeometry(14, 22, 98, 120);
    imgPhoto->setPixmap(candidatePhoto(QSize(98, 120)));
    auto* lblCandidate = MakeLabel(gbCandidate, QStringLiteral("lblCandidate"),
                                   QStringLiteral("考生姓名：青禾软件\n性      别：× ×\n考试科目：× × ×\n考试车型：× ×\n考试原因：× × ×"),
                                   12);
    lblCandidate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCandidate->setGeometry(6, 152, 118, 110);

    // The question with its answer buttons.
    gbQuestion = makeGroup(this, QStringLiteral("gbQuestion"), QStringLiteral("考试题目"), {141, 9, 588, 329});
    lblQuestion = MakeLabel(gbQuestion, QStringLiteral("lblQuestion"), QString(), 19, true);
    lblQuestion->setGeometry(10, 22, 567, 252);
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setTextFormat(Qt::PlainText);
    auto* lblGiven = MakeLabel(gbQuestion, QStringLiteral("lblGiven"), QStringLiteral("您的答案："), 14);
    lblGiven->setGeometry(10, 290, 76, 22);
    lblUserAnswer = MakeLabel(gbQuestion, QStringLiteral("lblUserAnswer"), QString(), 22, true);
    lblUserAnswer->setGeometry(86, 282, 76, 36);
    lblUserAnswer->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    auto* lblChoose = MakeLabel(gbQuestion, QStringLiteral("lblChoose"), QStringLiteral("选择："), 14);
    lblChoose->setGeometry(200, 290, 48, 22);
    btnA = MakeButton(gbQuestion, QStringLiteral("btnA"), QStringLiteral("A"), 19, true);
    btnB = MakeButton(gbQuestion, QStringLiteral("btnB"), QStringLiteral("B"), 19, true);
    btnC = MakeButton(gbQuestion, QStringLiteral("btnC"), QStringLiteral("C"), 19, true);
    btnD = MakeButton(gbQuestion, QStringLiteral("btnD"), QStringLiteral("D"), 19, true);
    // √ and X take the same places as A and B. ShowExamQuestion decides from the kind letters
    // which set is shown.
    btnRight = MakeButton(gbQuestion, QStringLiteral("btnRight"), QStringLiteral("√"), 19, true);
    btnWrong = MakeButton(gbQuestion, QStringLiteral("btnWrong"), QStringLiteral("X"), 19, true);
    btnSelectedOK = MakeButton(gbQuestion, QStringLiteral("btnSelectedOK"), QStringLiteral("选好了"), 14, true);
    btnA->setGeometry(250, 280, 55, 40);
    btnB->setGeometry(310, 280, 55, 40);
    btnC->setGeometry(370, 280, 55, 40);
    btnD->setGeometry(430, 280, 55, 40);
    btnRight->setGeometry(btnA->geometry());
    btnWrong->setGeometry(btnB->geometry());
    btnSelectedOK->setGeometry(495, 280, 64, 40);
    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK}) {
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px; }"));
        // All answer buttons stay hidden until a question is shown.
        b->hide();
    }
    btnA->setToolTip(QStringLiteral("快捷键：A 或 1"));
    btnB->setToolTip(QStringLiteral("快捷键：B 或 2"));
    btnC->setToolTip(QStringLiteral("快捷键：C 或 3"));
    btnD->setToolTip(QStringLiteral("快捷键：D 或 4"));
    btnRight->setToolTip(QStringLiteral("对（快捷键：Y）"));
    btnWrong->setToolTip(QStringLiteral("错（快捷键：N）"));
    btnSelectedOK->setToolTip(QStringLiteral("多选题选择完毕后点此提交答案（快捷键：Enter）"));

    // The answer sheet: a visible grid of numbers and its hidden twin of QuestionCell texts.
    auto* gbSheet = makeGroup(this, QStringLiteral("gbSheet"), QStringLiteral("答题信息"), {735, 9, 251, 329});
    // The sheet has kExamColumns columns, and SetupAnswerGrids attaches it to both grids with
    // 29-pixel rows and 23-pixel columns.
    sheet_ = new ExamSheetModel(kExamColumns, this);
    sgShow = new QTableView(gbSheet);
    sgShow->setObjectName(QStringLiteral("sgShow"));
    sgHide = new QTableView(gbSheet);
    sgHide->setObjectName(QStringLiteral("sgHide"));
    SetupAnswerGrids(sgShow, sgHide, sheet_, 29, 23);
    for (QTableView* grid : {sgShow, sgHide}) {
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Ten rows are visible: 29 × 10 + 2 = 292 pixels high, with a 2-pixel frame. Since the
        // scroll bars are off, SelectExamQuestion scrolls the grid itself.
        grid->setGeometry(9, 24, 23 * kExamColumns + 2, 29 * 10 + 2);
    }
    // Clicks choose a question; the keys belong to the answer buttons.
    sgShow->setFocusPolicy(Qt::NoFocus);
    // Three digits fit a cell 23 wide.
    sgShow->setFont(PixelFont(11, true));
    sgShow->setTextElideMode(Qt::ElideNone);
    sgShow->setItemDelegate(new AnswerCellDelegate(&ExamCellColour, sgShow));
    sgShow->setStyleSheet(QStringLiteral("QTableView { background: rgb(192,192,192); color: black; gridline-color: #808080;"
                                         " selection-background-color: rgb(10,36,106); selection-color: white; }"));
    // A change of the current cell is what reads and shows a question. A cleared, invalid index is
    // ignored. Note that the column comes before the row in the call.
    connect(sgShow->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            sgHideSelectCell(current.column(), current.row());
    });

    // Clock, hint and correct answer.
    auto* gbTime = makeGroup(this, QStringLiteral("gbTime"), QStringLiteral("剩余时间"), {8, 342, 125, 52});
    // The clock shows its remaining time as text and starts at kExamTimeLimit.
    lblTimeout = MakeLabel(gbTime, QStringLiteral("lblTimeout"), kExamTimeLimit, 16, true);
    lblTimeout->setAlignment(Qt::AlignCenter);
    lblTimeout->setGeometry(4, 18, 117, 30);
    auto* gbHint = makeGroup(this, QStringLiteral("gbHint"), QStringLiteral("提示信息"), {141, 342, 306, 52});
    lblMsg = MakeLabel(gbHint, QStringLiteral("lblMsg"), QString(), 13);
    lblMsg->setGeometry(8, 18, 292, 30);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblAnswerCaption = MakeLabel(gbHint, QStringLiteral("lblAnswerCaption"), QStringLiteral("正确答案："), 14);
    // The caption and the answer lie over lblMsg in the same hint box. ShowExamQuestion shows
    // either the hint or the answer, never both.
    lblAnswerCaption->setGeometry(8, 22, 76, 22);
    lblAnswer = MakeLabel(gbHint, QStringLiteral("lblAnswer"), QString(), 19, true);
    lblAnswer->setGeometry(86, 16, 210, 32);
    lblAnswer->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
    lblAnswerCaption->hide();
    lblAnswer->hide();

    btnPre = MakeButton(this, QStringLiteral("btnPre"), QStringLiteral("上一题"), 21, true);
    btnNext = MakeButton(this, QStringLiteral("btnNext"), QStringLiteral("下一题"), 21, true);
    btnSubmit = MakeButton(this, QStringLiteral("btnSubmit"), QStringLiteral("交卷"), 21, true);
    btnPre->setGeometry(452, 350, 88, 45);
    btnNext->setGeometry(547, 350, 88, 45);
    btnSubmit->setGeometry(641, 350, 88, 45);
    for (QPushButton* b : {btnPre, btnNext, btnSubmit})
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px; }"));
    btnPre->setToolTip(QStringLiteral("快捷键：←"));
    btnNext->setToolTip(QStringLiteral("快捷键：→"));
    ckbAutoNext = new QCheckBox(QStringLiteral("自动转到下一题"), this);
    ckbAutoNext->setObjectName(QStringLiteral("ckbAutoNext"));
    ckbAutoNext->setFont(PixelFont(13));
    ckbAutoNext->setFocusPolicy(Qt::NoFocus);
    ckbAutoNext->setGeometry(798, 360, 140, 25);

    auto* gbPicture = makeGroup(this, QStringLiteral("gbPicture"), QStringLiteral("考试图片信息"), {8, 399, 978, 297});
    imgTest = new TPictureBox(gbPicture);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setMovable(false);
    // The picture is set against the right edge of the 978-wide group: 978 − 459 − 10 = 509, which
    // leaves 10 pixels on the right.
    imgTest->setGeometry(978 - 459 - 10, 10, 459, 284);
    imgTest->setToolTip(QStringLiteral("点击查看图片原图"));

    tmTimeout = new QTimer(this);
    tmTimeout->setObjectName(QStringLiteral("tmTimeout"));
    // The clock ticks once a second. It is not started here; FormShow, or LoadExamPaper on a
    // visible window, starts it.
    tmTimeout->setInterval(1000);

    connect(btnA, &QPushButton::clicked, this, &TfrmMock2::btnAClick);
    connect(btnB, &QPushButton::clicked, this, &TfrmMock2::btnBClick);
    connect(btnC, &QPushButton::clicked, this, &TfrmMock2::btnCClick);
    connect(btnD, &QPushButton::clicked, this, &TfrmMock2::btnDClick);
    connect(btnRight, &QPushButton::clicked, this, &TfrmMock2::btnRightClick);
    connect(btnWrong, &QPushButton::clicked, this, &TfrmMock2::btnWrongClick);
    connect(btnSelectedOK, &QPushButton::clicked, this, &TfrmMock2::btnSelectedOKClick);
    connect(btnPre, &QPushButton::clicked, this, &TfrmMock2::btnPreClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmMock2::btnNextClick);
    connect(btnSubmit, &QPushButton::clicked, this, &TfrmMock2::btnSubmitClick);
    connect(ckbAutoNext, &QCheckBox::clicked, this, &TfrmMock2::ckbAutoNextClick);
    connect(imgTest, &TPictureBox::clicked, this, &TfrmMock2::imgTestClick);
    connect(tmTimeout, &QTimer::timeout, this, &TfrmMock2::tmTimeoutTimer);

    // The keys are bound only after every button they press exists.
    SetupKeyboard();
}

TfrmMock2::~TfrmMock2() = default;

void TfrmMock2::SetupKeyboard()
{
    // Each answer button answers to its letter and to its digit, so A and 1 both press A.
    BindButtonKey(this, Qt::Key_A, btnA);
    BindButtonKey(this, Qt::Key_1, btnA);
    BindButtonKey(this, Qt::Key_B, btnB);
    BindButtonKey(this, Qt::Key_2, btnB);
    BindButtonKey(this, Qt::Key_C, btnC);
    BindButtonKey(this, Qt::Key_3, btnC);
    BindButtonKey(this, Qt::Key_D, btnD);
    BindButtonKey(this, Qt::Key_4, btnD);
    BindButtonKey(this, Qt::Key_Y, btnRight);
    BindButtonKey(this, Qt::Key_N, btnWrong);
    BindButtonKey(this, Qt::Key_Return, btnSelectedOK);
    BindButtonKey(this, Qt::Key_Enter, btnSelectedOK);
    BindButtonKey(this, Qt::Key_Left, btnPre);
    BindButtonKey(this, Qt::Key_Right, btnNext);
}

// ---------------------------------------------------------------- showing and closing

void TfrmMock2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMock2::FormShow()
{
    CentreOnScreen(this);
    // Auto-advance is on unless the stored value is something other than "1"; when nothing is
    // stored, it is on.
    ckbAutoNext->setChecked(IniReadString(kSection, QStringLiteral("AutoNext"), QStringLiteral("1")) == QLatin1String("1"));
    lblTimeout->setText(kExamTimeLimit);
    btnSubmit->setEnabled(true);
    // Each show by the program reopens the paper: hand-in enabled, review off, clock running from
    // the full limit.
    handedIn_ = false;
    tmTimeout->start();
}

bool TfrmMock2::ExamRunning() const
{
    // The paper counts as running only while all three hold: the window is visible, the paper is
    // not handed in and the clock is active.
    return isVisible() && !handedIn_ && tmTimeout->isActive();
}

void TfrmMock2::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the paper: not without asking while it runs.
    if (ExamRunning() && !AskYesNo(QStringLiteral("考试还没有交卷，关闭窗口后本次考试作废。确定要退出考试吗？"))) {
        // The window stays open and the clock keeps running.
        event->ignore();
        return;
    }
    // Closing only stops the clock; ScoreExam is not called, so a paper closed this way is not
    // stored.
    FormClose();
    QWidget::closeEvent(event);
}

void TfrmMock2::FormClose()
{
    tmTimeout->stop();
}

// ---------------------------------------------------------------- the paper

void TfrmMock2::LoadExamPaper(const QString& sql)
{
    // The order of the query's rows decides the question numbers.
    const SqlResultPtr rows = OpenQuery(sql);

    QStringList cells;
    cells.reserve(rows->Count());
    // Numbering starts at 1, and each cell carries its number together with the row's id and
    // TableName.
    for (int n = 1; !rows->Eof(); rows->Next(), ++n)
        cells.append(MakeQuestionCell(n, rows->FieldValue(QStringLiteral("id")), rows->FieldValue(QStringLiteral("TableName"))));
    sheet_->reset(cells);
    QuestionCount = sheet_->count();
    // While CurrentCell is empty, ShowExamQuestion and RecordExamAnswer do nothing, until a cell
    // of the new paper is read.
    CurrentCell.clear();
    // The bank is captured at load. Picking another bank in the chooser during the exam does not
    // change how this paper is judged, logged or pictured.
    examCarType_ = CarType;
    examPicTable_ = QuestionBank.picTable;

    // A new paper is a new exam, also when this window is still open from the last one.
    handedIn_ = false;
    startedAt_ = QDateTime::currentSecsSinceEpoch();
    // -1 means no stored paper yet. paperStored_ being false lets ScoreExam store this paper
    // exactly once.
    paperId_ = -1;
    paperStored_ = false;
    lblTimeout->setText(kExamTimeLimit);
    btnSubmit->setEnabled(true);
    // A hidden window starts its clock in FormShow once shown.
    if (isVisible())
        tmTimeout->start();
    // Nothing of the last paper's question may stay on screen, least of all buttons that
    // would answer it.
    ClearQuestionDisplay();

    // Selecting a new cell reads and shows it; the same cell again is read and shown here.
    if (!SelectExamQuestion(1)) {
        // Question 1 was already current, so no currentChanged fires. The cell is read from
        // sgHide's current index and shown here.
        const QModelIndex current = sgHide->currentIndex();
        ReadExamCell(current.column(), current.row());
        ShowExamQuestion();
    }
}

void TfrmMock2::ClearQuestionDisplay()
{
    lblQuestion->clear();
    lblUserAnswer->clear();
    lblMsg->clear();
    lblMsg->show();
    lblAnswer->clear();
    lblAnswer->hide();
    lblAnswerCaption->hide();
    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK})
        b->hide();
    imgTest->clearPicture();
    // The last paper's kind letters and correct answer are cleared so nothing is judged against
    // them.
    QuestionKinds.clear();
    CorrectAnswer.clear();
}

QString TfrmMock2::HiddenCell(int number) const
{
    // Maps the question number to its cell through CellRow and CellColumn with kExamColumns
    // columns.
    return sheet_->hiddenText(CellRow(number, kExamColumns), CellColumn(number, kExamColumns));
}

bool TfrmMock2::SelectExamQuestion(int number)
{
    // Returns false when the number has no question, or when its cell is already current. In both
    // cases no selection signal shows anything, and the caller must show the question itself.
    const QModelIndex at = sheet_->index(CellRow(number, kExamColumns), CellColumn(number, kExamColumns));
    if (!at.isValid() || sheet_->hiddenText(at.row(), at.column()).isEmpty())
        return false;
    // Compared before setCurrentIndex, which would make the two equal.
    const bool changed = sgShow->selectionModel()->currentIndex() != at;
    // When the cell changes, this fires currentChanged, which reads and shows the question.
    sgShow->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    sgShow->scrollTo(at);
    return changed;
}

void TfrmMock2::sgHideSelectCell(int column, int row)
{
    ReadExamCell(column, row);
    ShowExamQuestion();
}

void TfrmMock2::ReadExamCell(int column, int row)
{
    // The cell's hidden text is what ReadCell reads. ShowExamQuestion and RecordExamAnswer then
    // use the Current… and Given… values, so a cell must be read before it is shown or answered.
    ReadCell(sheet_->hiddenText(row, column));
}

void TfrmMock2::StepExamQuestion(bool forward)
{
    // A new cell is shown by its selection; staying on the same one shows it again here.
    if (!SelectExamQuestion(StepTarget(forward)))
        ShowExamQuestion();
}

void TfrmMock2::btnPreClick()
{
    StepExamQuestion(false);
}

void TfrmMock2::btnNextClick()
{
    StepExamQuestion(true);
}

// ---------------------------------------------------------------- showing a question

void TfrmMock2::ShowExamQuestion()
{
    // Pending painting is done before the query, while user input is held back so that no click or
    // key is handled in the middle.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A blank current cell, or a query without rows, leaves the screen as it is.
    if (CurrentCell.trimmed().isEmpty())
        return;
    const SqlResultPtr q = OpenQuery(ExamQuestionQuery(CurrentTable, CurrentId, examPicTable_));
    if (q->Eof())
        return;

    lblUserAnswer->clear();
    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK})
        b->hide();

    QuestionKinds = q->FieldValue(QStringLiteral("SpecialID"));
    CorrectAnswer = q->FieldValue(QStringLiteral("Answer"));
    lblQuestion->setText(QuestionDisplayText(CurrentNo, q->FieldValue(QStringLiteral("Question")),
                                             {q->FieldValue(QStringLiteral("OptionA")), q->FieldValue(QStringLiteral("OptionB")),
                                              q->FieldValue(QStringLiteral("OptionC")), q->FieldValue(QStringLiteral("OptionD"))},
                                             QuestionKinds));

    // The kind letters are upper-cased first. C or D shows A to D, D also shows "选好了", and E shows
    // √ and X.
    const QString kinds = AsciiUpper(QuestionKinds);
    if (kinds.contains(QLatin1Char('C')) || kinds.contains(QLatin1Char('D')))
        for (QPushButton* b : {btnA, btnB, btnC, btnD})
            b->show();
    if (kinds.contains(QLatin1Char('D')))
        btnSelectedOK->show();
    if (kinds.contains(QLatin1Char('E'))) {
        btnRight->show();
        btnWrong->show();
    }
    lblMsg->setText(ExamHint(QuestionKinds));
    // A question takes one answer; a handed-in paper takes none.
    const bool open = GivenResult == kResultNotAnswered && !handedIn_;
    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK})
        b->setEnabled(open);

    ShowQuestionPicture(imgTest, q->FieldValue(QStringLiteral("PicName")), q->FieldBytes(QStringLiteral("Pic")), pictureStretch_);

    lblAnswer->setText(CorrectAnswer);
    lblUserAnswer->setText(GivenAnswer);
    // A handed-in paper is for review: every question shows its correct answer.
    const bool showAnswer = !GivenAnswer.isEmpty() || handedIn_;
    lblMsg->setVisible(!showAnswer);
    lblAnswerCaption->setVisible(showAnswer);
    lblAnswer->setVisible(showAnswer);
}

void TfrmMock2::imgTestClick()
{
    OpenFullPicture(*imgTest);
}

// ---------------------------------------------------------------- answering

void TfrmMock2::RecordExamAnswer(const QString& choice)
{
    // Only an unanswered question of a paper still being sat takes an answer: a judged
    // answer stands, as the start screen tells the candidate.
    if (handedIn_ || CurrentCell.trimmed().isEmpty() || GivenResult != kResultNotAnswered)
        return;

    // For C and E, a choice replaces the shown answer. For D, ToggleChoice changes the shown
    // letters.
    const QChar kind = AnswerKind(QuestionKinds);
    if (kind == QLatin1Char('C') || kind == QLatin1Char('E'))
        lblUserAnswer->setText(choice);
    else if (kind == QLatin1Char('D'))
        lblUserAnswer->setText(ToggleChoice(lblUserAnswer->text(), choice));
    // Letters of a multiple choice only toggle; "选好了" records them.
    if (kind == QLatin1Char('D') && choice != QLatin1String("OK"))
        return;

    const QString answer = lblUserAnswer->text();
    QString result;
    // The shown text is compared exactly with CorrectAnswer, so a single choice "B" against "B" is
    // right.
    if (answer == CorrectAnswer) {
        result = ExamRightResult(examCarType_);
    } else {
        result = kResultWrong;
        // A wrong answer is added to the wrong-question records and counted there.
        MarkQuestionWrong(CurrentId, CurrentTable);
        CountQuestionWrong(CurrentId, CurrentTable);
    }
    // Every judged answer is logged under the exam's car type, whether right or wrong.
    LogAnswer(examCarType_, CurrentTable, CurrentId, answer == CorrectAnswer, AnswerPlace::Exam);

    // The answered cell is kept before auto-advance can move the selection.
    const QModelIndex answered = sgHide->currentIndex();
    CurrentCell = UpdateQuestionCell(CurrentCell, GivenAnswer, answer, GivenResult, result);
    // The rewritten cell goes back into the sheet, so the score, the tally and the grid colours
    // see the answer.
    sheet_->setHiddenText(answered.row(), answered.column(), CurrentCell);

    // The next cell is read and shown through its selection change.
    if (ckbAutoNext->isChecked())
        StepExamQuestion(true);
    const QModelIndex now = sgHide->currentIndex();
    // The current cell is read again so the Current… values match the sheet. If the selection
    // stayed, the answered cell now carries its answer and result.
    ReadExamCell(now.column(), now.row());
    // Still on the answered question (no auto-advance, or a one-question paper): show it
    // anew, so its buttons close and its correct answer shows.
    if (now == answered)
        ShowExamQuestion();
    // Repaints the grid so AnswerCellDelegate colours the answered cell by its new state.
    sgShow->viewport()->update();
}

void TfrmMock2::btnAClick() { RecordExamAnswer(QStringLiteral("A")); }
void TfrmMock2::btnBClick() { RecordExamAnswer(QStringLiteral("B")); }
void TfrmMock2::btnCClick() { RecordExamAnswer(QStringLiteral("C")); }
void TfrmMock2::btnDClick() { RecordExamAnswer(QStringLiteral("D")); }
void TfrmMock2::btnRightClick() { RecordExamAnswer(QStringLiteral("对")); }
void TfrmMock2::btnWrongClick() { RecordExamAnswer(QStringLiteral("错")); }
void TfrmMock2::btnSelectedOKClick() { RecordExamAnswer(QStringLiteral("OK")); }

void TfrmMock2::ckbAutoNextClick()
{
    // Stored as "1" or "0", which FormShow reads at the next show.
    IniWriteString(kSection, QStringLiteral("AutoNext"), ckbAutoNext->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---------------------------------------------------------------- clock and hand-in

void TfrmMock2::tmTimeoutTimer()
{
    // A paper already handed in has no clock running.
    if (handedIn_)
        return;
    // Counts the clock text down by one tick. When it reaches kExamTimeUp, the paper is handed in
    // by the clock.
    lblTimeout->setText(ClockAfterTick(lblTimeout->text()));
    if (lblTimeout->text() == kExamTimeUp) {
        // byClock is true, so the stored paper records that time ran out.
        ScoreExam(true);
        tmTimeout->stop();
        ShowMessage(QStringLiteral("考试时间结束，已自动交卷"));
    }
}

void TfrmMock2::btnSubmitClick()
{
    // The hand-in dialog is told how many questions are still unanswered.
    if (auto* w = FindForm<TfrmSubmit>())
        w->Open(ExamCounts(sheet_->cells()).unanswered);
}

void TfrmMock2::ScoreExam(bool byClock)
{
    const QStringList cells = sheet_->cells();
    // The score and the tally come from the same snapshot of the cells.
    const int score = ExamScore(cells);
    const ExamTally tally = ExamCounts(cells);
    // A paper handed in twice (the clock ran out while the hand-in question was open) is
    // one paper of the history.
    if (!paperStored_) {
        paperStored_ = true;
        ExamPaperRecord paper;
        paper.carType = examCarType_;
        paper.startedAt = startedAt_;
        // The time used is taken from the clock text as it stands at hand-in.
        paper.secondsUsed = ExamSecondsUsed(lblTimeout->text());
        paper.score = score;
        // A score equal to kExamPassMark passes.
        paper.passed = score >= kExamPassMark;
        paper.right = tally.right;
        paper.wrong = tally.wrong;
        paper.unanswered = tally.unanswered;
        paper.byClock = byClock;
        // The id of the stored paper is passed on to the score window.
        paperId_ = StoreExamPaper(paper, cells);
    }
    if (auto* w = FindForm<TfrmScore>())
        w->ShowScore(ExamScoreMessage(score), ExamTallyText(tally, lblTimeout->text()), paperId_, examCarType_);
    btnSubmit->setEnabled(false);
    tmTimeout->stop();
    // handedIn_ is set before ShowExamQuestion, so the redrawn question closes its buttons and
    // shows its answer.
    handedIn_ = true;
    // The question on screen turns to review at once: answer shown, buttons closed.
    ShowExamQuestion();
}
