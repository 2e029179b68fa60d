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
    QString target; // the key of the place the nickname is composed for; empty when none
    QStringList recentSymbols; // the symbol finder's, newest first
    QStringList favouriteSymbols;
    QString symbolSkinTone; // the symbol finder's, "1" to "5"; empty when none
    // The file cannot be read at all: nothing of it is used. A file this version can read is
    // used whatever else it holds: keys it does not know (another version's, or typed by hand)
    // are passed over, a value of the wrong kind counts as missing, repeats are dropped.
    bool damaged = false;

    static constexpr int kRecentLimit = 10;
    static constexpr int kRecentSymbolLimit = 24;
    static constexpr int kFavouriteSymbolLimit = 500;
};

SavedWork readSavedWork(QSettings &settings);
// Writes the work over what `settings` holds; keys this version does not know stay as they are.
void writeSavedWork(QSettings &settings, const SavedWork &work);

// Moves a damaged settings file aside to `<file>.damaged` (with a time stamp when that name
// is taken), so that whatever it held stays readable and the next save starts anew.
void keepDamagedCopy(const QString &file);
