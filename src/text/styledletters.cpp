#include "text/styledletters.h"

#include "text/characters.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

struct StyleRow
{
    LetterStyle style;
    const char *key;
};

// In the order the user is offered them.
// clang-format off
static constexpr StyleRow kStyles[] = {
    {LetterStyle::Bold, "bold"},
    {LetterStyle::Italic, "italic"},
    {LetterStyle::BoldItalic, "boldItalic"},
    {LetterStyle::Script, "script"},
    {LetterStyle::BoldScript, "boldScript"},
    {LetterStyle::Fraktur, "fraktur"},
    {LetterStyle::DoubleStruck, "doubleStruck"},
    {LetterStyle::Monospace, "monospace"},
    {LetterStyle::SansBold, "sansBold"},
    {LetterStyle::Fullwidth, "fullwidth"},
    {LetterStyle::Circled, "circled"},
    {LetterStyle::SmallCaps, "smallCaps"},
    {LetterStyle::Underlined, "underlined"},
    {LetterStyle::Struck, "struck"},
    {LetterStyle::UpsideDown, "upsideDown"},
};
// clang-format on

constexpr int kStyleCount = int(std::size(kStyles));

// Plain characters `first`..`last` that a style writes as consecutive code points from
// `target` on.
struct LetterRange
{
    LetterStyle style;
    char16_t first;
    char16_t last;
    char32_t target;
};

// clang-format off
static constexpr LetterRange kLetterRanges[] = {
    {LetterStyle::Bold,         u'A', u'Z', 0x1D400},
    {LetterStyle::Bold,         u'a', u'z', 0x1D41A},
    {LetterStyle::Bold,         u'0', u'9', 0x1D7CE},
    {LetterStyle::Italic,       u'A', u'Z', 0x1D434},
    {LetterStyle::Italic,       u'a', u'z', 0x1D44E},
    {LetterStyle::BoldItalic,   u'A', u'Z', 0x1D468},
    {LetterStyle::BoldItalic,   u'a', u'z', 0x1D482},
    {LetterStyle::Script,       u'A', u'Z', 0x1D49C},
    {LetterStyle::Script,       u'a', u'z', 0x1D4B6},
    {LetterStyle::BoldScript,   u'A', u'Z', 0x1D4D0},
    {LetterStyle::BoldScript,   u'a', u'z', 0x1D4EA},
    {LetterStyle::Fraktur,      u'A', u'Z', 0x1D504},
    {LetterStyle::Fraktur,      u'a', u'z', 0x1D51E},
    {LetterStyle::DoubleStruck, u'A', u'Z', 0x1D538},
    {LetterStyle::DoubleStruck, u'a', u'z', 0x1D552},
    {LetterStyle::DoubleStruck, u'0', u'9', 0x1D7D8},
    {LetterStyle::Monospace,    u'A', u'Z', 0x1D670},
    {LetterStyle::Monospace,    u'a', u'z', 0x1D68A},
    {LetterStyle::Monospace,    u'0', u'9', 0x1D7F6},
    {LetterStyle::SansBold,     u'A', u'Z', 0x1D5D4},
    {LetterStyle::SansBold,     u'a', u'z', 0x1D5EE},
    {LetterStyle::SansBold,     u'0', u'9', 0x1D7EC},
    {LetterStyle::Fullwidth,    u'!', u'~', 0xFF01},
    {LetterStyle::Circled,      u'A', u'Z', 0x24B6},
    {LetterStyle::Circled,      u'a', u'z', 0x24D0},
    {LetterStyle::Circled,      u'1', u'9', 0x2460},
};
// clang-format on

// Single characters with a form of their own, looked up before the ranges: the letters
// Unicode keeps outside a style's run (in Letterlike Symbols, where the run has reserved
// holes), and the styles that exist letter by letter.
struct LetterForm
{
    LetterStyle style;
    char16_t letter;
    const char16_t *form;
};

