#include "WidgetHelper.h"

#include "AnswerSheetModel.h"
#include "PracticeHelper.h"
#include "TPictureBox.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTextEdit>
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
    const QColor fill = fill_(hidden);
    if (!fill.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
    } else {
        painter->save();
        painter->fillRect(option.rect, fill);
        painter->setPen(Qt::white);
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
    // The question on screen: a frame that no answer colour hides, so the learner sees
    // where they are among hundreds of coloured cells.
    if (option.state & QStyle::State_Selected && !index.data(Qt::DisplayRole).toString().isEmpty()) {
        painter->save();
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        painter->setPen(QPen(kCurrentCellOuter, 1));
        painter->drawRect(r);
        painter->setPen(QPen(kCurrentCellFrame, 2));
        painter->drawRect(r.adjusted(2, 2, -1, -1));
        painter->restore();
    }
}

void SetupAnswerGrids(QTableView* shown, QTableView* hidden, QAbstractItemModel* model, int rowHeight, int columnWidth)
{
    for (QTableView* grid : {shown, hidden}) {
        grid->setModel(model);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        // The style's minimum would otherwise keep every column from fitting a narrow grid;
        // it is lowered first, or the default sizes below would be raised to it.
        grid->horizontalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
        grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    hidden->hide();
    hidden->setSelectionModel(shown->selectionModel());
}

QFont PixelFont(int pixels, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int pixels, bool bold)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(PixelFont(pixels, bold));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(PixelFont(pixels, bold));
    return l;
}

bool TextFieldHasFocus()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return false;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return true;
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable();
    return false;
}

void BindButtonKey(QWidget* window, const QKeySequence& key, QAbstractButton* button)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (!TextFieldHasFocus() && button->isVisible() && button->isEnabled())
            button->click();
    });
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the window manager has framed a window its frame may be unknown or stale;
    // the window's own size is the least it covers.
    QRect frame = window->frameGeometry();
    frame.setSize(frame.size().expandedTo(window->size()));
    frame.moveCenter(area.center());
    // The whole window on the screen where it fits; a window larger than the screen keeps
    // its title bar on it.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(left, top);
}

void SetUnsetFonts(QWidget* root, int pixels)
{
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->testAttribute(Qt::WA_SetFont))
            w->setFont(PixelFont(pixels, w->font().bold()));
}

void CloseOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void ShowNonModal(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

QPixmap RenderSvg(const QString& resource, QSize size)
{
    QSvgRenderer svg(resource);
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    svg.render(&p);
    return pix;
}

void ShowQuestionPicture(TPictureBox* box, const QString& picName, const std::optional<QByteArray>& bytes, bool& stretched)
{
    const QChar format = PictureFormat(picName);
    if (format == QLatin1Char('J') && bytes && box->setStill(*bytes, "JPG")) {
        stretched = true;
        box->setStretch(true);
    } else if (format == QLatin1Char('G') && bytes && box->setAnimation(*bytes)) {
        box->setStretch(stretched);
    } else {
        box->clearPicture();
    }
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)), columns_(std::max(1, columns))
{
    setItems(items);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !settingIndex_)
            emit changing(id);
    });
}

void TRadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    const int rows = std::max(1, static_cast<int>((items.size() + columns_ - 1) / columns_));
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        b->setObjectName(QStringLiteral("item%1").arg(i + 1));
        if (itemFontPixels_ > 0)
            b->setFont(PixelFont(itemFontPixels_));
        group_->addButton(b, i);
        grid_->addWidget(b, i % rows, i / rows);
    }
}

void TRadioGroup::setItemFont(const QFont& font)
{
    itemFontPixels_ = font.pixelSize();
    for (QAbstractButton* b : group_->buttons())
        b->setFont(font);
}

int TRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    settingIndex_ = true;
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    settingIndex_ = false;
}

QRadioButton* TRadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton*>(group_->button(index));
}

int TRadioGroup::count() const
{
    return static_cast<int>(group_->buttons().size());
}
