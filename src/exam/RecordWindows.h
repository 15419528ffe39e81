#pragma once
// The parts the windows of the learner's record share (exam history, paper review, study
// statistics): the window frame, the chart, the table and the row of buttons.
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QChartView;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// A free window with the usual title-bar buttons.
inline constexpr Qt::WindowFlags kRecordWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Names and titles the window, gives it the record windows' size (900 × 660, at least
// 760 × 560) and Escape to close, and returns its column layout.
QVBoxLayout* SetUpRecordWindow(QWidget* window, const QString& name, const QString& title);

// A chart view of that name holding an empty chart with that title, its legend below.
QChartView* MakeRecordChart(QWidget* parent, const QString& name, const QString& title);

// A read-only table of that name with those column headers and no row headers.
QTableWidget* MakeRecordTable(QWidget* parent, const QString& name, const QStringList& headers);

// The window's last row: the buttons at the right, each at least that large.
QHBoxLayout* MakeButtonRow(const QList<QPushButton*>& buttons, int minimumWidth = 110);
