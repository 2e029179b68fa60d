#include "platform/application.h"

#include "platform/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace {

QString &titleStorage()
{
    static QString title;
    return title;
}

// Wine's fonts (Debian's fonts-wine) are free under the GNU LGPL 2.1 or later; they are read
// from where the package puts them and never shipped with the program.
constexpr const char *kWineFontDir = "/usr/share/wine/fonts";
// Only the regular Tahoma: Wine's bold one draws its letters with regular-weight strokes, while
// Qt thickens the regular face's strokes when it has no bold face to choose.
constexpr const char *kTahomaFile = "tahoma.ttf";
constexpr const char *kSansSerifFile = "ms_sans_serif.ttf";

// A table of a TrueType font, found through the font's table directory; null when the font
// has no such table or it is shorter than `minLength`.
uchar *fontTable(QByteArray &font, const char *tag, quint32 minLength)
{
    constexpr qsizetype kHeaderSize = 12;
    constexpr qsizetype kRecordSize = 16;
    if (font.size() < kHeaderSize)
        return nullptr;
    auto *data = reinterpret_cast<uchar *>(font.data());
    const int tableCount = qFromBigEndian<quint16>(data + 4);
    if (font.size() < kHeaderSize + tableCount * kRecordSize)
        return nullptr;
    for (int i = 0; i < tableCount; ++i) {
        const uchar *record = data + kHeaderSize + i * kRecordSize;
        if (std::memcmp(record, tag, 4) != 0)
            continue;
        const quint64 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        if (length < minLength || offset + minLength > quint64(font.size()))
            return nullptr;
        return data + offset;
    }
    return nullptr;
}

// The windows are laid out for Tahoma's line metrics on Windows: at 8 points 11 pixels above
// the baseline and 13 from line to line (16 at 10 points, 18 at 11), room enough for the marks
// of accented capitals. Wine's Tahoma asks for its smaller typographic metrics, and Qt takes
// the ascent and descent of its embedded bitmap sizes: 9 and 2 at 8 points, 10 from line to
// line. The bitmaps are never drawn here (Qt draws the outlines, which look the same), so
// their sizes are forgotten and the request is dropped; the Windows metrics the font carries
// then apply. The emptied bitmap table stays, so that Qt still takes the metrics from the font
// engine in whole pixels, which keeps the line pitch exact. The glyphs stay as they are.
QByteArray withWindowsLineMetrics(QByteArray font)
{
    constexpr quint32 kStrikeCountOffset = 4; // numSizes in the EBLC table
    constexpr quint32 kSelectionOffset = 62; // fsSelection in the OS/2 table
    constexpr quint16 kUseTypoMetrics = 0x80;
    if (uchar *bitmapLocations = fontTable(font, "EBLC", kStrikeCountOffset + 4))
        qToBigEndian<quint32>(0, bitmapLocations + kStrikeCountOffset);
    if (uchar *os2 = fontTable(font, "OS/2", kSelectionOffset + 2)) {
        uchar *selection = os2 + kSelectionOffset;
        qToBigEndian<quint16>(qFromBigEndian<quint16>(selection) & ~kUseTypoMetrics, selection);
    }
    return font;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) { }

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
    return false;
}

void setApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

QString applicationTitle()
{
    return titleStorage();
}

std::future<void> startReadingFontConfiguration()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The fontconfig Qt itself loads: reading its configuration is safe from any thread.
    using Initialize = int (*)();
    const auto initialize = reinterpret_cast<Initialize>(
        QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit"));
    if (initialize)
        return std::async(std::launch::async, [initialize] { initialize(); });
#endif
    return {};
}

void loadDesignFonts()
{
    const QStringList families = QFontDatabase::families();
    const bool haveTahoma = families.contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
    const bool haveSansSerif
        = families.contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive);
    if (haveTahoma && haveSansSerif)
        return;
    const QDir dir(QString::fromLatin1(kWineFontDir));
    if (!haveTahoma) {
        QFile tahoma(dir.filePath(QString::fromLatin1(kTahomaFile)));
        if (tahoma.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(withWindowsLineMetrics(tahoma.readAll()));
    }
    const QString sansSerif = dir.filePath(QString::fromLatin1(kSansSerifFile));
    if (!haveSansSerif && QFile::exists(sansSerif))
        QFontDatabase::addApplicationFont(sansSerif);
}

QFont designFont(int pixelHeight)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void setDesignBold(QFont &font)
{
    font.setBold(true);
    const QStringList styles = QFontDatabase::styles(font.family());
    const bool hasBoldFace = std::any_of(styles.cbegin(), styles.cend(),
        [&font](const QString &style) { return QFontDatabase::bold(font.family(), style); });
    if (!hasBoldFace)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
}

void loadToolkitTranslations()
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application owns it from here and keeps it for the whole run.
        translator->setParent(qApp);
        QCoreApplication::installTranslator(translator.release());
    }
}

QString applicationIconFile(int size)
{
    return QStringLiteral(":/icons/quorvel-%1.png").arg(size);
}
