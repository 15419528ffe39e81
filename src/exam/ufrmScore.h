#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The result of a mock exam: the score with its verdict over the window's own picture.
// Not modal; Enter presses "关闭".
class TfrmScore : public QDialog {
    Q_OBJECT
public:
    explicit TfrmScore(QWidget* parent = nullptr);
    // Puts the message in lblMsg, the counts and time used in lblDetail, and shows the window.
    // paperId: the paper in the exam history (-1: not stored, nothing to review);
    // carType: its bank, whose history "考试记录" opens (0: the current bank).
    void ShowScore(const QString& message, const QString& detail = QString(), qint64 paperId = -1, int carType = 0);

public slots:
    void btnCloseClick();
    // "查看错题": the paper's wrong and unanswered questions with their answers.
    void btnReviewClick();
    // "考试记录": the papers of the bank with the score trend.
    void btnHistoryClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* imgBG = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblDetail = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnReview = nullptr;
    QPushButton* btnHistory = nullptr;
    qint64 paperId_ = -1;
    int carType_ = 0;
};
