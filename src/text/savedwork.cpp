#include "text/savedwork.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QVariantMap>

#include <algorithm>

namespace {

const QString kNicknameKey = QStringLiteral("nickname");
const QString kRecentKey = QStringLiteral("recent");
const QString kTargetKey = QStringLiteral("target");
const QString kRecentSymbolsKey = QStringLiteral("symbolRecent");
const QString kFavouriteSymbolsKey = QStringLiteral("symbolFavourites");
const QString kSymbolKey = QStringLiteral("symbol");
const QString kSkinToneKey = QStringLiteral("symbolSkinTone");

// A value of another kind counts as missing.
QString textOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString sizeKey(const QString &array)
{
    return array + QStringLiteral("/size");
}

// QSettings keeps an array's entries as the groups `<array>/1`, `<array>/2`, …
QString entryGroup(const QString &array, int number)
{
    return array + u'/' + QString::number(number);
}

// The numbers of the entries the file holds for an array, in order. Taken from what is there
// rather than counted up to the array's size, which may be anything at all.
QList<int> entryNumbers(QSettings &settings, const QString &array)
{
    settings.beginGroup(array);
    const QStringList groups = settings.childGroups();
    settings.endGroup();
    QList<int> numbers;
    for (const QString &group : groups) {
        bool isNumber = false;
        const int number = group.toInt(&isNumber);
        // "01" or "+1" are not names QSettings gives an entry: not ours.
        if (isNumber && number > 0 && QString::number(number) == group)
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The first `limit` different texts of an array that are not empty.
QStringList readTexts(QSettings &settings, const QString &array, const QString &key, int limit)
{
    const int size = settings.value(sizeKey(array)).toInt();
    QStringList texts;
    for (const int number : entryNumbers(settings, array)) {
        if (number > size || texts.size() == limit)
            break;
        const QString text = textOf(settings.value(entryGroup(array, number) + u'/' + key));
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

// Takes an array's entries out of the settings; returned are the keys another version kept
// beside each entry's text, by that text.
QHash<QString, QVariantMap> takeEntries(
    QSettings &settings, const QString &array, const QString &key)
{
    QHash<QString, QVariantMap> others;
    for (const int number : entryNumbers(settings, array)) {
        settings.beginGroup(entryGroup(array, number));
        const QString text = textOf(settings.value(key));
        QVariantMap besides;
        for (const QString &other : settings.allKeys()) {
            if (other != key)
                besides.insert(other, settings.value(other));
            settings.remove(other);
        }
        settings.endGroup();
        if (!text.isEmpty() && !besides.isEmpty() && !others.contains(text))
            others.insert(text, besides);
    }
    return others;
}

// Rewrites an array's entries. What another version kept beside a text moves with that text;
// keys of the array that are no entry of it stay where they are.
void writeTexts(
    QSettings &settings, const QString &array, const QString &key, const QStringList &texts)
{
    const QHash<QString, QVariantMap> others = takeEntries(settings, array, key);
    settings.setValue(sizeKey(array), int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        settings.beginGroup(entryGroup(array, i + 1));
        settings.setValue(key, texts[i]);
        const QVariantMap besides = others.value(texts[i]);
        for (auto other = besides.begin(); other != besides.end(); ++other)
            settings.setValue(other.key(), other.value());
        settings.endGroup();
    }
}

// QSettings parses the file on the first question asked of it, so its status tells something
// only after that.
bool isReadable(QSettings &settings)
{
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

} // namespace

SavedWork readSavedWork(QSettings &settings)
{
    SavedWork work;
    work.damaged = !isReadable(settings);
    if (work.damaged)
        return work;
    work.nickname = textOf(settings.value(kNicknameKey));
    work.recent = readTexts(settings, kRecentKey, kNicknameKey, SavedWork::kRecentLimit);
    work.target = textOf(settings.value(kTargetKey));
    work.symbolSkinTone = textOf(settings.value(kSkinToneKey));
    // The symbol finder drops on its own what cannot be a symbol.
    work.recentSymbols
        = readTexts(settings, kRecentSymbolsKey, kSymbolKey, SavedWork::kRecentSymbolLimit);
    work.favouriteSymbols
        = readTexts(settings, kFavouriteSymbolsKey, kSymbolKey, SavedWork::kFavouriteSymbolLimit);
    return work;
}

void writeSavedWork(QSettings &settings, const SavedWork &work)
{
    settings.setValue(kNicknameKey, work.nickname);
    // Written even when empty: removing them would take along whatever another version keeps
    // under their names.
    settings.setValue(kTargetKey, work.target);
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
