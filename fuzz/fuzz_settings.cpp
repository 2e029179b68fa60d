// The reading of the settings file: any bytes are read without a crash; only a file the settings
// cannot parse is taken for damaged, any other gives work of the right shape; reading the same
// bytes twice gives the same answer; and saving over the file keeps every key this version does
// not write as it was.
#include "fuzzinput.h"

#include "text/savedwork.h"

#include <QDataStream>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void writeBytes(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the file can be written");
    file.write(reinterpret_cast<const char *>(data), qint64(size));
}

SavedWork readBytes(const QString &path, const uint8_t *data, size_t size)
{
    writeBytes(path, data, size);
    QSettings settings(path, QSettings::IniFormat);
    const SavedWork work = readSavedWork(settings);
    FUZZ_CHECK(work.damaged == (settings.status() != QSettings::NoError),
        "damaged is the file the settings cannot parse, and no other");
    return work;
}

bool sameWork(const SavedWork &a, const SavedWork &b)
{
    return a.damaged == b.damaged && a.nickname == b.nickname && a.recent == b.recent
        && a.target == b.target && a.recentSymbols == b.recentSymbols
        && a.favouriteSymbols == b.favouriteSymbols && a.symbolSkinTone == b.symbolSkinTone;
}

// The keys this version writes; an entry of its lists moves as a whole, with whatever another
// version kept beside its text.
bool isOurs(const QString &key)
{
    // A key may hold any character, line breaks too.
    static const QRegularExpression ours(
        QStringLiteral(
            "\\A(nickname|target|symbolSkinTone|(recent|symbolRecent|symbolFavourites)/"
            "(size|[1-9][0-9]*/.*))\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    return ours.match(key).hasMatch();
}

// The keys that are not this version's, with their values as bytes: a value that equals
// nothing, not even itself (a NaN), still compares.
QMap<QString, QByteArray> othersKeys(QSettings &settings)
{
    QMap<QString, QByteArray> others;
    for (const QString &key : settings.allKeys()) {
        // A key is read by its name without empty parts: `//nickname` in the file reads as ours.
        if (isOurs(key.split(u'/', Qt::SkipEmptyParts).join(u'/')))
            continue;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << settings.value(key);
        others.insert(key, bytes);
    }
    return others;
}

// What was read, saved over the very file and read again, is the same work, and the rest of
// the file is as it was.
void checkSaveOver(const QString &path, const uint8_t *data, size_t size, const SavedWork &work)
{
    writeBytes(path, data, size);
    QMap<QString, QByteArray> before;
    {
        QSettings settings(path, QSettings::IniFormat);
        readSavedWork(settings);
        before = othersKeys(settings);
        writeSavedWork(settings, work);
        settings.sync();
        FUZZ_CHECK(settings.status() == QSettings::NoError, "the work can be written");
    }
    QSettings settings(path, QSettings::IniFormat);
    FUZZ_CHECK(sameWork(readSavedWork(settings), work), "what is written reads back the same");
    FUZZ_CHECK(othersKeys(settings) == before, "keys of another version stay as they were");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid(), "a temporary folder");
    // A new name each time: QSettings keeps what it read of a file name for a while.
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("settings%1.ini").arg(++serial));
    const SavedWork first = readBytes(path, data, size);
    if (first.damaged) {
        FUZZ_CHECK(first.nickname.isEmpty() && first.recent.isEmpty(), "nothing damaged is used");
    } else {
        FUZZ_CHECK(first.recent.size() <= SavedWork::kRecentLimit, "at most the recent limit");
        FUZZ_CHECK(
            first.recent.size() == QSet<QString>(first.recent.begin(), first.recent.end()).size(),
            "no recent copy twice");
        FUZZ_CHECK(!first.recent.contains(QString()), "no empty recent copy");
    }
    const SavedWork again = readBytes(path + QStringLiteral(".again"), data, size);
    FUZZ_CHECK(sameWork(again, first), "the same bytes read the same");

    if (!first.damaged)
        checkSaveOver(path + QStringLiteral(".saved"), data, size, first);
    for (const QString &suffix : { QString(), QStringLiteral(".again"), QStringLiteral(".saved") })
        QFile::remove(path + suffix);
    return 0;
}
