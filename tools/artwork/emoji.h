#pragma once

// Noto Color Emoji (SIL OFL 1.1) rendered as large bitmaps for the emoticons.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artwork {

using Recolour = void (*)(QImage &);

bool loadEmojiFont(const QString &path);

// The glyph at the font's native bitmap size, cropped to what it covers.
QImage glyphImage(const QString &glyph);

// Draws the glyph as large as fits into target, proportions kept, centred.
void drawGlyph(QPainter &painter, const QString &glyph, const QRectF &target, Recolour recolour = nullptr);

// True when the image holds clearly coloured pixels, i.e. the colour font worked.
bool looksColoured(const QImage &image);

} // namespace artwork
