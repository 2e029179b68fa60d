#pragma once

#include "text/styledletters.h"

#include <QStringList>

// The fonts that draw Unicode's styled letters, for the windows that show them.

// Font families that draw every character the styles write, in the order to fall back on
// them after the window's own font: Symbola (Debian fonts-symbola, free for any use) draws
// the mathematical, circled, small-capital and turned letters and every mark; Sawarabi Gothic
// (Debian fonts-sawarabi-gothic, CC BY 3.0) draws the fullwidth forms.
QStringList styledLettersFontFamilies();

// The families to draw text of one style with, first to last, so that a Turkish letter's mark
// comes from the font of its styled base and sits over (or under) it. A mark is drawn by the
// first family that has it, not by its base's font, and measured at 11 to 32 pixels (dot
// above, breve, diaeresis, cedilla on İ Ç Ş Ğ Ö Ü in every style): DejaVu Math TeX Gyre
// (Debian fonts-dejavu-extra, free licence) places them on mathematical letters, with
// Symbola behind it for the cedilla it lacks; Sawarabi Gothic places every one on circled and
// fullwidth letters, where Symbola lets them cover the circle or drift right. Noto Sans Math,
// STIX and FreeSerif put the marks of capitals inside the letter or leave some out. Empty for
// styles the window's font and the general fallbacks draw well.
QStringList styledLettersFontFamilies(LetterStyle style);

// The same families for one character the styles write, found by its code point: a
// mathematical or letterlike letter or digit, or a circled or fullwidth form; empty for
// anything else.
QStringList fontFamiliesForStyledLetter(char32_t codePoint);
