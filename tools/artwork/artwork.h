#pragma once

// Entry points of quorvel_artwork: each writes one kind of picture into the
// resources folder and returns false (after printing why) when it cannot.

#include <QDir>
#include <QString>
#include <QStringList>

namespace artwork {

struct EmoticonSource
{
    int place; // in the palette, row by row from 1
    QString code;
    QString source; // where the picture comes from, for ARTWORK.md
};

bool writeEmoticons(const QDir &resources);
QList<EmoticonSource> emoticonSources();

bool writeGradientSample(const QDir &resources);
bool writeIcons(const QDir &resources);
// `address` is the web site printed lower right, as the program's build names it.
bool writeBanner(const QDir &resources, const QString &address);
bool writeArtQrc(const QDir &resources);
bool writeArtworkNotes(const QDir &resources);

// A look-at-everything page used while working on the pictures.
bool writeContactSheet(const QDir &resources, const QString &sheetPath);

// Shared helpers.
bool saveImage(const QImage &image, const QString &path);

// Every picture but the icon (which has sizes of its own) is also drawn at this many times
// its size, from the same sources, for screens of high pixel density. Qt's naming:
// "name@2x.png" beside "name.png".
constexpr int highDensityScale = 2;
QString highDensityName(const QString &path);

struct QrcSection
{
    QString prefix;
    QStringList files; // relative to the qrc file; the alias is the file name
};
bool writeQrc(const QString &path, const QList<QrcSection> &sections);

} // namespace artwork
