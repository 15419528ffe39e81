#pragma once
#include <QAbstractTableModel>
#include <QStringList>

// The answer grid as one model shared by the visible and the hidden grid: each cell
// holds a question's QuestionCell text; the visible grid shows its number only.
// Laying out a bank of tens of thousands of questions is one model reset.
class AnswerSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int HiddenTextRole = Qt::UserRole + 1;

    explicit AnswerSheetModel(int columns, QObject* parent = nullptr);

    // Replaces every cell: cell i holds cells[i]; the grid has at least one row.
    void reset(QStringList cells);
    int count() const { return static_cast<int>(cells_.size()); }
    int columns() const { return columns_; }
    // The hidden text at (row, column); empty past the last question.
    QString hiddenText(int row, int column) const;
    void setHiddenText(int row, int column, const QString& text);
    // Every hidden cell, in question order.
    const QStringList& cells() const { return cells_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int columns_;
    QStringList cells_;
};
