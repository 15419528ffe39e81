/*
 * The exam history window for one bank. Open stores the bank and calls Refresh, which reloads the
 * papers (newest first), the pass rate of the last ten, the readiness estimate, the table and the
 * chart. papers_ holds the list that the table rows, the chart and the review button all index.
 * Choosing a paper, by button or double click, hands its id to the review window found through
 * FindForm.
 */
#include "ufrmExamHistory.h"

#include "ExamHelper.h"
#include "FormLocator.h"
#include "ReadinessHelper.h"
#include "RecordWindows.h"
#include "WidgetHelper.h"
#include "ufrmExamReview.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The chart shows the trend of the latest papers; the list below keeps them all.
constexpr int kChartPapers = 50;
}

TfrmExamHistory::TfrmExamHistory(QWidget* parent)
    : QWidget(parent, kRecordWindowFlags)
{
    QVBoxLayout* column = SetUpRecordWindow(this, QStringLiteral("frmExamHistory"), QStringLiteral("考试记录"));

    lblBank = MakeLabel(this, QStringLiteral("lblBank"), QString(), 16, true);
    column->addWidget(lblBank);
    auto* figures = new QHBoxLayout;
    lblReadiness = MakeLabel(this, QStringLiteral("lblReadiness"), QString(), 16, true);
    lblReadiness->setStyleSheet(QStringLiteral("color: rgb(0,110,100);"));
    lblReadiness->setToolTip(QStringLiteral("根据您的答题记录估算：按考试的抽题比例，逐章节、逐题型计算答对的可能；"
                                            "最近的作答分量更重，没做过的题按同类题的成绩和猜对的概率估计。"));
    lblPassRate = MakeLabel(this, QStringLiteral("lblPassRate"), QString(), 16);
    figures->addWidget(lblReadiness);
    figures->addStretch(1);
    figures->addWidget(lblPassRate);
    column->addLayout(figures);

    chtScores = MakeRecordChart(this, QStringLiteral("chtScores"), QStringLiteral("成绩走势"));
    // Stretch factors 3 and 2 give the chart three fifths of the spare height and the table two
    // fifths.
    column->addWidget(chtScores, 3);

    sgPapers = MakeRecordTable(this, QStringLiteral("sgPapers"),
                               {QStringLiteral("考试时间"), QStringLiteral("得分"), QStringLiteral("结果"), QStringLiteral("用时"),
                                QStringLiteral("答对 / 答错 / 未答"), QStringLiteral("交卷")});
    sgPapers->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPapers->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPapers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The time column fits its text; the other columns share the rest of the width.
    sgPapers->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    column->addWidget(sgPapers, 2);

    btnReview = MakeButton(this, QStringLiteral("btnReview"), QStringLiteral("查看错题"), 16, true);
    btnReview->setToolTip(QStringLiteral("逐题查看所选考试答错和未答的试题（也可双击列表中的考试）"));
    btnClose = MakeButton(this, QStringLiteral("btnClose"), QStringLiteral("关闭"), 16, false);
    column->addLayout(MakeButtonRow({btnReview, btnClose}));

    connect(btnReview, &QPushButton::clicked, this, &TfrmExamHistory::btnReviewClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The row is selected first because btnReviewClick reads the selection, not the clicked cell.
    connect(sgPapers, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        sgPapers->selectRow(row);
        btnReviewClick();
    });
}

QChart* TfrmExamHistory::ScoreChart() const
{
    return chtScores->chart();
}

void TfrmExamHistory::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only shows the program asks for recentre the window; a show coming from the window system
    // leaves it where it was.
    if (!event->spontaneous())
        CentreOnScreen(this);
}

void TfrmExamHistory::Open(int carType)
{
    // Set before Refresh, which reads the bank from carType_.
    carType_ = carType;
    Refresh();
    show();
    raise();
    activateWindow();
}

