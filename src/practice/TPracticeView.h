#pragma once
#include "GlobalHelper.h"
#include "PracticeHelper.h"
#include "PracticeStarter.h"

#include <QSet>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;
class QTextEdit;
class QTimer;
class AnswerSheetModel;
class TPictureBox;

// The practice view of the main window: the practice list and its answer grid, the
// question display, answering and judging, the practice options and the learning-mode
// countdown. It sits in the question group box, whose caption is the only record of the
// practice mode.
class TPracticeView : public QWidget, public CurrentQuestionState, public PracticeStarter {
    Q_OBJECT
public:
    explicit TPracticeView(QGroupBox* captionBox);
    ~TPracticeView() override;

    // ---- practice list and answer grid
    void ShowBankTitle() override;
    void StartPractice(const QString& sql) override;
    void AppendPracticeCaption(const QString& suffix) override;
    void SetAutoSetIsWrongFalse(bool on) override { AutoSetIsWrongFalse = on; }

    // Selects question n's cell; true when that changed the selection (and so showed it).
    bool SelectPracticeQuestion(int number);
    void ReadPracticeCell(int column, int row);
    void StepPracticeQuestion(bool forward);
    void SavePracticeProgress();
    void FitGridColumns();
    void ShowPracticeQuestion();
    void RecordPracticeAnswer(const QString& choice);
    // Loads the practice options from the settings.
    void LoadPracticeOptions();

    // Caption of the question area: the only record of the practice mode.
    QString PracticeCaption() const;
    void SetPracticeCaption(const QString& caption);

    // The bank the running practice was started on: its number and object names.
    int PracticeCarType() const { return bankType_; }
    const QuestionBankNames& PracticeBank() const { return bank_; }

    // Right answers take questions off the wrong list while this is on.
    bool AutoSetIsWrongFalse = false;

    // The hidden QuestionCell text of question n (empty past the end).
    QString HiddenCell(int number) const;

public slots:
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
    // "收藏": adds the question on screen to the favourites or takes it off them.
    void btnFavoriteClick();
    void cbFontSizeChange(int index);
    void cbAutoNextChange(int index);
    void tmAutoNextTimer();
    void cbSoundChange(int index);
    void ckbAutoNextClick();
    void ckbAutoAnswerClick();
    void ckbAutoAnalysisClick();
    void imgTestClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPracticeView();
    void ApplyQuestionFontSize(int index);
    void sgHideSelectCell(int column, int row);
    void LayoutQuestionArea();
    void SetupKeyboard();
    void setAnswerShown(bool answer, bool analysis);
    // Empties the question area (text, picture, answer buttons and marks), so nothing of the
    // question before can be answered, and shows text in place of a question.
    void ClearQuestionArea(const QString& text);

    QGroupBox* captionBox_;
    // The bank of the running practice, fixed when it starts: a bank made current elsewhere
    // meanwhile does not change what this list shows, books or saves.
    int bankType_ = 0;
    QuestionBankNames bank_;

    QWidget* pnlQuestion = nullptr;
    QScrollArea* scrQuestion = nullptr;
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
    QPushButton* btnFavorite = nullptr;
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
    // True while the question on screen is the current cell's, read in full.
    bool shown_ = false;
    // The learner's favourite questions (QuestionKey), read when a practice starts.
    QSet<QString> favorites_;
    void ShowFavoriteState();
    // The question text's size in pixels, as "N px" of the font-size list sets it.
    int questionPixels_ = 21; // the design size
};
