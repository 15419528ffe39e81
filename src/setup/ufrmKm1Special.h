#pragma once
#include "TfrmSpecialBase.h"

class TfrmKm1Special : public TfrmSpecialBase {
    Q_OBJECT
public:
    explicit TfrmKm1Special(QWidget* parent = nullptr) : TfrmSpecialBase(false, parent) {}
};
