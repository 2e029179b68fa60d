#pragma once

#include <QList>
#include <QString>

#include <compare>
#include <string>
#include <string_view>
#include <vector>

// Searching as Turkish users type: case ignored with Turkish rules (I and ı, İ and i are all
// one letter here, so "YILDIZ", "yıldız" and "yildiz" are the same word), marks ignored both
// ways (ç, ğ, ö, ş, ü, â are c, g, o, s, u, a). Returns the words of `text` in that form, one
// space between them; anything but letters and digits separates words.
QString foldForSearch(QStringView text);

// Finds entries whose every query word begins a word of the entry, in any order.
//
// Each entry is its folded words (see foldForSearch) in three parts, a tab between them: its
// name, its keywords and its English name. Results come best first: the whole query equal to
// a whole name (the Turkish or the English one), then entries whose words all matched in the
// name, then those that needed a keyword, then those that needed the English name; among
// those, query words that are whole words before those that only begin one; then the order
// in which entries were added.
class SymbolSearch
{
public:
    struct Rank
    {
        bool exact = false;
        int field = 0; // the furthest part any query word needed: 0 name, 1 keywords, 2 English
        int partialWords = 0; // query words that only begin a word of the entry
        int index = 0;
        // Best first: exact, then nearer parts, then fewer partial words, then entry order.
        std::strong_ordering operator<=>(const Rank &other) const;
        bool operator==(const Rank &other) const = default;
    };
    struct Match
    {
        int index;
        Rank rank;
    };

    // `folded` must outlive the search.
    void add(std::string_view folded);
    int size() const { return int(m_entries.size()); }

    // Every matching entry, best first; nothing for a query without words.
    QList<Match> find(QStringView query) const;
    QList<int> findIndexes(QStringView query) const;

private:
    std::vector<std::string_view> m_entries;
    int m_mostWords = 0;
};
