#include "text/characters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

CodePoint codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return { QChar::surrogateToUcs4(c, text[at + 1]), 2 };
    return { c.unicode(), 1 };
}

namespace {

enum class Tailoring { None, Kept, Plain };

// Qt tailors grapheme boundaries for these scripts over a whole run of text. We keep the
// tailoring of the ones Qt does by itself; Thai is tailored only where a system library is
// found, so it follows the plain rules everywhere.
Tailoring tailoringOf(char32_t c)
{
    // Outside the blocks of these scripts (and their extensions) without a table look-up:
    // most of what nicknames hold is Latin, symbols or emoji.
    if (c < 0x0900 || (c >= 0x1A00 && c < 0xA800) || (c >= 0xAB00 && c < 0x11000) || c >= 0x12000)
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

using Bounds = std::vector<unsigned char>;

// Qt's finder over `text`, whose boundaries are those of `bounds` from `offset` on: where Qt
// finds none, none is left.
void andQtBoundaries(QStringView text, Bounds &bounds, qsizetype offset)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        for (qsizetype between = last + 1; between < at; ++between)
            bounds[size_t(offset + between)] = 0;
        last = at;
    }
}

// A buffer kept from one call to the next, so that a long text is not allocated anew each
// time; given up when a much shorter text comes.
template<typename Buffer> void prepareScratch(Buffer &buffer, qsizetype size)
{
    if (qsizetype(buffer.capacity()) > 2 * size + 4096)
        Buffer().swap(buffer);
    buffer.resize(size);
}

// Qt's finder over the whole text, into `bounds` that hold no boundary yet.
void setQtBoundaries(QStringView text, Bounds &bounds)
{
    // The finder's own buffer: one attribute byte per unit, with room to spare.
    static thread_local std::vector<unsigned char> attributes;
    prepareScratch(attributes, (text.size() + 1) * 2);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size(),
        attributes.data(), qsizetype(attributes.size()));
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        bounds[size_t(at)] = 1;
}

struct Run
{
    qsizetype start;
    qsizetype end;
};

// What one pass over the text finds: the text with every letter and mark of a tailored script
// made Latin (a letter, or a combining acute), unit for unit, so that Qt's finder applies
// Unicode's plain rules to it (null when there is none); the runs of one tailored script
// (joiners included), whose syllables Qt's tailoring may join where the plain rules separate
// them; and the marks that may begin a character.
struct Untailored
{
    QStringView plain; // valid until the next call
    QList<Run> runs;
    QList<qsizetype> leadingMarks; // where a mark, joiner or skin tone stands
};

Untailored untailored(QStringView text)
{
    Untailored result;
    QChar *out = nullptr;
    QChar::Script runScript = QChar::Script_Unknown;
    qsizetype runStart = -1;
    qsizetype runLength = 0; // in code points
    const auto closeRun = [&](qsizetype end) {
        if (runStart >= 0 && runLength > 1)
            result.runs.append({ runStart, end });
        runStart = -1;
    };
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        const Tailoring tailoring = tailoringOf(c.value);
        // Every mark, joiner and skin tone: those that begin a character are found among them
        // once Qt's boundaries are known. None lies below U+0300.
        if (c.value >= 0x0300 && extendsWhatFollows(c.value))
            result.leadingMarks.append(at);
        if (runStart >= 0) {
            if (c.value == 0x200C || c.value == 0x200D || QChar::script(c.value) == runScript)
                ++runLength;
            else
                closeRun(at);
        }
        if (runStart < 0 && tailoring == Tailoring::Kept) {
            runScript = QChar::script(c.value);
            runStart = at;
            runLength = 1;
        }
        if (tailoring != Tailoring::None) {
            if (!out) {
                static thread_local QString scratch;
                prepareScratch(scratch, text.size());
                std::copy(text.begin(), text.end(), scratch.begin());
                result.plain = QStringView(scratch);
                out = scratch.data();
            }
            out[at] = isMark(c.value) ? QChar(0x0301) : QChar(u'a');
            if (c.length == 2)
                out[at + 1] = QChar(0x0301); // keeps the pair one character
        }
        at += c.length;
    }
    closeRun(text.size());
    return result;
}

bool isRegionalIndicatorAt(QStringView text, qsizetype at)
{
    return text[at].unicode() == 0xD83C && at + 1 < text.size() && text[at + 1].unicode() >= 0xDDE6
        && text[at + 1].unicode() <= 0xDDFF;
}

// Flags pair from the first indicator of each unbroken row, and no surrogate pair is cut.
void pairIndicatorsKeepPairs(QStringView text, Bounds &bounds)
{
    qsizetype inRow = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (isRegionalIndicatorAt(text, at)) {
            if (inRow > 0)
                bounds[size_t(at)] = inRow % 2 == 0;
            ++inRow;
        } else {
            inRow = 0;
        }
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            bounds[size_t(at + 1)] = 0;
            at += 2;
        } else {
            ++at;
        }
    }
}

