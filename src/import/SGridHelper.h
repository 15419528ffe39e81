#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

// The text of a string grid with one fixed header row (row 0) and data rows from row 1.
// Like the grid it stands for, it keeps the texts of rows beyond its current row count:
// lowering the row count hides rows, it does not erase them, and raising it again shows
// them as they were.
class SGrid {
public:
    explicit SGrid(int columns = 10);

    int ColCount() const { return columns_; }
    // Rows shown, the header row included.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // The highest data row with any text in a column, 0 when no data row has any.
    int LastFilledRow() const;
    // Empties every data row, those beyond the row count included; the header row and
    // the row count stay.
    void ClearDataRows();

private:
    int columns_;
    int rowCount_ = 2;
    std::vector<QStringList> rows_; // rows_[0] is the header
};

// True for the answers of a true/false question, "对" and "错".
bool IsTrueFalseAnswer(const QString& answer);

// Fills a column from a list of page matches: match k goes to row k with k in column 0,
// and the row count becomes the number of matches plus 2 (the last row stays empty).
// progress(k) follows each match.
template <class Progress>
void FillColumn(SGrid& grid, const QStringList& matches, int col, Progress&& progress)
{
    int i = 0;
    for (const QString& m : matches) {
        ++i;
        grid.SetRowCount(i);
        grid.SetCell(0, i, QString::number(i));
        grid.SetCell(col, i, m);
        progress(i);
    }
    grid.SetRowCount(i + 2);
}

// Removes every occurrence of text, in any letter case, from a column's data rows.
void StripColumn(SGrid& grid, int col, const QString& text);

// Gives match k to the k-th row whose answer (column 7) is neither "对" nor "错": the
// options of a page belong to its choice questions only, in page order.
template <class Progress>
void PlaceOptions(SGrid& grid, const QStringList& matches, int col, Progress&& progress)
{
    int row = 0;
    for (const QString& m : matches) {
        progress();
        ++row;
        while (IsTrueFalseAnswer(grid.Cell(7, row)))
            ++row;
        grid.SetCell(col, row, m);
    }
}

// The ten lines the view memo shows for a data row: "【序号】 " … "【图片名称】 " each
// followed by the row's text of that column.
QStringList RowViewLines(const SGrid& grid, int row);

// The grid as a table model for a view: model row r is grid row r + 1, the header row
// gives the header texts, every cell can be edited. Changes made to the grid directly
// reach the view at Refresh().
class SGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SGridModel(SGrid& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Refresh();

private:
    SGrid& grid_;
};
