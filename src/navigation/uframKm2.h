#pragma once
#include "uframBase.h"

class TframKm2 : public TframGuide {
    Q_OBJECT
public:
    explicit TframKm2(QWidget* parent = nullptr) : TframGuide(QStringLiteral("TframKm2"), parent) {}
};
