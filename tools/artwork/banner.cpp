// The About box banner: the name in silver letters on a blue ground, with the
// copyright note and the web address underneath.

#include "artwork.h"
#include "paint.h"

#include <QImageWriter>
#include <QPainterPath>
#include <cstdio>

namespace artwork {

namespace {

constexpr QSize bannerSize(411, 76);
const QString title = "Quorvel";
const QString copyright = QString::fromUtf8("© 2007 Quorvel");

void drawGround(QPainter &p)
{
    QLinearGradient across(0, 0, bannerSize.width(), 0);
    across.setColorAt(0, QColor("#0b2a6f"));
    across.setColorAt(0.5, QColor("#2462c8"));
    across.setColorAt(1, QColor("#0b2a6f"));
    p.fillRect(QRect(QPoint(), bannerSize), across);

    // A faint sheen over the upper half, as on glass.
    QLinearGradient sheen(0, 0, 0, bannerSize.height());
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.48, QColor(255, 255, 255, 18));
    sheen.setColorAt(0.5, QColor(0, 0, 0, 0));
    sheen.setColorAt(1, QColor(0, 0, 20, 60));
    p.fillRect(QRect(QPoint(), bannerSize), sheen);
}

void drawTitle(QPainter &p)
{
    const QFont font = dejaVu(true, 44);
    QPainterPath text;
    text.addText(0, 0, font, title);
    const QRectF box = text.boundingRect();
    text.translate((bannerSize.width() - box.width()) / 2 - box.left(), 47);
    const QRectF placed = text.boundingRect();

    p.setPen(Qt::NoPen);
    for (int blur = 3; blur >= 1; --blur) { // a soft shadow from a few widening strokes
        p.setPen(
            QPen(QColor(0, 0, 25, 45), blur * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 25, 45));
        p.drawPath(text.translated(2, 3));
    }

    QLinearGradient silver(0, placed.top(), 0, placed.bottom());
    silver.setColorAt(0, QColor("#ffffff"));
    silver.setColorAt(0.38, QColor("#dde2e7"));
    silver.setColorAt(0.52, QColor("#8d96a0"));
    silver.setColorAt(0.7, QColor("#c3c9d0"));
    silver.setColorAt(1, QColor("#f4f6f8"));
    p.setPen(QPen(QColor("#2d3742"), 1.2));
    p.setBrush(silver);
    p.drawPath(text);
}

void drawSmallPrint(QPainter &p, const QString &address)
{
    p.setFont(dejaVu(false, 10));
    p.setPen(QColor("#dfe8f7"));
    const QRect line(8, bannerSize.height() - 16, bannerSize.width() - 16, 13);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, copyright);
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, address);
}

// The banner at `scale` times its size: the same drawing, its shapes and letters finer.
QImage drawBanner(const QString &address, int scale)
{
    QImage image(bannerSize * scale, QImage::Format_RGB32);
    QPainter p(&image);
    smoothHints(p);
    p.scale(scale, scale);
    drawGround(p);
    drawTitle(p);
    drawSmallPrint(p, address);
    p.end();
    return image;
}

bool saveJpeg(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false); // baseline, which every reader accepts
    writer.setOptimizedWrite(false);
    if (writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return true;
    std::fprintf(
        stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

} // namespace

bool writeBanner(const QDir &resources, const QString &address)
{
    const QString name = "banner.jpg";
    return saveJpeg(drawBanner(address, 1), resources.filePath(name))
        && saveJpeg(
            drawBanner(address, highDensityScale), resources.filePath(highDensityName(name)));
}

} // namespace artwork
