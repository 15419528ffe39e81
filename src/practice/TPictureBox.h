#pragma once
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QMovie;

// A picture box: shows a still picture (stretched to the box, or centred at its own
// size) or a running animation. The learner can move it with the mouse, resize it by
// its 4-pixel border band, and click it.
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget* parent = nullptr);

    // Decodes bytes as a still picture; false when they do not decode (the box is then empty).
    bool setStill(const QByteArray& bytes, const char* format);
    // Decodes bytes as an animation and starts it; false when they do not decode.
    bool setAnimation(const QByteArray& bytes);
    void clearPicture();
    bool hasPicture() const;
    // The picture as it is now (the current frame of an animation).
    QPixmap currentPixmap() const;

    void setStretch(bool on);
    bool stretch() const { return stretch_; }
    // Whether the learner may move and resize the box.
    void setMovable(bool on) { movable_ = on; }

    // The pointer shape for a position in a box of the given size (border band of 4).
    static Qt::CursorShape CursorFor(QPoint pos, QSize size);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap still_;
    QMovie* movie_ = nullptr;
    QByteArray movieBytes_;
    bool stretch_ = false;
    bool movable_ = true;
    bool held_ = false;
    bool dragged_ = false;
    QPoint pressedAt_;
};
