#include "text/outputforms.h"

#include "text/characters.h"
#include "text/emoticonemoji.h"
#include "text/markuppreview.h"
#include "text/styledletters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct FormRow
{
    OutputForm form;
    const char *key;
};

// In the order the user is offered them.
// clang-format off
static constexpr FormRow kForms[] = {
    {OutputForm::PlainUnicode, "plain"},
    {OutputForm::BBCode, "bbcode"},
    {OutputForm::Html, "html"},
    {OutputForm::DiscordMarkdown, "discord"},
    {OutputForm::MinecraftLegacy, "minecraft"},
    {OutputForm::MiniMessage, "minimessage"},
};
// clang-format on

const FormRow &formRow(OutputForm form)
{
    for (const FormRow &row : kForms) {
        if (row.form == form)
            return row;
    }
    return kForms[0];
}

// In the order tags nest, outermost first. Italic is innermost so that Markdown, whose
// italics may not begin or end with a space, can leave the spaces at its edges outside.
enum Style : quint8 { StrikeOut, Underline, Bold, Italic, StyleCount };
using Styles = std::array<bool, StyleCount>;

struct Look
{
    Styles styles {};
    bool colored = false;
    QRgb color = 0; // 0xRRGGBB
    friend bool operator==(const Look &, const Look &) = default;
};

// A stretch of the text a form writes, written alike: text of one look, or one emoticon.
struct Piece
{
    qsizetype start = 0;
    qsizetype end = 0;
    Look look;
    int emoticon = -1; // as PreviewRun::emoticon

    bool isEmoticon() const { return emoticon >= 0; }
};

// The text the preview shows, less what a form cannot carry, in pieces.
struct Reading
{
    QString text;
    QList<Piece> pieces;
};

constexpr QChar kSectionSign = u'\u00A7';

bool isBlank(QStringView text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

Look lookOf(const PreviewRun &run, bool keepColors)
{
    Look look;
    look.styles[StrikeOut] = run.strikeOut;
    look.styles[Underline] = run.underline;
    look.styles[Bold] = run.bold;
    look.styles[Italic] = run.italic;
    if (keepColors && run.color.isValid()) {
        look.colored = true;
        look.color = run.color.rgb() & 0xFFFFFFu;
    }
    return look;
}

// `text` without the characters that hold a §.
QString withoutSectionSigns(const QString &text)
{
    if (!text.contains(kSectionSign))
        return text;
    QString kept;
    for (const QStringView character : splitCharacters(text)) {
        if (!character.contains(kSectionSign))
            kept += character;
    }
    return kept;
}

// What the preview shows, from its runs: neighbours that look alike share a piece, and a
// coloured space takes no colour of its own (a colour on it shows nowhere): it joins the text
// before it where the styles match and is left uncoloured otherwise. The game reads § as the
// start of a formatting code, and none of its forms can show one, so the Minecraft forms
// leave them out.
Reading readPieces(const ParsedNickname &nickname, bool keepColors, bool dropSectionSigns = false)
{
    Reading reading;
    QList<Piece> &pieces = reading.pieces;
    reading.text.reserve(nickname.visibleText.size());
    for (const PreviewRun &run : nickname.runs) {
        const QString text
            = dropSectionSigns && !run.isPicture() ? withoutSectionSigns(run.text) : run.text;
        if (text.isEmpty())
            continue;
        const qsizetype at = reading.text.size();
        const qsizetype end = at + text.size();
        reading.text += text;
        Piece *last = pieces.isEmpty() || pieces.last().isEmoticon() ? nullptr : &pieces.last();
        if (run.isPicture()) {
            pieces.append({ at, end, {}, run.emoticon });
            continue;
        }
        Look look = lookOf(run, keepColors);
        if (look.colored && isBlank(text)) {
            if (last && last->look.styles == look.styles)
                look = last->look;
            else
                look.colored = false, look.color = 0;
        }
        if (last && last->look == look)
            last->end = end;
        else
            pieces.append({ at, end, look });
    }
    return reading;
}

void appendHex(QString &out, QRgb color)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    out += u'#';
    for (int shift = 20; shift >= 0; shift -= 4)
        out += QChar(kDigits[(color >> shift) & 0xF]);
}

