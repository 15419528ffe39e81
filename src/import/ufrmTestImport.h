#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct ImportProgress;

// The spreadsheet and picture import: questions from a workbook into the staging tables,
// then the pictures they name from a folder into the staging picture tables.
class TfrmTestImport : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestImport(QWidget* parent = nullptr);
    // Shows the window maximised and in front.
    void Open();
    bool running() const { return running_; }

public slots:
    void btnViewClick();
    void btnStopClick();
    void btnImport1Click();
    void btnImport4Click();
    void btnImportPic1Click();
    void btnImportPic4Click();
    void btnImportAllClick();

private:
    void RunSheetStep(const QString& table);
    void RunPictureStep(const QString& questionTable, const QString& pictureTable, const QString& subFolder);
    ImportProgress Progress();
    void SetRunning(bool running);
    // Runs one import (a step or the chain) with the import buttons off, so a click
    // cannot start a second import while the window takes events during the first.
    template <class F>
    void RunExclusive(F&& run);

    QLabel* lbl1 = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblSuccess = nullptr;
    QLabel* lblLess = nullptr;
    QPushButton* btnStop = nullptr;
    QLineEdit* edtExcel = nullptr;
    QPushButton* btnView = nullptr;
    QPushButton* btnImport1 = nullptr;
    QPushButton* btnImport4 = nullptr;
    QPushButton* btnImportPic1 = nullptr;
    QPushButton* btnImportPic4 = nullptr;
    QPushButton* btnImportAll = nullptr;

    QString lastChosen_; // the file of the last confirmed dialog
    bool running_ = false;
};
