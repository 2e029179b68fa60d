#pragma once

// Small painting helpers shared by the different pictures.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace artwork {

// A transparent ARGB canvas and a painter set up for smooth drawing.
QImage transparentCanvas(int width, int height);
void smoothHints(QPainter &painter);

// Area-averaged reduction to fit side x side, keeping proportions, centred.
QImage shrink(const QImage &big, int side);

// Fonts are loaded from files so the output never depends on font matching.
QFont dejaVu(bool bold, qreal pixelSize);

// Colour filters used to adapt emoji to the described colours.
void shiftHue(QImage &image, int degrees);
void replaceHue(QImage &image, int fromHue, int toHue, int newHue);
void tint(QImage &image, const QColor &colour);
void desaturate(QImage &image, int hue, int saturation);

// Surrounds the picture with a rim so pale things stand out on a light ground.
void addRim(QImage &image, const QColor &colour, int width);

} // namespace artwork
