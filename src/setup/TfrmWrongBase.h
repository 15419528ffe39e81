#pragma once
#include "TfrmSetupBase.h"

class QCheckBox;
class QLabel;

// The learner's wrong-question list of one subject: its size, its practice, and the two
// clearing actions.
class TfrmWrongBase : public TfrmSetupBase {
    Q_OBJECT
public:
    TfrmWrongBase(bool km4, QWidget* parent = nullptr);

public slots:
    void sbtnClearClick();
    void sbtnClearWrongTimesZeroClick();

protected:
    void Refresh() override;
    void Start(bool random) override;

private:
    QCheckBox* cbAutoSetIsWrongFalse = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* sbtnClear = nullptr;
    QPushButton* sbtnClearWrongTimesZero = nullptr;
};
