#include "TPracticeView.h"

#include "AnswerSheetModel.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "PracticeHelper.h"
#include "RecordHelper.h"
#include "SoundHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"
#include "TPictureBox.h"
#include "WidgetHelper.h"
#include "DialogHelper.h"
#include "ufrmBigPic.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSvgRenderer>
#include <QPainter>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kShowAnalysis = QStringLiteral("显试题分析");
const QString kHideAnalysis = QStringLiteral("隐试题分析");

// The question area keeps the picture at its design distance from the right and bottom
// edges as the window grows, the way the picture box is anchored.
constexpr int kPictureRightMargin = 8;
constexpr int kPictureDesignTop = 126;
constexpr int kPictureDesignBottomMargin = 20;
constexpr int kDesignQuestionPixels = 21;

QPixmap markPixmap(const QString& resource)
{
    return RenderSvg(resource, QSize(64, 64));
}

} // namespace

// ---------------------------------------------------------------- layout

TPracticeView::TPracticeView(QGroupBox* captionBox) : QWidget(captionBox), captionBox_(captionBox)
{
    setObjectName(QStringLiteral("practiceView"));
    auto* holder = new QVBoxLayout(captionBox);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(this);
    BuildPracticeView();
    imgTest->setToolTip(QStringLiteral("1、点击查看图片原图；\n\n2、移动图片可改变显示位置；\n\n3、拖动图片边框可改变大小。"));
    SetCurrentPracticeStarter(this);
}

TPracticeView::~TPracticeView()
{
    if (CurrentPracticeStarter() == this)
        SetCurrentPracticeStarter(nullptr);
}

