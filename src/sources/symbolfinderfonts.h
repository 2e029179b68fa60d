#pragma once

#include <QFont>
#include <QStringList>

#include <vector>

// The fonts "Simge bul" draws its cells with, and what they can draw, both found out on the
// machine the program runs on when the finder first opens: the table of symbols is the same
// everywhere, the fonts are not (Noto Color Emoji and Symbola on a Linux desktop, Segoe UI
// Emoji and Segoe UI Symbol on Windows 10 and later).
//
// A font counts only if it is installed and draws something: a colour font the platform cannot
// render (Noto's bitmaps where only outlines are drawn) is passed over. A single character is
// drawn if any of the fonts has it; a sequence (a flag, a keycap, a skin tone, people joined)
// is one picture only in a colour font that has all its characters.
class SymbolFinderFonts
{
public:
    static const SymbolFinderFonts &instance();

    // For emoji, and for symbols meant as text; each names the usable fonts, best first.
    const QFont &emojiFont() const { return m_emojiFont; }
    const QFont &symbolFont() const { return m_symbolFont; }
    QStringList families() const { return m_families; }

    // By catalogue id; the palette's emoticons are pictures of our own, always drawn.
    bool draws(int id) const;
    int leftOut() const { return m_leftOut; } // of the table's entries

private:
    SymbolFinderFonts();

    QFont m_emojiFont;
    QFont m_symbolFont;
    QStringList m_families;
    std::vector<bool> m_drawn; // by table index
    int m_leftOut = 0;
};