// clang-format off
static constexpr LetterForm kLetterForms[] = {
    {LetterStyle::Italic,       u'h', u"\u210E"},      // ℎ Planck constant
    {LetterStyle::Italic,       u'ı', u"\U0001D6A4"},  // 𝚤 italic dotless i
    {LetterStyle::Script,       u'B', u"\u212C"},      // ℬ
    {LetterStyle::Script,       u'E', u"\u2130"},      // ℰ
    {LetterStyle::Script,       u'F', u"\u2131"},      // ℱ
    {LetterStyle::Script,       u'H', u"\u210B"},      // ℋ
    {LetterStyle::Script,       u'I', u"\u2110"},      // ℐ
    {LetterStyle::Script,       u'L', u"\u2112"},      // ℒ
    {LetterStyle::Script,       u'M', u"\u2133"},      // ℳ
    {LetterStyle::Script,       u'R', u"\u211B"},      // ℛ
    {LetterStyle::Script,       u'e', u"\u212F"},      // ℯ
    {LetterStyle::Script,       u'g', u"\u210A"},      // ℊ
    {LetterStyle::Script,       u'o', u"\u2134"},      // ℴ
    {LetterStyle::Fraktur,      u'C', u"\u212D"},      // ℭ
    {LetterStyle::Fraktur,      u'H', u"\u210C"},      // ℌ
    {LetterStyle::Fraktur,      u'I', u"\u2111"},      // ℑ
    {LetterStyle::Fraktur,      u'R', u"\u211C"},      // ℜ
    {LetterStyle::Fraktur,      u'Z', u"\u2128"},      // ℨ
    {LetterStyle::DoubleStruck, u'C', u"\u2102"},      // ℂ
    {LetterStyle::DoubleStruck, u'H', u"\u210D"},      // ℍ
    {LetterStyle::DoubleStruck, u'N', u"\u2115"},      // ℕ
    {LetterStyle::DoubleStruck, u'P', u"\u2119"},      // ℙ
    {LetterStyle::DoubleStruck, u'Q', u"\u211A"},      // ℚ
    {LetterStyle::DoubleStruck, u'R', u"\u211D"},      // ℝ
    {LetterStyle::DoubleStruck, u'Z', u"\u2124"},      // ℤ
    {LetterStyle::Fullwidth,    u' ', u"\u3000"},      // ideographic space
    {LetterStyle::Circled,      u'0', u"\u24EA"},      // ⓪ stands apart from ①..⑨
    {LetterStyle::SmallCaps,    u'a', u"\u1D00"},      // ᴀ
    {LetterStyle::SmallCaps,    u'b', u"\u0299"},      // ʙ
    {LetterStyle::SmallCaps,    u'c', u"\u1D04"},      // ᴄ
    {LetterStyle::SmallCaps,    u'd', u"\u1D05"},      // ᴅ
    {LetterStyle::SmallCaps,    u'e', u"\u1D07"},      // ᴇ
    {LetterStyle::SmallCaps,    u'f', u"\uA730"},      // ꜰ
    {LetterStyle::SmallCaps,    u'g', u"\u0262"},      // ɢ
    {LetterStyle::SmallCaps,    u'h', u"\u029C"},      // ʜ
    // The small capital I has no dot, which a Turkish reader takes for ı: i keeps its dot,
    // as İ does in the other styles.
    {LetterStyle::SmallCaps,    u'i', u"\u026A\u0307"}, // ɪ̇
    {LetterStyle::SmallCaps,    u'ı', u"\u026A"},      // ɪ, dotless as ı is
    {LetterStyle::SmallCaps,    u'j', u"\u1D0A"},      // ᴊ
    {LetterStyle::SmallCaps,    u'k', u"\u1D0B"},      // ᴋ
    {LetterStyle::SmallCaps,    u'l', u"\u029F"},      // ʟ
    {LetterStyle::SmallCaps,    u'm', u"\u1D0D"},      // ᴍ
    {LetterStyle::SmallCaps,    u'n', u"\u0274"},      // ɴ
    {LetterStyle::SmallCaps,    u'o', u"\u1D0F"},      // ᴏ
    {LetterStyle::SmallCaps,    u'p', u"\u1D18"},      // ᴘ
    {LetterStyle::SmallCaps,    u'r', u"\u0280"},      // ʀ
    {LetterStyle::SmallCaps,    u's', u"\uA731"},      // ꜱ
    {LetterStyle::SmallCaps,    u't', u"\u1D1B"},      // ᴛ
    {LetterStyle::SmallCaps,    u'u', u"\u1D1C"},      // ᴜ
    {LetterStyle::SmallCaps,    u'v', u"\u1D20"},      // ᴠ
    {LetterStyle::SmallCaps,    u'w', u"\u1D21"},      // ᴡ
    {LetterStyle::SmallCaps,    u'y', u"\u028F"},      // ʏ
    {LetterStyle::SmallCaps,    u'z', u"\u1D22"},      // ᴢ
};
// clang-format on

