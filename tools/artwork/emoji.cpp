/*
 * Renders emoji glyphs from a colour font into cropped images. loadEmojiFont must succeed first,
 * since glyphImage draws with the family name it stores. drawGlyph optionally recolours a glyph,
 * then scales it to fit a target rectangle and keeps its aspect. looksColoured tells whether
 * enough of a picture is saturated colour.
 */
#include "emoji.h"

#include "paint.h"

#include <QFontDatabase>

namespace artwork {

namespace {

// The colour font only has bitmaps of this size; other sizes get scaled by Qt
// less carefully than we do.
constexpr int glyphPixels = 109;
// The canvas is larger than the glyph size, which leaves room around the glyph before cropping.
constexpr int glyphCanvas = 160;

// Shared between loadEmojiFont and glyphImage, and empty until a font loads.
QString &emojiFamily()
{
    static QString family;
    return family;
}

QRect coveredRect(const QImage &image)
{
    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels with alpha up to 8 count as empty, so faint fringes do not widen the crop.
            if (qAlpha(line[x]) > 8)
                covered |= QRect(x, y, 1, 1);
        }
    }
    return covered;
}

} // namespace

bool loadEmojiFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return false;
    emojiFamily() = QFontDatabase::applicationFontFamilies(id).value(0);
    return !emojiFamily().isEmpty();
}

QImage glyphImage(const QString &glyph)
{
    QImage canvas = transparentCanvas(glyphCanvas, glyphCanvas);
    QPainter painter(&canvas);
    smoothHints(painter);
    QFont font(emojiFamily());
    font.setPixelSize(glyphPixels);
    painter.setFont(font);
    painter.drawText(canvas.rect(), Qt::AlignCenter, glyph);
    painter.end();
    const QRect covered = coveredRect(canvas);
    // A glyph the font draws nothing for yields a null image, which drawGlyph skips.
    return covered.isEmpty() ? QImage() : canvas.copy(covered);
}

void drawGlyph(QPainter &painter, const QString &glyph, const QRectF &target, Recolour recolour)
{
    QImage image = glyphImage(glyph);
    if (image.isNull())
        return;
    if (recolour)
        recolour(image);
    // For example, a 40x20 image fitted into an 80x80 target gives a factor of min(2,4)=2, so it
    // is drawn 80x40 and centred.
    const qreal factor = qMin(target.width() / image.width(), target.height() / image.height());
    QRectF placed(QPointF(), QSizeF(image.size()) * factor);
    placed.moveCenter(target.center());
    painter.drawImage(placed, image);
}

bool looksColoured(const QImage &image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 128 && QColor::fromRgb(pixel).hsvSaturation() > 60)
                ++coloured;
        }
    }
    // The picture counts as coloured when more than one pixel in twenty is mostly opaque and
    // saturated above 60. For a 100x100 image that means over 500 such pixels.
    return coloured > image.width() * image.height() / 20;
}

} // namespace artwork
