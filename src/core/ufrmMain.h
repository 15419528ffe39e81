#pragma once
#include "PracticeHelper.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QWidget;
class AnswerSheetModel;
class TPictureBox;
class TFrameBar;
class QTreeWidgetItem;
class QToolBar;
class QToolButton;

// The main window: the side bar on the left, the practice view in gbQuestion.
// The shell lives in core/ufrmMain.cpp, the practice view in practice/ufrmMainPractice.cpp.
class TfrmMain : public QMainWindow, public CurrentQuestionState {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- shell
    void ApplySkin();
    void ShowBankTitle();
    int clearMemoryTag() const { return clearMemoryTag_; }
    int memoryTrims() const { return memoryTrims_; }

    // ---- practice list and answer grid
    // Builds the practice list from a query of id and TableName (empty: the whole
    // current bank in order, sequential practice), then shows the first or the resumed question.
    void StartPractice(const QString& sql);
    // Selects question n's cell; true when that changed the selection (and so showed it).
    bool SelectPracticeQuestion(int number);
    void ReadPracticeCell(int column, int row);
    void StepPracticeQuestion(bool forward);
    void SavePracticeProgress();
    void FitGridColumns();
    void ShowPracticeQuestion();
    void RecordPracticeAnswer(const QString& choice);

    // Caption of the question area: the only record of the practice mode.
    QString PracticeCaption() const;
    void SetPracticeCaption(const QString& caption);
    void AppendPracticeCaption(const QString& suffix);

    // Right answers take questions off the wrong list while this is on.
    bool AutoSetIsWrongFalse = false;

    // The hidden QuestionCell text of question n (empty past the end).
    QString HiddenCell(int number) const;

public slots:
    void tmClearMemoryTimer();
    void btnNextClick();
    void btnPreClick();
    void btnAClick();
    void btnBClick();
    void btnCClick();
    void btnDClick();
    void btnRightClick();
    void btnWrongClick();
    void sbtnSelectedOKClick();
    void btnSetWrongClick();
    void btnShowAnswerClick();
    void cbFontSizeChange(int index);
    void cbAutoNextChange(int index);
    void tmAutoNextTimer();
    void cbSoundChange(int index);
    void ckbAutoNextClick();
    void ckbAutoAnswerClick();
    void ckbAutoAnalysisClick();
    void imgTestClick();
    void tvAdminClick();
    void tlbr1ItemsClick(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormResize();

    void BuildPracticeView();
    void BuildSideBar(QWidget* column);
    void BuildTitleBarItems();
    void LoadPracticeOptions();
    void ApplyQuestionFontSize(int index);
    void sgHideSelectCell(int column, int row);
    void LayoutQuestionArea();
    void SetupKeyboard();
    void setAnswerShown(bool answer, bool analysis);

    // shell
    TFrameBar* sFrameBar1 = nullptr;
    QToolBar* tlbr1 = nullptr;
    QTreeWidget* tvAdmin = nullptr;
    QGroupBox* gbQuestion = nullptr;
    QTimer* tmClearMemory = nullptr;
    int clearMemoryTag_ = 5;
    int memoryTrims_ = 0;
    bool shownOnce_ = false;

    // practice view
    QWidget* pnlQuestion = nullptr;
    QLabel* lblQuestion = nullptr;
    TPictureBox* imgTest = nullptr;
    QGroupBox* gbAnswerArea = nullptr;
    QPushButton* btnA = nullptr;
    QPushButton* btnB = nullptr;
    QPushButton* btnC = nullptr;
    QPushButton* btnD = nullptr;
    QPushButton* btnRight = nullptr;
    QPushButton* btnWrong = nullptr;
    QPushButton* sbtnSelectedOK = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblUserAnswer = nullptr;
    QLabel* imgRight = nullptr;
    QLabel* imgWrong = nullptr;
    QLabel* lblAnswerCaption = nullptr;
    QLabel* lblAnswer = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnShowAnswer = nullptr;
    QPushButton* btnSetWrong = nullptr;
    QComboBox* cbFontSize = nullptr;
    QComboBox* cbAutoNext = nullptr;
    QLabel* lblAutoNext = nullptr;
    QComboBox* cbSound = nullptr;
    QCheckBox* ckbAutoNext = nullptr;
    QCheckBox* ckbAutoAnswer = nullptr;
    QCheckBox* ckbAutoAnalysis = nullptr;
    QWidget* pnlGrid = nullptr;
    QTableView* sgShow = nullptr;
    QTableView* sgHide = nullptr;
    QTextEdit* memAnalysis = nullptr;
    QTimer* tmAutoNext = nullptr;
    AnswerSheetModel* sheet_ = nullptr;
    bool pictureStretch_ = false;
};
