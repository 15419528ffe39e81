#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <vector>

class SqlResult;

// A read-only table of texts for a grid: one header caption and one alignment per column
// and rows of texts. The rows are handed over whole; the grid asks only for the cells it
// paints, so filling it costs no work per row on the window's side.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextTableModel(const QStringList& headers, QObject* parent = nullptr);

    // Alignment of each column; a column without one is left and vertically centred.
    void setAlignments(const QList<Qt::Alignment>& alignments);
    // Columns whose texts sort as numbers when the grid is sorted by them.
    void setNumericColumns(const QList<int>& columns);
    void setRows(std::vector<QStringList> rows);
    void clear() { setRows({}); }

    // The text of a cell; empty outside the table.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Reorders the rows by a column (stable); the grid calls it when its header is clicked.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QStringList headers_;
    QList<Qt::Alignment> alignments_;
    QList<int> numeric_;
    std::vector<QStringList> rows_;
};

// Puts every row of a query result into a grid, each row's fields in result order from
// the first column on. An empty result leaves one blank row under the header.
void FillGridFromTable(TextTableModel& grid, SqlResult& result);
