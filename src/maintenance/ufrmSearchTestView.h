#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class TPictureBox;

// One search hit in full: its chapter, question, answer, options and analysis with its
// picture, and buttons that step through the rows of the search grid.
class TfrmSearchTestView : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSearchTestView(QWidget* parent = nullptr);

    // How many rows the last search found, and which grid row (from 1) is on show.
    void SetResultCount(int count) { resultCount_ = count; }
    void SetCurrentRow(int row) { currentRow_ = row; }
    int resultCount() const { return resultCount_; }
    int currentRow() const { return currentRow_; }

    // Shows the question of that id in that question table, with the current bank's
    // picture table and chapter view; an id the table lacks leaves the window as it was.
    void ShowQuestionDetail(const QString& id, const QString& table);

public slots:
    void btnPrevClick();
    void btnNextClick();
    void imgTestClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutText();

    QLabel* lblMsg = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QScrollArea* sbText = nullptr;
    QWidget* pnlText = nullptr;
    QLabel* lblTest = nullptr;
    TPictureBox* imgTest = nullptr;
    bool pictureStretch_ = false;
    int resultCount_ = 0;
    int currentRow_ = 0;
};
