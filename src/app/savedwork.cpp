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
const QString kCopyFormKey = QStringLiteral("copyForm");
const QString kRecentSymbolsKey = QStringLiteral("symbolRecent");
const QString kFavouriteSymbolsKey = QStringLiteral("symbolFavourites");
const QString kSymbolKey = QStringLiteral("symbol");
const QString kSkinToneKey = QStringLiteral("symbolSkinTone");

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// What this program writes; anything else means the file is not (only) ours, or damaged.
bool isKnownKey(const QString &key)
{
    static const QRegularExpression known(
        QStringLiteral("^(nickname|copyForm|symbolSkinTone|recent/size|recent/[0-9]+/nickname"
                       "|(symbolRecent|symbolFavourites)/(size|[0-9]+/symbol))$"));
    return known.match(key).hasMatch();
}

// The first `limit` texts of an array; `damaged` is set when one of them is not text.
QStringList readTexts(
    QSettings &settings, const QString &array, const QString &key, int limit, bool &damaged)
{
    QStringList texts;
    const int count = settings.beginReadArray(array);
    for (int i = 0; i < qMin(count, limit); ++i) {
        settings.setArrayIndex(i);
        const QVariant entry = settings.value(key);
        damaged |= !isText(entry);
        texts.append(entry.toString());
    }
    settings.endArray();
    return texts;
}

void writeTexts(
    QSettings &settings, const QString &array, const QString &key, const QStringList &texts)
{
    settings.remove(array);
    settings.beginWriteArray(array, int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(key, texts[i]);
    }
    settings.endArray();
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
    work.recent = readTexts(settings, kRecentKey, kNicknameKey, SavedWork::kRecentLimit, work.damaged);
    work.recent.removeAll(QString()); // left by earlier versions; nothing to offer
    work.damaged |= work.recent.removeDuplicates() > 0;
    const QVariant form = settings.value(kCopyFormKey);
    work.damaged |= form.isValid() && !isText(form);
    work.copyForm = form.toString();
    const QVariant tone = settings.value(kSkinToneKey);
    work.damaged |= tone.isValid() && !isText(tone);
    work.symbolSkinTone = tone.toString();
    // The symbol finder drops on its own what cannot be a symbol.
    work.recentSymbols = readTexts(
        settings, kRecentSymbolsKey, kSymbolKey, SavedWork::kRecentSymbolLimit, work.damaged);
    work.favouriteSymbols = readTexts(settings, kFavouriteSymbolsKey, kSymbolKey,
        SavedWork::kFavouriteSymbolLimit, work.damaged);
    if (work.damaged)
        return SavedWork { .damaged = true };
    return work;
}

void writeSavedWork(QSettings &settings, const SavedWork &work)
{
    settings.setValue(kNicknameKey, work.nickname);
    if (work.copyForm.isEmpty())
        settings.remove(kCopyFormKey);
    else
        settings.setValue(kCopyFormKey, work.copyForm);
    if (work.symbolSkinTone.isEmpty())
        settings.remove(kSkinToneKey);
    else
        settings.setValue(kSkinToneKey, work.symbolSkinTone);
    writeTexts(settings, kRecentKey, kNicknameKey, work.recent);
    writeTexts(settings, kRecentSymbolsKey, kSymbolKey, work.recentSymbols);
    writeTexts(settings, kFavouriteSymbolsKey, kSymbolKey, work.favouriteSymbols);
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
