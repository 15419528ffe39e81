#pragma once
#include "TfrmSetupBase.h"

#include <QList>

class QCheckBox;
class QGroupBox;

// Special practice of one subject: eighteen category boxes labelled from the bank's
// special view; a question belongs to every category whose letter its codes hold.
class TfrmSpecialBase : public TfrmSetupBase {
    Q_OBJECT
public:
    TfrmSpecialBase(bool km4, QWidget* parent = nullptr);
    const QList<QCheckBox*>& specialBoxes() const { return boxes_; }

protected:
    void Refresh() override;
    void Start(bool random) override;

private:
    QGroupBox* gbSpecial = nullptr;
    QList<QCheckBox*> boxes_;
};

// Labels the eighteen boxes (A first, R last) from the current bank's special view: row k
// of the view captions box k; boxes without a row keep their caption.
void LoadSpecialCaptions(const QList<QCheckBox*>& boxes);
