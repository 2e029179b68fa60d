#include "paint.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace artwork {

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smoothHints(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

QImage shrink(const QImage &big, int side)
{
    // A pure scale with smooth transformation averages whole areas.
    const qreal factor = qreal(side) / qMax(big.width(), big.height());
    const QImage scaled = big.transformed(QTransform::fromScale(factor, factor), Qt::SmoothTransformation);
    QImage out = transparentCanvas(side, side);
    QPainter painter(&out);
    painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    return out;
}

QFont dejaVu(bool bold, qreal pixelSize)
{
    static QHash<bool, QString> families;
    if (!families.contains(bold)) {
        const QString file = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        const int id = QFontDatabase::addApplicationFont(file);
        families[bold] = id < 0 ? QString("DejaVu Sans") : QFontDatabase::applicationFontFamilies(id).value(0);
    }
    QFont font(families[bold]);
    font.setBold(bold);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

// Applies fn to the colour of every visible pixel, keeping its alpha.
template <typename Fn>
void recolour(QImage &image, Fn fn)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            QColor colour = fn(QColor::fromRgb(line[x]));
            colour.setAlpha(alpha);
            line[x] = colour.rgba();
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

qreal meanLightness(const QImage &image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    qreal sum = 0, weight = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = plain.pixel(x, y);
            const qreal alpha = qAlpha(pixel) / 255.0;
            sum += QColor::fromRgb(pixel).lightnessF() * alpha;
            weight += alpha;
        }
    }
    return weight > 0 ? sum / weight : 0.5;
}

} // namespace

void shiftHue(QImage &image, int degrees)
{
    recolour(image, [degrees](QColor c) {
        if (c.hslHue() < 0)
            return c;
        return QColor::fromHsl((c.hslHue() + degrees + 360) % 360, c.hslSaturation(), c.lightness());
    });
}

void replaceHue(QImage &image, int fromHue, int toHue, int newHue)
{
    recolour(image, [=](QColor c) {
        const int hue = c.hslHue();
        if (hue < fromHue || hue > toHue)
            return c;
        return QColor::fromHsl(newHue, c.hslSaturation(), c.lightness());
    });
}

void tint(QImage &image, const QColor &colour)
{
    // Keeps the picture's shading around the wanted lightness.
    const qreal offset = colour.lightnessF() - meanLightness(image);
    recolour(image, [&](QColor c) {
        const qreal lightness = std::clamp(c.lightnessF() + offset, 0.0, 1.0);
        return QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), lightness);
    });
}

void desaturate(QImage &image, int hue, int saturation)
{
    recolour(image, [=](QColor c) { return QColor::fromHsl(hue, saturation, c.lightness()); });
}

void addRim(QImage &image, const QColor &colour, int width)
{
    QImage shadow = image;
    {
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shadow.rect(), colour);
    }
    QImage framed = transparentCanvas(image.width() + 2 * width, image.height() + 2 * width);
    QPainter painter(&framed);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const qreal a = degrees * M_PI / 180;
        painter.drawImage(QPointF(width + width * std::cos(a), width + width * std::sin(a)), shadow);
    }
    painter.drawImage(width, width, image);
    painter.end();
    image = framed;
}

} // namespace artwork
