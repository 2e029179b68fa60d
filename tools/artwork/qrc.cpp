#include "artwork.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <cstdio>

namespace artwork {

bool saveImage(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QString highDensityName(const QString &path)
{
    const qsizetype dot = path.lastIndexOf('.');
    return path.left(dot) + QString("@%1x").arg(highDensityScale) + path.mid(dot);
}

bool writeQrc(const QString &path, const QList<QrcSection> &sections)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream out(&file);
    out << "<RCC>\n";
    for (const QrcSection &section : sections) {
        out << "    <qresource prefix=\"" << section.prefix << "\">\n";
        for (const QString &name : section.files)
            out << "        <file alias=\"" << QFileInfo(name).fileName() << "\">" << name
                << "</file>\n";
        out << "    </qresource>\n";
    }
    out << "</RCC>\n";
    return true;
}

bool writeArtQrc(const QDir &resources)
{
    const QList<QrcSection> sections = {
        { "/art",
            { "gradient_sample.png", highDensityName("gradient_sample.png"), "banner.jpg",
                highDensityName("banner.jpg") } },
        { "/icons",
            { "icons/quorvel-16.png", "icons/quorvel-32.png", "icons/quorvel-48.png",
                "icons/quorvel-256.png" } },
    };
    return writeQrc(resources.filePath("art.qrc"), sections);
}

} // namespace artwork
