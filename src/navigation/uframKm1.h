#pragma once
#include "uframSubject.h"

class TframKm1 : public TframSubject {
    Q_OBJECT
public:
    explicit TframKm1(QWidget* parent = nullptr) : TframSubject(QStringLiteral("TframKm1"), false, parent) {}
};
