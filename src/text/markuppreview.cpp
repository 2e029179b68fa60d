#include "text/markuppreview.h"

#include "text/characters.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

enum TagKind : quint8 { Bold, Italic, Underline, StrikeOut, Color, TagKindCount };

struct Tag
{
    qsizetype position = 0;
    qsizetype length = 0;
    TagKind kind = Bold;
    bool closing = false;
    bool hasColor = false;
    QRgb color = 0;
    qsizetype partner = -1;
};

// The style in force from `start` of the visible text on.
struct StyleSpan
{
    qsizetype start = 0;
    std::array<bool, 4> styles {}; // indexed by TagKind
    qsizetype colorPair = -1; // the innermost colour, or -1
};

struct ColorPair
{
    QRgb from = 0;
    QRgb to = 0;
    bool gradient = false;
    qsizetype firstCharacter = 0; // the first visible character between the tags
    qsizetype endCharacter = 0; // one past the last
};

// Where a colour pair begins or ends in the visible text; turned into character numbers
// once the characters are known.
struct PairEdge
{
    qsizetype position = 0;
    qsizetype pair = 0;
    bool end = false;
};

struct FoundCharacter
{
    qsizetype start = 0;
    qsizetype length = 0;
    int emoticon = -1;
    qsizetype span = 0;
};

// Only ASCII counts: QChar's own case mapping would read the Turkish dotted capital İ as i.
char16_t asciiLower(QChar c)
{
    const char16_t unit = c.unicode();
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

// Letters compared in either case, ASCII only, as the messenger compared codes.
bool startsWithCode(QStringView text, QStringView form)
{
    if (text.size() < form.size())
        return false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (asciiLower(text[i]) != asciiLower(form[i]))
            return false;
    }
    return true;
}

int hexDigit(QChar c)
{
    const char16_t unit = asciiLower(c);
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    return -1;
}

// "#RRGGBB" at `at`.
std::optional<QRgb> readColor(QStringView text, qsizetype at)
{
    if (text.size() - at < 7 || text[at] != u'#')
        return std::nullopt;
    QRgb rgb = 0;
    for (qsizetype i = 1; i <= 6; ++i) {
        const int digit = hexDigit(text[at + i]);
        if (digit < 0)
            return std::nullopt;
        rgb = (rgb << 4) | QRgb(digit);
    }
    return rgb | 0xFF000000u;
}

// The tag starting with the '[' at `at`, if it is one the add-on knows.
std::optional<Tag> readTag(QStringView text, qsizetype at)
{
    Tag tag;
    tag.position = at;
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    if (i >= text.size())
        return std::nullopt;
    switch (asciiLower(text[i++])) {
    case u'b':
        tag.kind = Bold;
        break;
    case u'i':
        tag.kind = Italic;
        break;
    case u'u':
        tag.kind = Underline;
        break;
    case u's':
        tag.kind = StrikeOut;
        break;
    case u'c':
        tag.kind = Color;
        break;
    default:
        return std::nullopt;
    }
    if (tag.kind == Color && i < text.size() && text[i] == u'=') {
        const std::optional<QRgb> color = readColor(text, i + 1);
        if (!color)
            return std::nullopt;
        tag.hasColor = true;
        tag.color = *color;
        i += 8; // "=#RRGGBB"
    }
    // A colour must be opened with one; every other tag carries none.
    if (tag.kind == Color && !tag.closing && !tag.hasColor)
        return std::nullopt;
    if (i >= text.size() || text[i] != u']')
        return std::nullopt;
    tag.length = i + 1 - at;
    return tag;
}

// Pairs each closing tag with the nearest open one of its kind; whatever is left unpaired
// keeps partner -1 and stays text. Unpaired closing tags are not even kept.
QList<Tag> pairTags(QStringView text)
{
    QList<Tag> tags;
    std::array<QList<qsizetype>, TagKindCount> open;
    qsizetype at = text.indexOf(u'[');
    while (at >= 0) {
        std::optional<Tag> tag = readTag(text, at);
        if (!tag) {
            at = text.indexOf(u'[', at + 1);
            continue;
        }
        QList<qsizetype> &stack = open[tag->kind];
        const qsizetype index = tags.size();
        if (!tag->closing) {
            stack.append(index);
            tags.append(*tag);
        } else if (!stack.isEmpty()) {
            tag->partner = stack.takeLast();
            tags[tag->partner].partner = index;
            tags.append(*tag);
        }
        at = text.indexOf(u'[', at + tag->length);
    }
    return tags;
}

