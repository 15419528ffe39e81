#include "AnswerSheetModel.h"

#include "PracticeHelper.h"

AnswerSheetModel::AnswerSheetModel(int columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

void AnswerSheetModel::reset(QStringList cells)
{
    beginResetModel();
    cells_ = std::move(cells);
    endResetModel();
}

QString AnswerSheetModel::hiddenText(int row, int column) const
{
    const int i = row * columns_ + column;
    if (row < 0 || column < 0 || column >= columns_ || i >= cells_.size())
        return QString();
    return cells_.at(i);
}

void AnswerSheetModel::setHiddenText(int row, int column, const QString& text)
{
    const int i = row * columns_ + column;
    if (row < 0 || column < 0 || column >= columns_ || i >= cells_.size())
        return;
    cells_[i] = text;
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

int AnswerSheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GridRowCount(count(), columns_);
}

int AnswerSheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant AnswerSheetModel::data(const QModelIndex& index, int role) const
{
    const QString text = hiddenText(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: {
        if (text.isEmpty())
            return QString();
        const int brace = text.indexOf(QLatin1Char('{'));
        return brace < 0 ? text : text.left(brace);
    }
    case HiddenTextRole:
        return text;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

Qt::ItemFlags AnswerSheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
