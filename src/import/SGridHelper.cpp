/*
 * Keeps question text in a grid of strings with a header row and shows it to Qt views. SGrid
 * stores every row it was ever given in rows_, apart from rowCount_, which only says how many rows
 * are shown. Free helpers fill, strip and format cells. SGridModel maps each view row onto the
 * grid row one below it, so the header row never appears as data.
 */
#include "SGridHelper.h"

SGrid::SGrid(int columns) : columns_(columns)
{
    // Two stored rows match the smallest row count, so the header row and the first data row exist
    // from the start.
    rows_.resize(2);
    for (QStringList& r : rows_)
        r = QStringList(columns_, QString());
}

void SGrid::SetRowCount(int rows)
{
    // A grid always keeps its header row and one row below it.
    rowCount_ = std::max(rows, 2);
}

QString SGrid::Cell(int col, int row) const
{
    // Reading past the stored rows gives empty text instead of failing, so callers may ask for any
    // shown row even if nothing was ever written there.
    if (row < 0 || col < 0 || col >= columns_ || static_cast<size_t>(row) >= rows_.size())
        return QString();
    return rows_[static_cast<size_t>(row)][col];
}

void SGrid::SetCell(int col, int row, const QString& text)
{
    if (row < 0 || col < 0 || col >= columns_)
        return;
    // Writing below the last stored row adds empty rows of full width and leaves the row count
    // alone; e.g. SetCell(2, 5, text) on two stored rows adds rows 2 to 5.
    if (static_cast<size_t>(row) >= rows_.size())
        rows_.resize(static_cast<size_t>(row) + 1, QStringList(columns_, QString()));
    rows_[static_cast<size_t>(row)][col] = text;
}

int SGrid::LastFilledRow() const
{
    // Scans upward within the shown rows only and stops at row 1, so text in the header never
    // counts.
    for (int r = rowCount_ - 1; r >= 1; --r)
        for (int c = 0; c < columns_; ++c)
            if (!Cell(c, r).isEmpty())
                return r;
    return 0;
}

void SGrid::ClearDataRows()
{
    for (size_t r = 1; r < rows_.size(); ++r)
        rows_[r] = QStringList(columns_, QString());
}

void StripColumn(SGrid& grid, int col, const QString& text)
{
    for (int r = 1; r < grid.RowCount(); ++r) {
        QString cell = grid.Cell(col, r);
        // Testing first means cells without a match are not rewritten.
        if (cell.contains(text, Qt::CaseInsensitive))
            grid.SetCell(col, r, cell.remove(text, Qt::CaseInsensitive));
    }
}

bool IsTrueFalseAnswer(const QString& answer)
{
    return answer == QStringLiteral("对") || answer == QStringLiteral("错");
}

QStringList RowViewLines(const SGrid& grid, int row)
{
    static const QStringList heads = {
        QStringLiteral("【序号】 "),  QStringLiteral("【题号】 "),  QStringLiteral("【提问】 "),   QStringLiteral("【选项A】 "),
        QStringLiteral("【选项B】 "), QStringLiteral("【选项C】 "), QStringLiteral("【选项D】 "), QStringLiteral("【答案】 "),
        QStringLiteral("【分析】 "),  QStringLiteral("【图片名称】 "),
    };
    QStringList lines;
    for (int c = 0; c < heads.size(); ++c)
        lines.append(heads[c] + grid.Cell(c, row));
    return lines;
}

SGridModel::SGridModel(SGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int SGridModel::rowCount(const QModelIndex& parent) const
{
    // One less than the grid's row count, because the header row is served through headerData
    // instead.
    return parent.isValid() ? 0 : grid_.RowCount() - 1;
}

int SGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant SGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return grid_.Cell(index.column(), index.row() + 1);
}

bool SGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The view's row is shifted by one so that it skips the header row.
    grid_.SetCell(index.column(), index.row() + 1, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant SGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return grid_.Cell(section, 0);
    // Row headers number the data rows from 1, the model row plus one.
    return section + 1;
}

Qt::ItemFlags SGridModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void SGridModel::Refresh()
{
    // An empty reset pair makes attached views reread every count and cell after the grid was
    // changed directly.
    beginResetModel();
    endResetModel();
}
