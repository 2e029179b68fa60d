#include "icofile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <cstdio>

namespace artwork {

namespace {

constexpr quint32 directorySize = 6;
constexpr quint32 entrySize = 16;
constexpr quint32 bitmapHeaderSize = 40;

// The sixteen colours of the classic Windows palette, for the 4-bit images.
const QRgb windowsColours[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

struct Entry
{
    int size;
    int bits;
    QByteArray data;
};

bool opaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

int rowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// The picture's visible colours reduced to `bits` per pixel: the classic
// palette for 16 colours, Qt's own choice of 256 for the rest. No dithering,
// which only adds noise at these sizes.
QImage indexedImage(const QImage &image, int bits)
{
    const QImage visible = image.convertToFormat(QImage::Format_RGB32);
    if (bits == 4) {
        QList<QRgb> palette;
        for (QRgb colour : windowsColours)
            palette.append(qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
        return visible.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    }
    QImage indexed
        = visible.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> palette = indexed.colorTable();
    palette.resize(256, qRgb(0, 0, 0));
    indexed.setColorTable(palette);
    return indexed;
}

// Windows XORs the colour bitmap onto the screen where the mask lets it
// through, so those pixels must be black or they would show as noise. Returns
// the palette index of pure black, making one if the palette has none.
int blackIndex(QImage &indexed)
{
    QList<QRgb> palette = indexed.colorTable();
    const QRgb black = qRgb(0, 0, 0);
    if (palette.contains(black))
        return palette.indexOf(black);
    int darkest = 0;
    for (int i = 1; i < palette.size(); ++i) {
        if (qGray(palette[i]) < qGray(palette[darkest]))
            darkest = i;
    }
    palette[darkest] = black;
    indexed.setColorTable(palette);
    return darkest;
}

// Pixel rows of the colour ("XOR") bitmap, bottom row first; `indexed` is
// null for the 32-bit image.
QByteArray colourRows(const QImage &image, int bits, QImage &indexed)
{
    const int black = bits == 32 ? 0 : blackIndex(indexed);
    QByteArray rows;
    const int stride = rowBytes(image.width(), bits);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (bits == 32) {
                const QRgb pixel = image.pixel(x, y);
                const char bgra[4] = { char(qBlue(pixel)), char(qGreen(pixel)), char(qRed(pixel)),
                                       char(qAlpha(pixel)) };
                row.replace(x * 4, 4, bgra, 4);
                continue;
            }
            const int index = opaque(image.pixel(x, y)) ? indexed.pixelIndex(x, y) : black;
            if (bits == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        rows += row;
    }
    return rows;
}

// The transparency ("AND") mask: a set bit lets the desktop show through.
QByteArray maskRows(const QImage &image)
{
    QByteArray rows;
    const int stride = rowBytes(image.width(), 1);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (!opaque(image.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        rows += row;
    }
    return rows;
}

QByteArray bitmapBytes(const QImage &source, int bits)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QImage indexed = bits == 32 ? QImage() : indexedImage(image, bits);
    const QByteArray pixels = colourRows(image, bits, indexed) + maskRows(image);
    const QList<QRgb> palette = indexed.colorTable();

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height counts the colour bitmap and the mask together.
    out << bitmapHeaderSize << qint32(image.width()) << qint32(image.height() * 2) << quint16(1)
        << quint16(bits) << quint32(0) << quint32(pixels.size()) << qint32(0) << qint32(0)
        << quint32(palette.size()) << quint32(0);
    for (QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    out.writeRawData(pixels.constData(), pixels.size());
    return bytes;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

// Sizes of 256 and above are stored as 0 in the one-byte fields.
quint8 dimensionByte(int pixels) { return pixels >= 256 ? 0 : quint8(pixels); }

QByteArray icoBytes(const QList<Entry> &entries)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size()); // reserved, type icon, count
    quint32 offset = directorySize + entrySize * entries.size();
    for (const Entry &entry : entries) {
        out << dimensionByte(entry.size) << dimensionByte(entry.size)
            << quint8(entry.bits == 4 ? 16 : 0) << quint8(0) // palette size, reserved
            << quint16(1) << quint16(entry.bits)              // planes, bits per pixel
            << quint32(entry.data.size()) << offset;
        offset += entry.data.size();
    }
    for (const Entry &entry : entries)
        out.writeRawData(entry.data.constData(), entry.data.size());
    return ico;
}

} // namespace

bool writeIco(const QString &path, const QList<QImage> &small, const QImage &large)
{
    QList<Entry> entries;
    for (int bits : { 4, 8, 32 }) {
        for (const QImage &image : small)
            entries.append({ image.width(), bits, bitmapBytes(image, bits) });
    }
    entries.append({ large.width(), 32, pngBytes(large) });

    const QByteArray ico = icoBytes(entries);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace artwork