void TPracticeView::BuildPracticeView()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    pnlQuestion = new QWidget(this);
    pnlQuestion->setObjectName(QStringLiteral("pnlQuestion"));
    pnlQuestion->installEventFilter(this);
    // The question text scrolls when it does not fit (large fonts on a small screen).
    scrQuestion = new QScrollArea(pnlQuestion);
    scrQuestion->setObjectName(QStringLiteral("scrQuestion"));
    scrQuestion->setFrameShape(QFrame::NoFrame);
    scrQuestion->setWidgetResizable(true);
    scrQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrQuestion->setAttribute(Qt::WA_TranslucentBackground);
    scrQuestion->viewport()->setAutoFillBackground(false);
    lblQuestion = new QLabel(scrQuestion);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setAutoFillBackground(false);
    scrQuestion->setWidget(lblQuestion);
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setTextFormat(Qt::PlainText);
    QFont qf = QApplication::font();
    qf.setPixelSize(questionPixels_);
    lblQuestion->setFont(qf);
    lblQuestion->installEventFilter(this);
    imgTest = new TPictureBox(pnlQuestion);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setGeometry(446, kPictureDesignTop, 320, 180);
    connect(imgTest, &TPictureBox::clicked, this, &TPracticeView::imgTestClick);
    column->addWidget(pnlQuestion, 1);

    gbAnswerArea = new QGroupBox(this);
    gbAnswerArea->setObjectName(QStringLiteral("gbAnswerArea"));
    gbAnswerArea->setFixedHeight(118);
    gbAnswerArea->setFont(PixelFont(12));
    auto* anchor = new TopRightAnchor(gbAnswerArea, 770);
    column->addWidget(gbAnswerArea);

    btnA = MakeButton(gbAnswerArea, QStringLiteral("btnA"), QStringLiteral("A"), 19, true);
    btnB = MakeButton(gbAnswerArea, QStringLiteral("btnB"), QStringLiteral("B"), 19, true);
    btnC = MakeButton(gbAnswerArea, QStringLiteral("btnC"), QStringLiteral("C"), 19, true);
    btnD = MakeButton(gbAnswerArea, QStringLiteral("btnD"), QStringLiteral("D"), 19, true);
    btnRight = MakeButton(gbAnswerArea, QStringLiteral("btnRight"), QStringLiteral("对"), 19, true);
    btnWrong = MakeButton(gbAnswerArea, QStringLiteral("btnWrong"), QStringLiteral("错"), 19, true);
    sbtnSelectedOK = MakeButton(gbAnswerArea, QStringLiteral("sbtnSelectedOK"), QStringLiteral("选好了"), 19, true);
    sbtnSelectedOK->setIcon(QIcon(markPixmap(QStringLiteral(":/marks/right.svg"))));
    sbtnSelectedOK->setToolTip(QStringLiteral("多选题选择完毕后点此提交答案（快捷键：Enter）"));
    btnA->setToolTip(QStringLiteral("快捷键：A 或 1"));
    btnB->setToolTip(QStringLiteral("快捷键：B 或 2"));
    btnC->setToolTip(QStringLiteral("快捷键：C 或 3"));
    btnD->setToolTip(QStringLiteral("快捷键：D 或 4"));
    btnRight->setToolTip(QStringLiteral("快捷键：Y"));
    btnWrong->setToolTip(QStringLiteral("快捷键：N"));
    anchor->place(btnA, {545, 22, 50, 45});
    anchor->place(btnB, {599, 22, 50, 45});
    anchor->place(btnC, {654, 22, 50, 45});
    anchor->place(btnD, {709, 22, 50, 45});
    anchor->place(btnRight, {654, 22, 50, 45});
    anchor->place(btnWrong, {709, 22, 50, 45});
    anchor->place(sbtnSelectedOK, {401, 22, 138, 45});

    Label8 = MakeLabel(gbAnswerArea, QStringLiteral("Label8"), QStringLiteral("您的答案:_________"), 12);
    lblUserAnswer = MakeLabel(gbAnswerArea, QStringLiteral("lblUserAnswer"), QString(), 24);
    imgRight = MakeLabel(gbAnswerArea, QStringLiteral("imgRight"), QString(), 12);
    imgWrong = MakeLabel(gbAnswerArea, QStringLiteral("imgWrong"), QString(), 12);
    for (QLabel* mark : {imgRight, imgWrong}) {
        mark->setScaledContents(true);
        mark->setAttribute(Qt::WA_TranslucentBackground);
        mark->hide();
    }
    imgRight->setPixmap(markPixmap(QStringLiteral(":/marks/right.svg")));
    imgWrong->setPixmap(markPixmap(QStringLiteral(":/marks/wrong.svg")));
    lblAnswerCaption = MakeLabel(gbAnswerArea, QStringLiteral("lblAnswerCaption"), QStringLiteral("正确答案:_________"), 12);
    lblAnswer = MakeLabel(gbAnswerArea, QStringLiteral("lblAnswer"), QString(), 24);
    anchor->place(Label8, {115, 54, 120, 18});
    anchor->place(lblUserAnswer, {174, 40, 60, 30});
    anchor->place(imgRight, {230, 35, 32, 32});
    anchor->place(imgWrong, {230, 35, 32, 32});
    anchor->place(lblAnswerCaption, {276, 54, 120, 18});
    anchor->place(lblAnswer, {335, 40, 64, 30});

    btnPre = MakeButton(gbAnswerArea, QStringLiteral("btnPre"), QStringLiteral("上一题"), 14, false);
    btnNext = MakeButton(gbAnswerArea, QStringLiteral("btnNext"), QStringLiteral("下一题"), 14, false);
    btnPre->setToolTip(QStringLiteral("快捷键：←"));
    btnNext->setToolTip(QStringLiteral("快捷键：→"));
    btnShowAnswer = MakeButton(gbAnswerArea, QStringLiteral("btnShowAnswer"), kShowAnalysis, 12, false);
    btnShowAnswer->setToolTip(QStringLiteral("显示答案和分析（在学习模式中会一直显示答案和分析）"));
    btnSetWrong = MakeButton(gbAnswerArea, QStringLiteral("btnSetWrong"), QStringLiteral("设为错题"), 12, false);
    btnSetWrong->setToolTip(QStringLiteral("将此题设为易错题"));
    btnFavorite = MakeButton(gbAnswerArea, QStringLiteral("btnFavorite"), QStringLiteral("☆ 收藏"), 12, false);
    btnFavorite->setCheckable(true);
    btnFavorite->setToolTip(QStringLiteral("收藏本题，收藏的试题可在“收藏练习”中练习；再点一次取消收藏（快捷键：F）"));
    // Small caption buttons keep their design width: narrow padding so the words fit.
    for (QPushButton* b : {btnShowAnswer, btnSetWrong, btnFavorite})
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 1px; }"));
    anchor->place(btnPre, {545, 74, 105, 35});
    anchor->place(btnNext, {654, 74, 105, 35});
    anchor->place(btnShowAnswer, {470, 74, 69, 35});
    anchor->place(btnSetWrong, {401, 74, 68, 35});
    anchor->place(btnFavorite, {7, 20, 80, 24});

    // Options.
    cbFontSize = new QComboBox(gbAnswerArea);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    cbFontSize->addItem(QStringLiteral("字体大小"));
    for (int px = 10; px <= 30; ++px)
        cbFontSize->addItem(QStringLiteral("%1 px").arg(px));
    cbFontSize->setCurrentIndex(7);
    cbAutoNext = new QComboBox(gbAnswerArea);
    cbAutoNext->setObjectName(QStringLiteral("cbAutoNext"));
    cbAutoNext->addItem(QStringLiteral("学习模式"));
    for (int s = 3; s <= 9; ++s)
        cbAutoNext->addItem(QStringLiteral("%1  秒跳转").arg(s));
    for (int s = 10; s <= 25; ++s)
        cbAutoNext->addItem(QStringLiteral("%1秒跳转").arg(s));
    cbAutoNext->setToolTip(QStringLiteral("学习模式：按规定的时间内自动显示下一题，点击“显答案分析”后还可以同时显示答案和分析"));
    lblAutoNext = MakeLabel(gbAnswerArea, QStringLiteral("lblAutoNext"), QStringLiteral("0"), 13, true);
    lblAutoNext->hide();
    cbSound = new QComboBox(gbAnswerArea);
    cbSound->setObjectName(QStringLiteral("cbSound"));
    cbSound->addItems({QStringLiteral("语音"), QStringLiteral("童声"), QStringLiteral("国语"), QStringLiteral("粤语"),
                       QStringLiteral("英语")});
    cbSound->setCurrentIndex(1);
    cbSound->setToolTip(QStringLiteral("语音提示功能，提示“正确”或“错误”语音"));
    ckbAutoNext = new QCheckBox(QStringLiteral("答对自转"), gbAnswerArea);
    ckbAutoNext->setObjectName(QStringLiteral("ckbAutoNext"));
    ckbAutoNext->setToolTip(QStringLiteral("打√表示：答对自动转到下一题"));
    ckbAutoAnswer = new QCheckBox(QStringLiteral("答错显答"), gbAnswerArea);
    ckbAutoAnswer->setObjectName(QStringLiteral("ckbAutoAnswer"));
    ckbAutoAnswer->setToolTip(QStringLiteral("打√表示：答错自动显示答案"));
    ckbAutoAnalysis = new QCheckBox(QStringLiteral("答错显分"), gbAnswerArea);
    ckbAutoAnalysis->setObjectName(QStringLiteral("ckbAutoAnalysis"));
    ckbAutoAnalysis->setToolTip(QStringLiteral("打√表示：答错自动显示分析"));
    for (QCheckBox* c : {ckbAutoNext, ckbAutoAnswer, ckbAutoAnalysis}) {
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    anchor->place(cbFontSize, {7, 46, 80, 24});
    anchor->place(cbAutoNext, {7, 84, 80, 24});
    anchor->place(lblAutoNext, {92, 86, 22, 20});
    anchor->place(cbSound, {112, 84, 56, 24});
    anchor->place(ckbAutoNext, {172, 86, 76, 20});
    anchor->place(ckbAutoAnswer, {250, 86, 76, 20});
    anchor->place(ckbAutoAnalysis, {328, 86, 76, 20});

    // The answer grid, with the analysis lying over it.
    pnlGrid = new QWidget(this);
    pnlGrid->setObjectName(QStringLiteral("pnlGrid"));
    pnlGrid->setFixedHeight(236);
    pnlGrid->installEventFilter(this);
    column->addWidget(pnlGrid);

    sheet_ = new AnswerSheetModel(kPracticeColumns, this);
    sgShow = new QTableView(pnlGrid);
    sgShow->setObjectName(QStringLiteral("sgShow"));
    sgHide = new QTableView(pnlGrid);
    sgHide->setObjectName(QStringLiteral("sgHide"));
    SetupAnswerGrids(sgShow, sgHide, sheet_, 24, 36);
    sgShow->installEventFilter(this);
    sgShow->setItemDelegate(new AnswerCellDelegate(&PracticeCellColour, sgShow));
    sgShow->setFont(PixelFont(13));
    sgShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgShow->setStyleSheet(QStringLiteral("QTableView { background: rgb(0,128,128); gridline-color: #d8eeee; }"));
    connect(sgShow->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    sgHideSelectCell(current.column(), current.row());
            });

    memAnalysis = new QTextEdit(pnlGrid);
    memAnalysis->setObjectName(QStringLiteral("memAnalysis"));
    memAnalysis->setReadOnly(true);
    memAnalysis->setFont(PixelFont(16));
    memAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAnalysis->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
    memAnalysis->hide();

    tmAutoNext = new QTimer(this);
    tmAutoNext->setObjectName(QStringLiteral("tmAutoNext"));
    connect(tmAutoNext, &QTimer::timeout, this, &TPracticeView::tmAutoNextTimer);

    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK})
        b->hide();
    connect(btnA, &QPushButton::clicked, this, &TPracticeView::btnAClick);
    connect(btnB, &QPushButton::clicked, this, &TPracticeView::btnBClick);
    connect(btnC, &QPushButton::clicked, this, &TPracticeView::btnCClick);
    connect(btnD, &QPushButton::clicked, this, &TPracticeView::btnDClick);
    connect(btnRight, &QPushButton::clicked, this, &TPracticeView::btnRightClick);
    connect(btnWrong, &QPushButton::clicked, this, &TPracticeView::btnWrongClick);
    connect(sbtnSelectedOK, &QPushButton::clicked, this, &TPracticeView::sbtnSelectedOKClick);
    connect(btnPre, &QPushButton::clicked, this, &TPracticeView::btnPreClick);
    connect(btnNext, &QPushButton::clicked, this, &TPracticeView::btnNextClick);
    connect(btnShowAnswer, &QPushButton::clicked, this, &TPracticeView::btnShowAnswerClick);
    connect(btnSetWrong, &QPushButton::clicked, this, &TPracticeView::btnSetWrongClick);
    connect(btnFavorite, &QPushButton::clicked, this, &TPracticeView::btnFavoriteClick);
    connect(cbFontSize, &QComboBox::activated, this, &TPracticeView::cbFontSizeChange);
    connect(cbAutoNext, &QComboBox::activated, this, &TPracticeView::cbAutoNextChange);
    connect(cbSound, &QComboBox::activated, this, &TPracticeView::cbSoundChange);
    connect(ckbAutoNext, &QCheckBox::clicked, this, &TPracticeView::ckbAutoNextClick);
    connect(ckbAutoAnswer, &QCheckBox::clicked, this, &TPracticeView::ckbAutoAnswerClick);
    connect(ckbAutoAnalysis, &QCheckBox::clicked, this, &TPracticeView::ckbAutoAnalysisClick);

    SetupKeyboard();
}

