#pragma once

#include <QObject>
#include <QStringList>

// What the symbol finder remembers of the user: the last symbols inserted, newest first, and
// the favourites, in the order they were chosen. Each is kept as the text it appends. The
// session saves both; they exist from start-up on, before the finder has any controls.
class SymbolMemory : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 24;
    static constexpr int kFavouriteLimit = 500;
    // Longer than any symbol or emoticon code: a saved value this long is not one of ours.
    static constexpr int kLongestText = 64;

    using QObject::QObject;

    QStringList recent() const { return m_recent; }
    QStringList favourites() const { return m_favourites; }

    // Puts back what was saved, dropping what cannot be a symbol: empty or over-long texts,
    // repeats, and whatever lies beyond the limits. Emits nothing.
    void restore(const QStringList &recent, const QStringList &favourites);

    void noteInserted(const QString &text);
    bool isFavourite(const QString &text) const { return m_favourites.contains(text); }
    void toggleFavourite(const QString &text);

signals:
    void changed();

private:
    QStringList m_recent;
    QStringList m_favourites;
};
