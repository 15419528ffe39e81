// Renders one SVG picture source exactly as the bank builder does, for previewing.
#include "PictureRenderer.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + qgetenv("USER"));
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: svgrender <in.svg|in.anim> <out.png|out.gif>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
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
