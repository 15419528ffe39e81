#pragma once
#include "TfrmChapterBase.h"

class TfrmKm1Chapter : public TfrmChapterBase {
    Q_OBJECT
public:
    explicit TfrmKm1Chapter(QWidget* parent = nullptr) : TfrmChapterBase(false, parent) {}
};
