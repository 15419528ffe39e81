#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The start screen of the examination terminal; "确定" loads the paper of the current
// bank into the exam window and opens it. Not modal.
class TfrmMock1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMock1(QWidget* parent = nullptr);

public slots:
    void btnStartClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* btnStart = nullptr;
    // The learner's readiness for a paper of the current bank, from their answer log.
    QLabel* lblReadiness = nullptr;
};
