// Renders one SVG picture source exactly as the bank builder does, for previewing; with a
// size, renders a drawing (the application icon) square and on a transparent ground.
#include "PictureRenderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + qgetenv("USER"));
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: svgrender <in.svg|in.anim> <out.png|out.gif>\n"
                             "       svgrender <in.svg> <out.png> <size in pixels>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (argc == 4) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
        QSvgRenderer renderer(in);
        if (!ok || size < 1 || size > 4096 || !renderer.isValid()) {
            std::fprintf(stderr, "cannot render %s at size %s\n", argv[1], argv[3]);
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    QString error;
    if (in.endsWith(QLatin1String(".anim")) || in.endsWith(QLatin1String(".anim/"))) {
        const QByteArray gif = AnimationToGif(in, &error);
        QFile file(out);
        if (gif.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) {
            std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? QStringLiteral("cannot write ") + out : error));
            return 1;
        }
        return 0;
    }
    const QImage image = RenderSvg(in, &error);
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? QStringLiteral("cannot write ") + out : error));
        return 1;
    }
    return 0;
}
