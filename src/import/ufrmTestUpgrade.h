#pragma once
#include "SGridHelper.h"

#include <QStringList>
#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

// The upgrade from saved result pages: a pasted page is cut into a grid of questions,
// checked and completed by hand, and a range of its rows saved into a question table;
// a second tab loads a folder of pictures into a picture table.
class TfrmTestUpgrade : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestUpgrade(QWidget* parent = nullptr);
    ~TfrmTestUpgrade() override;
    // Shows the window maximised and in front.
    void Open();

    SGrid& grid() { return grid_; }
    // The grid row the view's current cell is in, 0 when none.
    int currentRow() const;
    bool running() const { return running_; }

public slots:
    void btnAnalysisClick();
    void sgClick();
    void menuFirstLineClick();
    void menuLastLineClick();
    void menuNLineClick();
    void sButton2Click();
    void btnSaveKm1Click();
    void btnSaveKm4Click();
    void btnInportPicKm1Click();
    void btnInportPicKm4Click();

private:
    void FormCreate();
    void Save(bool km4);
    void ImportPictures(QLineEdit* folder, const QString& table);
    void SelectRow(int row);
    void CommitEdit();
    void SetRunning(bool running);
    template <class F>
    void RunExclusive(F&& run);

    QTabWidget* pcMain = nullptr;
    QComboBox* cbKm1 = nullptr;
    QLineEdit* edtBeginKm1 = nullptr;
    QLineEdit* edtEndKm1 = nullptr;
    QPushButton* btnSaveKm1 = nullptr;
    QComboBox* cbKm4 = nullptr;
    QLineEdit* edtBeginKm4 = nullptr;
    QLineEdit* edtEndKm4 = nullptr;
    QPushButton* btnSaveKm4 = nullptr;
    QLineEdit* edtPicKm1 = nullptr;
    QPushButton* btnInportPicKm1 = nullptr;
    QLineEdit* edtPicKm4 = nullptr;
    QPushButton* btnInportPicKm4 = nullptr;
    QPushButton* btnMsg = nullptr;
    QPushButton* sButton2 = nullptr;
    QPushButton* btnAnalysis = nullptr;
    QPlainTextEdit* memHtml = nullptr;
    QPlainTextEdit* memView = nullptr;
    QTableView* sg = nullptr;
    QMenu* popGo = nullptr;
    QAction* menuNLine = nullptr;
    QAction* menuFirstLine = nullptr;
    QAction* menuLastLine = nullptr;

    SGrid grid_;
    SGridModel* model_ = nullptr;
    QStringList statement_; // the statement being built, reused by every save
    QString targetTable_;
    bool running_ = false;
};
