#include "TextTableModel.h"

#include "SqliteHelper.h"

#include <algorithm>

TextTableModel::TextTableModel(const QStringList& headers, QObject* parent) : QAbstractTableModel(parent), headers_(headers)
{
}

void TextTableModel::setAlignments(const QList<Qt::Alignment>& alignments)
{
    alignments_ = alignments;
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::TextAlignmentRole});
}

void TextTableModel::setNumericColumns(const QList<int>& columns)
{
    numeric_ = columns;
}

void TextTableModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString TextTableModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0)
        return QString();
    return rows_[static_cast<size_t>(row)].value(column);
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignments_.value(index.column(), Qt::AlignLeft) | Qt::AlignVCenter);
    return QVariant();
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return headers_.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return QVariant();
}

void TextTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    const bool numeric = numeric_.contains(column);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Remember where each persistent row stood, so selections follow their rows.
    std::vector<size_t> perm(rows_.size());
    for (size_t i = 0; i < perm.size(); ++i)
        perm[i] = i;
    auto less = [&](size_t a, size_t b) {
        const QString x = rows_[a].value(column);
        const QString y = rows_[b].value(column);
        if (numeric) {
            bool okX = false, okY = false;
            const qlonglong nx = x.toLongLong(&okX), ny = y.toLongLong(&okY);
            if (okX && okY)
                return nx < ny;
        }
        return x.localeAwareCompare(y) < 0;
    };
    std::stable_sort(perm.begin(), perm.end(), [&](size_t a, size_t b) {
        return order == Qt::AscendingOrder ? less(a, b) : less(b, a);
    });
    std::vector<QStringList> sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newRowOf(rows_.size());
    for (size_t i = 0; i < perm.size(); ++i) {
        sorted.push_back(std::move(rows_[perm[i]]));
        newRowOf[perm[i]] = static_cast<int>(i);
    }
    rows_ = std::move(sorted);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.append(index(newRowOf[static_cast<size_t>(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FillGridFromTable(TextTableModel& grid, SqlResult& result)
{
    std::vector<QStringList> rows;
    if (result.Count() == 0) {
        rows.push_back(QStringList(grid.columnCount(), QString()));
        grid.setRows(std::move(rows));
        return;
    }
    const int columns = std::min(grid.columnCount(), static_cast<int>(result.Columns().size()));
    rows.reserve(static_cast<size_t>(result.Count()));
    for (result.First(); !result.Eof(); result.Next()) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(result.FieldText(c));
        rows.push_back(std::move(row));
    }
    grid.setRows(std::move(rows));
}
