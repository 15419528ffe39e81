#pragma once
#include "RecordHelper.h"

#include <QList>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

// "学习统计": for the current bank, every chapter's questions answered out of its total and
// the share of answers that were right, as a table and a bar chart, with the size of the
// wrong-question list and of the favourites. Not modal.
class TfrmStudyStats : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStudyStats(QWidget* parent = nullptr);
    // Reads the figures of the current bank and shows the window.
    void Open();
    void Refresh();
    const QList<ChapterProgress>& Chapters() const { return chapters_; }
    QChart* ProgressChart() const;

public slots:
    // "考试记录" of the current bank.
    void btnHistoryClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillChart();

    QLabel* lblBank = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblWrong = nullptr;
    QLabel* lblFavorite = nullptr;
    QTableWidget* sgChapters = nullptr;
    QChartView* chtChapters = nullptr;
    QPushButton* btnHistory = nullptr;
    QPushButton* btnClose = nullptr;

    int carType_ = 0;
    QList<ChapterProgress> chapters_;
};

// The short name of a chapter for a chart axis: "第一章" from "一、道路交通安全法律、法规和规章";
// "第 N 章" when the title has no leading numeral.
QString ChapterShortName(const ChapterProgress& chapter);
