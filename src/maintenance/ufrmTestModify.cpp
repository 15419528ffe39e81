#include "ufrmTestModify.h"

#include "DialogHelper.h"
#include "FormLocator.h"
#include "SqliteHelper.h"
#include "StringHelper.h"
#include "TPictureBox.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"
#include "ufrmTestModifySelectChapter.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& caption)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    return g;
}

QPlainTextEdit* makeMemo(QWidget* parent, const QString& name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setFont(PixelFont(19));
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field; a question or an analysis holds no tabs.
    m->setTabChangesFocus(true);
    return m;
}

// The design captions of the category boxes, A to R.
const char* const kCategoryCaptions[18] = {"A.文字题", "B.图片题", "C.单选题", "D.多选题", "E.判断题", "F.选对的题",
                                           "G.选错的题", "H.手势题", "I.信号灯", "J.罚款题", "K.距离题", "L.速度题",
                                           "M.记分题", "N.时间题", "O.标志题", "P.酒驾题", "Q.动画题", "R.灯光题"};
} // namespace

TfrmTestModify::TfrmTestModify(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTestModify"));
    setWindowTitle(QStringLiteral("修改试题"));
    setFont(PixelFont(16));
    resize(984, 712);
    CloseOnEscape(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(6);

    // Number, chapter and the chapter chooser.
    // A frame rather than a group box: it has no caption to make room for.
    auto* grpHeader = new QFrame(this);
    grpHeader->setObjectName(QStringLiteral("grpHeader"));
    grpHeader->setFrameShape(QFrame::StyledPanel);
    auto* header = new QHBoxLayout(grpHeader);
    header->setContentsMargins(10, 6, 10, 6);
    header->addWidget(MakeLabel(grpHeader, QStringLiteral("lblTestID"), QStringLiteral("题号:"), 16));
    edtTestID = new QLineEdit(QStringLiteral("1"), grpHeader);
    edtTestID->setObjectName(QStringLiteral("edtTestID"));
    edtTestID->setFixedWidth(80);
    edtTestID->setAlignment(Qt::AlignCenter);
    edtTestID->setFont(PixelFont(16, true));
    edtTestID->setEnabled(false);
    // Only digits get into the number box.
    edtTestID->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtTestID));
    header->addWidget(edtTestID);
    header->addWidget(MakeLabel(grpHeader, QStringLiteral("lblSlash"), QStringLiteral("/"), 16));
    lblTotal = MakeLabel(grpHeader, QStringLiteral("lblTotal"), QString(), 16, true);
    lblTotal->setMinimumWidth(40);
    header->addWidget(lblTotal);
    header->addSpacing(20);
    lblChapter = MakeLabel(grpHeader, QStringLiteral("lblChapter"), QStringLiteral("当前章节: （未选择）"), 16, true);
    header->addWidget(lblChapter, 1);
    btnSelectChapter = new QPushButton(QStringLiteral("选择修改章节"), grpHeader);
    btnSelectChapter->setObjectName(QStringLiteral("btnSelectChapter"));
    btnSelectChapter->setIcon(QIcon(QStringLiteral(":/icons/func_chapter.svg")));
    btnSelectChapter->setIconSize(QSize(20, 20));
    btnSelectChapter->setAutoDefault(false);
    header->addWidget(btnSelectChapter);
    header->addSpacing(12);
    chkAutoNext = new QCheckBox(QStringLiteral("修改成功显示下一题"), grpHeader);
    chkAutoNext->setObjectName(QStringLiteral("chkAutoNext"));
    header->addWidget(chkAutoNext);
    column->addWidget(grpHeader);

    // Question over analysis; the grip between them moves the border.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splQuestion"));
    splitter->setHandleWidth(5);
    splitter->setChildrenCollapsible(false);
    auto* grpQuestion = makeGroup(splitter, QStringLiteral("grpQuestion"), QStringLiteral("试题提问"));
    mmoQuestion = makeMemo(grpQuestion, QStringLiteral("mmoQuestion"));
    (new QVBoxLayout(grpQuestion))->addWidget(mmoQuestion);
    auto* grpAnalysis = makeGroup(splitter, QStringLiteral("grpAnalysis"), QStringLiteral("试题分析"));
    mmoAnalysis = makeMemo(grpAnalysis, QStringLiteral("mmoAnalysis"));
    (new QVBoxLayout(grpAnalysis))->addWidget(mmoAnalysis);
    splitter->addWidget(grpQuestion);
    splitter->addWidget(grpAnalysis);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({105, 200});
    column->addWidget(splitter, 1);

    // The options with their answer boxes, and true or false.
    auto* grpOptions = makeGroup(this, QStringLiteral("grpOptions"), QStringLiteral("答案选项"));
    grpOptions->setFixedHeight(180);
    auto* options = new QGridLayout(grpOptions);
    options->setContentsMargins(10, 4, 10, 6);
    options->setVerticalSpacing(4);
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        cbOption[i] = new QCheckBox(QString(letters[i]), grpOptions);
        cbOption[i]->setObjectName(QStringLiteral("cbOption") + letters[i]);
        cbOption[i]->setFont(PixelFont(16, true));
        edOption[i] = new QLineEdit(grpOptions);
        edOption[i]->setObjectName(QStringLiteral("edOption") + letters[i]);
        options->addWidget(cbOption[i], i, 0);
        options->addWidget(edOption[i], i, 1);
    }
    auto* trueFalse = new QHBoxLayout;
    rbtnRight = new QRadioButton(QStringLiteral("对"), grpOptions);
    rbtnRight->setObjectName(QStringLiteral("rbtnRight"));
    rbtnWrong = new QRadioButton(QStringLiteral("错"), grpOptions);
    rbtnWrong->setObjectName(QStringLiteral("rbtnWrong"));
    trueFalse->addWidget(rbtnRight);
    trueFalse->addSpacing(24);
    trueFalse->addWidget(rbtnWrong);
    trueFalse->addStretch(1);
    options->addLayout(trueFalse, 4, 1);
    options->setColumnStretch(1, 1);
    column->addWidget(grpOptions);

    // The categories, and the picture with its replacement.
    auto* grpSpecial = makeGroup(this, QStringLiteral("grpSpecial"), QStringLiteral("专项分类"));
    grpSpecial->setFixedHeight(150);
    auto* specialRow = new QHBoxLayout(grpSpecial);
    specialRow->setContentsMargins(10, 2, 6, 6);
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(0);
    boxes->setHorizontalSpacing(12);
    for (int k = 0; k < 18; ++k) {
        const QChar letter(QLatin1Char(static_cast<char>('A' + k)));
        cbSpecial[k] = new QCheckBox(QString::fromUtf8(kCategoryCaptions[k]), grpSpecial);
        cbSpecial[k]->setObjectName(QStringLiteral("cbSpecial") + letter);
        // The kinds, the picture kinds and the animation stand out.
        cbSpecial[k]->setFont(PixelFont(15, k <= 6 || letter == QLatin1Char('Q')));
        boxes->addWidget(cbSpecial[k], k % 4, k / 4);
    }
    // Whether a picture moves follows from its file, so Q is shown, not ticked by hand.
    cbSpecial[16]->setAttribute(Qt::WA_TransparentForMouseEvents);
    cbSpecial[16]->setFocusPolicy(Qt::NoFocus);
    for (int c = 0; c < 5; ++c)
        boxes->setColumnStretch(c, 1);
    specialRow->addLayout(boxes, 1);
    auto* grpPic = makeGroup(grpSpecial, QStringLiteral("grpPic"), QStringLiteral(" 单击查看大图，右键更换图片"));
    grpPic->setFont(PixelFont(12));
    grpPic->setFixedWidth(250);
    auto* picRow = new QHBoxLayout(grpPic);
    picRow->setContentsMargins(4, 2, 4, 4);
    chkModifyPic = new QCheckBox(QStringLiteral("修\n改\n图\n片"), grpPic);
    chkModifyPic->setObjectName(QStringLiteral("chkModifyPic"));
    chkModifyPic->setFont(PixelFont(14));
    chkModifyPic->setEnabled(false);
    picRow->addWidget(chkModifyPic);
    imgTest = new TPictureBox(grpPic);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setMovable(false);
    imgTest->setStretch(true);
    imgTest->setToolTip(QStringLiteral("单击查看大图，右键更换图片"));
    imgTest->setContextMenuPolicy(Qt::ActionsContextMenu);
    mniChangePic = new QAction(QStringLiteral("更换图片"), imgTest);
    mniChangePic->setObjectName(QStringLiteral("mniChangePic"));
    imgTest->addAction(mniChangePic);
    picRow->addWidget(imgTest, 1);
    specialRow->addWidget(grpPic);
    column->addWidget(grpSpecial);

    // Messages in the caption; save and step.
    grpMsg = makeGroup(this, QStringLiteral("grpMsg"), kEditorMessage);
    grpMsg->setFixedHeight(88);
    auto* msgRow = new QHBoxLayout(grpMsg);
    msgRow->setContentsMargins(10, 4, 10, 8);
    btnModify = new QPushButton(QStringLiteral("修  改"), grpMsg);
    btnModify->setObjectName(QStringLiteral("btnModify"));
    btnModify->setFont(PixelFont(27, true));
    btnModify->setDefault(true);
    btnModify->setEnabled(false);
    btnModify->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    msgRow->addWidget(btnModify, 1);
    btnPrev = new QPushButton(QStringLiteral("上一题"), grpMsg);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnNext = new QPushButton(QStringLiteral("下一题"), grpMsg);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnPrev->setIcon(QIcon(QStringLiteral(":/icons/step_prev.svg")));
    btnNext->setIcon(QIcon(QStringLiteral(":/icons/step_next.svg")));
    for (QPushButton* b : {btnPrev, btnNext}) {
        b->setFont(PixelFont(18, true));
        b->setIconSize(QSize(24, 24));
        b->setFixedWidth(200);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        b->setAutoDefault(false);
        b->setEnabled(false);
        msgRow->addWidget(b);
    }
    column->addWidget(grpMsg);

    tmrCleanMsg = new QTimer(this);
    tmrCleanMsg->setObjectName(QStringLiteral("tmrCleanMsg"));
    tmrCleanMsg->setInterval(1000);

    connect(btnSelectChapter, &QPushButton::clicked, this, &TfrmTestModify::btnSelectChapterClick);
    connect(edtTestID, &QLineEdit::textChanged, this, &TfrmTestModify::edtTestIDChange);
    connect(btnPrev, &QPushButton::clicked, this, &TfrmTestModify::btnPrevClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmTestModify::btnNextClick);
    connect(btnModify, &QPushButton::clicked, this, &TfrmTestModify::btnModifyClick);
    connect(mniChangePic, &QAction::triggered, this, &TfrmTestModify::mniChangePicClick);
    connect(imgTest, &TPictureBox::clicked, this, &TfrmTestModify::imgTestClick);
    connect(tmrCleanMsg, &QTimer::timeout, this, &TfrmTestModify::tmrCleanMsgTimer);
    tmrCleanMsg->start();

    SetUnsetFonts(this, 16);
    CentreOnScreen(this);
    setWindowState(Qt::WindowMaximized);
}

