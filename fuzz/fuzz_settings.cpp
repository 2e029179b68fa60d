// The reading of the settings file: any bytes are read without a crash, what is read back is
// either nothing (damaged) or work of the right shape, and reading the same bytes twice
// gives the same answer.
#include "fuzzinput.h"

#include "app/savedwork.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

SavedWork readBytes(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the file can be written");
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    const SavedWork work = readSavedWork(settings);
    FUZZ_CHECK(work.damaged || settings.status() == QSettings::NoError,
        "a file the settings could not parse is taken for damaged");
    return work;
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
    }
    const SavedWork again = readBytes(path + QStringLiteral(".again"), data, size);
    FUZZ_CHECK(again.damaged == first.damaged && again.nickname == first.nickname
            && again.recent == first.recent,
        "the same bytes read the same");

    // What was read, written and read again, is the same work.
    if (!first.damaged) {
        const QString written = path + QStringLiteral(".written");
        {
            QSettings settings(written, QSettings::IniFormat);
            writeSavedWork(settings, first);
            settings.sync();
            FUZZ_CHECK(settings.status() == QSettings::NoError, "the work can be written");
        }
        QSettings settings(written, QSettings::IniFormat);
        const SavedWork reread = readSavedWork(settings);
        FUZZ_CHECK(
            !reread.damaged && reread.nickname == first.nickname && reread.recent == first.recent,
            "what is written reads back the same");
        QFile::remove(written);
    }
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".again"));
    return 0;
}
