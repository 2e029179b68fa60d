#include "text/characters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

struct CodePoint
{
    char32_t value;
    qsizetype length; // 1, or 2 for a surrogate pair
};

CodePoint codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return { QChar::surrogateToUcs4(c, text[at + 1]), 2 };
    return { c.unicode(), 1 };
}

enum class Tailoring { None, Kept, Plain };

// Qt tailors grapheme boundaries for these scripts over a whole run of text. We keep the
// tailoring of the ones Qt does by itself; Thai is tailored only where a system library is
// found, so it follows the plain rules everywhere.
Tailoring tailoringOf(char32_t c)
{
    if (c < 0x0900)
        return Tailoring::None;
    switch (QChar::script(c)) {
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return Tailoring::Kept;
    case QChar::Script_Thai:
        return Tailoring::Plain;
    default:
        return Tailoring::None;
    }
}

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// What a character with no letter before it attaches to: marks, joiners, skin tones.
bool extendsWhatFollows(char32_t c)
{
    return isMark(c) || c == 0x200C || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF);
}

bool isLineOrControl(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Qt's finder over `text`, written into `bounds` from `offset` on, each position's answer
// combined with what is there by `and`.
void andQtBoundaries(QStringView text, std::vector<bool> &bounds, qsizetype offset)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        for (qsizetype between = last + 1; between < at; ++between)
            bounds[size_t(offset + between)] = false;
        last = at;
    }
}

// The text with every letter and mark of a tailored script made Latin (a letter, or a
// combining acute), unit for unit, so Qt's finder applies Unicode's plain rules to it.
QString withoutTailoredScripts(QStringView text)
{
    QString plain(text.size(), Qt::Uninitialized);
    QChar *out = plain.data();
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (tailoringOf(c.value) == Tailoring::None) {
            for (qsizetype i = 0; i < c.length; ++i)
                out[at + i] = text[at + i];
        } else {
            const bool mark = isMark(c.value);
            out[at] = mark ? QChar(0x0301) : QChar(u'a');
            if (c.length == 2)
                out[at + 1] = QChar(0x0301); // keeps the pair one character
        }
        at += c.length;
    }
    return plain;
}

bool hasTailoredScript(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (tailoringOf(c.value) != Tailoring::None)
            return true;
        at += c.length;
    }
    return false;
}

// Syllables of the tailored scripts: within each unbroken run of one such script (joiners
// included), Qt's tailoring may join what the plain rules separate.
void keepTailoredSyllables(QStringView text, std::vector<bool> &bounds)
{
    qsizetype at = 0;
    while (at < text.size()) {
        const CodePoint first = codePointAt(text, at);
        if (tailoringOf(first.value) != Tailoring::Kept) {
            at += first.length;
            continue;
        }
        const QChar::Script script = QChar::script(first.value);
        qsizetype end = at + first.length;
        qsizetype codePoints = 1;
        while (end < text.size()) {
            const CodePoint c = codePointAt(text, end);
            if (QChar::script(c.value) != script && c.value != 0x200C && c.value != 0x200D)
                break;
            end += c.length;
            ++codePoints;
        }
        if (codePoints > 1)
            andQtBoundaries(text.mid(at, end - at), bounds, at);
        at = end;
    }
}

void pairRegionalIndicators(QStringView text, std::vector<bool> &bounds)
{
    qsizetype inRow = 0;
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (!isRegionalIndicator(c.value)) {
            inRow = 0;
        } else {
            if (inRow > 0)
                bounds[size_t(at)] = inRow % 2 == 0;
            ++inRow;
        }
        at += c.length;
    }
}

void keepSurrogatePairsWhole(QStringView text, std::vector<bool> &bounds)
{
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            bounds[size_t(at)] = false;
    }
}

// A mark with no letter before it begins a character of its own; it joins the character
// that follows, unless that is a line break or the end.
void attachLeadingMarks(QStringView text, std::vector<bool> &bounds)
{
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
        qsizetype end = at + 1;
        while (end < size && !bounds[size_t(end)])
            ++end;
        if (end < size && extendsWhatFollows(codePointAt(text, at).value)
            && !isLineOrControl(codePointAt(text, end).value)) {
            bounds[size_t(end)] = false;
            continue; // the character now reaches further; look at its new end
        }
        at = end;
    }
}

} // namespace

CharacterBoundaries::CharacterBoundaries(QStringView text) : m_boundary(size_t(text.size()) + 1, true)
{
    if (text.isEmpty())
        return;
    if (hasTailoredScript(text)) {
        const QString plain = withoutTailoredScripts(text);
        andQtBoundaries(plain, m_boundary, 0);
        keepTailoredSyllables(text, m_boundary);
    } else {
        andQtBoundaries(text, m_boundary, 0);
    }
    pairRegionalIndicators(text, m_boundary);
    keepSurrogatePairsWhole(text, m_boundary);
    attachLeadingMarks(text, m_boundary);
}

qsizetype CharacterBoundaries::next(qsizetype position) const
{
    const qsizetype size = textSize();
    if (position >= size)
        return -1;
    qsizetype at = std::max<qsizetype>(position + 1, 0);
    while (at < size && !m_boundary[size_t(at)])
        ++at;
    return at;
}

qsizetype CharacterBoundaries::previous(qsizetype position) const
{
    if (position <= 0)
        return -1;
    qsizetype at = std::min(position, textSize()) - 1;
    while (at > 0 && !m_boundary[size_t(at)])
        --at;
    return at;
}

qsizetype CharacterBoundaries::count() const
{
    qsizetype count = 0;
    for (size_t at = 1; at < m_boundary.size(); ++at)
        count += m_boundary[at];
    return count;
}

qsizetype countCharacters(QStringView text)
{
    return CharacterBoundaries(text).count();
}

QList<QStringView> splitCharacters(QStringView text)
{
    const CharacterBoundaries bounds(text);
    QList<QStringView> characters;
    characters.reserve(text.size());
    for (qsizetype start = 0, end = bounds.next(0); end != -1; start = end, end = bounds.next(end))
        characters.append(text.mid(start, end - start));
    return characters;
}

QString reversedCharacters(QStringView text, const std::function<QString(QStringView)> &turn)
{
    QList<QStringView> characters = splitCharacters(text);
    // In a row of flags of odd length the last indicator is alone. Read backwards it would
    // pair with its neighbour, so it moves to the row's front here and ends up last again.
    const auto onlyIndicators = [](QStringView c) {
        for (qsizetype at = 0; at < c.size(); at += 2) {
            if (!isRegionalIndicator(codePointAt(c, at).value))
                return false;
        }
        return true;
    };
    for (qsizetype i = 0; i < characters.size(); ++i) {
        qsizetype end = i;
        while (end < characters.size() && onlyIndicators(characters[end]))
            ++end;
        if (end - i > 1 && characters[end - 1].size() == 2)
            std::rotate(characters.begin() + i, characters.begin() + end - 1, characters.begin() + end);
        i = std::max(i, end);
    }
    QString result;
    result.reserve(text.size());
    for (qsizetype i = characters.size() - 1; i >= 0; --i)
        result += turn(characters[i]);
    return result;
}
