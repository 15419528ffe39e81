#pragma once
#include <QStringList>
#include <QWidget>

class QPushButton;
class QRadioButton;
class TRadioGroup;

// Picks the subject and chapter the question editor works on.
class TfrmTestModifySelectChapter : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestModifySelectChapter(QWidget* parent = nullptr);

public slots:
    void rbKm1Click();
    void rbKm4Click();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ListChapters();
    bool km4() const;

    QRadioButton* rbKm1 = nullptr;
    QRadioButton* rbKm4 = nullptr;
    TRadioGroup* rgp = nullptr;
    QPushButton* btnOK = nullptr;
    // The title and question count of each listed chapter.
    QStringList titles_;
    QList<int> totals_;
};
