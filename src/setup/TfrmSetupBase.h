#pragma once
#include <QDialog>

class QPushButton;
class QVBoxLayout;
class TRadioGroup;

// What the six practice set-up dialogs share: the bank radio group of one subject, which
// makes the picked bank current at once, and the two start buttons.
class TfrmSetupBase : public QDialog {
    Q_OBJECT
public:
    // km4: the dialog offers the two 科目四 banks (CarType 6, 7), else the five 科目一 banks.
    TfrmSetupBase(bool km4, const QString& caption, QWidget* parent = nullptr);

    // Shows the dialog modally on the current bank.
    int Open();
    void FormShow();
    TRadioGroup* bankGroup() const { return srdgrpCar; }

public slots:
    void srdgrpCarChanging(int index);
    void sbtnOrderClick();
    void sbtnRandomClick();

protected:
    virtual void Refresh() = 0;
    virtual void Start(bool random) = 0;
    // Makes the radio group's bank current.
    void SelectPickedBank();
    int base() const { return km4_ ? 6 : 1; }
    int kind() const { return km4_ ? 4 : 1; }
    // Adds the dialog's own content between the radio group and the buttons.
    QVBoxLayout* body() const { return body_; }
    // position: where in the button row, counted from the left; -1 appends.
    QPushButton* addButton(const QString& name, const QString& text, const QString& tip, int position = -1);

    bool km4_;
    TRadioGroup* srdgrpCar = nullptr;
    QPushButton* sbtnOrder = nullptr;
    QPushButton* sbtnRandom = nullptr;

private:
    QVBoxLayout* body_ = nullptr;
    class QHBoxLayout* buttons_ = nullptr;
};
