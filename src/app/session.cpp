#include "app/session.h"

#include "composer/composerwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kNicknameKey = QStringLiteral("nickname");
const QString kRecentKey = QStringLiteral("recent");
const QString kCopyFormKey = QStringLiteral("copyForm");
constexpr int kRecentLimit = 10;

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
        QStringLiteral("^(nickname|copyForm|recent/size|recent/[0-9]+/nickname)$"));
    return known.match(key).hasMatch();
}

} // namespace

QString cannotSaveNotice()
{
    return QStringLiteral("Ayarlar kaydedilemiyor: oluşturduğunuz nick program kapandığında "
                          "saklanmayacak.");
}

Session::Session(ComposerWindow *composer, const QString &settingsFile)
    : m_composer(composer), m_settings(openSettings(settingsFile, this))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &Session::save);
    restore();
    connect(composer, &ComposerWindow::nicknameChanged, this, &Session::scheduleSave);
    connect(composer, &ComposerWindow::recentCopiesChanged, this, &Session::scheduleSave);
    connect(composer, &ComposerWindow::lastCopyFormChanged, this, &Session::scheduleSave);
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
        const int count = m_settings->beginReadArray(kRecentKey);
        for (int i = 0; i < qMin(count, kRecentLimit); ++i) {
            m_settings->setArrayIndex(i);
            const QVariant entry = m_settings->value(kNicknameKey);
            if (!isText(entry) || recent.contains(entry.toString()))
                damaged = true;
            else if (!entry.toString().isEmpty()) // left by earlier versions; nothing to offer
                recent.append(entry.toString());
        }
        m_settings->endArray();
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
    }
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
    m_settings->remove(kRecentKey);
    const QStringList recent = m_composer->recentCopies();
    m_settings->beginWriteArray(kRecentKey, int(recent.size()));
    for (int i = 0; i < recent.size(); ++i) {
        m_settings->setArrayIndex(i);
        m_settings->setValue(kNicknameKey, recent[i]);
    }
    m_settings->endArray();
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