// Small capitals other tools write that no style here does (the fonts lack the small q).
struct SmallCapitalReading
{
    char32_t form;
    char16_t letter;
};

// clang-format off
static constexpr SmallCapitalReading kExtraSmallCapitals[] = {
    {0xA7AF, u'q'}, // ꞯ
};
// clang-format on

struct MarkStyle
{
    LetterStyle style;
    char16_t mark;
};

// clang-format off
static constexpr MarkStyle kMarkStyles[] = {
    {LetterStyle::Underlined, 0x0332}, // combining low line
    {LetterStyle::Struck, 0x0336},     // combining long stroke overlay
};
// clang-format on

// Marks that only decorate: plain text drops them, whichever tool added them.
struct DecorationMark
{
    char16_t mark;
};

// clang-format off
static constexpr DecorationMark kDecorationMarks[] = {
    {0x0332}, // low line
    {0x0333}, // double low line
    {0x0335}, // short stroke overlay
    {0x0336}, // long stroke overlay
    {0x0338}, // long solidus overlay
};
// clang-format on

// Upside-down writing. `onlyTurned` marks the forms that ordinary text does not use, which
// tell turned text from ordinary text. Letters missing here (B, D, Q) have no turned form the
// fonts draw and stay as they are. Punctuation is turned both ways, so ¡ turns into !.
struct TurnedForm
{
    char16_t letter;
    const char16_t *turned;
    bool onlyTurned;
};

