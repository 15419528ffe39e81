#pragma once
#include <QWidget>

class QLabel;
class TPictureBox;

// The picture at its own size in a window of its own; a click closes it.
class TfrmBigPic : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBigPic(QWidget* parent = nullptr);

    // Puts a copy of the picture in the window and sizes the window: the picture's width
    // plus extraWidth, its height plus extraHeight; then shows it (not modal).
    void ShowPicture(const QPixmap& picture, int extraWidth, int extraHeight);

public slots:
    void imgTestClick();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormShow();
    QLabel* imgTest = nullptr;
};

// Opens the picture a picture box shows in the program's full-size window, extraWidth
// wider and extraHeight higher than the picture; a box with no picture opens nothing.
void OpenFullPicture(const TPictureBox& box, int extraWidth, int extraHeight);
