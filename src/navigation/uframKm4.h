#pragma once
#include "uframSubject.h"

class TframKm4 : public TframSubject {
    Q_OBJECT
public:
    explicit TframKm4(QWidget* parent = nullptr) : TframSubject(QStringLiteral("TframKm4"), true, parent) {}
};