bool TPracticeView::eventFilter(QObject* watched, QEvent* event)
{
    // Restyling the application for another skin hands the label a font of the style's
    // choosing; the question keeps the size the learner picked.
    if (watched == lblQuestion && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        && lblQuestion->font().pixelSize() != questionPixels_) {
        QFont f = lblQuestion->font();
        f.setPixelSize(questionPixels_);
        lblQuestion->setFont(f);
    }
    if (event->type() == QEvent::Resize) {
        if (watched == sgShow) {
            FitGridColumns();
        } else if (watched == pnlGrid) {
            sgShow->setGeometry(pnlGrid->rect());
            memAnalysis->setGeometry(pnlGrid->rect());
            FitGridColumns();
        } else if (watched == pnlQuestion) {
            LayoutQuestionArea();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPracticeView::LayoutQuestionArea()
{
    const int w = pnlQuestion->width();
    const int h = pnlQuestion->height();
    // The picture box keeps its size as the learner left it, anchored top, right and bottom.
    const int boxW = imgTest->width();
    const int boxH = std::max(10, h - kPictureDesignTop - kPictureDesignBottomMargin);
    if (!imgTest->property("placedByLearner").toBool())
        imgTest->setGeometry(std::max(0, w - kPictureRightMargin - boxW), std::min(kPictureDesignTop, std::max(0, h - boxH)),
                             boxW, std::max(boxH, 10));
    // The question text takes the room left of the picture.
    const int textRight = imgTest->hasPicture() ? std::max(120, imgTest->x() - 8) : w;
    scrQuestion->setGeometry(8, 4, std::max(50, textRight - 8), std::max(20, h - 8));
}

void TPracticeView::SetupKeyboard()
{
    const auto bind = [this](const QKeySequence& key, QPushButton* button) { BindButtonKey(this, key, button); };
    bind(Qt::Key_A, btnA);
    bind(Qt::Key_1, btnA);
    bind(Qt::Key_B, btnB);
    bind(Qt::Key_2, btnB);
    bind(Qt::Key_C, btnC);
    bind(Qt::Key_3, btnC);
    bind(Qt::Key_D, btnD);
    bind(Qt::Key_4, btnD);
    bind(Qt::Key_Y, btnRight);
    bind(Qt::Key_N, btnWrong);
    bind(Qt::Key_Return, sbtnSelectedOK);
    bind(Qt::Key_Enter, sbtnSelectedOK);
    bind(Qt::Key_F, btnFavorite);
    bind(Qt::Key_Left, btnPre);
    bind(Qt::Key_Right, btnNext);
}

// ---------------------------------------------------------------- practice list

QString TPracticeView::PracticeCaption() const
{
    return captionBox_->title();
}

void TPracticeView::SetPracticeCaption(const QString& caption)
{
    captionBox_->setTitle(caption);
}

void TPracticeView::AppendPracticeCaption(const QString& suffix)
{
    captionBox_->setTitle(captionBox_->title() + suffix);
}

void TPracticeView::ShowBankTitle()
{
    captionBox_->setTitle(BankTitleText());
}

QString TPracticeView::HiddenCell(int number) const
{
    return sheet_->hiddenText(CellRow(number), CellColumn(number));
}

void TPracticeView::StartPractice(const QString& sql)
{
    // Taking right answers off the wrong list belongs to one wrong-question practice; the
    // wrong-question dialog switches it on again after starting its list when asked to.
    AutoSetIsWrongFalse = false;
    bankType_ = CarType;
    bank_ = QuestionBank;
    favorites_ = LoadFavorites();
    QString query = sql;
    if (query.trimmed().isEmpty()) {
        query = DefaultPracticeQuery(QuestionBank.listView);
        AppendPracticeCaption(QStringLiteral("［顺序练习］"));
    }
    const SqlResultPtr rows = OpenQuery(query);

    QStringList cells;
    cells.reserve(rows->Count());
    if (!rows->Eof()) {
        const int id = rows->FieldIndex(QStringLiteral("id"));
        const int table = rows->FieldIndex(QStringLiteral("TableName"));
        for (int n = 1; !rows->Eof(); rows->Next(), ++n)
            cells.append(MakeQuestionCell(n, rows->FieldText(id), rows->FieldText(table)));
    }
    sheet_->reset(cells);
    QuestionCount = sheet_->count();
    CurrentCell.clear();

    const int saved = IniReadInteger(kSection, LastTestKey(bankType_), 0);
    int start = 1;
    const QString caption = PracticeCaption();
    if (IsWholeBankSequential(caption) && saved > 0 && saved <= QuestionCount) {
        if (AskYesNo(ResumeOfferText(bankType_, saved)))
            start = saved;
        else
            IniWriteString(kSection, LastTestKey(bankType_), QStringLiteral("0"));
    }
    if (QuestionCount == 0) {
        ClearQuestionArea(QStringLiteral("没有符合条件的试题。"));
        return;
    }
    // Selecting a new cell reads and shows it; the same cell again is read and shown here.
    if (!SelectPracticeQuestion(start)) {
        const QModelIndex current = sgHide->currentIndex();
        ReadPracticeCell(current.column(), current.row());
        ShowPracticeQuestion();
    }
}

bool TPracticeView::SelectPracticeQuestion(int number)
{
    const QModelIndex at = sheet_->index(CellRow(number), CellColumn(number));
    if (!at.isValid())
        return false;
    const bool changed = sgShow->selectionModel()->currentIndex() != at;
    sgShow->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    sgShow->scrollTo(at);
    return changed;
}

void TPracticeView::sgHideSelectCell(int column, int row)
{
    ReadPracticeCell(column, row);
    ShowPracticeQuestion();
}

void TPracticeView::ReadPracticeCell(int column, int row)
{
    ReadCell(sheet_->hiddenText(row, column));
}

void TPracticeView::StepPracticeQuestion(bool forward)
{
    // A new cell is shown by its selection; staying on the same one shows it again here.
    if (!SelectPracticeQuestion(StepTarget(forward)))
        ShowPracticeQuestion();
}

void TPracticeView::SavePracticeProgress()
{
    if (IsWholeBankSequential(PracticeCaption()))
        IniWriteInteger(kSection, LastTestKey(bankType_), CurrentNo);
}

void TPracticeView::FitGridColumns()
{
    if (!sgShow)
        return;
    const int w = FittedColumnWidth(sgShow->width());
    for (int c = 0; c < kPracticeColumns; ++c)
        sgShow->setColumnWidth(c, std::max(1, w));
}

void TPracticeView::btnNextClick()
{
    btnShowAnswer->setText(kShowAnalysis);
    lblAnswer->hide();
    memAnalysis->hide();
    StepPracticeQuestion(true);
}

void TPracticeView::btnPreClick()
{
    btnShowAnswer->setText(kShowAnalysis);
    lblAnswer->hide();
    memAnalysis->hide();
    StepPracticeQuestion(false);
}

// ---------------------------------------------------------------- question display

void TPracticeView::ClearQuestionArea(const QString& text)
{
    shown_ = false;
    lblQuestion->setText(text);
    for (QWidget* w : std::initializer_list<QWidget*>{btnA, btnB, btnC, btnD, btnRight, btnWrong, imgRight, imgWrong, sbtnSelectedOK})
        w->hide();
    imgTest->clearPicture();
    LayoutQuestionArea();
    lblUserAnswer->clear();
    lblAnswer->clear();
    memAnalysis->clear();
    gbAnswerArea->setTitle(QString());
    btnSetWrong->setEnabled(false);
    ShowFavoriteState();
}

void TPracticeView::ShowPracticeQuestion()
{
    if (CurrentCell.trimmed().isEmpty())
        return;
    // A question that cannot be read leaves nothing on screen to answer: neither the one
    // shown before nor an answer booked against this one.
    SqlResultPtr q;
    try {
        q = OpenQuery(QuestionDisplayQuery(CurrentTable, CurrentId, bank_.picTable, bank_.chapterView));
    } catch (...) {
        ClearQuestionArea(QString());
        throw;
    }
    if (q->Eof()) {
        ClearQuestionArea(QStringLiteral("题库中找不到这道题。"));
        return;
    }
    shown_ = true;

    lblUserAnswer->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{btnA, btnB, btnC, btnD, btnRight, btnWrong, imgRight, imgWrong, sbtnSelectedOK})
        w->hide();
    setAnswerShown(btnShowAnswer->text() == kHideAnalysis, btnShowAnswer->text() == kHideAnalysis);

    QuestionKinds = q->FieldValue(QStringLiteral("SpecialID"));
    CorrectAnswer = q->FieldValue(QStringLiteral("Answer"));
    scrQuestion->verticalScrollBar()->setValue(0);
    lblQuestion->setText(QuestionDisplayText(CurrentNo, q->FieldValue(QStringLiteral("Question")),
                                             {q->FieldValue(QStringLiteral("OptionA")), q->FieldValue(QStringLiteral("OptionB")),
                                              q->FieldValue(QStringLiteral("OptionC")), q->FieldValue(QStringLiteral("OptionD"))},
                                             QuestionKinds));
    gbAnswerArea->setTitle(AnswerAreaCaption(q->FieldValue(QStringLiteral("Title")), q->FieldValue(QStringLiteral("WrongTimes"))));

    const QString kinds = AsciiUpper(QuestionKinds);
    if (kinds.contains(QLatin1Char('C')))
        for (QPushButton* b : {btnA, btnB, btnC, btnD})
            b->show();
    if (kinds.contains(QLatin1Char('D'))) {
        for (QPushButton* b : {btnA, btnB, btnC, btnD})
            b->show();
        sbtnSelectedOK->show();
    }
    if (kinds.contains(QLatin1Char('E'))) {
        btnRight->show();
        btnWrong->show();
    }

    // A picture that is missing or does not decode leaves the box empty; the rest of the
    // question is still shown, so the answer judged is always this question's.
    ShowQuestionPicture(imgTest, q->FieldValue(QStringLiteral("PicName")), q->FieldBytes(QStringLiteral("Pic")), pictureStretch_);
    LayoutQuestionArea();

    lblAnswer->setText(CorrectAnswer);
    lblUserAnswer->setText(GivenAnswer);
    if (!GivenAnswer.isEmpty()) {
        const bool right = GivenAnswer == CorrectAnswer;
        imgRight->setVisible(right);
        imgWrong->setVisible(!right);
    }

    memAnalysis->clear();
    memAnalysis->append(QStringLiteral("【试题分析】"));
    memAnalysis->append(q->FieldValue(QStringLiteral("Analysis")));
    memAnalysis->moveCursor(QTextCursor::Start);
    memAnalysis->ensureCursorVisible();

    const QString isWrong = q->FieldValue(QStringLiteral("isWrong")).trimmed();
    btnSetWrong->setEnabled(isWrong.isEmpty() || isWrong == QLatin1String("0"));
    ShowFavoriteState();
}

void TPracticeView::ShowFavoriteState()
{
    const bool favorite = shown_ && favorites_.contains(QuestionKey(CurrentTable, CurrentId));
    btnFavorite->setEnabled(shown_);
    btnFavorite->setChecked(favorite);
    btnFavorite->setText(favorite ? QStringLiteral("★ 已收藏") : QStringLiteral("☆ 收藏"));
}

void TPracticeView::btnFavoriteClick()
{
    if (CurrentCell.trimmed().isEmpty() || !shown_) {
        ShowFavoriteState();
        return;
    }
    const QString key = QuestionKey(CurrentTable, CurrentId);
    const bool on = !favorites_.contains(key);
    if (SetFavorite(CurrentTable, CurrentId, on)) {
        if (on)
            favorites_.insert(key);
        else
            favorites_.remove(key);
    }
    ShowFavoriteState();
}

void TPracticeView::setAnswerShown(bool answer, bool analysis)
{
    lblAnswer->setVisible(answer);
    memAnalysis->setVisible(analysis);
}

void TPracticeView::imgTestClick()
{
    OpenFullPicture(*imgTest);
}

// ---------------------------------------------------------------- answering

void TPracticeView::RecordPracticeAnswer(const QString& choice)
{
    // With an empty cell selected, or a question that could not be shown, there is no
    // question to record an answer for.
    if (CurrentCell.trimmed().isEmpty() || !shown_)
        return;
    SavePracticeProgress();

    const QChar kind = AnswerKind(QuestionKinds);
    if (kind == QLatin1Char('C') || kind == QLatin1Char('E'))
        lblUserAnswer->setText(choice);
    else if (kind == QLatin1Char('D'))
        lblUserAnswer->setText(ToggleChoice(lblUserAnswer->text(), choice));

    const bool judged = kind == QLatin1Char('C') || kind == QLatin1Char('E')
        || (kind == QLatin1Char('D') && choice == QLatin1String("OK"));
    const bool right = lblUserAnswer->text() == lblAnswer->text();
    if (judged) {
        imgRight->setVisible(right);
        imgWrong->setVisible(!right);
    }
    if (kind == QLatin1Char('D') && choice != QLatin1String("OK"))
        return;

    QString result;
    if (right) {
        result = kResultRight;
        setAnswerShown(false, false);
        btnShowAnswer->setText(kShowAnalysis);
        if (AutoSetIsWrongFalse)
            UnmarkQuestionWrong(CurrentId, CurrentTable);
    } else {
        result = kResultWrong;
        lblAnswer->setVisible(ckbAutoAnswer->isChecked());
        btnShowAnswer->setText(ckbAutoAnswer->isChecked() ? kHideAnalysis : kShowAnalysis);
        memAnalysis->setVisible(ckbAutoAnalysis->isChecked());
        btnShowAnswer->setText(ckbAutoAnalysis->isChecked() ? kHideAnalysis : kShowAnalysis);
        btnSetWrong->setEnabled(false);
        MarkQuestionWrong(CurrentId, CurrentTable);
        CountQuestionWrong(CurrentId, CurrentTable);
    }
    LogAnswer(bankType_, CurrentTable, CurrentId, right, AnswerPlace::Practice);
    PlayAnswerVoice(cbSound->currentIndex(), right);

    CurrentCell = UpdateQuestionCell(CurrentCell, GivenAnswer, lblUserAnswer->text(), GivenResult, result);
    const QModelIndex selected = sgHide->currentIndex();
    sheet_->setHiddenText(selected.row(), selected.column(), CurrentCell);

    if (right && ckbAutoNext->isChecked())
        StepPracticeQuestion(true);
    const QModelIndex now = sgHide->currentIndex();
    ReadPracticeCell(now.column(), now.row());
    sgShow->viewport()->update();
}

void TPracticeView::btnAClick() { RecordPracticeAnswer(QStringLiteral("A")); }
void TPracticeView::btnBClick() { RecordPracticeAnswer(QStringLiteral("B")); }
void TPracticeView::btnCClick() { RecordPracticeAnswer(QStringLiteral("C")); }
void TPracticeView::btnDClick() { RecordPracticeAnswer(QStringLiteral("D")); }
void TPracticeView::btnRightClick() { RecordPracticeAnswer(QStringLiteral("对")); }
void TPracticeView::btnWrongClick() { RecordPracticeAnswer(QStringLiteral("错")); }
void TPracticeView::sbtnSelectedOKClick() { RecordPracticeAnswer(QStringLiteral("OK")); }

void TPracticeView::btnSetWrongClick()
{
    if (CurrentCell.trimmed().isEmpty() || !shown_)
        return;
    MarkQuestionWrong(CurrentId, CurrentTable);
    btnSetWrong->setEnabled(false);
}

void TPracticeView::btnShowAnswerClick()
{
    const bool show = btnShowAnswer->text() == kShowAnalysis;
    setAnswerShown(show, show);
    btnShowAnswer->setText(show ? kHideAnalysis : kShowAnalysis);
}

// ---------------------------------------------------------------- options

void TPracticeView::LoadPracticeOptions()
{
    ckbAutoNext->setChecked(IniReadString(kSection, QStringLiteral("AutoNext"), QStringLiteral("1")) == QLatin1String("1"));
    ckbAutoAnswer->setChecked(IniReadString(kSection, QStringLiteral("AutoAnswer"), QStringLiteral("1")) == QLatin1String("1"));
    ckbAutoAnalysis->setChecked(IniReadString(kSection, QStringLiteral("AutoAnalysis"), QStringLiteral("1")) == QLatin1String("1"));
    // A value outside the list falls back to the default item.
    int sound = IniReadInteger(kSection, QStringLiteral("Sound"), 1);
    if (sound < 0 || sound >= cbSound->count())
        sound = 1;
    cbSound->setCurrentIndex(sound);
    // With no size chosen yet the question shows at its design size, "21 px": the first
    // item, "10 px", is too small to read now that sizes are the pixels they name.
    const int designItem = cbFontSize->findText(QStringLiteral("%1 px").arg(kDesignQuestionPixels));
    int font = IniReadInteger(kSection, QStringLiteral("FontSize"), designItem);
    if (font < 0 || font >= cbFontSize->count())
        font = designItem;
    cbFontSize->setCurrentIndex(font);
    ApplyQuestionFontSize(font);
}

void TPracticeView::ApplyQuestionFontSize(int index)
{
    if (index <= 0)
        return;
    QString text = cbFontSize->itemText(index);
    text.remove(QStringLiteral(" px"));
    questionPixels_ = std::max(1, text.toInt());
    QFont f = lblQuestion->font();
    f.setPixelSize(questionPixels_);
    lblQuestion->setFont(f);
}

void TPracticeView::cbFontSizeChange(int index)
{
    IniWriteInteger(kSection, QStringLiteral("FontSize"), index);
    ApplyQuestionFontSize(index);
}

void TPracticeView::cbAutoNextChange(int index)
{
    if (index != 0) {
        lblAutoNext->setText(QString::number(index + 2));
        lblAutoNext->show();
        tmAutoNext->start(1000);
    } else {
        tmAutoNext->stop();
        lblAutoNext->hide();
    }
}

void TPracticeView::tmAutoNextTimer()
{
    // "N秒跳转" moves on N seconds after the count starts: N, N-1, ... 1, next question.
    const int n = lblAutoNext->text().toInt() - 1;
    lblAutoNext->setText(QString::number(n));
    if (n <= 0) {
        StepPracticeQuestion(true);
        lblAutoNext->setText(QString::number(cbAutoNext->currentIndex() + 2));
    }
}

void TPracticeView::cbSoundChange(int index)
{
    IniWriteInteger(kSection, QStringLiteral("Sound"), index);
}

void TPracticeView::ckbAutoNextClick()
{
    IniWriteString(kSection, QStringLiteral("AutoNext"), ckbAutoNext->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TPracticeView::ckbAutoAnswerClick()
{
    IniWriteString(kSection, QStringLiteral("AutoAnswer"), ckbAutoAnswer->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TPracticeView::ckbAutoAnalysisClick()
{
    IniWriteString(kSection, QStringLiteral("AutoAnalysis"),
                   ckbAutoAnalysis->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
