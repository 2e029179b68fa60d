#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

// The characters the symbol finder offers, compiled in at build time from Unicode's own data
// (cmake/symboltable.py reads CLDR's Turkish annotations and UnicodeData.txt), so that the
// program needs no data files: every emoji CLDR names in Turkish, in CLDR's order, then the
// symbols of the sets below in Unicode's order, then other symbols CLDR names in Turkish.
// An emoji's skin-tone variants are entries of their own that point to the emoji without
// tones; the sets list only the latter. Whether a font draws an entry is for the machine the
// program runs on to say: the table holds everything.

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
// The entries of a set, in the set's order; never a skin-tone variant.
std::span<const quint16> symbolSetMembers(SymbolSet set);

// Skin tones, as Unicode's modifiers order them: 1 light (U+1F3FB) to 5 dark (U+1F3FF).
inline constexpr int kSkinToneCount = 5;
inline constexpr int kNoSkinTone = 0;
inline constexpr int kMixedSkinTones = 6; // people of different tones in one emoji
// The entry without skin tones that `index` is a variant of; `index` itself when it is none.
int symbolBase(int index);
// kNoSkinTone, 1 to 5, or kMixedSkinTones.
int symbolSkinTone(int index);
// The entry's emoji in skin tone `tone` (1 to 5) throughout, or -1 where it has no such
// variant; the emoji without tones for kNoSkinTone.
int symbolInSkinTone(int index, int tone);
// The person, man and woman forms of the entry's emoji without tones (🙋, 🙋‍♂️, 🙋‍♀️),
// in CLDR's order; empty where it has no such forms.
std::span<const quint16> symbolGenderForms(int index);

// What making the table found.
struct SymbolTableCounts
{
    int emoji; // emoji with a Turkish name
    int emojiToneVariants; // of those, skin-tone variants of another
    int emojiWithoutTurkishName; // newer than CLDR's Turkish names: not offered
    int symbols; // symbols of the sets and other symbols with a Turkish name
};
SymbolTableCounts symbolTableCounts();

// The generated table as it is compiled in; read through the functions above.
struct SymbolTableRow
{
    quint32 offsets[5]; // text, name, keywords, English name, folded words in the strings
    quint16 lengths[5];
    quint16 base; // see symbolBase
    quint8 tone; // see symbolSkinTone
    qint16 toneSet; // the base's row of toneSets, or -1
    qint16 genderSet; // the base's set of gender forms, or -1
};
struct SymbolTableData
{
    const char *strings;
    std::span<const SymbolTableRow> rows;
    std::span<const quint16> members; // every set's entries, one set after another
    std::span<const int> setStarts; // where each set's entries begin, and where the last ends
    std::span<const quint16[kSkinToneCount]> toneSets; // an emoji's variants, by tone
    std::span<const quint16> genderMembers; // every set of gender forms, one after another
    std::span<const int> genderStarts; // as setStarts
    SymbolTableCounts counts;
};
SymbolTableData compiledSymbolTable(); // written by cmake/symboltable.py
