#pragma once
#include "uframBase.h"

class PracticeStarter;

// The page of a theory subject: its function tree above its guide tree.
class TframSubject : public TframGuide {
    Q_OBJECT
public:
    TframSubject(const QString& frameClass, bool km4, QWidget* parent = nullptr);

public slots:
    void tvFunctionClick();

protected:
    // "收藏练习" and "未做题练习": the current bank's favourites or never-answered
    // questions in the bank's order; a message instead of an empty list.
    void StartRecordPractice(PracticeStarter& practice, const QString& node);
    QTreeWidget* tvFunction = nullptr;
    bool km4_;
};
