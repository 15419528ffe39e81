#pragma once
#include <QWidget>

class QComboBox;
class QTableView;
class TextTableModel;

// The guide articles of one section by id and title; a double-click edits one.
class TfrmGuide : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGuide(QWidget* parent = nullptr);

    // Fills the grid with the articles of the section chosen.
    void List();
    const TextTableModel& articles() const { return *model_; }

public slots:
    void chkGuideSelect();
    void sgDblClick();

private:
    QComboBox* chkGuide = nullptr;
    QTableView* sg = nullptr;
    TextTableModel* model_ = nullptr;
};
