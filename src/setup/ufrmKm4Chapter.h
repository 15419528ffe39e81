#pragma once
#include "TfrmChapterBase.h"

class TfrmKm4Chapter : public TfrmChapterBase {
    Q_OBJECT
public:
    explicit TfrmKm4Chapter(QWidget* parent = nullptr) : TfrmChapterBase(true, parent) {}
};
