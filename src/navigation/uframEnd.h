#pragma once
#include "uframBase.h"

class TframEnd : public TframGuide {
    Q_OBJECT
public:
    explicit TframEnd(QWidget* parent = nullptr) : TframGuide(QStringLiteral("TframEnd"), parent) {}
};
