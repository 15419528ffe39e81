#pragma once
#include <QMainWindow>

class QGroupBox;
class QTimer;
class QTreeWidget;
class QWidget;

// The main window: the side bar on the left, the practice view in gbQuestion.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Reads the Skin setting and switches to that skin; other values change nothing.
    void ApplySkin();
    // Writes the current bank's title and question count into gbQuestion's caption.
    void ShowBankTitle();

    int clearMemoryTag() const { return clearMemoryTag_; }
    int memoryTrims() const { return memoryTrims_; }

public slots:
    void tmClearMemoryTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormResize();

    QWidget* sFrameBar1 = nullptr;
    QTreeWidget* tvAdmin = nullptr;
    QGroupBox* gbQuestion = nullptr;
    QTimer* tmClearMemory = nullptr;
    int clearMemoryTag_ = 5;
    int memoryTrims_ = 0;
    bool shownOnce_ = false;
};