void TfrmTestModify::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && btnModify->isEnabled()) {
        btnModify->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmTestModify::btnSelectChapterClick()
{
    ShowNonModal(FindForm<TfrmTestModifySelectChapter>());
}

void TfrmTestModify::ApplyChapter(const EditorChapter& chapter)
{
    chapter_ = chapter;
    loadedId_ = 0;
    lblChapter->setText(QStringLiteral("当前章节: ") + chapter.name);
    lblTotal->setText(QString::number(chapter.total));
    edtTestID->setEnabled(true);
    {
        const QSignalBlocker quiet(edtTestID);
        edtTestID->setText(QStringLiteral("1"));
    }
    LoadEditedQuestion();
    LoadCategoryCaptions();
    btnModify->setEnabled(true);
}

void TfrmTestModify::UpdateStepButtons()
{
    if (chapter_.questionTable.isEmpty())
        return;
    // Anything but a number (a blank box) leaves both ways open; the steps then do nothing.
    const int number = QuestionNumber(edtTestID->text());
    const int total = lblTotal->text().toInt();
    btnPrev->setEnabled(number != 1);
    btnNext->setEnabled(number == 0 || number < total);
}

void TfrmTestModify::SetMessage(const QString& text)
{
    grpMsg->setTitle(text);
}

void TfrmTestModify::edtTestIDChange()
{
    LoadEditedQuestion();
}

void TfrmTestModify::LoadEditedQuestion()
{
    UpdateStepButtons();
    const int number = QuestionNumber(edtTestID->text());
    if (number == 0 || chapter_.questionTable.isEmpty())
        return;
    msgCountdown_ = kEditorMessageSeconds;
    const SqlResultPtr q = OpenQuery(EditedQuestionQuery(chapter_.questionTable, chapter_.picTable, number));
    if (q->Eof()) {
        // The fields keep the question they show.
        SetMessage(MissingQuestionMessage(QString::number(number)));
        return;
    }
    loadedId_ = number;
    // A picture picked for the question before is not this question's.
    pickedFile_.clear();
    chkModifyPic->setChecked(false);
    chkModifyPic->setEnabled(false);

    const QString testId = q->FieldValue(QStringLiteral("TestID"));
    if (edtTestID->text() != testId) {
        // "007" reads as 7; writing it back loads nothing more.
        const QSignalBlocker quiet(edtTestID);
        edtTestID->setText(testId);
        UpdateStepButtons();
    }
    mmoQuestion->setPlainText(q->FieldValue(QStringLiteral("Question")).trimmed());
    mmoAnalysis->setPlainText(q->FieldValue(QStringLiteral("Analysis")).trimmed());
    for (QPlainTextEdit* memo : {mmoQuestion, mmoAnalysis})
        memo->moveCursor(QTextCursor::Start);
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        edOption[i]->setText(q->FieldValue(QStringLiteral("Option") + letters[i]));
        edOption[i]->setCursorPosition(0);
    }
    SetAnswerTicks(q->FieldValue(QStringLiteral("Answer")));

    picName_ = q->FieldValue(QStringLiteral("PicName")).trimmed();
    chkModifyPic->setEnabled(!picName_.isEmpty());
    const QString filter = PictureDialogFilter(picName_);
    if (!filter.isEmpty())
        pictureFilter_ = filter;
    ShowQuestionPicture(imgTest, picName_, q->FieldBytes(QStringLiteral("Pic")), pictureStretch_);

    const QString special = q->FieldValue(QStringLiteral("SpecialID"));
    for (int k = 0; k < 18; ++k)
        cbSpecial[k]->setChecked(special.contains(QLatin1Char(static_cast<char>('A' + k))));
}