// A mark with no letter before it begins a character of its own; it joins the character
// that follows, unless that is a line break or the end.
void attachLeadingMarks(QStringView text, const QList<qsizetype> &marks, Bounds &bounds)
{
    const qsizetype size = text.size();
    for (const qsizetype at : marks) {
        if (!bounds[size_t(at)])
            continue;
        qsizetype end = at + 1;
        while (end < size && !bounds[size_t(end)])
            ++end;
        if (end < size && !isLineOrControl(codePointAt(text, end).value))
            bounds[size_t(end)] = 0;
    }
}

} // namespace

CharacterBoundaries::CharacterBoundaries(QStringView text) : m_boundary(size_t(text.size()) + 1, 0)
{
    m_boundary.front() = 1;
    m_boundary.back() = 1;
    if (text.isEmpty())
        return;
    const Untailored plain = untailored(text);
    setQtBoundaries(plain.plain.isNull() ? text : plain.plain, m_boundary);
    for (const Run &run : plain.runs)
        andQtBoundaries(text.sliced(run.start, run.end - run.start), m_boundary, run.start);
    pairIndicatorsKeepPairs(text, m_boundary);
    attachLeadingMarks(text, plain.leadingMarks, m_boundary);
}

qsizetype CharacterBoundaries::next(qsizetype position) const
{
    const qsizetype size = textSize();
    if (position >= size)
        return -1;
    qsizetype at = std::max<qsizetype>(position + 1, 0);
    while (!m_boundary[size_t(at)]) // the end is a boundary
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
    return std::count(m_boundary.begin() + 1, m_boundary.end(), 1);
}

namespace {

// How far around a position the long-text functions look, in UTF-16 units: enough for any
// character people write, and for the row of flags or the syllable it stands in.
constexpr qsizetype kAround = 64;
constexpr qsizetype kFarthest = 4096;

// Where the rules start afresh: no character, flag row or script run goes on past a space or
// a line break.
bool startsAfresh(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
}

// The stretch of `text` around `position` that segments as the whole text does there.
struct Stretch
{
    qsizetype start;
    qsizetype end;
};

Stretch stretchAround(QStringView text, qsizetype position)
{
    qsizetype start = std::max<qsizetype>(0, position - kAround);
    const qsizetype farthestBack = std::max<qsizetype>(0, position - kFarthest);
    while (start > farthestBack && !startsAfresh(text[start]))
        --start;
    if (start > 0 && text[start].isLowSurrogate())
        --start;
    qsizetype end = std::min(text.size(), position + kAround);
    const qsizetype farthestOn = std::min(text.size(), position + kFarthest);
    while (end < farthestOn && !startsAfresh(text[end]))
        ++end;
    if (end < text.size() && text[end].isLowSurrogate())
        ++end;
    return { start, end };
}

} // namespace

bool isCharacterBoundary(QStringView text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return position == 0 || position == text.size();
    const Stretch around = stretchAround(text, position);
    return CharacterBoundaries(text.sliced(around.start, around.end - around.start))
        .isBoundary(position - around.start);
}

qsizetype nextCharacterBoundary(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return -1;
    position = std::max<qsizetype>(position, 0);
    const Stretch around = stretchAround(text, position);
    const CharacterBoundaries bounds(text.sliced(around.start, around.end - around.start));
    return around.start + bounds.next(position - around.start);
}

qsizetype previousCharacterBoundary(QStringView text, qsizetype position)
{
    if (position <= 0)
        return -1;
    position = std::min(position, text.size());
    const Stretch around = stretchAround(text, position);
    const CharacterBoundaries bounds(text.sliced(around.start, around.end - around.start));
    return around.start + bounds.previous(position - around.start);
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
            std::rotate(
                characters.begin() + i, characters.begin() + end - 1, characters.begin() + end);
        i = std::max(i, end);
    }
    // A character that begins with a mark (or a joiner) stands where the rules start afresh:
    // at the start, or after a line break or a control. Anywhere else the mark would join
    // what came before it, so it stays first, or moves together with the break before it;
    // so do those that follow it, each after the control that ends the one before.
    const auto beginsWithMark
        = [](QStringView c) { return extendsWhatFollows(codePointAt(c, 0).value); };
    QString result;
    result.reserve(text.size());
    qsizetype first = 0;
    while (first < characters.size() && beginsWithMark(characters[first]))
        result += turn(characters[first++]);
    for (qsizetype end = characters.size(); end > first;) {
        qsizetype start = end - 1;
        while (start > first && beginsWithMark(characters[start]))
            --start;
        for (qsizetype i = start; i < end; ++i)
            result += turn(characters[i]);
        end = start;
    }
    return result;
}
