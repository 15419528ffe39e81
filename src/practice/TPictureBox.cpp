#include "TPictureBox.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

bool TPictureBox::setStill(const QByteArray& bytes, const char* format)
{
    clearPicture();
    QPixmap p;
    if (!p.loadFromData(bytes, format))
        return false;
    still_ = p;
    update();
    return true;
}

void TPictureBox::setStillPixmap(const QPixmap& picture)
{
    clearPicture();
    still_ = picture;
    update();
}

bool TPictureBox::setAnimation(const QByteArray& bytes)
{
    clearPicture();
    movieBytes_ = bytes;
    auto* buffer = new QBuffer(&movieBytes_, this);
    buffer->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer, "GIF", this);
    buffer->setParent(movie_);
    if (!movie_->isValid()) {
        delete movie_;
        movie_ = nullptr;
        movieBytes_.clear();
        return false;
    }
    connect(movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    movie_->start();
    return true;
}

void TPictureBox::clearPicture()
{
    still_ = QPixmap();
    if (movie_) {
        movie_->stop();
        delete movie_;
        movie_ = nullptr;
    }
    movieBytes_.clear();
    update();
}

bool TPictureBox::hasPicture() const
{
    return !still_.isNull() || movie_;
}

QPixmap TPictureBox::currentPixmap() const
{
    return movie_ ? movie_->currentPixmap() : still_;
}

void TPictureBox::setStretch(bool on)
{
    stretch_ = on;
    update();
}

Qt::CursorShape TPictureBox::CursorFor(QPoint pos, QSize size)
{
    const int x = pos.x(), y = pos.y(), w = size.width(), h = size.height();
    const bool left = x < 4, right = w - x < 4, top = y < 4, bottom = h - y < 4;
    if ((left && top) || (right && bottom))
        return Qt::SizeFDiagCursor;
    if ((right && top) || (left && bottom))
        return Qt::SizeBDiagCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    return Qt::SizeAllCursor;
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    const QPixmap pix = currentPixmap();
    if (pix.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(PictureRect(pix.size(), size(), stretch_), pix);
}

void TPictureBox::mousePressEvent(QMouseEvent* e)
{
    held_ = true;
    dragged_ = false;
    pressedAt_ = e->position().toPoint();
}

void TPictureBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (!movable_) {
        // A box that cannot be moved or resized offers neither pointer.
        unsetCursor();
        return;
    }
    const Qt::CursorShape shape = CursorFor(pos, size());
    setCursor(shape);
    if (!held_)
        return;
    dragged_ = dragged_ || (pos - pressedAt_).manhattanLength() > 2;
    // Once the learner has placed the box, the window's layout leaves it where it is.
    setProperty("placedByLearner", true);
    if (shape == Qt::SizeAllCursor) {
        move(this->pos() + pos - pressedAt_);
        return;
    }
    // Whichever border was grabbed, the bottom right corner follows the pointer.
    const QWidget* top = window();
    const QPoint topLeftInWindow = mapTo(top, QPoint(0, 0));
    const int w = std::clamp(pos.x(), 10, std::max(10, top->width() - topLeftInWindow.x()));
    const int h = std::clamp(pos.y(), 10, std::max(10, top->height() - topLeftInWindow.y()));
    resize(w, h);
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasHeld = held_;
    held_ = false;
    // A click is the left button's; the right one is left to a context menu.
    if (wasHeld && !dragged_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

QRect TPictureBox::PictureRect(QSize picture, QSize box, bool fill)
{
    if (picture.isEmpty() || box.isEmpty())
        return QRect();
    // Never distorted: filling the box scales up or down to the nearer edge; otherwise the
    // picture keeps its own size unless it is larger than the box.
    const QSize shown = fill || picture.width() > box.width() || picture.height() > box.height()
        ? picture.scaled(box, Qt::KeepAspectRatio)
        : picture;
    return QRect(QPoint((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2), shown);
}

QByteArray TPictureBox::animationBytes() const
{
    return movie_ ? movieBytes_ : QByteArray();
}