QRgb gradientStep(const ColorPair &pair, qsizetype character)
{
    return gradientColor(pair.from, pair.to, character - pair.firstCharacter,
        pair.endCharacter - pair.firstCharacter);
}

} // namespace

qsizetype nicknameTagLength(QStringView text, qsizetype at)
{
    if (at < 0 || at >= text.size() || text[at] != u'[')
        return 0;
    const std::optional<Tag> tag = readTag(text, at);
    return tag ? tag->length : 0;
}

QRgb gradientColor(QRgb from, QRgb to, qsizetype index, qsizetype count)
{
    const qsizetype steps = count - 1;
    if (steps <= 0)
        return from | 0xFF000000u;
    const auto component = [&](int a, int b) {
        return a + int(std::lround(double(b - a) * double(index) / double(steps)));
    };
    return qRgb(component(qRed(from), qRed(to)), component(qGreen(from), qGreen(to)),
        component(qBlue(from), qBlue(to)));
}

MarkupPreview::MarkupPreview(const QStringList &emoticonCodes)
{
    setEmoticonCodes(emoticonCodes);
}

QStringList MarkupPreview::acceptedForms(const QString &code)
{
    QStringList forms { code };
    // A face of a colon or semicolon: with the nose "-" and without it.
    const bool face = code.size() >= 2 && (code.front() == u':' || code.front() == u';');
    if (face && code.size() == 3 && code.at(1) == u'-')
        forms << code.front() + code.sliced(2);
    else if (face && code.size() == 2)
        forms << code.front() + QStringLiteral("-") + code.back();
    return forms;
}

void MarkupPreview::setEmoticonCodes(const QStringList &codes)
{
    m_codes = codes;
    m_forms.clear();
    for (QList<int> &list : m_formsByAsciiStart)
        list.clear();
    m_formsByOtherStart.clear();
    for (int index = 0; index < int(codes.size()); ++index) {
        if (codes[index].isEmpty())
            continue;
        for (const QString &form : acceptedForms(codes[index])) {
            const char16_t first = asciiLower(form.front());
            (first < m_formsByAsciiStart.size() ? m_formsByAsciiStart[first]
                                                : m_formsByOtherStart[first])
                .append(int(m_forms.size()));
            m_forms.append({ form, index });
        }
    }
    const auto longestFirst
        = [this](int a, int b) { return m_forms[a].text.size() > m_forms[b].text.size(); };
    for (QList<int> &list : m_formsByAsciiStart)
        std::stable_sort(list.begin(), list.end(), longestFirst);
    for (QList<int> &list : m_formsByOtherStart)
        std::stable_sort(list.begin(), list.end(), longestFirst);
}

int MarkupPreview::emoticonAt(
    QStringView text, qsizetype position, const CharacterBoundaries &characters) const
{
    const char16_t first = asciiLower(text[position]);
    const QList<int> *candidates = nullptr;
    if (first < m_formsByAsciiStart.size()) {
        candidates = &m_formsByAsciiStart[first];
    } else if (!m_formsByOtherStart.isEmpty()) {
        const auto found = m_formsByOtherStart.constFind(first);
        if (found != m_formsByOtherStart.constEnd())
            candidates = &*found;
    }
    if (!candidates)
        return -1;
    for (int index : *candidates) {
        const QString &form = m_forms[index].text;
        if (!startsWithCode(text.sliced(position), form))
            continue;
        const qsizetype end = position + form.size();
        if (!characters.isBoundary(end))
            continue;
        return index;
    }
    return -1;
}