void TfrmTestModify::SetAnswerTicks(const QString& answer)
{
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i)
        cbOption[i]->setChecked(answer.contains(letters[i]));
    // Both radio buttons may be off, which the group would not allow by itself.
    for (QRadioButton* b : {rbtnRight, rbtnWrong}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    rbtnRight->setChecked(answer.contains(QStringLiteral("对")));
    rbtnWrong->setChecked(answer.contains(QStringLiteral("错")));
    for (QRadioButton* b : {rbtnRight, rbtnWrong})
        b->setAutoExclusive(true);
}

void TfrmTestModify::LoadCategoryCaptions()
{
    if (chapter_.specialView.isEmpty())
        return;
    const SqlResultPtr rows = OpenQuery(CategoryCaptionsQuery(chapter_.specialView));
    for (int k = 0; k < 18 && !rows->Eof(); ++k, rows->Next())
        cbSpecial[k]->setText(CountedCaption(rows->FieldValue(QStringLiteral("Title")), rows->FieldValue(QStringLiteral("Total"))));
}

void TfrmTestModify::btnPrevClick()
{
    const int number = QuestionNumber(edtTestID->text());
    if (number > 1)
        edtTestID->setText(QString::number(number - 1));
}

void TfrmTestModify::btnNextClick()
{
    const int number = QuestionNumber(edtTestID->text());
    if (number > 0 && number < lblTotal->text().toInt())
        edtTestID->setText(QString::number(number + 1));
}

