#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setObjectName(QStringLiteral("%1Item%2").arg(objectName().isEmpty() ? QStringLiteral("srdgrpCar") : objectName()).arg(i));
        group_->addButton(radio, i);
        grid->addWidget(radio, i / columns, i % columns);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        // A click on the item already chosen is no change.
        if (property("lastIndex").toInt() != id) {
            setProperty("lastIndex", id);
            emit changing(id);
        }
    });
    setProperty("lastIndex", -1);
}

int TRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index))
        b->setChecked(true);
    setProperty("lastIndex", index);
}

QRadioButton* TRadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton*>(group_->button(index));
}

int TRadioGroup::count() const
{
    return static_cast<int>(group_->buttons().size());
}
