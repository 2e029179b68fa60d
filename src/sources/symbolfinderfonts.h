#pragma once

#include <QFont>
#include <QStringList>

#include <string_view>
#include <utility>
#include <vector>

// The fonts "Simge bul" draws its cells with, and what they can draw, both found out on the
// machine the program runs on: the table of symbols is the same everywhere, the fonts are not
// (Noto Color Emoji and Symbola on a Linux desktop, Segoe UI Emoji and Segoe UI Symbol on
// Windows 10 and later). Made with the finder's controls, after the composer's first frame:
// at the finder's first opening the fonts' few milliseconds would be a fifth of it.
//
// A font counts only if it is installed, scalable and draws something: a colour font the
// platform cannot render (Noto's bitmaps where only outlines are drawn) is passed over. A
// single character is drawn if any of the fonts has it; a sequence (a flag, a keycap, a skin
// tone, people joined) is one picture only in a colour font that has all its characters.
class SymbolFinderFonts
{
public:
    static const SymbolFinderFonts &instance();

    // For emoji, and for symbols meant as text; each names the usable fonts, best first.
    const QFont &emojiFont() const { return m_emojiFont; }
    const QFont &symbolFont() const { return m_symbolFont; }
    QStringList families() const { return m_families; }

    // By catalogue id; the palette's emoticons are pictures of our own, always drawn. Each
    // entry is looked at when first asked about.
    bool draws(int id) const;
    int leftOut() const; // of the table's entries

    // The characters a font has, as ranges of code points.
    using Ranges = std::vector<std::pair<char32_t, char32_t>>;

private:
    SymbolFinderFonts();
    bool drawsText(std::string_view utf8) const;

    static constexpr qint8 kUnknown = -1;

    QFont m_emojiFont;
    QFont m_symbolFont;
    QStringList m_families;
    std::vector<Ranges> m_ranges; // of each usable font
    quint32 m_colourFonts = 0; // which of them are colour fonts, as bits
    mutable std::vector<qint8> m_drawn; // by table index: 1 drawn, 0 not, or kUnknown
};
