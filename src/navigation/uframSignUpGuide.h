#pragma once
#include "uframBase.h"

class TframSignUpGuide : public TframGuide {
    Q_OBJECT
public:
    explicit TframSignUpGuide(QWidget* parent = nullptr) : TframGuide(QStringLiteral("TframSignUpGuide"), parent) {}
};
