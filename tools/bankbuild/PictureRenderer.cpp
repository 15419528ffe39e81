#include "PictureRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <gif_lib.h>

#include <vector>

QImage RenderSvg(const QString& svgPath, QString* error)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        if (error)
            *error = QStringLiteral("cannot read SVG %1").arg(svgPath);
        return QImage();
    }
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        size = QSize(640, 360);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QByteArray SvgToJpeg(const QString& svgPath, QString* error)
{
    const QImage image = RenderSvg(svgPath, error);
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 88)) {
        if (error)
            *error = QStringLiteral("cannot encode JPEG for %1").arg(svgPath);
        return QByteArray();
    }
    return bytes;
}

namespace {

int writeToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QByteArray AnimationToGif(const QString& animDir, QString* error)
{
    auto failWith = [error](const QString& text) {
        if (error)
            *error = text;
        return QByteArray();
    };

    QFile list(QDir(animDir).filePath(QStringLiteral("frames.txt")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return failWith(QStringLiteral("%1: no frames.txt").arg(animDir));

    struct Frame {
        QImage image;
        int delay;
    };
    std::vector<Frame> frames;
    for (const QString& raw : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int delay = parts.size() == 2 ? parts[1].toInt(&ok) : 0;
        if (!ok || delay <= 0)
            return failWith(QStringLiteral("%1/frames.txt: bad line \"%2\"").arg(animDir, line));
        QString err;
        QImage image = RenderSvg(QDir(animDir).filePath(parts[0]), &err);
        if (image.isNull())
            return failWith(err);
        if (!frames.empty() && image.size() != frames.front().image.size())
            return failWith(QStringLiteral("%1: frames differ in size").arg(animDir));
        frames.push_back({image, delay});
    }
    if (frames.empty())
        return failWith(QStringLiteral("%1: no frames").arg(animDir));

    // One palette for all frames: quantise the frames stacked into one picture.
    const int w = frames.front().image.width();
    const int h = frames.front().image.height();
    QImage strip(w, h * static_cast<int>(frames.size()), QImage::Format_RGB32);
    {
        QPainter p(&strip);
        for (size_t i = 0; i < frames.size(); ++i)
            p.drawImage(0, static_cast<int>(i) * h, frames[i].image);
    }
    const QImage indexed = strip.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QList<QRgb> table = indexed.colorTable();
    int colourCount = 2;
    while (colourCount < table.size())
        colourCount *= 2;
    std::vector<GifColorType> colours(static_cast<size_t>(colourCount), GifColorType{0, 0, 0});
    for (int i = 0; i < table.size(); ++i)
        colours[static_cast<size_t>(i)] = {static_cast<GifByteType>(qRed(table[i])),
                                           static_cast<GifByteType>(qGreen(table[i])),
                                           static_cast<GifByteType>(qBlue(table[i]))};

    QByteArray out;
    int gifError = 0;
    GifFileType* gif = EGifOpen(&out, writeToBuffer, &gifError);
    if (!gif)
        return failWith(QStringLiteral("%1: giflib error %2").arg(animDir).arg(gifError));
    ColorMapObject* map = GifMakeMapObject(colourCount, colours.data());
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;

    // Loop for ever (NETSCAPE2.0 application extension).
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

    for (size_t f = 0; ok && f < frames.size(); ++f) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.DelayTime = frames[f].delay;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t extLen = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLen), ext) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < h; ++y) {
            const uchar* line = indexed.constScanLine(static_cast<int>(f) * h + y);
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(line), w) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    int closeError = 0;
    if (EGifCloseFile(gif, &closeError) != GIF_OK)
        ok = false;
    if (!ok)
        return failWith(QStringLiteral("%1: cannot write GIF").arg(animDir));
    return out;
}
