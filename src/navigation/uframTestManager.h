#pragma once
#include "uframBase.h"

// Opens the question search and the question editor.
class TframTestManager : public TframBase {
    Q_OBJECT
public:
    explicit TframTestManager(QWidget* parent = nullptr);

public slots:
    void tvFunctionClick();

private:
    QTreeWidget* tvFunction = nullptr;
};
