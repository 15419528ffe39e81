#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class TRadioGroup;

// The bank chooser in front of the mock exam: what the exam is, which of the seven banks
// to sit, and "开始考试", which opens the start screen.
class TfrmMock0 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMock0(QWidget* parent = nullptr);
    // Opens the chooser modally on the current bank; returns when it closes.
    int Open();

public slots:
    void srdgrpCarChanging(int index);
    void btnActionClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    QLabel* lblExplain = nullptr;
    TRadioGroup* srdgrpCar = nullptr;
    QPushButton* btnAction = nullptr;
};
