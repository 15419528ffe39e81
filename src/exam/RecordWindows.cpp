/*
 * Builds the parts the record windows share: the window frame with its column layout, an empty
 * chart view, a read-only table and a right-aligned button row, each returned for the caller to
 * place.
 */
#include "RecordWindows.h"

#include "WidgetHelper.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLegend>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QVBoxLayout* SetUpRecordWindow(QWidget* window, const QString& name, const QString& title)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // One size for all three: the review opens over the history window and covers it.
    window->resize(900, 660);
    window->setMinimumSize(760, 560);
    CloseOnEscape(window);
    // Created with the window as parent, the layout becomes the window's own layout.
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    return column;
}

QChartView* MakeRecordChart(QWidget* parent, const QString& name, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(PixelFont(14, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(PixelFont(12));
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The view takes ownership of the chart.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(230);
    return view;
}

QTableWidget* MakeRecordTable(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setFont(PixelFont(14));
    table->horizontalHeader()->setFont(PixelFont(14, true));
    return table;
}

QHBoxLayout* MakeButtonRow(const QList<QPushButton*>& buttons, int minimumWidth)
{
    // Made without a parent: the caller must add it to a layout.
    auto* row = new QHBoxLayout;
    // The stretch before the buttons pushes them to the right edge.
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        b->setMinimumSize(minimumWidth, 36);
        row->addWidget(b);
    }
    return row;
}