// clang-format off
static constexpr TurnedForm kTurnedForms[] = {
    {u'a', u"\u0250", true},  // ɐ
    {u'b', u"q", false},
    {u'c', u"\u0254", true},  // ɔ
    {u'd', u"p", false},
    {u'e', u"\u01DD", true},  // ǝ
    {u'f', u"\u025F", true},  // ɟ
    {u'g', u"\u0183", true},  // ƃ
    {u'h', u"\u0265", true},  // ɥ
    {u'i', u"\u1D09", true},  // ᴉ
    {u'j', u"\u027E", true},  // ɾ
    {u'k', u"\u029E", true},  // ʞ
    {u'l', u"\u0283", true},  // ʃ
    {u'm', u"\u026F", true},  // ɯ
    {u'n', u"u", false},
    {u'o', u"o", false},
    {u'p', u"d", false},
    {u'q', u"b", false},
    {u'r', u"\u0279", true},  // ɹ
    {u's', u"s", false},
    {u't', u"\u0287", true},  // ʇ
    {u'u', u"n", false},
    {u'v', u"\u028C", true},  // ʌ
    {u'w', u"\u028D", true},  // ʍ
    {u'x', u"x", false},
    {u'y', u"\u028E", true},  // ʎ
    {u'z', u"z", false},
    {u'ı', u"ı", false},
    {u'A', u"\u2C6F", true},  // Ɐ
    {u'C', u"\u0186", true},  // Ɔ
    {u'E', u"\u018E", true},  // Ǝ
    {u'F', u"\u2132", true},  // Ⅎ
    {u'G', u"\u2141", true},  // ⅁
    {u'H', u"H", false},
    {u'I', u"I", false},
    {u'J', u"\u017F", true},  // ſ
    {u'K', u"\uA7B0", true},  // Ʞ
    {u'L', u"\uA780", true},  // Ꞁ
    {u'M', u"\u019C", true},  // Ɯ
    {u'N', u"N", false},
    {u'O', u"O", false},
    {u'P', u"\u0500", true},  // Ԁ
    {u'R', u"\u1D1A", true},  // ᴚ
    {u'S', u"S", false},
    {u'T', u"\uA7B1", true},  // Ʇ
    {u'U', u"\u2229", false}, // ∩
    {u'V', u"\u0245", true},  // Ʌ
    {u'W', u"M", false},
    {u'X', u"X", false},
    {u'Y', u"\u2144", true},  // ⅄
    {u'Z', u"Z", false},
    {u'2', u"\u218A", true},  // ↊
    {u'3', u"\u218B", true},  // ↋
    {u'6', u"9", false},
    {u'9', u"6", false},
    {u'!', u"\u00A1", false}, // ¡
    {u'\u00A1', u"!", false},
    {u'?', u"\u00BF", false}, // ¿
    {u'\u00BF', u"?", false},
    {u'.', u"\u02D9", false}, // ˙
    {u'\u02D9', u".", false},
    {u',', u"'", false},
    {u'\'', u",", false},
    {u'"', u"\u201E", false}, // „
    {u'\u201E', u"\"", false},
    {u'(', u")", false},
    {u')', u"(", false},
    {u'[', u"]", false},
    {u']', u"[", false},
    {u'{', u"}", false},
    {u'}', u"{", false},
    {u'<', u">", false},
    {u'>', u"<", false},
    {u'&', u"\u214B", false}, // ⅋
    {u'\u214B', u"&", false},
    {u'_', u"\u203E", false}, // ‾
    {u'\u203E', u"_", false},
    // Symbols that are turned letters turn back into them, so that a typed ∩ or ⊥ is not
    // read back as the U or T that other tools turn into it.
    {u'\u2229', u"U", false}, // ∩
    {u'\u22A5', u"T", false}, // ⊥
};
// clang-format on

// Turned forms other tools write for letters, read back but never written here.
struct TurnedReading
{
    char32_t turned;
    char16_t letter;
    bool onlyTurned;
};

// clang-format off
static constexpr TurnedReading kExtraTurnedReadings[] = {
    {0x2200, u'A', true},  // ∀
    {0x15FA, u'B', true},  // ᗺ
    {0x15E1, u'D', true},  // ᗡ
    {0x2142, u'L', true},  // ⅂
    {0x22A5, u'T', false}, // ⊥
    {u'W',   u'M', false},
    {0xA781, u'l', true},  // ꞁ
    {u'l',   u'l', false},
};
// clang-format on

// The marks of Turkish letters and where they go when the letter is turned round. Turning
// works both ways, so a mark already below a letter goes above it, and reading turned writing
// back gives every mark its place again.
struct MarkTurn
{
    char16_t mark;
    char16_t turned;
};

// clang-format off
static constexpr MarkTurn kMarkTurns[] = {
    {0x0327, 0x0312}, // cedilla: turned comma above
    {0x0306, 0x032E}, // breve: breve below
    {0x0308, 0x0324}, // diaeresis: diaeresis below
    {0x0307, 0x0323}, // dot above: dot below
    {0x0302, 0x032C}, // circumflex: caron below
};
// clang-format on

// A turned letter carrying one of these turned marks can only be turned writing.
constexpr QStringView kTurkishMarkedLetters = u"çğöşüâîûÇĞÖŞÜÂÎÛİ";

// Code points found only in emoji sequences (and the pictographic planes): such a cluster
// is never styled, marked or taken apart.
struct CodeRange
{
    char32_t first;
    char32_t last;
};

