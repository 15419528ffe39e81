#include "WidgetHelper.h"

#include "AnswerSheetModel.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QWidget>

TopRightAnchor::TopRightAnchor(QWidget* container, int designWidth)
    : QObject(container), container_(container), designWidth_(designWidth)
{
    container->installEventFilter(this);
}

void TopRightAnchor::place(QWidget* child, const QRect& designRect)
{
    rects_[child] = designRect;
    relayout();
}

void TopRightAnchor::relayout()
{
    const int shift = container_->width() - designWidth_;
    for (const auto& [child, r] : rects_)
        child->setGeometry(r.translated(shift, 0));
}

bool TopRightAnchor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_ && event->type() == QEvent::Resize)
        relayout();
    return false;
}

AnswerCellDelegate::AnswerCellDelegate(std::function<QColor(const QString&)> fill, QObject* parent)
    : QStyledItemDelegate(parent), fill_(std::move(fill))
{
}

void AnswerCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString hidden = index.data(AnswerSheetModel::HiddenTextRole).toString();
    painter->save();
    painter->fillRect(option.rect, fill_(hidden));
    painter->setPen(Qt::white);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QFont PixelFont(int pixels, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
