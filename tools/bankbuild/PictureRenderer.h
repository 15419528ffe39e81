#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Renders an SVG file at its own size on a white ground; a null image when the file
// cannot be read. errors receives the reason.
QImage RenderSvg(const QString& svgPath, QString* error = nullptr);

// The JPEG bytes of an SVG picture, encoded the same way every time.
QByteArray SvgToJpeg(const QString& svgPath, QString* error = nullptr);

// The bytes of a looping animated GIF made from the frames listed in <dir>/frames.txt
// ("<frame.svg> <delay in 1/100 s>" per line); empty on error.
QByteArray AnimationToGif(const QString& animDir, QString* error = nullptr);
