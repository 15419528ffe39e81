#pragma once
#include "TfrmWrongBase.h"

class TfrmKm1Wrong : public TfrmWrongBase {
    Q_OBJECT
public:
    explicit TfrmKm1Wrong(QWidget* parent = nullptr) : TfrmWrongBase(false, parent) {}
};