// An emoticon as the emoji of the picture the preview drew, whatever spelling was typed; as
// typed where no emoji shows that picture.
QString emoticonEmoji(const ParsedNickname &nickname, const Piece &piece, QStringView typed)
{
    const QString emoji = emojiForEmoticon(nickname.emoticonCodes.value(piece.emoticon));
    return emoji.isEmpty() ? typed.toString() : emoji;
}

// --- Forms that nest tags: BBCode, HTML, Markdown, MiniMessage ---

struct ColorTag
{
    enum Kind : quint8 { None, Solid, Gradient };
    Kind kind = None;
    QRgb from = 0;
    QRgb to = 0;
    friend bool operator==(const ColorTag &, const ColorTag &) = default;
};

struct NestedSyntax
{
    std::array<const char16_t *, StyleCount> open; // indexed by Style
    std::array<const char16_t *, StyleCount> close;
    void (*openColor)(QString &out, const ColorTag &tag);
    void (*closeColor)(QString &out, const ColorTag &tag);
    void (*escape)(QString &out, QStringView text);
    bool emoji; // emoticons as emoji, or as typed
    // Whether `marker`, written after `written`, would be misread unless an invisible
    // character stands between them; null where nothing is misread.
    bool (*needsSeparator)(QStringView written, QStringView marker, bool closing);
};

constexpr char16_t kZeroWidthSpace = u'\u200B';

// Writes pieces with tags opened and closed as the look changes: the tags always nest, colour
// innermost, then italic, bold, underline, strike-through; a change closes what lies inside
// the outermost style that changes and opens it again.
class NestedWriter
{
public:
    NestedWriter(const NestedSyntax &syntax, QString &out) : m_syntax(syntax), m_out(out) { }

    void write(QStringView text, const Styles &styles, const ColorTag &color)
    {
        moveTo(styles, color);
        m_syntax.escape(m_out, text);
    }

    void finish() { moveTo({}, {}); }

private:
    void moveTo(const Styles &styles, const ColorTag &color)
    {
        int first = 0;
        while (first < StyleCount && m_styles[first] == styles[first])
            ++first;
        if (first == StyleCount && m_color == color)
            return;
        bool closed = false;
        if (m_color.kind != ColorTag::None) {
            m_syntax.closeColor(m_out, m_color);
            closed = true;
        }
        for (int style = StyleCount - 1; style >= first; --style) {
            if (m_styles[style]) {
                appendMarker(m_syntax.close[style], true);
                closed = true;
            }
        }
        for (int style = first; style < StyleCount; ++style) {
            if (!styles[style])
                continue;
            // Only a marker that follows a closing one can run into it.
            if (closed)
                appendMarker(m_syntax.open[style], false);
            else
                m_out += QStringView(m_syntax.open[style]);
            closed = false;
        }
        if (color.kind != ColorTag::None)
            m_syntax.openColor(m_out, color);
        m_styles = styles;
        m_color = color;
    }

    void appendMarker(QStringView marker, bool closing)
    {
        if (m_syntax.needsSeparator && m_syntax.needsSeparator(m_out, marker, closing))
            m_out += kZeroWidthSpace;
        m_out += marker;
    }

    const NestedSyntax &m_syntax;
    QString &m_out;
    Styles m_styles {};
    ColorTag m_color;
};

QString writeNested(const ParsedNickname &nickname, const NestedSyntax &syntax,
    const Reading &reading, const QList<ColorTag> &colors)
{
    const QStringView visible(reading.text);
    QString out;
    out.reserve(visible.size() * 2);
    NestedWriter writer(syntax, out);
    for (qsizetype i = 0; i < reading.pieces.size(); ++i) {
        const Piece &piece = reading.pieces[i];
        const QStringView text = visible.sliced(piece.start, piece.end - piece.start);
        if (!piece.isEmoticon())
            writer.write(text, piece.look.styles, colors[i]);
        else if (syntax.emoji)
            writer.write(emoticonEmoji(nickname, piece, text), {}, {});
        else
            writer.write(text, {}, {});
    }
    writer.finish();
    return out;
}

