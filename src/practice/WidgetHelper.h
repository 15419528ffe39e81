#pragma once
#include <QColor>
#include <QObject>
#include <QRect>
#include <QStyledItemDelegate>

#include <functional>
#include <map>

class QWidget;

// Keeps children of a container at design positions measured from the container's top
// right corner, as if the container were designWidth wide: a child at design left x sits
// at (container width - designWidth + x).
class TopRightAnchor : public QObject {
    Q_OBJECT
public:
    TopRightAnchor(QWidget* container, int designWidth);
    void place(QWidget* child, const QRect& designRect);
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* container_;
    int designWidth_;
    std::map<QWidget*, QRect> rects_;
};

// Draws answer-grid cells: a fill chosen from the cell's hidden text, the number centred
// in white, and no highlight of its own for the selected cell.
class AnswerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AnswerCellDelegate(std::function<QColor(const QString& hidden)> fill, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QColor(const QString&)> fill_;
};

// A font of the program's face at a pixel size.
class QFont;
QFont PixelFont(int pixels, bool bold = false);
