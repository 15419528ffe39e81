#pragma once
#include "MaintenanceHelper.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TPictureBox;

// The question editor: one chapter's questions by number, their text, options, answer,
// analysis, categories and picture, each save one update of the question's row.
class TfrmTestModify : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestModify(QWidget* parent = nullptr);

    // Makes a chapter the one edited and loads its question 1.
    void ApplyChapter(const EditorChapter& chapter);
    const EditorChapter& chapter() const { return chapter_; }
    // Loads the question whose number the number box holds.
    void LoadEditedQuestion();
    // Captions the category boxes with the chapter's category names and counts.
    void LoadCategoryCaptions();
    // The picture file picked for the question on show; empty when none was.
    const QString& pickedPicture() const { return pickedFile_; }

public slots:
    void btnSelectChapterClick();
    void edtTestIDChange();
    void btnPrevClick();
    void btnNextClick();
    void btnModifyClick();
    void mniChangePicClick();
    void imgTestClick();
    void tmrCleanMsgTimer();

protected:
    // Enter saves from anywhere but the two memos, as the default button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateStepButtons();
    void SetMessage(const QString& text);
    void SetAnswerTicks(const QString& answer);

    QLineEdit* edtTestID = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblChapter = nullptr;
    QPushButton* btnSelectChapter = nullptr;
    QCheckBox* chkAutoNext = nullptr;
    QPlainTextEdit* mmoQuestion = nullptr;
    QPlainTextEdit* mmoAnalysis = nullptr;
    QCheckBox* cbOption[4] = {};
    QLineEdit* edOption[4] = {};
    QRadioButton* rbtnRight = nullptr;
    QRadioButton* rbtnWrong = nullptr;
    QCheckBox* cbSpecial[18] = {};
    QCheckBox* chkModifyPic = nullptr;
    TPictureBox* imgTest = nullptr;
    QAction* mniChangePic = nullptr;
    QGroupBox* grpMsg = nullptr;
    QPushButton* btnModify = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QTimer* tmrCleanMsg = nullptr;

    EditorChapter chapter_;
    int loadedId_ = 0;       // the question the fields show; 0 while none is loaded
    QString picName_;        // its picture name
    QString pickedFile_;     // the file picked with "更换图片" for it
    QString pictureFilter_ = kPictureDialogBothFilter;
    int msgCountdown_ = 0;
    bool pictureStretch_ = true;
};