// clang-format off
static constexpr CodeRange kEmojiCodes[] = {
    {0x200D, 0x200D},   // zero width joiner
    {0x20E3, 0x20E3},   // combining enclosing keycap
    {0xFE0F, 0xFE0F},   // emoji presentation selector
    {0x1F000, 0x1FAFF}, // pictographs, regional indicators, skin tones
    {0xE0020, 0xE007F}, // tags of subdivision flags
};
// clang-format on

constexpr char16_t kDotAbove = 0x0307; // combining dot above

// The Mathematical Alphanumeric Symbols block.
constexpr char32_t kMathematicalFirst = 0x1D400;
constexpr char32_t kMathematicalLast = 0x1D7FF;

struct Tables
{
    std::array<QHash<char32_t, QString>, kStyleCount> forms;
    std::array<char16_t, kStyleCount> marks {};
    QHash<char32_t, char32_t> smallCapitalReadings;
    QHash<char32_t, QString> turnedForms;
    QHash<char32_t, char32_t> turnedReadings;
    QSet<char32_t> readOnlyTurned; // turned readings that turning never writes
    QSet<char32_t> onlyTurned;
    QHash<char32_t, char32_t> markTurns; // its own inverse
    QSet<char32_t> decorationMarks;
    QSet<char32_t> letterlikeForms; // single forms outside the mathematical block
    QHash<char32_t, StyledLetter> styledLetters; // the way back from each single form
};

// Qt hands out code points as uint.
QList<char32_t> codePoints(QStringView text)
{
    const QList<uint> points = text.toUcs4();
    return QList<char32_t>(points.cbegin(), points.cend());
}

char32_t firstCodePoint(QStringView text)
{
    return text.isEmpty() ? 0 : text.toUcs4().constFirst();
}

Tables buildTables()
{
    Tables tables;
    for (const LetterForm &row : kLetterForms) {
        tables.forms[int(row.style)].insert(row.letter, QString::fromUtf16(row.form));
        const char32_t form = firstCodePoint(row.form);
        if (QChar::decompositionTag(form) == QChar::Font
            && (form < kMathematicalFirst || form > kMathematicalLast))
            tables.letterlikeForms.insert(form);
    }
    for (const LetterRange &row : kLetterRanges) {
        for (char32_t letter = row.first; letter <= row.last; ++letter) {
            const char32_t form = row.target + (letter - row.first);
            // A single form takes the place of the reserved code point in the run.
            if (!tables.forms[int(row.style)].contains(letter))
                tables.forms[int(row.style)].insert(letter, QString::fromUcs4(&form, 1));
        }
    }
    for (int style = 0; style < kStyleCount; ++style) {
        for (auto form = tables.forms[style].cbegin(); form != tables.forms[style].cend(); ++form) {
            const QList<char32_t> points = codePoints(form.value());
            if (points.size() == 1)
                tables.styledLetters.insert(points.first(), { LetterStyle(style), form.key() });
        }
    }
    for (const MarkStyle &row : kMarkStyles)
        tables.marks[int(row.style)] = row.mark;
    for (const LetterForm &row : kLetterForms) {
        // Other tools write ɪ for i: a bare ɪ reads as i unless the text dots its i (below).
        if (row.style == LetterStyle::SmallCaps && row.letter != u'ı')
            tables.smallCapitalReadings.insert(firstCodePoint(row.form), row.letter);
    }
    for (const SmallCapitalReading &row : kExtraSmallCapitals)
        tables.smallCapitalReadings.insert(row.form, row.letter);
    for (const TurnedForm &row : kTurnedForms) {
        const char32_t turned = firstCodePoint(row.turned);
        tables.turnedForms.insert(row.letter, QString::fromUtf16(row.turned));
        tables.turnedReadings.insert(turned, row.letter);
        if (row.onlyTurned)
            tables.onlyTurned.insert(turned);
    }
    for (const TurnedReading &row : kExtraTurnedReadings) {
        tables.readOnlyTurned.insert(row.turned);
        if (!tables.turnedReadings.contains(row.turned))
            tables.turnedReadings.insert(row.turned, row.letter);
        if (row.onlyTurned)
            tables.onlyTurned.insert(row.turned);
    }
    for (const MarkTurn &row : kMarkTurns) {
        tables.markTurns.insert(row.mark, row.turned);
        tables.markTurns.insert(row.turned, row.mark);
    }
    for (const DecorationMark &row : kDecorationMarks)
        tables.decorationMarks.insert(row.mark);
    return tables;
}

