#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artwork {

// Writes a Windows .ico holding each image as an embedded PNG (valid since
// Windows Vista and read by Qt and every current toolkit).
bool writeIco(const QString &path, const QList<QImage> &images);

} // namespace artwork
