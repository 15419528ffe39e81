#pragma once
#include "uframBase.h"

// The ten skins: a click stores the choice and applies it at once.
class TframSkin : public TframBase {
    Q_OBJECT
public:
    explicit TframSkin(QWidget* parent = nullptr);

public slots:
    void tvGuideClick();

private:
    QTreeWidget* tvGuide = nullptr;
};
