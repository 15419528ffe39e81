#pragma once
#include "ExamHistoryHelper.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QTextEdit;
class TPictureBox;

// The review of a handed-in paper from the exam history: its wrong and unanswered
// questions one at a time, each with the answer given, the correct answer and the
// analysis. Not modal.
class TfrmExamReview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExamReview(QWidget* parent = nullptr);
    // Reads the paper from the history and shows its first question to review.
    void OpenPaper(qint64 paperId);
    // Shows question i (from 0) of the review list.
    void ShowReviewItem(int index);
    int ReviewCount() const { return static_cast<int>(items_.size()); }
    int ReviewIndex() const { return index_; }

public slots:
    void btnPreClick();
    void btnNextClick();
    void imgTestClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblPaper = nullptr;
    QLabel* lblPosition = nullptr;
    QScrollArea* scrQuestion = nullptr;
    QLabel* lblQuestion = nullptr;
    TPictureBox* imgTest = nullptr;
    QLabel* lblGiven = nullptr;
    QLabel* lblAnswer = nullptr;
    QTextEdit* memAnalysis = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnClose = nullptr;

    ExamPaperRecord paper_;
    QList<ExamPaperItem> items_;
    int index_ = -1;
    bool pictureStretch_ = true;
};