const Tables &tables()
{
    static const Tables built = buildTables();
    return built;
}

QStringList graphemeClusters(const QString &text)
{
    QStringList clusters;
    for (QStringView character : splitCharacters(text))
        clusters.append(character.toString());
    return clusters;
}

bool isEmojiCluster(QStringView cluster)
{
    for (const char32_t c : cluster.toUcs4()) {
        for (const CodeRange &range : kEmojiCodes) {
            if (c >= range.first && c <= range.last)
                return true;
        }
    }
    return false;
}

QString fromCodePoints(const QList<char32_t> &points)
{
    return QString::fromUcs4(points.constData(), points.size());
}

bool isAsciiLetter(char32_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A cluster as a base character and what follows it. A precomposed letter over a basic Latin
// letter (ç, ğ, İ, â, é ...) is taken apart, so that styles need forms for basic letters only.
struct Letter
{
    char32_t base = 0;
    QList<char32_t> marks;
};

Letter splitLetter(const QString &cluster)
{
    QList<char32_t> points = codePoints(cluster);
    const char32_t first = points.takeFirst();
    if (QChar::decompositionTag(first) == QChar::Canonical) {
        QList<char32_t> decomposed
            = codePoints(QString::fromUcs4(&first, 1).normalized(QString::NormalizationForm_D));
        if (isAsciiLetter(decomposed.constFirst())) {
            const char32_t base = decomposed.takeFirst();
            return { base, decomposed + points };
        }
    }
    return { first, points };
}

bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString turnedCluster(const QString &cluster)
{
    if (cluster.isEmpty() || isEmojiCluster(cluster))
        return cluster;
    const Letter letter = splitLetter(cluster);
    const QString turned = tables().turnedForms.value(letter.base);
    if (turned.isEmpty())
        return cluster;
    QList<char32_t> marks;
    for (const char32_t mark : letter.marks)
        marks.append(tables().markTurns.value(mark, mark));
    return turned + fromCodePoints(marks);
}

QString styledCluster(LetterStyle style, const QString &cluster)
{
    if (cluster.isEmpty() || isEmojiCluster(cluster))
        return cluster;
    if (const char16_t mark = tables().marks[int(style)]) {
        // After the whole cluster, so a letter's own marks stay on it.
        return isInvisible(firstCodePoint(cluster)) ? cluster : cluster + QChar(mark);
    }
    const Letter letter = splitLetter(cluster);
    // The small capital ɪ with a mark is i's (î is ɪ̂): ı with a mark keeps its own letter, so
    // that the way back tells the two apart.
    if (style == LetterStyle::SmallCaps && letter.base == u'ı' && !letter.marks.isEmpty())
        return cluster;
    QString form = tables().forms[int(style)].value(letter.base);
    if (form.isEmpty())
        return cluster;
    // A dot written only to show the dot of i gives way to a mark of its own, as in î; a dot
    // the user typed is kept beside it, so that the way back finds it.
    if (!letter.marks.isEmpty() && letter.marks.constFirst() != kDotAbove
        && form.endsWith(QChar(kDotAbove)))
        form.chop(1);
    return form + fromCodePoints(letter.marks);
}

// Unit by unit, so that whatever else the cluster holds, a lone surrogate too, stays as typed.
QString withoutDecoration(QString cluster)
{
    cluster.removeIf([](QChar c) { return tables().decorationMarks.contains(c.unicode()); });
    return cluster;
}

// The plain letter or digit behind a mathematical, fullwidth or circled character, or a
// Letterlike one that stands in a style's run; empty for anything else, so that compatibility
// characters typed on purpose (½, ™, ², ﬁ, ℓ for litre) stay.
QString foldedCharacter(char32_t c)
{
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    const bool styled = (tag == QChar::Font
                            && ((c >= kMathematicalFirst && c <= kMathematicalLast)
                                || tables().letterlikeForms.contains(c)))
        || tag == QChar::Wide || tag == QChar::Circle;
    if (!styled)
        return {};
    const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
    const QList<char32_t> points = codePoints(folded);
    if (points.isEmpty() || (tag == QChar::Font && points.size() != 1))
        return {};
    for (const char32_t point : points) {
        // Fullwidth punctuation comes back too; circled ideographs and kana stay.
        const bool fits = tag == QChar::Font ? QChar::isLetterOrNumber(point)
            : tag == QChar::Wide             ? point >= 0x20 && point < 0x7F
                                             : point < 0x80 && QChar::isLetterOrNumber(point);
        if (!fits)
            return {};
    }
    return folded;
}

bool isStyledCharacter(char32_t c)
{
    return !foldedCharacter(c).isEmpty() || tables().smallCapitalReadings.contains(c);
}

// A cluster of any style but the upside-down one, read back as plain text.
QString plainCluster(const QString &cluster)
{
    if (cluster.isEmpty() || isEmojiCluster(cluster))
        return cluster;
    QList<char32_t> points = codePoints(cluster);
    const char32_t base = points.takeFirst();
    QString plain = foldedCharacter(base);
    if (plain.isEmpty()) {
        const char32_t letter = tables().smallCapitalReadings.value(base);
        if (!letter)
            return cluster;
        plain = QString::fromUcs4(&letter, 1);
        // The dot that keeps a small capital i from reading as ı belongs to the letter.
        if (letter == u'i' && !points.isEmpty() && points.constFirst() == kDotAbove)
            points.removeFirst();
    }
    return (plain + fromCodePoints(points)).normalized(QString::NormalizationForm_C);
}

// A cluster of turned writing turned back; anything turning does not change stays.
QString unturnedCluster(const QString &cluster)
{
    if (cluster.isEmpty() || isEmojiCluster(cluster))
        return cluster;
    QList<char32_t> points = codePoints(cluster);
    const char32_t letter = tables().turnedReadings.value(points.constFirst());
    if (!letter)
        return cluster;
    points.first() = letter;
    bool markTurned = false;
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (const char32_t mark = tables().markTurns.value(points.at(i))) {
            points[i] = mark;
            markTurned = true;
        }
    }
    const QString plain = fromCodePoints(points);
    if (!markTurned)
        return plain;
    // A Turkish letter comes back as the one character people type; other marks stay in the
    // order they were read, as composing could reorder them for good.
    const QString composed = plain.normalized(QString::NormalizationForm_C);
    return composed.size() == 1 && kTurkishMarkedLetters.contains(composed.at(0)) ? composed
                                                                                  : plain;
}