void TfrmExamHistory::Refresh()
{
    lblBank->setText(QStringLiteral("考试记录：") + ExamBankName(carType_));
    // Every Refresh rereads the papers and reruns the readiness estimate over the bank file and
    // the whole answer log.
    papers_ = LoadExamPapers(carType_);
    lblPassRate->setText(PassRateText(RecentPassRate(papers_)));
    lblReadiness->setText(ReadinessText(EstimateBankReadiness(carType_)));

    sgPapers->setRowCount(static_cast<int>(papers_.size()));
    for (int row = 0; row < papers_.size(); ++row) {
        const ExamPaperRecord& p = papers_.at(row);
        const QStringList cells = {PaperTimeText(p.startedAt),
                                   QString::number(p.score),
                                   p.passed ? QStringLiteral("合格") : QStringLiteral("不合格"),
                                   DurationText(p.secondsUsed),
                                   QStringLiteral("%1 / %2 / %3").arg(p.right).arg(p.wrong).arg(p.unanswered),
                                   p.byClock ? QStringLiteral("时间到自动交卷") : QStringLiteral("手动交卷")};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            // Column 2 is the result: green when passed, red when failed.
            if (c == 2)
                item->setForeground(p.passed ? QColor(0, 128, 0) : QColor(200, 0, 0));
            sgPapers->setItem(row, c, item);
        }
    }
    if (!papers_.isEmpty())
        sgPapers->selectRow(0);
    btnReview->setEnabled(!papers_.isEmpty());
    FillChart();
}

void TfrmExamHistory::FillChart()
{
    QChart* chart = chtScores->chart();
    // The chart is rebuilt on every Refresh; removeAllSeries also deletes the old series.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);

    // Oldest on the left: the latest papers, counted from the first paper shown.
    const int shown = std::min<int>(static_cast<int>(papers_.size()), kChartPapers);
    auto* scores = new QLineSeries;
    scores->setName(QStringLiteral("得分"));
    scores->setPointsVisible(true);
    QPen scorePen(QColor(0, 110, 100));
    scorePen.setWidth(2);
    scores->setPen(scorePen);
    for (int i = 0; i < shown; ++i)
        scores->append(i + 1, papers_.at(shown - 1 - i).score);
    auto* passLine = new QLineSeries;
    passLine->setName(QStringLiteral("合格线 %1 分").arg(kExamPassMark));
    QPen passPen(QColor(220, 40, 40));
    passPen.setWidth(2);
    passPen.setStyle(Qt::DashLine);
    passLine->setPen(passPen);
    // Half-unit margins keep the first and last points off the axis edges; with no paper the axis
    // still spans 0.5 to 1.5 rather than an empty range.
    const double right = std::max(shown, 1) + 0.5;
    passLine->append(0.5, kExamPassMark);
    passLine->append(right, kExamPassMark);
    chart->addSeries(passLine);
    chart->addSeries(scores);

    auto* x = new QValueAxis;
    x->setRange(0.5, right);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    // Keeps the labels to about ten: 50 papers give an interval of 5, 7 papers an interval of 1.
    x->setTickInterval(std::max(1, (shown + 9) / 10));
    // The title says only the latest are shown when there are more papers than kChartPapers.
    x->setTitleText(shown < static_cast<int>(papers_.size()) ? QStringLiteral("最近 %1 次考试").arg(shown)
                                                              : QStringLiteral("考试次序"));
    x->setLabelsFont(PixelFont(11));
    x->setTitleFont(PixelFont(12));
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(20);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("得分"));
    y->setLabelsFont(PixelFont(11));
    y->setTitleFont(PixelFont(12));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Both series use the same axes, so the pass line and the scores share one scale.
    for (QLineSeries* s : {passLine, scores}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

void TfrmExamHistory::btnReviewClick()
{
    if (papers_.isEmpty())
        return;
    const QModelIndexList rows = sgPapers->selectionModel()->selectedRows();
    // With no selection, the first row, the newest paper, is used.
    const int row = rows.isEmpty() ? 0 : rows.first().row();
    if (row < 0 || row >= papers_.size())
        return;
    // When no review window is found, nothing opens.
    if (auto* review = FindForm<TfrmExamReview>())
        review->OpenPaper(papers_.at(row).id);
}
