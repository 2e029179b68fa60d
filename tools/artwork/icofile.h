#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artwork {

// Writes the Windows icon resource: every image of `small` (16, 32, 48 pixels)
// in 16 colours, in 256 colours and in 32-bit colour, as classic bitmaps that
// every version of Windows reads, then `large` (256 pixels) as an embedded PNG.
bool writeIco(const QString &path, const QList<QImage> &small, const QImage &large);

} // namespace artwork
