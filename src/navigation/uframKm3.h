#pragma once
#include "uframBase.h"

class TframKm3 : public TframGuide {
    Q_OBJECT
public:
    explicit TframKm3(QWidget* parent = nullptr) : TframGuide(QStringLiteral("TframKm3"), parent) {}
};
