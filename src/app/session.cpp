#include "app/session.h"

#include "composer/composerwindow.h"
#include "sources/symbolmemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

const QString kNicknameKey = QStringLiteral("nickname");
const QString kRecentKey = QStringLiteral("recent");
const QString kCopyFormKey = QStringLiteral("copyForm");
constexpr int kRecentLimit = 10;
const QString kRecentSymbolsKey = QStringLiteral("symbolRecent");
const QString kFavouriteSymbolsKey = QStringLiteral("symbolFavourites");
const QString kSymbolKey = QStringLiteral("symbol");

QSettings *openSettings(const QString &fileName, QObject *parent)
{
    if (!fileName.isEmpty())
        return new QSettings(fileName, QSettings::IniFormat, parent);
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
        QStringLiteral("Quorvel"), parent);
}

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// What this program writes; anything else means the file is not (only) ours, or damaged.
bool isKnownKey(const QString &key)
{
    static const QRegularExpression known(
        QStringLiteral("^(nickname|copyForm|recent/size|recent/[0-9]+/nickname"
                       "|(symbolRecent|symbolFavourites)/(size|[0-9]+/symbol))$"));
    return known.match(key).hasMatch();
}

// The first `limit` texts of an array; nothing when one of them is not text.
std::optional<QStringList> readTexts(
    QSettings *settings, const QString &array, const QString &key, int limit)
{
    QStringList texts;
    const int count = settings->beginReadArray(array);
    bool damaged = false;
    for (int i = 0; i < qMin(count, limit) && !damaged; ++i) {
        settings->setArrayIndex(i);
        const QVariant entry = settings->value(key);
        damaged = !isText(entry);
        texts.append(entry.toString());
    }
    settings->endArray();
    return damaged ? std::nullopt : std::optional(texts);
}

void writeTexts(
    QSettings *settings, const QString &array, const QString &key, const QStringList &texts)
{
    settings->remove(array);
    settings->beginWriteArray(array, int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        settings->setArrayIndex(i);
        settings->setValue(key, texts[i]);
    }
    settings->endArray();
}

} // namespace

QString cannotSaveNotice()
{
    return QStringLiteral("Ayarlar kaydedilemiyor: oluşturduğunuz nick program kapandığında "
                          "saklanmayacak.");
}

Session::Session(ComposerWindow *composer, const QString &settingsFile, SymbolMemory *symbols)
    : m_composer(composer), m_symbols(symbols), m_settings(openSettings(settingsFile, this))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &Session::save);
    restore();
    connect(composer, &ComposerWindow::nicknameChanged, this, &Session::scheduleSave);
    connect(composer, &ComposerWindow::recentCopiesChanged, this, &Session::scheduleSave);
    connect(composer, &ComposerWindow::lastCopyFormChanged, this, &Session::scheduleSave);
    if (symbols)
        connect(symbols, &SymbolMemory::changed, this, &Session::scheduleSave);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Session::save);
    // Told once the window is up and drawn, not in the middle of start-up.
    QTimer::singleShot(kSaveDelayMs, this, &Session::reportIfUnwritable);
}

Session::~Session()
{
    if (m_saveTimer.isActive())
        save();
}

void Session::restore()
{
    bool damaged = m_settings->status() != QSettings::NoError;
    const QStringList keys = m_settings->allKeys();
    damaged |= !std::all_of(keys.begin(), keys.end(), isKnownKey);
    QString nickname;
    QStringList recent;
    if (!damaged) {
        const QVariant saved = m_settings->value(kNicknameKey);
        damaged |= saved.isValid() && !isText(saved);
        if (isText(saved))
            nickname = saved.toString();
        const std::optional<QStringList> copies
            = readTexts(m_settings, kRecentKey, kNicknameKey, kRecentLimit);
        recent = copies.value_or(QStringList());
        recent.removeAll(QString()); // left by earlier versions; nothing to offer
        damaged |= !copies || recent.removeDuplicates() > 0;
        // The symbol finder drops on its own what cannot be a symbol.
        const std::optional<QStringList> recentSymbols
            = readTexts(m_settings, kRecentSymbolsKey, kSymbolKey, SymbolMemory::kRecentLimit);
        const std::optional<QStringList> favouriteSymbols = readTexts(
            m_settings, kFavouriteSymbolsKey, kSymbolKey, SymbolMemory::kFavouriteLimit);
        damaged |= !recentSymbols || !favouriteSymbols;
        m_recentSymbols = recentSymbols.value_or(QStringList());
        m_favouriteSymbols = favouriteSymbols.value_or(QStringList());
    }
    if (damaged) {
        // Whatever the file held stays readable beside it, and the settings start anew: a
        // settings object remembers the first error it met for as long as it lives.
        const QString file = m_settings->fileName();
        keepDamagedCopy();
        delete m_settings;
        m_settings = openSettings(file, this);
        nickname.clear();
        recent.clear();
        m_recentSymbols.clear();
        m_favouriteSymbols.clear();
    }
    if (m_symbols)
        m_symbols->restore(m_recentSymbols, m_favouriteSymbols);
    m_composer->restoreNickname(nickname);
    m_composer->setRecentCopies(recent);
    // A form this version does not know is only forgotten: the rest of the work stays.
    const QVariant form = m_settings->value(kCopyFormKey);
    if (const auto known = outputFormFromKey(isText(form) ? form.toString() : QString()))
        m_composer->setLastCopyForm(*known);
    m_saveTimer.stop(); // restoring is no change of the user's
}

void Session::keepDamagedCopy()
{
    const QString file = m_settings->fileName();
    if (!QFileInfo::exists(file))
        return;
    QString copy = file + QStringLiteral(".damaged");
    if (QFileInfo::exists(copy))
        copy += QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-hhmmss-zzz"));
    if (!QFile::rename(file, copy))
        QFile::copy(file, copy);
}

void Session::scheduleSave()
{
    // Not restarted by further changes, so a burst of typing is saved within the delay too.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

bool Session::save()
{
    m_saveTimer.stop();
    m_settings->setValue(kNicknameKey, m_composer->nickname());
    m_settings->setValue(kCopyFormKey, outputFormKey(m_composer->lastCopyForm()));
    writeTexts(m_settings, kRecentKey, kNicknameKey, m_composer->recentCopies());
    writeTexts(m_settings, kRecentSymbolsKey, kSymbolKey,
        m_symbols ? m_symbols->recent() : m_recentSymbols);
    writeTexts(m_settings, kFavouriteSymbolsKey, kSymbolKey,
        m_symbols ? m_symbols->favourites() : m_favouriteSymbols);
    m_settings->sync();
    const bool saved = m_settings->status() == QSettings::NoError;
    if (!saved && !m_reported) {
        m_reported = true;
        emit cannotSave();
    }
    return saved;
}

void Session::reportIfUnwritable()
{
    if (m_reported || m_settings->isWritable())
        return;
    m_reported = true;
    emit cannotSave();
}
