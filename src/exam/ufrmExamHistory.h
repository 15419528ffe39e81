#pragma once
#include "ExamHistoryHelper.h"

#include <QList>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

// "考试记录": the handed-in papers of one bank, newest first, with a chart of the scores
// over time against the pass line, the pass rate of the last ten papers and the readiness
// estimate; a paper opens in the review. Not modal.
class TfrmExamHistory : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExamHistory(QWidget* parent = nullptr);
    // Reads the papers of a bank and shows the window.
    void Open(int carType);
    void Refresh();
    int Bank() const { return carType_; }
    const QList<ExamPaperRecord>& Papers() const { return papers_; }
    QChart* ScoreChart() const;

public slots:
    // "查看错题": the selected paper in the review (the newest when none is selected).
    void btnReviewClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillChart();

    QLabel* lblBank = nullptr;
    QLabel* lblReadiness = nullptr;
    QLabel* lblPassRate = nullptr;
    QChartView* chtScores = nullptr;
    QTableWidget* sgPapers = nullptr;
    QPushButton* btnReview = nullptr;
    QPushButton* btnClose = nullptr;

    int carType_ = 0;
    QList<ExamPaperRecord> papers_;
};