// Whether turning some plain text could have written this cluster.
bool canBeTurnedWriting(const QString &cluster)
{
    // Turning leaves emoji as they are, a styled letter joined into one included.
    if (cluster.isEmpty() || isEmojiCluster(cluster))
        return true;
    const char32_t base = firstCodePoint(cluster);
    if (isStyledCharacter(base))
        return false;
    if (tables().readOnlyTurned.contains(base))
        return true;
    const QString again = turnedCluster(unturnedCluster(cluster));
    // Marks read back may come in Unicode's order rather than as typed.
    return again == cluster
        || (cluster.size() > 1
            && again.normalized(QString::NormalizationForm_D)
                == cluster.normalized(QString::NormalizationForm_D));
}

// Whether only turned writing has this cluster: a turned letter, or a letter whose Turkish
// mark went below it (or, for the cedilla, above).
bool isOnlyTurnedWriting(const QString &cluster)
{
    if (tables().onlyTurned.contains(firstCodePoint(cluster)))
        return true;
    const QString plain = unturnedCluster(cluster);
    return plain != cluster && plain.size() == 1 && kTurkishMarkedLetters.contains(plain.at(0));
}

// Spaces and punctuation at the edge of a turned stretch that meets other text may belong to
// that text as well; they stay where they are.
bool isLoose(const QString &cluster)
{
    return cluster.isEmpty()
        || !(QChar::isLetterOrNumber(firstCodePoint(cluster)) || isOnlyTurnedWriting(cluster));
}

} // namespace

