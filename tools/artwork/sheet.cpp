// A page showing every picture at real size and enlarged, to judge them by eye.

#include "artwork.h"
#include "paint.h"

namespace artwork {

namespace {

const QColor buttonFace("#ece9d8");
constexpr int columns = 14;
constexpr int pitch = 24;
constexpr int zoom = 4;
constexpr int labelHeight = 12;
constexpr int margin = 8;
constexpr int iconSizes[] = { 16, 32, 48, 256 };
constexpr int iconZoom = 4;
constexpr int gradientZoom = 8;

struct Labelled
{
    QString label;
    QImage image;
};

// The pictures of one size; the double-size ones read with their pixel ratio of 2, so they
// lay out at the same size as the others.
QList<Labelled> loadEmoticons(const QDir &resources, bool doubleSize)
{
    QList<Labelled> list;
    for (const EmoticonSource &source : emoticonSources()) {
        QString name = QString("emoticons/emoticon%1.png").arg(source.place);
        if (doubleSize)
            name = highDensityName(name);
        list.append({ QString::number(source.place), QImage(resources.filePath(name)) });
    }
    return list;
}

int rowsFor(int count)
{
    return (count + columns - 1) / columns;
}

// Draws the emoticons in a grid scaled by `scale`; returns the height used.
int drawGrid(QPainter &p, const QList<Labelled> &items, int top, int scale, bool labels)
{
    const int cellHeight = pitch * scale + (labels ? labelHeight : 0);
    for (int i = 0; i < items.size(); ++i) {
        const QPoint corner(margin + i % columns * pitch * scale, top + i / columns * cellHeight);
        const QImage &image = items[i].image;
        const QSize size = image.deviceIndependentSize().toSize() * scale;
        p.drawImage(QRect(corner, size), image);
        if (labels)
            p.drawText(QRect(corner + QPoint(0, size.height()), QSize(pitch * scale, labelHeight)),
                items[i].label);
    }
    return rowsFor(items.size()) * cellHeight;
}

// Each icon at real size with, for the small ones, an enlargement below.
int drawIcons(QPainter &p, const QDir &resources, int top)
{
    int x = margin;
    for (int size : iconSizes) {
        const QImage icon(resources.filePath(QString("icons/quorvel-%1.png").arg(size)));
        p.drawImage(x, top, icon);
        if (size < 256)
            p.drawImage(QRect(x, top + size + 4, size * iconZoom, size * iconZoom), icon);
        x += (size < 256 ? size * iconZoom : size) + margin * 2;
    }
    return 256;
}

// Real size, then enlarged; the double-size picture enlarged half as much beside it.
int drawGradient(QPainter &p, const QImage &gradient, const QImage &doubleGradient, int top)
{
    const QSize zoomed = gradient.size() * gradientZoom;
    p.drawImage(margin, top, gradient);
    p.drawImage(QRect(QPoint(margin * 2 + gradient.width(), top), zoomed), gradient);
    const int right = margin * 3 + gradient.width() + zoomed.width();
    p.drawImage(right, top, doubleGradient);
    p.drawImage(
        QRect(QPoint(right + margin + doubleGradient.width(), top), zoomed), doubleGradient);
    return zoomed.height();
}

} // namespace

bool writeContactSheet(const QDir &resources, const QString &sheetPath)
{
    const QList<Labelled> emoticons = loadEmoticons(resources, false);
    const QList<Labelled> doubleEmoticons = loadEmoticons(resources, true);
    const QImage gradient(resources.filePath("gradient_sample.png"));
    QImage doubleGradient(resources.filePath(highDensityName("gradient_sample.png")));
    const QImage banner(resources.filePath("banner.jpg"));
    QImage doubleBanner(resources.filePath(highDensityName("banner.jpg")));
    // Shown pixel for pixel here, to be judged next to the small ones.
    doubleGradient.setDevicePixelRatio(1);
    doubleBanner.setDevicePixelRatio(1);

    const int rows = rowsFor(emoticons.size());
    const int height = margin * 9 + rows * pitch * (1 + highDensityScale)
        + 2 * rows * (pitch * zoom + labelHeight) + 256 + gradient.height() * gradientZoom
        + banner.height() + doubleBanner.height();
    QImage sheet(margin * 2 + columns * pitch * zoom, height, QImage::Format_RGB32);
    sheet.fill(buttonFace);
    QPainter p(&sheet);
    p.setFont(dejaVu(false, 10));
    int y = margin;
    y += drawGrid(p, emoticons, y, 1, false) + margin;
    y += drawGrid(p, doubleEmoticons, y, highDensityScale, false) + margin;
    y += drawGrid(p, emoticons, y, zoom, true) + margin;
    y += drawGrid(p, doubleEmoticons, y, zoom, true) + margin;
    y += drawIcons(p, resources, y) + margin;
    y += drawGradient(p, gradient, doubleGradient, y) + margin;
    p.drawImage(margin, y, banner);
    y += banner.height() + margin;
    p.drawImage(margin, y, doubleBanner);
    p.end();
    return saveImage(sheet, sheetPath);
}

} // namespace artwork
