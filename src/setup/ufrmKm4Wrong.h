#pragma once
#include "TfrmWrongBase.h"

class TfrmKm4Wrong : public TfrmWrongBase {
    Q_OBJECT
public:
    explicit TfrmKm4Wrong(QWidget* parent = nullptr) : TfrmWrongBase(true, parent) {}
};