QList<ColorTag> solidColors(const QList<Piece> &pieces)
{
    QList<ColorTag> colors;
    colors.reserve(pieces.size());
    for (const Piece &piece : pieces) {
        colors.append(piece.look.colored
                ? ColorTag { ColorTag::Solid, piece.look.color, piece.look.color }
                : ColorTag {});
    }
    return colors;
}

void appendEscaped(QString &out, QStringView text, bool (*special)(QChar), QStringView before)
{
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (special(text[i])) {
            out += text.sliced(copied, i - copied);
            out += before;
            copied = i;
        }
    }
    out += text.sliced(copied);
}

// `text` with an invisible character after every character that begins with `first`: after
// the marks on it too, so that they stay where they were typed.
void appendSeparatedAfter(QString &out, QStringView text, QChar first)
{
    qsizetype at = text.indexOf(first);
    if (at < 0) {
        out += text;
        return;
    }
    const CharacterBoundaries characters(text);
    qsizetype copied = 0;
    for (; at >= 0; at = text.indexOf(first, copied)) {
        const qsizetype end = characters.next(at);
        out += text.sliced(copied, end - copied);
        out += kZeroWidthSpace;
        copied = end;
    }
    out += text.sliced(copied);
}

// BBCode has no escape of its own: an invisible character after every bracket keeps text
// that looks like a tag from being read as one.
void escapeBBCode(QString &out, QStringView text)
{
    appendSeparatedAfter(out, text, u'[');
}

void escapeHtml(QString &out, QStringView text)
{
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t *entity = c == u'<' ? u"&lt;"
            : c == u'>'                    ? u"&gt;"
            : c == u'&'                    ? u"&amp;"
            : c == u'"'                    ? u"&quot;"
                                           : nullptr;
        if (entity) {
            out += text.sliced(copied, i - copied);
            out += QStringView(entity);
            copied = i + 1;
        }
    }
    out += text.sliced(copied);
}

// Discord's Markdown takes a backslash before any punctuation as "this one as typed". These are
// the characters that mean something to it: styles, code, spoilers, quotes, headings, lists,
// links, emoji names and mentions.
bool isMarkdownSpecial(QChar c)
{
    return QStringView(u"\\*_~`|<>#-+[]():.").contains(c);
}

// Discord also reads @everyone and @here as mentions that notify, and turns a typed @name into
// one: an invisible character after every @ keeps them text, as Discord's bot libraries do.
// <@123>, <@&123> and <#123> are kept text by the escapes of their brackets.
void escapeMarkdown(QString &out, QStringView text)
{
    QString escaped;
    appendEscaped(escaped, text, isMarkdownSpecial, u"\\");
    appendSeparatedAfter(out, escaped, u'@');
}

bool isMiniMessageSpecial(QChar c)
{
    return c == u'<' || c == u'\\';
}

void escapeMiniMessage(QString &out, QStringView text)
{
    appendEscaped(out, text, isMiniMessageSpecial, u"\\");
}

void noColor(QString &, const ColorTag &) { }

// Discord's patterns read "**" and "*" written back to back as one run of stars, "~~" before
// "_" as no strike-through at all, and a tilde of the text just before "~~" as the end of the
// strike-through (its pattern, unlike the others, skips no escapes).
bool markdownNeedsSeparator(QStringView written, QStringView marker, bool closing)
{
    if (closing)
        return marker == u"~~" && written.endsWith(u"\\~");
    return (written.endsWith(u'*') && marker.startsWith(u'*'))
        || (written.endsWith(u"~~") && marker.startsWith(u'_'));
}

