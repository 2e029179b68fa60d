#include "app/session.h"

#include "text/savedwork.h"
#include "composer/composerwindow.h"
#include "sources/symbolmemory.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

std::unique_ptr<QSettings> openSettings(const QString &fileName)
{
    if (!fileName.isEmpty())
        return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
        QStringLiteral("Quorvel"), QStringLiteral("Quorvel"));
}

} // namespace

QString cannotSaveNotice()
{
    return QStringLiteral("Ayarlar kaydedilemiyor: oluşturduğunuz nick program kapandığında "
                          "saklanmayacak.");
}

Session::Session(ComposerWindow *composer, const QString &settingsFile, SymbolMemory *symbols)
    : m_composer(composer), m_symbols(symbols), m_settings(openSettings(settingsFile))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &Session::save);
    restore();
    connect(composer, &ComposerWindow::nicknameChanged, this, &Session::scheduleSave);
    connect(composer, &ComposerWindow::recentCopiesChanged, this, &Session::scheduleSave);
    connect(composer, &ComposerWindow::targetChanged, this, &Session::scheduleSave);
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
    const SavedWork work = readSavedWork(*m_settings);
    if (work.damaged) {
        // Whatever the file held stays readable beside it, and the settings start anew: a
        // settings object remembers the first error it met for as long as it lives.
        const QString file = m_settings->fileName();
        keepDamagedCopy(file);
        m_settings = openSettings(file);
    }
    m_recentSymbols = work.recentSymbols;
    m_favouriteSymbols = work.favouriteSymbols;
    m_symbolSkinTone = work.symbolSkinTone;
    if (m_symbols)
        m_symbols->restore(m_recentSymbols, m_favouriteSymbols, m_symbolSkinTone);
    // A target this version does not know is only forgotten: the rest of the work stays.
    // Set before the nickname, so a long one is checked once, for its own target.
    if (const auto known = targetFromKey(work.target))
        m_composer->setTarget(*known);
    m_composer->restoreNickname(work.nickname);
    m_composer->setRecentCopies(work.recent);
    m_saveTimer.stop(); // restoring is no change of the user's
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
    // An error met earlier sticks to the settings object; a fresh one reports on this save
    // alone.
    if (m_settings->status() != QSettings::NoError)
        m_settings = openSettings(m_settings->fileName());
    SavedWork work;
    work.nickname = m_composer->nickname();
    work.recent = m_composer->recentCopies();
    work.target = targetKey(m_composer->target());
    work.recentSymbols = m_symbols ? m_symbols->recent() : m_recentSymbols;
    work.favouriteSymbols = m_symbols ? m_symbols->favourites() : m_favouriteSymbols;
    work.symbolSkinTone = m_symbols ? m_symbols->skinToneText() : m_symbolSkinTone;
    writeSavedWork(*m_settings, work);
    m_settings->sync();
    // A file someone damaged since it was read is written over all the same; only a file
    // that cannot be written loses the work.
    const bool saved = m_settings->status() != QSettings::AccessError;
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
