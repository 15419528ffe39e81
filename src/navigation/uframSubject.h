#pragma once
#include "uframBase.h"

// The page of a theory subject: its function tree above its guide tree.
class TframSubject : public TframGuide {
    Q_OBJECT
public:
    TframSubject(const QString& frameClass, bool km4, QWidget* parent = nullptr);

public slots:
    void tvFunctionClick();

protected:
    QTreeWidget* tvFunction = nullptr;
    bool km4_;
};