// clang-format off
const NestedSyntax kBBCode {
    {u"[s]", u"[u]", u"[b]", u"[i]"},
    {u"[/s]", u"[/u]", u"[/b]", u"[/i]"},
    [](QString &out, const ColorTag &tag) { out += u"[color="; appendHex(out, tag.from); out += u']'; },
    [](QString &out, const ColorTag &) { out += u"[/color]"; },
    escapeBBCode, true, nullptr,
};

const NestedSyntax kHtml {
    {u"<s>", u"<u>", u"<b>", u"<i>"},
    {u"</s>", u"</u>", u"</b>", u"</i>"},
    [](QString &out, const ColorTag &tag) {
        out += u"<span style=\"color:"; appendHex(out, tag.from); out += u"\">"; },
    [](QString &out, const ColorTag &) { out += u"</span>"; },
    escapeHtml, true, nullptr,
};

const NestedSyntax kMarkdown {
    {u"~~", u"__", u"**", u"*"},
    {u"~~", u"__", u"**", u"*"},
    noColor, noColor, escapeMarkdown, true, markdownNeedsSeparator,
};

const NestedSyntax kMiniMessage {
    {u"<st>", u"<u>", u"<b>", u"<i>"},
    {u"</st>", u"</u>", u"</b>", u"</i>"},
    [](QString &out, const ColorTag &tag) {
        if (tag.kind == ColorTag::Gradient) {
            out += u"<gradient:"; appendHex(out, tag.from); out += u':'; appendHex(out, tag.to);
        } else {
            out += u"<color:"; appendHex(out, tag.from);
        }
        out += u'>';
    },
    [](QString &out, const ColorTag &tag) {
        out += tag.kind == ColorTag::Gradient ? u"</gradient>" : u"</color>"; },
    escapeMiniMessage, false, nullptr,
};
// clang-format on

// Markdown italics may not begin or end with a space: spaces at the edges of an italic piece
// go outside it, where the italic would not have shown anyway. Every piece is its own italic
// stretch, as italic nests innermost.
QList<Piece> withItalicEdgesOutside(QStringView visible, const QList<Piece> &pieces)
{
    QList<Piece> result;
    result.reserve(pieces.size());
    for (const Piece &piece : pieces) {
        if (piece.isEmoticon() || !piece.look.styles[Italic]) {
            result.append(piece);
            continue;
        }
        qsizetype first = piece.start;
        qsizetype last = piece.end;
        while (first < last && visible[first].isSpace())
            ++first;
        while (last > first && visible[last - 1].isSpace())
            --last;
        Piece edge = piece;
        edge.look.styles[Italic] = false;
        if (first > piece.start)
            result.append({ piece.start, first, edge.look });
        if (last > first)
            result.append({ first, last, piece.look });
        if (piece.end > last)
            result.append({ last, piece.end, edge.look });
    }
    return result;
}

// --- MiniMessage gradients ---

bool isLowSurrogateAfterHigh(QStringView text, qsizetype i)
{
    return i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
}

// Whether <gradient:first:last> over pieces [begin, end) gives every visible character the
// colour the preview gives it. The game steps by code points, so it fits only where the
// preview's steps (by characters) fall on the same colours.
bool fitsMiniMessageGradient(
    QStringView visible, const QList<Piece> &pieces, qsizetype begin, qsizetype end)
{
    const qsizetype start = pieces[begin].start;
    const qsizetype stop = pieces[end - 1].end;
    if (visible[start].isSpace() || visible[stop - 1].isSpace())
        return false;
    qsizetype size = 0;
    for (qsizetype i = start; i < stop; ++i)
        size += isLowSurrogateAfterHigh(visible, i) ? 0 : 1;
    const QRgb ends[] = { pieces[begin].look.color, pieces[end - 1].look.color };
    qsizetype index = 0;
    for (qsizetype p = begin; p < end; ++p) {
        for (qsizetype i = pieces[p].start; i < pieces[p].end; ++i) {
            if (isLowSurrogateAfterHigh(visible, i))
                continue;
            if (!visible[i].isSpace()
                && miniMessageGradientColor(ends, index, size) != pieces[p].look.color)
                return false;
            ++index;
        }
    }
    return true;
}

