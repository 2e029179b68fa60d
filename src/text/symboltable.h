#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

// The characters the symbol finder offers, compiled in at build time from Unicode's own data
// (cmake/symboltable.py reads CLDR's Turkish annotations and UnicodeData.txt), so that the
// program needs no data files: every emoji CLDR names in Turkish, in CLDR's order, then the
// symbols of the sets below in Unicode's order, then other symbols CLDR names in Turkish.
// What no installed font could draw when the table was made is left out.

// The sets to browse, each a few Unicode ranges; the script lists them in this order.
enum class SymbolSet {
    Emoji, // everything CLDR names
    Symbols, // Miscellaneous Symbols
    Dingbats,
    StarsAndShapes, // Geometric Shapes, and the stars and asterisks of the Dingbats
    Arrows,
    Frames, // brackets that frame a nickname
    LetterLike,
};
inline constexpr int kSymbolSetCount = 7;

// One entry; every string is UTF-8 and lives as long as the program.
struct SymbolRecord
{
    std::string_view text;
    std::string_view name; // CLDR's Turkish name; empty where it has none
    std::string_view keywords; // CLDR's Turkish keywords, " | " between them
    std::string_view english; // Unicode's name, or the emoji's English name
    // The words of the name, the keywords and the English name as searching compares them
    // (see foldForSearch), a space between words and a tab between the three.
    std::string_view folded;
};

int symbolCount();
SymbolRecord symbolAt(int index);
// Whether the entry is an emoji (rather than a symbol meant to be drawn as text).
bool isEmojiSymbol(int index);
// The entries of a set, in the set's order.
std::span<const quint16> symbolSetMembers(SymbolSet set);

// What making the table found.
struct SymbolTableCounts
{
    int emoji; // emoji with a Turkish name
    int emojiWithoutFont; // of those, left out: no installed font draws them
    int emojiWithoutTurkishName; // newer than CLDR's Turkish names: not offered
    int symbols; // symbols of the sets and other symbols with a Turkish name
    int symbolsWithoutFont; // of those, left out
};
SymbolTableCounts symbolTableCounts();

// The generated table as it is compiled in; read through the functions above.
struct SymbolTableRow
{
    quint32 offsets[5]; // text, name, keywords, English name, folded words in the strings
    quint16 lengths[5];
};
struct SymbolTableData
{
    const char *strings;
    std::span<const SymbolTableRow> rows;
    std::span<const quint16> members; // every set's entries, one set after another
    std::span<const int> setStarts; // where each set's entries begin, and where the last ends
    SymbolTableCounts counts;
};
SymbolTableData compiledSymbolTable(); // written by cmake/symboltable.py
