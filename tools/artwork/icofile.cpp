#include "icofile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <cstdio>

namespace artwork {

namespace {

constexpr quint32 directorySize = 6;
constexpr quint32 entrySize = 16;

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

} // namespace

bool writeIco(const QString &path, const QList<QImage> &images)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs.append(pngBytes(image));

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type icon, count
    quint32 offset = directorySize + entrySize * images.size();
    for (int i = 0; i < images.size(); ++i) {
        out << dimensionByte(images[i].width()) << dimensionByte(images[i].height())
            << quint8(0) << quint8(0)      // no palette, reserved
            << quint16(1) << quint16(32)   // planes, bits per pixel
            << quint32(pngs[i].size()) << offset;
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        out.writeRawData(png.constData(), png.size());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace artwork