// Neighbouring coloured pieces of the same styles are one gradient tag where the game's own
// gradient gives exactly the preview's colours; otherwise each keeps a colour tag.
QList<ColorTag> miniMessageColors(QStringView visible, const QList<Piece> &pieces)
{
    QList<ColorTag> colors = solidColors(pieces);
    for (qsizetype begin = 0; begin < pieces.size();) {
        qsizetype end = begin + 1;
        const Piece &first = pieces[begin];
        if (first.isEmoticon() || !first.look.colored) {
            begin = end;
            continue;
        }
        while (end < pieces.size() && !pieces[end].isEmoticon() && pieces[end].look.colored
            && pieces[end].look.styles == first.look.styles)
            ++end;
        if (end - begin >= 2 && fitsMiniMessageGradient(visible, pieces, begin, end)) {
            const ColorTag gradient { ColorTag::Gradient, first.look.color,
                pieces[end - 1].look.color };
            for (qsizetype p = begin; p < end; ++p)
                colors[p] = gradient;
        }
        begin = end;
    }
    return colors;
}

// --- Minecraft's & codes ---

// Style codes in the order they are written.
constexpr std::pair<Style, char16_t> kMinecraftStyleCodes[] = {
    { Bold, u'l' },
    { Italic, u'o' },
    { Underline, u'n' },
    { StrikeOut, u'm' },
};

bool isMinecraftCodeCharacter(QChar c)
{
    return QStringView(u"0123456789abcdefklmnorxABCDEFKLMNORX#").contains(c);
}

// Minecraft keeps colour and styles until the next code; a colour code (and &r) ends every
// style, so the styles in force are written again after it.
class MinecraftWriter
{
public:
    explicit MinecraftWriter(QString &out) : m_out(out) { }

    void write(QStringView text, const Look &look)
    {
        moveTo(look);
        // No escape exists: an & that would start a code is followed by a code that states
        // again what is in force, so it shows as typed and nothing changes.
        qsizetype copied = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'&' || (i + 1 < text.size() && !isMinecraftCodeCharacter(text[i + 1])))
                continue;
            m_out += text.sliced(copied, i + 1 - copied);
            copied = i + 1;
            restate(m_look);
        }
        m_out += text.sliced(copied);
    }

private:
    void moveTo(const Look &look)
    {
        if (look == m_look)
            return;
        bool ended = m_look.colored && !look.colored;
        for (int style = 0; style < StyleCount; ++style)
            ended |= m_look.styles[style] && !look.styles[style];
        if (ended || (look.colored && (!m_look.colored || look.color != m_look.color))) {
            restate(look);
        } else {
            for (const auto &[style, code] : kMinecraftStyleCodes) {
                if (look.styles[style] && !m_look.styles[style])
                    appendCode(code);
            }
        }
        m_look = look;
    }

    void restate(const Look &look)
    {
        if (look.colored) {
            m_out += u'&';
            appendHex(m_out, look.color);
        } else {
            appendCode(u'r');
        }
        for (const auto &[style, code] : kMinecraftStyleCodes) {
            if (look.styles[style])
                appendCode(code);
        }
    }

    void appendCode(char16_t code)
    {
        m_out += u'&';
        m_out += QChar(code);
    }

    QString &m_out;
    Look m_look;
};

QString writeMinecraft(const ParsedNickname &nickname)
{
    const Reading reading = readPieces(nickname, true, true);
    const QStringView visible(reading.text);
    QString out;
    out.reserve(visible.size() * 2);
    MinecraftWriter writer(out);
    for (const Piece &piece : reading.pieces)
        writer.write(visible.sliced(piece.start, piece.end - piece.start), piece.look);
    return out;
}

// --- Plain Unicode ---

