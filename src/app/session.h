#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class ComposerWindow;
class QSettings;
class SymbolMemory;

// Keeps the user's work across runs: the nickname, the recent copies and what the symbol
// finder remembers (recent symbols, favourites) live in the user's settings, written atomically
// shortly after every change and at the end, and are put back when the program starts. A settings
// file that cannot be read never stops the program: it starts empty and keeps a copy of the old
// file. One written by another version gives what this version knows of it and keeps the rest.
class Session : public QObject
{
    Q_OBJECT
public:
    // `settingsFile` empty: the platform's standard place for this user. Without `symbols`,
    // the saved symbols are kept as they are.
    explicit Session(ComposerWindow *composer, const QString &settingsFile = QString(),
        SymbolMemory *symbols = nullptr);
    ~Session() override;

    // Writes what is pending now; false when the settings cannot be written.
    bool save();

    static constexpr int kSaveDelayMs = 400;

signals:
    // Emitted once per run, the first time the settings turn out not to be writable.
    void cannotSave();

private:
    void restore();
    void scheduleSave();
    void reportIfUnwritable();

    ComposerWindow *m_composer;
    SymbolMemory *m_symbols;
    QStringList m_recentSymbols; // as saved, while nobody has a SymbolMemory for them
    QStringList m_favouriteSymbols;
    QString m_symbolSkinTone;
    std::unique_ptr<QSettings> m_settings;
    QTimer m_saveTimer;
    bool m_reported = false;
};

// The notice shown once per run when the nickname cannot be kept.
QString cannotSaveNotice();
