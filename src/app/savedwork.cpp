#include "app/savedwork.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

const QString kNicknameKey = QStringLiteral("nickname");
const QString kRecentKey = QStringLiteral("recent");

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// What this program writes; anything else means the file is not (only) ours, or damaged.
bool isKnownKey(const QString &key)
{
    static const QRegularExpression known(
        QStringLiteral("^(nickname|recent/size|recent/[0-9]+/nickname)$"));
    return known.match(key).hasMatch();
}

} // namespace

SavedWork readSavedWork(QSettings &settings)
{
    SavedWork work;
    // QSettings parses the file on the first question asked of it, so its status tells
    // something only after that.
    const QStringList keys = settings.allKeys();
    work.damaged = settings.status() != QSettings::NoError
        || !std::all_of(keys.begin(), keys.end(), isKnownKey);
    if (work.damaged)
        return work;
    const QVariant saved = settings.value(kNicknameKey);
    work.damaged = saved.isValid() && !isText(saved);
    if (isText(saved))
        work.nickname = saved.toString();
    const int count = settings.beginReadArray(kRecentKey);
    for (int i = 0; i < qMin(count, SavedWork::kRecentLimit); ++i) {
        settings.setArrayIndex(i);
        const QVariant entry = settings.value(kNicknameKey);
        if (isText(entry) && !work.recent.contains(entry.toString()))
            work.recent.append(entry.toString());
        else
            work.damaged = true;
    }
    settings.endArray();
    if (work.damaged)
        return SavedWork { {}, {}, true };
    return work;
}

void writeSavedWork(QSettings &settings, const SavedWork &work)
{
    settings.setValue(kNicknameKey, work.nickname);
    settings.remove(kRecentKey);
    settings.beginWriteArray(kRecentKey, int(work.recent.size()));
    for (int i = 0; i < work.recent.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kNicknameKey, work.recent[i]);
    }
    settings.endArray();
}

void keepDamagedCopy(const QString &file)
{
    if (!QFileInfo::exists(file))
        return;
    QString copy = file + QStringLiteral(".damaged");
    if (QFileInfo::exists(copy))
        copy += QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-hhmmss-zzz"));
    // Left in place, the damaged file would be read again and spoil every save.
    if (!QFile::rename(file, copy) && QFile::copy(file, copy))
        QFile::remove(file);
}