QString writePlain(const ParsedNickname &nickname)
{
    const Reading reading = readPieces(nickname, false);
    const QStringView visible(reading.text);
    QString out;
    out.reserve(visible.size() * 2);
    for (const Piece &piece : reading.pieces) {
        const QStringView text = visible.sliced(piece.start, piece.end - piece.start);
        if (piece.isEmoticon()) {
            out += emoticonEmoji(nickname, piece, text);
            continue;
        }
        const Styles &styles = piece.look.styles;
        QString styled = text.toString();
        if (styles[Bold] || styles[Italic]) {
            const LetterStyle letters = !styles[Italic] ? LetterStyle::Bold
                : styles[Bold]                          ? LetterStyle::BoldItalic
                                                        : LetterStyle::Italic;
            styled = styledText(letters, styled);
        }
        if (styles[Underline])
            styled = styledText(LetterStyle::Underlined, styled);
        if (styles[StrikeOut])
            styled = styledText(LetterStyle::Struck, styled);
        out += styled;
    }
    return out;
}

} // namespace

// The position along the gradient in double precision, its fraction then rounded to single
// precision, each component worked out in single precision and rounded half up.
QRgb miniMessageGradientColor(std::span<const QRgb> colors, qsizetype index, qsizetype size)
{
    const qsizetype count = qsizetype(colors.size());
    if (count == 0)
        return 0;
    const double multiplier = size <= 1 ? 0.0 : double(count - 1) / double(size - 1);
    const double position = double(index) * multiplier;
    const int low = int(std::floor(position));
    const int high = int(std::ceil(position)) % int(count);
    const float t = std::clamp(float(position) - float(low), 0.0f, 1.0f);
    const QRgb a = colors[size_t(low % int(count))];
    const QRgb b = colors[size_t(high)];
    const auto component = [t](int x, int y) {
        // Each step rounded to single precision on its own, as Java does: the casts keep the
        // compiler from fusing the multiplication and the addition into one rounding.
        const float scaled = float(double(t) * double(y - x));
        const float value = float(double(x) + double(scaled));
        return int(std::floor(double(value) + 0.5));
    };
    return (component(qRed(a), qRed(b)) << 16) | (component(qGreen(a), qGreen(b)) << 8)
        | component(qBlue(a), qBlue(b));
}

QList<OutputForm> outputForms()
{
    QList<OutputForm> forms;
    for (const FormRow &row : kForms)
        forms.append(row.form);
    return forms;
}

QString outputFormKey(OutputForm form)
{
    return QString::fromLatin1(formRow(form).key);
}

std::optional<OutputForm> outputFormFromKey(const QString &key)
{
    for (const FormRow &row : kForms) {
        if (key == QLatin1String(row.key))
            return row.form;
    }
    return std::nullopt;
}

bool isMinecraftForm(OutputForm form)
{
    return form == OutputForm::MinecraftLegacy || form == OutputForm::MiniMessage;
}

bool leavesOutCharacters(const ParsedNickname &nickname, OutputForm form)
{
    if (!isMinecraftForm(form))
        return false;
    return std::any_of(nickname.runs.cbegin(), nickname.runs.cend(),
        [](const PreviewRun &run) { return !run.isPicture() && run.text.contains(kSectionSign); });
}

QString convertNickname(const ParsedNickname &nickname, OutputForm form)
{
    switch (form) {
    case OutputForm::PlainUnicode:
        return writePlain(nickname);
    case OutputForm::BBCode: {
        const Reading reading = readPieces(nickname, true);
        return writeNested(nickname, kBBCode, reading, solidColors(reading.pieces));
    }
    case OutputForm::Html: {
        const Reading reading = readPieces(nickname, true);
        return writeNested(nickname, kHtml, reading, solidColors(reading.pieces));
    }
    case OutputForm::DiscordMarkdown: {
        Reading reading = readPieces(nickname, false);
        reading.pieces = withItalicEdgesOutside(reading.text, reading.pieces);
        return writeNested(nickname, kMarkdown, reading, solidColors(reading.pieces));
    }
    case OutputForm::MinecraftLegacy:
        return writeMinecraft(nickname);
    case OutputForm::MiniMessage: {
        const Reading reading = readPieces(nickname, true, true);
        return writeNested(
            nickname, kMiniMessage, reading, miniMessageColors(reading.text, reading.pieces));
    }
    }
    return {};
}
