#include "platform/styledletterfonts.h"

#include <QChar>

QStringList styledLettersFontFamilies()
{
    return { QStringLiteral("Symbola"), QStringLiteral("Sawarabi Gothic") };
}

QStringList styledLettersFontFamilies(LetterStyle style)
{
    switch (style) {
    case LetterStyle::Bold:
    case LetterStyle::Italic:
    case LetterStyle::BoldItalic:
    case LetterStyle::Script:
    case LetterStyle::BoldScript:
    case LetterStyle::Fraktur:
    case LetterStyle::DoubleStruck:
    case LetterStyle::Monospace:
    case LetterStyle::SansBold:
        return { QStringLiteral("DejaVu Math TeX Gyre"), QStringLiteral("Symbola"),
            QStringLiteral("Sawarabi Gothic") };
    case LetterStyle::Fullwidth:
    case LetterStyle::Circled:
        return { QStringLiteral("Sawarabi Gothic"), QStringLiteral("Symbola") };
    default:
        return {};
    }
}

QStringList fontFamiliesForStyledLetter(char32_t codePoint)
{
    const bool mathematical = (codePoint >= 0x1D400 && codePoint <= 0x1D7FF)
        || (codePoint >= 0x2102 && codePoint <= 0x2134 && QChar::isLetter(codePoint));
    if (mathematical)
        return styledLettersFontFamilies(LetterStyle::Bold);
    const bool enclosed = (codePoint >= 0x2460 && codePoint <= 0x24FF)
        || (codePoint >= 0xFF01 && codePoint <= 0xFF5E);
    if (enclosed)
        return styledLettersFontFamilies(LetterStyle::Circled);
    return {};
}