void TfrmTestModify::btnModifyClick()
{
    if (chapter_.questionTable.isEmpty())
        return;
    const int number = QuestionNumber(edtTestID->text());
    if (number == 0)
        return;
    // The fields show another question than the number names (that number has none):
    // saving them there would change nothing and claim success.
    if (number != loadedId_) {
        msgCountdown_ = kEditorMessageSeconds;
        SetMessage(MissingQuestionMessage(QString::number(number)));
        return;
    }
    const bool writePicture = chkModifyPic->isEnabled() && chkModifyPic->isChecked();
    if (writePicture && pickedFile_.isEmpty()) {
        ShowMessage(kPickPictureFirst);
        return;
    }

    QStringList captions;
    QList<bool> ticked;
    for (QCheckBox* box : cbSpecial) {
        captions.append(box->text());
        ticked.append(box->isChecked());
    }
    const QString letters = CategoryLetters(captions, ticked);
    const QString answer = AnswerFromTicks({cbOption[0]->isChecked(), cbOption[1]->isChecked(), cbOption[2]->isChecked(),
                                            cbOption[3]->isChecked()},
                                           rbtnRight->isChecked(), rbtnWrong->isChecked());
    msgCountdown_ = kEditorMessageSeconds;
    const BoundSql update = SaveQuestionStatement(
        chapter_.questionTable, letters, mmoQuestion->toPlainText(),
        {edOption[0]->text(), edOption[1]->text(), edOption[2]->text(), edOption[3]->text()}, answer,
        mmoAnalysis->toPlainText(), number);
    const bool saved = ExecSqlBound(update.sql, update.values);
    if (saved) {
        SetMessage(SavedMessage(QTime::currentTime()));
        // The counts of the categories may have changed.
        LoadCategoryCaptions();
    }
    // The picture goes in with or without the text; its errors are reported like any other.
    if (writePicture)
        WriteQuestionPicture(chapter_.picTable, picName_, pickedFile_);
    if (saved && chkAutoNext->isChecked() && edtTestID->text() != lblTotal->text())
        edtTestID->setText(QString::number(number + 1));
}

void TfrmTestModify::mniChangePicClick()
{
    const QString file = OpenFileDialog(QStringLiteral("更换图片"), pictureFilter_);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    pickedFile_ = file;
    const QString decodeAs = PickedPictureDecodeName(file);
    if (decodeAs.isEmpty())
        return;
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly))
        return;
    ShowQuestionPicture(imgTest, decodeAs, picture.readAll(), pictureStretch_);
    // A picture picked to replace the question's is meant to be saved with it; the
    // administrator can still untick the box before saving.
    if (chkModifyPic->isEnabled())
        chkModifyPic->setChecked(true);
}

void TfrmTestModify::imgTestClick()
{
    OpenFullPicture(*imgTest);
}

void TfrmTestModify::tmrCleanMsgTimer()
{
    if (msgCountdown_ <= 0)
        return;
    if (--msgCountdown_ == 0)
        SetMessage(kEditorMessage);
}
