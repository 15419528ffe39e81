#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TRadioGroup;
class TextTableModel;

// The question search: a bank, a keyword and the fields to look in; the hits in a grid,
// one double-click away from the detail window.
class TfrmSearchTest : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSearchTest(QWidget* parent = nullptr);

    // Selects grid row n (from 1) and opens it in the detail window, as a double-click on
    // it does; a row the grid does not have opens nothing.
    void OpenRow(int row);
    const TextTableModel& results() const { return *model_; }

public slots:
    void srdgrpCarChanging(int index);
    void btnSearchClick();
    void sgDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter searches from anywhere in the window, as the default button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();

    TRadioGroup* srdgrpCar = nullptr;
    QLabel* lblCount = nullptr;
    QCheckBox* chkQuestion = nullptr;
    QCheckBox* chkOption[4] = {};
    QLineEdit* edtKeyword = nullptr;
    QPushButton* btnSearch = nullptr;
    QTableView* sg = nullptr;
    TextTableModel* model_ = nullptr;
};
