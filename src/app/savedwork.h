#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The user's work as the settings file keeps it, read and written without any window, so
// that the reading can be tried on any bytes.
struct SavedWork
{
    QString nickname;
    QStringList recent; // newest first, no repeats, no empty ones, at most kRecentLimit
    QString copyForm; // the key of the form "Farklı kopyala" used last; empty when none
    QStringList recentSymbols; // the symbol finder's, newest first
    QStringList favouriteSymbols;
    QString symbolSkinTone; // the symbol finder's, "1" to "5"; empty when none
    // The file could not be parsed, holds keys this program does not write, or values of
    // the wrong kind: nothing of it is used.
    bool damaged = false;

    static constexpr int kRecentLimit = 10;
    static constexpr int kRecentSymbolLimit = 24;
    static constexpr int kFavouriteSymbolLimit = 500;
};

SavedWork readSavedWork(QSettings &settings);
void writeSavedWork(QSettings &settings, const SavedWork &work);

// Moves a damaged settings file aside to `<file>.damaged` (with a time stamp when that name
// is taken), so that whatever it held stays readable and the next save starts anew.
void keepDamagedCopy(const QString &file);
