#pragma once
#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

// A titled group of radio items in columns. changing(index) is emitted when the learner
// picks another item, before anything else reacts to it.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);
    int itemIndex() const;
    // Selects an item without emitting changing.
    void setItemIndex(int index);
    QRadioButton* item(int index) const;
    int count() const;

signals:
    void changing(int index);

private:
    QButtonGroup* group_;
};
