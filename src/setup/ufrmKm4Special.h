#pragma once
#include "TfrmSpecialBase.h"

class TfrmKm4Special : public TfrmSpecialBase {
    Q_OBJECT
public:
    explicit TfrmKm4Special(QWidget* parent = nullptr) : TfrmSpecialBase(true, parent) {}
};