QList<LetterStyle> letterStyles()
{
    QList<LetterStyle> styles;
    for (const StyleRow &row : kStyles)
        styles.append(row.style);
    return styles;
}

QString letterStyleKey(LetterStyle style)
{
    for (const StyleRow &row : kStyles) {
        if (row.style == style)
            return QString::fromLatin1(row.key);
    }
    return {};
}

QString styledText(LetterStyle style, const QString &text)
{
    if (style == LetterStyle::UpsideDown)
        return reversedCharacters(text, [](QStringView c) { return turnedCluster(c.toString()); });
    QString result;
    result.reserve(text.size() * 2);
    for (const QString &cluster : graphemeClusters(text))
        result += styledCluster(style, cluster);
    return result;
}

std::optional<StyledLetter> styledLetter(char32_t codePoint)
{
    const auto found = tables().styledLetters.constFind(codePoint);
    if (found == tables().styledLetters.cend())
        return std::nullopt;
    return *found;
}

QString plainText(const QString &text)
{
    QStringList clusters = graphemeClusters(text);
    for (QString &cluster : clusters)
        cluster = withoutDecoration(cluster);
    // Small capitals written here carry Turkish marks (ɪ̇ for i, ɢ̆, ᴄ̧, ...), which other
    // tools never add; beside them a bare ɪ was ı, elsewhere it is another tool's i.
    const bool marksSmallCapitals
        = std::any_of(clusters.cbegin(), clusters.cend(), [](const QString &cluster) {
              const QList<char32_t> points = codePoints(cluster);
              return points.size() > 1 && tables().smallCapitalReadings.contains(points.first());
          });
    if (marksSmallCapitals) {
        for (QString &cluster : clusters) {
            if (cluster == u"\u026A")
                cluster = QStringLiteral("ı");
        }
    }

    const qsizetype count = clusters.size();
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < count) {
        if (!canBeTurnedWriting(clusters.at(start))) {
            result += plainCluster(clusters.at(start));
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < count && canBeTurnedWriting(clusters.at(end)))
            ++end;
        // Where the stretch meets other text (not the start or end of the whole text), its
        // loose edges stay in place.
        qsizetype first = start;
        qsizetype last = end;
        if (first > 0) {
            while (first < last && isLoose(clusters.at(first)))
                ++first;
        }
        if (last < count) {
            while (last > first && isLoose(clusters.at(last - 1)))
                --last;
        }
        bool upsideDown = false;
        for (qsizetype i = first; i < last && !upsideDown; ++i)
            upsideDown = isOnlyTurnedWriting(clusters.at(i));

        for (qsizetype i = start; i < first; ++i)
            result += plainCluster(clusters.at(i));
        if (upsideDown) {
            QString stretch;
            for (qsizetype i = first; i < last; ++i)
                stretch += clusters.at(i);
            result += reversedCharacters(
                stretch, [](QStringView c) { return unturnedCluster(c.toString()); });
        } else {
            for (qsizetype i = first; i < last; ++i)
                result += plainCluster(clusters.at(i));
        }
        for (qsizetype i = last; i < end; ++i)
            result += plainCluster(clusters.at(i));
        start = end;
    }
    return result;
}
