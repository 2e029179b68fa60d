#include "composer/palettepictures.h"

#include <QImage>

QPixmap palettePicture(int index, int scale)
{
    const PalettePixels *picture = palettePixels(index, scale);
    const QImage pixels(reinterpret_cast<const uchar *>(picture->pixels), picture->width,
        picture->height, picture->width * int(sizeof(quint32)), QImage::Format_ARGB32);
    QPixmap pixmap = QPixmap::fromImage(pixels);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}
