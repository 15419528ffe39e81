#pragma once
#include "uframBase.h"

class TframLaw : public TframGuide {
    Q_OBJECT
public:
    explicit TframLaw(QWidget* parent = nullptr) : TframGuide(QStringLiteral("TframLaw"), parent) {}
};
