#pragma once
#include "uframBase.h"

// The licence classes of 科目一: a click makes that class's bank current and starts its
// sequential practice.
class TframSelectCar : public TframBase {
    Q_OBJECT
public:
    explicit TframSelectCar(QWidget* parent = nullptr);

public slots:
    void tvClick();

private:
    QTreeWidget* tv = nullptr;
};