ParsedNickname MarkupPreview::parse(const QString &nickname, qsizetype characterLimit) const
{
    ParsedNickname result;
    const QStringView text(nickname);
    const QList<Tag> tags = pairTags(text);

    // The text the contact sees, and where the style changes in it.
    QString visible;
    visible.reserve(text.size());
    QList<StyleSpan> spans { StyleSpan() };
    QList<ColorPair> pairs;
    QList<PairEdge> edges;
    std::array<int, 4> depth {};
    QList<qsizetype> colorStack;
    qsizetype copied = 0;
    for (const Tag &tag : tags) {
        if (tag.partner < 0)
            continue;
        visible.append(text.sliced(copied, tag.position - copied));
        copied = tag.position + tag.length;
        if (tag.kind != Color) {
            depth[tag.kind] += tag.closing ? -1 : 1;
        } else if (!tag.closing) {
            const Tag &close = tags[tag.partner];
            ColorPair pair;
            pair.from = tag.color;
            pair.to = close.hasColor ? close.color : tag.color;
            pair.gradient = close.hasColor;
            pairs.append(pair);
            colorStack.append(pairs.size() - 1);
            edges.append({ visible.size(), pairs.size() - 1, false });
        } else {
            // Pairs of one kind nest, so the innermost open colour is this tag's partner.
            edges.append({ visible.size(), colorStack.takeLast(), true });
        }
        StyleSpan span;
        span.start = visible.size();
        for (int kind = 0; kind < 4; ++kind)
            span.styles[kind] = depth[kind] > 0;
        span.colorPair = colorStack.isEmpty() ? -1 : colorStack.last();
        if (spans.last().start == span.start)
            spans.last() = span;
        else
            spans.append(span);
    }
    visible.append(text.sliced(copied));

    // Characters: emoticons first, otherwise one grapheme cluster. Every character is
    // counted; only those within the limit are kept.
    QList<FoundCharacter> kept;
    qsizetype count = 0;
    qsizetype edge = 0;
    const auto reachEdges = [&](qsizetype position) {
        for (; edge < edges.size() && edges[edge].position <= position; ++edge) {
            ColorPair &pair = pairs[edges[edge].pair];
            (edges[edge].end ? pair.endCharacter : pair.firstCharacter) = count;
        }
    };
    if (!visible.isEmpty()) {
        const CharacterBoundaries characters(visible);
        qsizetype span = 0;
        for (qsizetype position = 0; position < visible.size();) {
            reachEdges(position);
            while (span + 1 < spans.size() && spans[span + 1].start <= position)
                ++span;
            const int form = emoticonAt(visible, position, characters);
            const int emoticon = form >= 0 ? m_forms[form].code : -1;
            qsizetype length = 0;
            if (form >= 0) {
                length = m_forms[form].text.size();
            } else {
                length = characters.next(position) - position;
            }
            if (count < characterLimit)
                kept.append({ position, length, emoticon, span });
            ++count;
            position += length;
        }
    }
    reachEdges(visible.size());

    // Runs: neighbouring text characters of one look share a run.
    result.characters.reserve(kept.size());
    qsizetype runStart = -1;
    qsizetype runEnd = -1;
    const auto closeTextRun = [&] {
        if (runStart >= 0)
            result.runs.last().text = visible.sliced(runStart, runEnd - runStart);
        runStart = -1;
    };
    for (qsizetype index = 0; index < kept.size(); ++index) {
        const FoundCharacter &found = kept[index];
        if (found.emoticon >= 0) {
            closeTextRun();
            PreviewRun run;
            run.text = visible.sliced(found.start, found.length);
            run.emoticon = found.emoticon;
            result.runs.append(run);
        } else {
            const StyleSpan &span = spans[found.span];
            QColor color;
            if (span.colorPair >= 0) {
                const ColorPair &pair = pairs[span.colorPair];
                color = QColor::fromRgb(pair.gradient ? gradientStep(pair, index) : pair.from);
            }
            const PreviewRun *last = result.runs.isEmpty() ? nullptr : &result.runs.last();
            const bool continues = runStart >= 0 && last->bold == span.styles[Bold]
                && last->italic == span.styles[Italic] && last->underline == span.styles[Underline]
                && last->strikeOut == span.styles[StrikeOut] && last->color == color;
            if (continues) {
                runEnd = found.start + found.length;
            } else {
                closeTextRun();
                PreviewRun run;
                run.bold = span.styles[Bold];
                run.italic = span.styles[Italic];
                run.underline = span.styles[Underline];
                run.strikeOut = span.styles[StrikeOut];
                run.color = color;
                result.runs.append(run);
                runStart = found.start;
                runEnd = found.start + found.length;
            }
        }
        result.characters.append({ found.start, found.length, result.runs.size() - 1 });
    }
    closeTextRun();

    result.visibleText = std::move(visible);
    result.emoticonCodes = m_codes;
    result.writtenLength = countCharacters(nickname);
    result.visibleLength = count;
    result.truncated = count > kept.size();
    return result;
}
