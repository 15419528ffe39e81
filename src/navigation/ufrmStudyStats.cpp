#include "ufrmStudyStats.h"

#include "FormLocator.h"
#include "GlobalHelper.h"
#include "NavigationHelper.h"
#include "RecordWindows.h"
#include "WidgetHelper.h"
#include "ufrmExamHistory.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

QString ChapterShortName(const ChapterProgress& chapter)
{
    const int mark = chapter.title.indexOf(QStringLiteral("、"));
    if (mark > 0 && mark <= 3)
        return QStringLiteral("第") + chapter.title.left(mark) + QStringLiteral("章");
    return QStringLiteral("第 %1 章").arg(chapter.chapter);
}

TfrmStudyStats::TfrmStudyStats(QWidget* parent)
    : QWidget(parent, kRecordWindowFlags)
{
    QVBoxLayout* column = SetUpRecordWindow(this, QStringLiteral("frmStudyStats"), QStringLiteral("学习统计"));

    lblBank = MakeLabel(this, QStringLiteral("lblBank"), QString(), 16, true);
    column->addWidget(lblBank);
    auto* figures = new QHBoxLayout;
    lblTotal = MakeLabel(this, QStringLiteral("lblTotal"), QString(), 15);
    lblWrong = MakeLabel(this, QStringLiteral("lblWrong"), QString(), 15);
    lblFavorite = MakeLabel(this, QStringLiteral("lblFavorite"), QString(), 15);
    figures->addWidget(lblTotal);
    figures->addSpacing(24);
    figures->addWidget(lblWrong);
    figures->addSpacing(24);
    figures->addWidget(lblFavorite);
    figures->addStretch(1);
    column->addLayout(figures);

    chtChapters = MakeRecordChart(this, QStringLiteral("chtChapters"), QStringLiteral("各章节完成度与正确率"));
    column->addWidget(chtChapters, 3);

    sgChapters = MakeRecordTable(this, QStringLiteral("sgChapters"),
                                 {QStringLiteral("章节"), QStringLiteral("已做 / 题数"), QStringLiteral("完成度"),
                                  QStringLiteral("答对 / 作答次数"), QStringLiteral("正确率")});
    sgChapters->setSelectionMode(QAbstractItemView::NoSelection);
    sgChapters->setFocusPolicy(Qt::NoFocus);
    sgChapters->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sgChapters->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    column->addWidget(sgChapters, 2);

    btnHistory = MakeButton(this, QStringLiteral("btnHistory"), QStringLiteral("考试记录"), 16, true);
    btnHistory->setToolTip(QStringLiteral("当前题库历次模拟考试的成绩、成绩走势和通过率"));
    btnClose = MakeButton(this, QStringLiteral("btnClose"), QStringLiteral("关闭"), 16, false);
    column->addLayout(MakeButtonRow({btnHistory, btnClose}));

    connect(btnHistory, &QPushButton::clicked, this, &TfrmStudyStats::btnHistoryClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

QChart* TfrmStudyStats::ProgressChart() const
{
    return chtChapters->chart();
}

void TfrmStudyStats::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        CentreOnScreen(this);
}

void TfrmStudyStats::Open()
{
    Refresh();
    show();
    raise();
    activateWindow();
}

void TfrmStudyStats::Refresh()
{
    carType_ = CarType;
    lblBank->setText(QStringLiteral("学习统计：") + BankTitleText());
    chapters_ = LoadChapterProgress(QuestionBank.listView, QuestionBank.chapterView);
    const ChapterProgress all = SumProgress(chapters_);
    lblTotal->setText(QStringLiteral("全部题目：") + ProgressText(all));
    lblWrong->setText(WrongCountText());
    const int favorites = RecordTablesPresent() ? PracticeQueryCount(FavoritePracticeQuery(QuestionBank.listView)) : 0;
    lblFavorite->setText(QStringLiteral("收藏试题：%1 题").arg(favorites));

    sgChapters->setRowCount(static_cast<int>(chapters_.size()) + 1);
    const auto fill = [this](int row, const ChapterProgress& c, const QString& name) {
        const QStringList cells = {name, QStringLiteral("%1 / %2").arg(c.answered).arg(c.total),
                                   QStringLiteral("%1%").arg(PercentOf(c.answered, c.total)),
                                   QStringLiteral("%1 / %2").arg(c.rightAnswers).arg(c.answers),
                                   c.answers > 0 ? QStringLiteral("%1%").arg(PercentOf(c.rightAnswers, c.answers)) : QStringLiteral("—")};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            sgChapters->setItem(row, col, item);
        }
    };
    for (int i = 0; i < chapters_.size(); ++i)
        fill(i, chapters_.at(i), chapters_.at(i).title);
    fill(static_cast<int>(chapters_.size()), all, QStringLiteral("合计"));
    if (QTableWidgetItem* total = sgChapters->item(static_cast<int>(chapters_.size()), 0)) {
        QFont bold = total->font();
        bold.setBold(true);
        for (int col = 0; col < sgChapters->columnCount(); ++col)
            sgChapters->item(static_cast<int>(chapters_.size()), col)->setFont(bold);
    }
    FillChart();
}

void TfrmStudyStats::FillChart()
{
    QChart* chart = chtChapters->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);

    auto* done = new QBarSet(QStringLiteral("完成度（已做 / 题数）"));
    done->setColor(QColor(26, 156, 138));
    auto* right = new QBarSet(QStringLiteral("正确率（答对 / 作答次数）"));
    right->setColor(QColor(240, 160, 40));
    QStringList categories;
    for (const ChapterProgress& c : chapters_) {
        categories.append(ChapterShortName(c));
        done->append(PercentOf(c.answered, c.total));
        right->append(c.answers > 0 ? PercentOf(c.rightAnswers, c.answers) : 0);
    }
    for (QBarSet* set : {done, right}) {
        set->setLabelColor(QColor(40, 40, 40));
        set->setLabelFont(PixelFont(11));
    }
    auto* series = new QBarSeries;
    series->append(done);
    series->append(right);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setLabelsFont(PixelFont(12));
    auto* y = new QValueAxis;
    y->setRange(0, 110);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(20);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("百分比（%）"));
    y->setLabelsFont(PixelFont(11));
    y->setTitleFont(PixelFont(12));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

void TfrmStudyStats::btnHistoryClick()
{
    if (auto* history = FindForm<TfrmExamHistory>())
        history->Open(carType_ > 0 ? carType_ : CarType);
}
