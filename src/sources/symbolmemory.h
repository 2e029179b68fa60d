#pragma once

#include <QObject>
#include <QStringList>

// What the symbol finder remembers of the user: the last symbols inserted, newest first, the
// favourites, in the order they were chosen, and the skin tone chosen last. Each symbol is
// kept as the text it appends. The session saves them; they exist from start-up on, before the
// finder has any controls.
class SymbolMemory : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 24;
    static constexpr int kFavouriteLimit = 500;
    // Longer than any symbol or emoticon code: a saved value this long is not one of ours.
    static constexpr int kLongestText = 64;
    static constexpr int kSkinToneCount = 5;

    using QObject::QObject;

    QStringList recent() const { return m_recent; }
    QStringList favourites() const { return m_favourites; }

    // Puts back what was saved, dropping what cannot be a symbol: empty or over-long texts,
    // repeats, and whatever lies beyond the limits; a tone that is none of 1 to 5 is no
    // tone. Emits nothing.
    void restore(const QStringList &recent, const QStringList &favourites,
        const QString &skinTone = QString());

    void noteInserted(const QString &text);
    bool isFavourite(const QString &text) const { return m_favourites.contains(text); }
    void toggleFavourite(const QString &text);

    // The skin tone an emoji with tones is shown and inserted in: 0 for none (the emoji's
    // own yellow), 1 light to 5 dark. Kept as its number in text, empty for none.
    int skinTone() const { return m_skinTone; }
    QString skinToneText() const;
    void setSkinTone(int tone);

signals:
    void changed();

private:
    QStringList m_recent;
    QStringList m_favourites;
    int m_skinTone = 0;
};
