#pragma once
#include "PracticeHelper.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;
class AnswerSheetModel;
class TPictureBox;

// The timed exam: one paper of the current bank, a 45-minute clock, one question at a
// time with its picture, and a ten-column answer sheet that turns green or red as the
// questions are answered. Every answer is judged at once; a wrong one is booked in the
// question's own table. Handing in scores the sheet and locks the paper for review.
class TfrmMock2 : public QWidget, public CurrentQuestionState {
    Q_OBJECT
public:
    explicit TfrmMock2(QWidget* parent = nullptr);
    ~TfrmMock2() override;

    // Lays out the paper a query of id and TableName returns, in its order, and shows
    // question 1. A new paper starts a fresh exam: full clock, "交卷" enabled.
    void LoadExamPaper(const QString& sql);
    // Selects question n's cell; true when that changed the selection (and so showed it).
    bool SelectExamQuestion(int number);
    void ReadExamCell(int column, int row);
    void ShowExamQuestion();
    void StepExamQuestion(bool forward);
    // One answer click: "A" to "D", "对", "错", or "OK" for "选好了".
    void RecordExamAnswer(const QString& choice);
    // Hands the paper in: adds up the sheet, keeps the paper in the learner's exam history
    // (once, also when it is handed in again) and shows the result window. byClock: the
    // time ran out.
    void ScoreExam(bool byClock = false);
    // The stored paper of the last hand-in; -1 before it or when it could not be stored.
    qint64 StoredPaperId() const { return paperId_; }

    // The hidden QuestionCell text of question n (empty past the end).
    QString HiddenCell(int number) const;
    bool HandedIn() const { return handedIn_; }
    // True while a paper is on screen, not handed in, its clock going.
    bool ExamRunning() const;


public slots:
    void btnAClick();
    void btnBClick();
    void btnCClick();
    void btnDClick();
    void btnRightClick();
    void btnWrongClick();
    void btnSelectedOKClick();
    void btnPreClick();
    void btnNextClick();
    void btnSubmitClick();
    void ckbAutoNextClick();
    void imgTestClick();
    void tmTimeoutTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void sgHideSelectCell(int column, int row);
    void SetupKeyboard();
    void StartClock();
    void ClearQuestionDisplay();

    QGroupBox* gbQuestion = nullptr;
    QLabel* lblQuestion = nullptr;
    QLabel* lblUserAnswer = nullptr;
    QPushButton* btnA = nullptr;
    QPushButton* btnB = nullptr;
    QPushButton* btnC = nullptr;
    QPushButton* btnD = nullptr;
    QPushButton* btnRight = nullptr;
    QPushButton* btnWrong = nullptr;
    QPushButton* btnSelectedOK = nullptr;
    QTableView* sgShow = nullptr;
    QTableView* sgHide = nullptr;
    QLabel* lblTimeout = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblAnswerCaption = nullptr;
    QLabel* lblAnswer = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnSubmit = nullptr;
    QCheckBox* ckbAutoNext = nullptr;
    TPictureBox* imgTest = nullptr;
    QTimer* tmTimeout = nullptr;
    AnswerSheetModel* sheet_ = nullptr;

    // The bank the paper was drawn from: its points and pictures stay the paper's even
    // when the learner picks another bank in the main window during the exam.
    int examCarType_ = 0;
    QString examPicTable_;
    bool handedIn_ = false;
    bool pictureStretch_ = false;
    // When the paper was laid out, and its place in the exam history once handed in.
    qint64 startedAt_ = 0;
    qint64 paperId_ = -1;
    bool paperStored_ = false;
};
