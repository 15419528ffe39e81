#pragma once
#include "TfrmSetupBase.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;

// Chapter practice of one subject: one box per chapter, labelled from the bank's
// chapter view, shown for the banks that have that chapter.
class TfrmChapterBase : public TfrmSetupBase {
    Q_OBJECT
public:
    TfrmChapterBase(bool km4, QWidget* parent = nullptr);
    QCheckBox* chapterBox(int chapter) const { return boxes_.value(chapter - 1); }
    // The learner's progress in chapter n, beside its box.
    QLabel* progressLabel(int chapter) const { return progress_.value(chapter - 1); }

protected:
    void Refresh() override;
    void Start(bool random) override;

private:
    QGroupBox* grpChapter = nullptr;
    QList<QCheckBox*> boxes_;
    QList<QLabel*> progress_;
};
