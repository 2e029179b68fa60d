#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Text written in Unicode's styled letters (mathematical bold, script, fraktur, fullwidth,
// circled, small capitals, ...), which show in any program without a markup add-on.
//
// Everything works on what a reader sees as one character (a grapheme cluster): a letter with
// its marks, or an emoji sequence, is styled, marked or moved as a whole. An emoji sequence
// (flag, family, skin tone, keycap) is never changed, nor is any character holding a joiner,
// the emoji presentation selector or the keycap mark: a letter typed before a joiner stays as
// typed, so that nothing comes between the joiner and what it joins.
//
// Turkish letters keep their identity in every style. A letter with no styled form of its own
// becomes the styled base letter followed by its combining mark (ç ş cedilla, ğ breve, ö ü
// diaeresis, İ dot above, â î û circumflex); ı stays ı unless the style has a dotless i
// (italic 𝚤, the small capital ɪ). In small capitals an ı that carries a mark stays ı, as ɪ
// with a mark is i's (î is ɪ̂).
// Anything a style has no form for (punctuation, symbols, other scripts) is left as it is.

enum class LetterStyle {
    Bold, // mathematical bold serif letters and digits
    Italic, // mathematical italic; ı is the italic dotless i
    BoldItalic, // mathematical bold italic
    Script, // mathematical script, with the letters Unicode keeps in Letterlike Symbols
    BoldScript, // mathematical bold script
    Fraktur, // fraktur, with ℭ ℌ ℑ ℜ ℨ
    DoubleStruck, // double-struck letters and digits, with ℂ ℍ ℕ ℙ ℚ ℝ ℤ
    Monospace, // monospace letters and digits
    SansBold, // sans-serif bold letters and digits
    Fullwidth, // fullwidth forms of printable ASCII; the space becomes the ideographic space
    Circled, // circled letters and digits
    SmallCaps, // small capitals for the small letters that have one (not q, x); i keeps a dot
    Underlined, // every visible character but emoji followed by a combining low line
    Struck, // every visible character but emoji followed by a combining long stroke overlay
    UpsideDown, // letters, digits, punctuation and ∩ ⊥ turned round, in reverse order
};

// Every style, in the order the user is offered them.
QList<LetterStyle> letterStyles();

// A stable ASCII name for the style, e.g. "boldItalic".
QString letterStyleKey(LetterStyle style);

// `text` written in `style`.
QString styledText(LetterStyle style, const QString &text);

// The way back to plain letters, for text styled here or by other tools, several styles
// mixed in one string:
// - styled letters and digits (mathematical, Letterlike, fullwidth, circled, small capitals)
//   become plain ones, a styled base letter and its mark become the precomposed letter
//   again, and underline and strike-through marks are dropped;
// - a stretch of text is read as upside-down, re-reversed and turned back, only when it holds
//   a character that only turned writing uses (ɐ ǝ ʇ ..., or a Turkish letter's mark turned
//   round with it) and nothing that turned writing never produces. Where such a stretch meets
//   other text, the spaces and punctuation at its edge stay in place. Turned text made only
//   of letters that read as ordinary ones ("bu" turns into "nq") cannot be told from
//   ordinary text and is left as it is.
// Anything else is left exactly as typed: ordinary Turkish text comes back unchanged, and so
// do compatibility characters typed on purpose (½, ™, ², ﬁ) and lone surrogates.
//
// So plainText(styledText(style, text)) gives `text` back, canonically equal (a letter and its
// marks may come back composed or not, as Unicode holds them the same), except where `text`
// holds underline or strike-through marks of its own, styled or turned forms (read as such),
// or, for the upside-down style, nothing only turned writing has, or an emoji ending in a
// joiner that, read backwards, meets another emoji and joins it. In small capitals, ı comes
// back as ı only beside a small letter with a mark (i, ç, ğ, ö, ş, ü, ...): without one, its ɪ
// cannot be told from the ɪ other tools write for i, and reads as i.
QString plainText(const QString &text);

// A letter or digit one of the styles writes as a single code point of its own (a mathematical
// or letterlike one), with the style and the plain character it stands for.
struct StyledLetter
{
    LetterStyle style;
    char32_t plain;
};
std::optional<StyledLetter> styledLetter(char32_t codePoint);
