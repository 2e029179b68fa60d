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
constexpr int iconSizes[] = {16, 32, 48, 256};
constexpr int iconZoom = 4;
constexpr int gradientZoom = 8;

struct Labelled {
    QString label;
    QImage image;
};

QList<Labelled> loadEmoticons(const QDir &resources)
{
    QList<Labelled> list;
    for (const EmoticonSource &source : emoticonSources()) {
        const QString file = resources.filePath(QString("emoticons/Image%1.png").arg(source.number));
        list.append({QString::number(source.number), QImage(file)});
    }
    return list;
}

int rowsFor(int count) { return (count + columns - 1) / columns; }

// Draws the emoticons in a grid scaled by `scale`; returns the height used.
int drawGrid(QPainter &p, const QList<Labelled> &items, int top, int scale, bool labels)
{
    const int cellHeight = pitch * scale + (labels ? labelHeight : 0);
    for (int i = 0; i < items.size(); ++i) {
        const QPoint corner(margin + i % columns * pitch * scale, top + i / columns * cellHeight);
        const QImage &image = items[i].image;
        p.drawImage(QRect(corner, image.size() * scale), image);
        if (labels)
            p.drawText(QRect(corner + QPoint(0, image.height() * scale), QSize(pitch * scale, labelHeight)), items[i].label);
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

int drawGradient(QPainter &p, const QImage &gradient, int top)
{
    p.drawImage(margin, top, gradient);
    p.drawImage(QRect(margin * 2 + gradient.width(), top, gradient.width() * gradientZoom, gradient.height() * gradientZoom), gradient);
    return gradient.height() * gradientZoom;
}

} // namespace

bool writeContactSheet(const QDir &resources, const QString &sheetPath)
{
    const QList<Labelled> emoticons = loadEmoticons(resources);
    const QImage gradient(resources.filePath("gradient_sample.png"));
    const QImage banner(resources.filePath("banner.jpg"));

    const int rows = rowsFor(emoticons.size());
    const int height = margin * 6 + rows * pitch + rows * (pitch * zoom + labelHeight) + 256
                       + gradient.height() * gradientZoom + banner.height();
    QImage sheet(margin * 2 + columns * pitch * zoom, height, QImage::Format_RGB32);
    sheet.fill(buttonFace);
    QPainter p(&sheet);
    p.setFont(dejaVu(false, 10));
    int y = margin;
    y += drawGrid(p, emoticons, y, 1, false) + margin;
    y += drawGrid(p, emoticons, y, zoom, true) + margin;
    y += drawIcons(p, resources, y) + margin;
    y += drawGradient(p, gradient, y) + margin;
    p.drawImage(margin, y, banner);
    p.end();
    return saveImage(sheet, sheetPath);
}

} // namespace artwork
