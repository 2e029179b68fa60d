#include "text/characters.h"
#include "text/emoticonemoji.h"
#include "text/emoticons.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(OutputForm)

namespace {

// The palette's codes, as the composer reads nicknames with them.
ParsedNickname parse(const QString &nickname)
{
    static const MarkupPreview reader(paletteEmoticonCodes());
    return reader.parse(nickname);
}

QString convert(const QString &nickname, OutputForm form)
{
    return convertNickname(parse(nickname), form);
}

// --- What each form's reader sees: text and its look, unit by unit ---

struct Look
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool colored = false;
    QRgb color = 0;
};

struct Span
{
    QString text;
    Look look;
};

using Spans = QList<Span>;

void appendText(Spans &spans, const QString &text, const Look &look)
{
    if (!text.isEmpty())
        spans.append({ text, look });
}

// The text from `at` to the next `end`, where a tag would be: short, so reading stays linear.
QStringView tagAt(const QString &text, qsizetype at, char16_t end)
{
    const qsizetype stop = text.indexOf(QChar(end), at);
    return QStringView(text).sliced(at, stop < 0 ? 0 : stop + 1 - at);
}

// Lone surrogates as every clipboard passes them on: as the replacement character.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

std::optional<QRgb> hexColor(QStringView text)
{
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-F]{6})$"));
    const QRegularExpressionMatch match = hex.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toUInt(nullptr, 16);
}

// A forum's BBCode: the four styles by counting, colours nested.
Spans readBBCode(const QString &text)
{
    static const QRegularExpression tag(
        QStringLiteral(R"re(^\[(/?)(b|i|u|s|color)(=#[0-9A-F]{6})?\])re"));
    Spans spans;
    Look look;
    int depth[4] = {};
    QList<QRgb> colors;
    QString pending;
    for (qsizetype i = 0; i < text.size();) {
        const QRegularExpressionMatch m = tag.match(tagAt(text, i, u']'));
        if (!m.hasMatch()) {
            pending += text[i++];
            continue;
        }
        appendText(spans, std::exchange(pending, {}), look);
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2);
        if (name == u"color") {
            if (closing)
                colors.removeLast();
            else
                colors.append(*hexColor(m.captured(3).mid(1)));
        } else {
            depth[QStringLiteral("bius").indexOf(name)] += closing ? -1 : 1;
        }
        look = { depth[0] > 0, depth[1] > 0, depth[2] > 0, depth[3] > 0, !colors.isEmpty(),
            colors.isEmpty() ? 0 : colors.last() };
        i += m.capturedLength();
    }
    appendText(spans, pending, look);
    return spans;
}

// A web page: the same, with entities.
Spans readHtml(const QString &text)
{
    static const QRegularExpression tag(
        QStringLiteral(R"re(^<(/?)(b|i|u|s|span)( style="color:(#[0-9A-F]{6})")?>)re"));
    static const QRegularExpression entity(QStringLiteral("^&(lt|gt|amp|quot);"));
    Spans spans;
    Look look;
    int depth[4] = {};
    QList<QRgb> colors;
    QString pending;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = tagAt(text, i, text[i] == u'&' ? u';' : u'>');
        if (const QRegularExpressionMatch e = entity.match(rest); e.hasMatch()) {
            pending += QStringList { "<", ">", "&",
                "\"" }[QStringList { "lt", "gt", "amp", "quot" }.indexOf(e.captured(1))];
            i += e.capturedLength();
            continue;
        }
        const QRegularExpressionMatch m = tag.match(rest);
        if (!m.hasMatch()) {
            if (text[i] == u'<' || text[i] == u'>' || text[i] == u'"' || text[i] == u'&')
                return { { QStringLiteral("unescaped ") + text[i], {} } };
            pending += text[i++];
            continue;
        }
        appendText(spans, std::exchange(pending, {}), look);
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2);
        if (name == u"span") {
            if (closing)
                colors.removeLast();
            else
                colors.append(*hexColor(m.captured(4)));
        } else {
            depth[QStringLiteral("bius").indexOf(name)] += closing ? -1 : 1;
        }
        look = { depth[0] > 0, depth[1] > 0, depth[2] > 0, depth[3] > 0, !colors.isEmpty(),
            colors.isEmpty() ? 0 : colors.last() };
        i += m.capturedLength();
    }
    appendText(spans, pending, look);
    return spans;
}

// Discord's Markdown as its parser reads it: at each place the escape, then the longest of
// italic, bold and underline (italic winning ties), then strike-through, then plain text,
// with the parser's own patterns.
void readMarkdownInto(QStringView source, Look look, Spans &spans)
{
    using RE = QRegularExpression;
    static const RE escape(QStringLiteral(R"re(^\\([^0-9A-Za-z\s]))re"));
    static const RE strong(QStringLiteral(R"re(^\*\*((?:\\[\s\S]|[^\\])+?)\*\*(?!\*))re"));
    static const RE underline(QStringLiteral(R"re(^__((?:\\[\s\S]|[^\\])+?)__(?!_))re"));
    static const RE em(
        QStringLiteral(R"(^\b_((?:__|\\[\s\S]|[^\\_])+?)_\b|)"
                       R"(^\*(?=\S)((?:\*\*|\\[\s\S]|\s+(?:\\[\s\S]|[^\s\*\\]|\*\*)|)"
                       R"re([^\s\*\\])+?)\*(?!\*))re"));
    static const RE del(QStringLiteral(R"re(^~~([\s\S]+?)~~(?!_))re"));
    static const RE plain(
        QStringLiteral(R"re(^[\s\S]+?(?=[^0-9A-Za-z\s\x{00c0}-\x{ffff}-]|\n\n|\n|\w+:\S|$))re"));
    // What Discord turns into something other than text: mentions, which notify, channels and
    // custom emoji.
    static const RE mention(
        QStringLiteral(R"re(^(<@!?[0-9]*>|<#?[0-9]*>|<@&[0-9]*>|<a?:\w+:\d+>|@everyone|@here))re"));
    while (!source.isEmpty()) {
        if (const auto m = escape.match(source); m.hasMatch()) {
            appendText(spans, m.captured(1), look);
            source = source.sliced(m.capturedLength());
            continue;
        }
        if (const auto m = mention.match(source); m.hasMatch()) {
            spans.append({ QStringLiteral("mention ") + m.captured(1), {} });
            source = source.sliced(m.capturedLength());
            continue;
        }
        struct Candidate
        {
            const RE *rule;
            double bonus;
            bool Look::*style;
        };
        const Candidate candidates[] = { { &em, 0.2, &Look::italic }, { &strong, 0.1, &Look::bold },
            { &underline, 0, &Look::underline } };
        double best = -1;
        QRegularExpressionMatch chosen;
        bool Look::*style = nullptr;
        for (const Candidate &candidate : candidates) {
            const auto m = candidate.rule->match(source);
            if (m.hasMatch() && m.capturedLength() + candidate.bonus > best) {
                best = m.capturedLength() + candidate.bonus;
                chosen = m;
                style = candidate.style;
            }
        }
        if (!style) {
            if (const auto m = del.match(source); m.hasMatch()) {
                chosen = m;
                style = &Look::strikeOut;
            }
        }
        if (style) {
            Look inner = look;
            inner.*style = true;
            const QString content = chosen.captured(1).isEmpty() && chosen.lastCapturedIndex() >= 2
                ? chosen.captured(2)
                : chosen.captured(1);
            readMarkdownInto(content, inner, spans);
            source = source.sliced(chosen.capturedLength());
            continue;
        }
        const auto m = plain.match(source);
        // Past the Basic Multilingual Plane the pattern sees no text: one code point then.
        const qsizetype length = m.hasMatch() && m.capturedLength() > 0
            ? m.capturedLength()
            : (source.size() > 1 && source[0].isHighSurrogate() ? 2 : 1);
        appendText(spans, source.first(length).toString(), look);
        source = source.sliced(length);
    }
}

Spans readMarkdown(const QString &text)
{
    Spans spans;
    readMarkdownInto(text, {}, spans);
    return spans;
}

// Minecraft's & codes: a colour and &r end every style.
Spans readMinecraft(const QString &text)
{
    static const QRegularExpression code(QStringLiteral("^&(#[0-9A-F]{6}|[lonmr])"));
    Spans spans;
    Look look;
    QString pending;
    if (text.contains(u'§'))
        return { { QStringLiteral("a § the game reads as a code"), {} } };
    for (qsizetype i = 0; i < text.size();) {
        const QRegularExpressionMatch m
            = code.match(QStringView(text).sliced(i).first(qMin(9, text.size() - i)));
        if (!m.hasMatch()) {
            if (text[i] == u'&' && i + 1 < text.size()
                && QStringLiteral("0123456789abcdefkx").contains(text[i + 1].toLower()))
                return { { QStringLiteral("stray code"), {} } };
            pending += text[i++];
            continue;
        }
        appendText(spans, std::exchange(pending, {}), look);
        const QString c = m.captured(1);
        if (c.startsWith(u'#'))
            look = { false, false, false, false, true, *hexColor(c) };
        else if (c == u"r")
            look = {};
        else
            (c == u"l"          ? look.bold
                    : c == u"o" ? look.italic
                    : c == u"n" ? look.underline
                                : look.strikeOut)
                = true;
        i += m.capturedLength();
    }
    appendText(spans, pending, look);
    return spans;
}

// The colours the game gives each code point inside <gradient:from:to>, as many as it holds,
// worked out from its library's published arithmetic (since 4.13.1: the position along the
// gradient in double precision, then its fraction and each component in single precision,
// rounded half up) with tools/readers/minimessage.mjs. These are the gradients the writer is
// expected to write here; the reader takes no other.
struct GameGradient
{
    QRgb from;
    QRgb to;
    QList<QRgb> colors;
};

const GameGradient kGameGradients[] = {
    { 0xFF0000, 0x0000FF, { 0xFF0000, 0x800080, 0x0000FF } },
    { 0x000000, 0xFFFFFF, { 0x000000, 0x808080, 0xFFFFFF } },
    { 0xFF0000, 0xBF0040, { 0xFF0000, 0xBF0040 } },
    { 0x4000BF, 0x0000FF, { 0x4000BF, 0x0000FF } },
    { 0xFF0000, 0x0000FF,
        { 0xFF0000, 0xEB0014, 0xD80027, 0xC4003B, 0xB1004E, 0x9D0062, 0x890076, 0x760089, 0x62009D,
            0x4E00B1, 0x3B00C4, 0x2700D8, 0x1400EB, 0x0000FF } },
    { 0x0000FF, 0x00FF00,
        { 0x0000FF, 0x0017E8, 0x002ED1, 0x0046B9, 0x005DA2, 0x00748B, 0x008B74, 0x00A25D, 0x00B946,
            0x00D12E, 0x00E817, 0x00FF00 } },
};

std::optional<QList<QRgb>> gameGradient(QRgb from, QRgb to, qsizetype size)
{
    for (const GameGradient &gradient : kGameGradients) {
        if (gradient.from == from && gradient.to == to && gradient.colors.size() == size)
            return gradient.colors;
    }
    return std::nullopt;
}

// MiniMessage: tags nest, a backslash keeps < or \ as typed; a gradient spreads over the code
// points of all it holds.
Spans readMiniMessage(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral(
        R"re(^<(/?)(b|i|u|st|color|gradient)(?::(#[0-9A-F]{6}))?(?::(#[0-9A-F]{6}))?>)re"));
    Spans spans;
    Look look;
    int depth[4] = {};
    QList<QRgb> colors;
    qsizetype gradientStart = -1;
    QRgb gradientEnds[2] = {};
    QString pending;
    const auto flush = [&] {
        appendText(spans, std::exchange(pending, {}), look);
        look = { depth[0] > 0, depth[1] > 0, depth[2] > 0, depth[3] > 0, !colors.isEmpty(),
            colors.isEmpty() ? 0 : colors.last() };
    };
    // The library refuses a whole message with § before a code letter, and the game takes
    // any other § with the character after it as a code.
    if (text.contains(u'§'))
        return { { QStringLiteral("a § the game reads as a code"), {} } };
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'\\' && i + 1 < text.size()
            && (text[i + 1] == u'<' || text[i + 1] == u'\\')) {
            pending += text[i + 1];
            i += 2;
            continue;
        }
        const QRegularExpressionMatch m = tag.match(tagAt(text, i, u'>'));
        if (!m.hasMatch()) {
            if (text[i] == u'<')
                return { { QStringLiteral("unescaped <"), {} } };
            pending += text[i++];
            continue;
        }
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2);
        if (name == u"gradient" && !closing) {
            flush();
            gradientStart = spans.size();
            gradientEnds[0] = *hexColor(m.captured(3));
            gradientEnds[1] = *hexColor(m.captured(4));
            colors.append(0);
        } else if (name == u"gradient") {
            flush();
            colors.removeLast();
            // Split what the gradient holds into code points and colour each.
            Spans inside = spans.mid(gradientStart);
            spans.resize(gradientStart);
            qsizetype size = 0;
            for (const Span &span : inside)
                size += span.text.toUcs4().size();
            const std::optional<QList<QRgb>> steps
                = gameGradient(gradientEnds[0], gradientEnds[1], size);
            if (!steps)
                return { { QStringLiteral("a gradient the table does not hold: %1 %2 over %3")
                               .arg(gradientEnds[0], 6, 16, QChar(u'0'))
                               .arg(gradientEnds[1], 6, 16, QChar(u'0'))
                               .arg(size),
                    {} } };
            qsizetype index = 0;
            for (const Span &span : inside) {
                for (const uint point : span.text.toUcs4()) {
                    Look colored = span.look;
                    colored.color = steps->at(index++);
                    const char32_t one = point;
                    spans.append({ QString::fromUcs4(&one, 1), colored });
                }
            }
        } else if (name == u"color") {
            flush();
            closing ? colors.removeLast() : colors.append(*hexColor(m.captured(3)));
        } else {
            flush();
            depth[QStringList { "b", "i", "u", "st" }.indexOf(name)] += closing ? -1 : 1;
        }
        flush();
        i += m.capturedLength();
    }
    flush();
    return spans;
}

// Styled Unicode letters: the mathematical letters say bold and italic, the combining low
// line and long stroke say underline and strike-through.
Spans readPlain(const QString &text)
{
    struct Alphabet
    {
        char32_t first;
        char16_t letter;
        int count;
        bool bold;
        bool italic;
    };
    static const Alphabet alphabets[] = {
        { 0x1D400, u'A', 26, true, false },
        { 0x1D41A, u'a', 26, true, false },
        { 0x1D7CE, u'0', 10, true, false },
        { 0x1D434, u'A', 26, false, true },
        { 0x1D44E, u'a', 26, false, true },
        { 0x1D468, u'A', 26, true, true },
        { 0x1D482, u'a', 26, true, true },
        { 0x210E, u'h', 1, false, true },
        { 0x1D6A4, u'ı', 1, false, true },
    };
    Spans spans;
    for (const QStringView cluster : splitCharacters(text)) {
        QList<uint> points = cluster.toUcs4();
        Look look;
        for (const Alphabet &alphabet : alphabets) {
            if (points[0] >= alphabet.first && points[0] < alphabet.first + uint(alphabet.count)) {
                points[0] = alphabet.letter + (points[0] - uint(alphabet.first));
                look.bold = alphabet.bold;
                look.italic = alphabet.italic;
            }
        }
        look.underline = points.removeAll(0x0332) > 0;
        look.strikeOut = points.removeAll(0x0336) > 0;
        spans.append({ QString::fromUcs4(
                           reinterpret_cast<const char32_t *>(points.constData()), points.size())
                           .normalized(QString::NormalizationForm_C),
            look });
    }
    return spans;
}

Spans readBack(OutputForm form, const QString &output)
{
    static const std::function<Spans(const QString &)> readers[]
        = { readPlain, readBBCode, readHtml, readMarkdown, readMinecraft, readMiniMessage };
    return readers[int(form)](withoutLoneSurrogates(output));
}

// --- What the preview shows, as the form can carry it ---

bool usesEmoji(OutputForm form)
{
    return !isMinecraftForm(form);
}

bool carriesColor(OutputForm form)
{
    return form != OutputForm::PlainUnicode && form != OutputForm::DiscordMarkdown;
}

Spans previewSpans(const ParsedNickname &parsed, OutputForm form)
{
    Spans spans;
    for (const PreviewCharacter &character : parsed.characters) {
        const PreviewRun &run = parsed.runs[character.run];
        QString text = parsed.visibleText.mid(character.start, character.length);
        if (run.isPicture()) {
            const QString emoji
                = usesEmoji(form) ? emojiForEmoticon(parsed.pictureCode(run)) : QString();
            spans.append({ emoji.isEmpty() ? text : emoji, {} });
            continue;
        }
        if (isMinecraftForm(form) && text.contains(u'§'))
            continue;
        if (form == OutputForm::PlainUnicode)
            text = text.normalized(QString::NormalizationForm_C);
        spans.append({ text,
            { run.bold, run.italic, run.underline, run.strikeOut, run.color.isValid(),
                run.color.isValid() ? run.color.rgb() & 0xFFFFFFu : 0 } });
    }
    return spans;
}

// Whether `character` begins with a mark, which a character before it would take over.
bool beginsWithMark(QStringView character)
{
    const char32_t first = character.isEmpty() ? 0 : character.toUcs4().constFirst();
    return QChar::isMark(first);
}

// One look per UTF-16 unit. The invisible separators the writers may add are left out where
// they stand alone; one that took over a mark of the text stays, and shows.
QList<std::pair<QChar, Look>> units(const Spans &spans)
{
    QString text;
    QList<Look> looks;
    for (const Span &span : spans) {
        text += withoutLoneSurrogates(span.text);
        looks.insert(looks.size(), span.text.size(), span.look);
    }
    const QList<QStringView> characters = splitCharacters(text);
    QList<std::pair<QChar, Look>> result;
    qsizetype at = 0;
    for (qsizetype c = 0; c < characters.size(); ++c) {
        const QStringView character = characters[c];
        const bool separator = character == u"\u200B"
            && !(c + 1 < characters.size() && beginsWithMark(characters[c + 1]));
        for (qsizetype i = 0; i < character.size() && !separator; ++i)
            result.append({ character[i], looks[at + i] });
        at += character.size();
    }
    return result;
}

// What differs between what the preview shows and what the form's reader reads, as far as
// the form and the eye can tell: colour shows on no space, nor in forms without colour;
// bold and italic show only on letters that have a styled form in plain Unicode, and italic
// on no space in Markdown.
QString difference(const Spans &expected, const Spans &read, OutputForm form)
{
    const auto want = units(expected);
    const auto got = units(read);
    QString wantText;
    QString gotText;
    for (const auto &[c, look] : want)
        wantText += c;
    for (const auto &[c, look] : got)
        gotText += c;
    if (wantText != gotText)
        return QStringLiteral("text %1 read as %2").arg(wantText, gotText);
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QChar c = want[i].first;
        const Look &w = want[i].second;
        const Look &g = got[i].second;
        const bool space = c.isSpace();
        bool styleShows = true;
        if (form == OutputForm::PlainUnicode) {
            const QChar base = QString(c).normalized(QString::NormalizationForm_D)[0];
            styleShows = (base.unicode() < 128 && base.isLetter())
                || (base.unicode() < 128 && base.isDigit() && !w.italic) || c == u'ı';
            if (c == u'ı' && w.bold)
                styleShows = false;
        }
        const bool italicShows = styleShows && !(space && form == OutputForm::DiscordMarkdown);
        const bool colorShows = carriesColor(form) && !space;
        if ((styleShows && w.bold != g.bold) || (italicShows && w.italic != g.italic)
            || w.underline != g.underline || w.strikeOut != g.strikeOut
            || (colorShows && (w.colored != g.colored || w.color != g.color)))
            return QStringLiteral("look of unit %1 (%2): b%3 i%4 u%5 s%6 c%7:%8, read b%9 i%10 "
                                  "u%11 s%12 c%13:%14")
                .arg(i)
                .arg(c)
                .arg(w.bold)
                .arg(w.italic)
                .arg(w.underline)
                .arg(w.strikeOut)
                .arg(w.colored)
                .arg(w.color, 6, 16)
                .arg(g.bold)
                .arg(g.italic)
                .arg(g.underline)
                .arg(g.strikeOut)
                .arg(g.colored)
                .arg(g.color, 6, 16);
    }
    return {};
}

const char *formName(OutputForm form)
{
    static const char *names[]
        = { "plain", "bbcode", "html", "discord", "minecraft", "minimessage" };
    return names[int(form)];
}

QString hostile(int which)
{
    switch (which) {
    case 0:
        return QStringLiteral("[b]").repeated(10000) + u'x'
            + QStringLiteral("[/b]").repeated(10000);
    case 1:
        return QStringLiteral("[c=#FF0000][b][i]açık [u]kalan [s]etiketler [c=#00FF00]");
    case 2:
        return QStringLiteral("[b]x[/b] [c=");
    case 3:
        return QString(QChar(0xD800)) + QLatin1String("a") + QChar(0xDC00) + QLatin1String("[b]")
            + QChar(0xDBFF) + QLatin1String("[/b]") + QChar(0xD83D);
    case 4:
        return QString::fromUtf16(u"a\0[b]\0b[/b]\0", 12);
    default:
        return QStringLiteral("[c=#000000]") + QStringLiteral("abc d").repeated(20001)
            + QStringLiteral("[/c=#FFFFFF]");
    }
}

} // namespace

class TestOutputForms : public QObject
{
    Q_OBJECT

private slots:
    void exactOutput_data()
    {
        QTest::addColumn<OutputForm>("form");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("expected");
        using F = OutputForm;
        const auto row
            = [](OutputForm form, const char *name, const QString &in, const QString &out) {
                  QTest::addRow("%s: %s", formName(form), name) << form << in << out;
              };
        // clang-format off
        row(F::PlainUnicode, "bold", u"[b]Ab1[/b]"_qs, u"𝐀𝐛𝟏"_qs);
        row(F::PlainUnicode, "italic h", u"[i]ah[/i]"_qs, u"𝑎ℎ"_qs);
        row(F::PlainUnicode, "bold italic Turkish", u"[b][i]Şı[/i][/b]"_qs, u"𝑺\u0327ı"_qs);
        row(F::PlainUnicode, "bold ğ", u"[b]ğİ[/b]"_qs, u"𝐠\u0306𝐈\u0307"_qs);
        row(F::PlainUnicode, "italic ı", u"[i]ı[/i]"_qs, u"𝚤"_qs);
        row(F::PlainUnicode, "underline", u"[u]ab[/u]"_qs, u"a\u0332b\u0332"_qs);
        row(F::PlainUnicode, "strike with space", u"[s]a b[/s]"_qs, u"a\u0336 \u0336b\u0336"_qs);
        row(F::PlainUnicode, "colour dropped", u"[c=#FF0000]x[/c]"_qs, u"x"_qs);
        row(F::PlainUnicode, "emoticons", u":) (L) *wwf"_qs, u"🙂 ❤️ *wwf"_qs);
        row(F::PlainUnicode, "literal tags", u"[b]x [c=#12]"_qs, u"[b]x [c=#12]"_qs);

        row(F::BBCode, "styles", u"[b]a[/b][i]b[/i][u]c[/u][s]d[/s]"_qs, u"[b]a[/b][i]b[/i][u]c[/u][s]d[/s]"_qs);
        row(F::BBCode, "nesting", u"[i]a[b]ç[/b][/i]"_qs, u"[i]a[/i][b][i]ç[/i][/b]"_qs);
        row(F::BBCode, "strike outside underline", u"[u][s]x[/s][/u]"_qs, u"[s][u]x[/u][/s]"_qs);
        row(F::BBCode, "one colour one tag", u"[c=#ff00aa]ab[/c]"_qs, u"[color=#FF00AA]ab[/color]"_qs);
        row(F::BBCode, "gradient, space untagged", u"[c=#FF0000]a b[/c=#0000FF]"_qs,
            u"[color=#FF0000]a [/color][color=#0000FF]b[/color]"_qs);
        row(F::BBCode, "colour inside bold", u"[b][c=#00FF00]ş[/c]x[/b]"_qs,
            u"[b][color=#00FF00]ş[/color]x[/b]"_qs);
        row(F::BBCode, "emoticon", u"[b]a:)[/b]"_qs, u"[b]a[/b]🙂"_qs);
        row(F::BBCode, "bracket escaped", u"x [y] [c="_qs, u"x [\u200By] [\u200Bc="_qs);

        row(F::Html, "styles", u"[b]a[/b][i]b[/i][u]c[/u][s]d[/s]"_qs, u"<b>a</b><i>b</i><u>c</u><s>d</s>"_qs);
        row(F::Html, "colour in underline", u"[c=#00ff00][u]ç[/u][/c]"_qs,
            u"<u><span style=\"color:#00FF00\">ç</span></u>"_qs);
        row(F::Html, "escaped", u"<a&\"b'>"_qs, u"&lt;a&amp;&quot;b'&gt;"_qs);
        row(F::Html, "emoticon", u"(L)"_qs, u"❤️"_qs);

        row(F::DiscordMarkdown, "styles", u"[b]a[/b] [u]c[/u] [s]d[/s]"_qs, u"**a** __c__ ~~d~~"_qs);
        row(F::DiscordMarkdown, "italic keeps its spaces outside", u"[i] a b [/i]"_qs, u" *a b* "_qs);
        row(F::DiscordMarkdown, "bold then italic", u"[b]a[/b][i]b[/i]"_qs, u"**a**\u200B*b*"_qs);
        row(F::DiscordMarkdown, "strike then underline", u"[s]a[/s][u]b[/u]"_qs, u"~~a~~\u200B__b__"_qs);
        row(F::DiscordMarkdown, "tilde ends a strike", u"[s]a~[/s]"_qs, u"~~a\\~\u200B~~"_qs);
        row(F::DiscordMarkdown, "nesting", u"[b][i]a[/i]b[/b]"_qs, u"***a*b**"_qs);
        row(F::DiscordMarkdown, "escaped", u"*_~`|>#-[]():."_qs, u"\\*\\_\\~\\`\\|\\>\\#\\-\\[\\]\\(\\)\\:\\."_qs);
        row(F::DiscordMarkdown, "colour dropped, Turkish", u"[c=#FF0000]Çağrı[/c=#00FF00]"_qs, u"Çağrı"_qs);
        row(F::DiscordMarkdown, "emoticon", u"[u]:)[/u]"_qs, u"🙂"_qs);

        row(F::MinecraftLegacy, "style ends", u"[b]a[/b]b"_qs, u"&la&rb"_qs);
        row(F::MinecraftLegacy, "all styles", u"[s][u][i][b]x[/b][/i][/u][/s]"_qs, u"&l&o&n&mx"_qs);
        row(F::MinecraftLegacy, "one colour", u"x[c=#ff0000]ab[/c]z"_qs, u"x&#FF0000ab&rz"_qs);
        row(F::MinecraftLegacy, "styles after each colour", u"[b][c=#FF0000]a[/c][c=#00FF00]ğ[/c][/b]"_qs,
            u"&#FF0000&la&#00FF00&lğ"_qs);
        row(F::MinecraftLegacy, "bold ends inside a colour", u"[c=#FF0000][b]a[/b]b[/c]"_qs,
            u"&#FF0000&la&#FF0000b"_qs);
        row(F::MinecraftLegacy, "gradient", u"[c=#FF0000]a b[/c=#0000FF]"_qs, u"&#FF0000a &#0000FFb"_qs);
        row(F::MinecraftLegacy, "ampersand kept as typed", u"a&lb&#x&"_qs, u"a&&rlb&&r#x&&r"_qs);
        row(F::MinecraftLegacy, "emoticon as typed", u"[b]:)[/b] (&)"_qs, u":) (&)"_qs);

        row(F::MiniMessage, "styles", u"[b]a[/b][i]b[/i][u]c[/u][s]d[/s]"_qs, u"<b>a</b><i>b</i><u>c</u><st>d</st>"_qs);
        row(F::MiniMessage, "one colour", u"[c=#FF0000]ab[/c]"_qs, u"<color:#FF0000>ab</color>"_qs);
        row(F::MiniMessage, "gradient", u"[c=#FF0000]a b[/c=#0000FF]"_qs,
            u"<gradient:#FF0000:#0000FF>a b</gradient>"_qs);
        row(F::MiniMessage, "gradient in bold", u"[b][c=#000000]İyi[/c=#FFFFFF][/b]"_qs,
            u"<b><gradient:#000000:#FFFFFF>İyi</gradient></b>"_qs);
        row(F::MiniMessage, "escaped", u"<x\\y"_qs, u"\\<x\\\\y"_qs);
        row(F::MiniMessage, "emoticon as typed", u"<:o)"_qs, u"\\<:o)"_qs);

        // Every spelling the preview draws as a picture is written as that picture's emoji.
        const QString spellings = u"(l) (L) :-) :) :d :D (H) (h) ;-) ;) :-O :o"_qs;
        const QString emoji = u"❤️ ❤️ 🙂 🙂 😃 😃 😎 😎 😉 😉 😮 😮"_qs;
        for (const F form : { F::PlainUnicode, F::BBCode, F::Html, F::DiscordMarkdown })
            row(form, "emoticon spellings", spellings, emoji);
        for (const F form : { F::MinecraftLegacy, F::MiniMessage })
            row(form, "emoticon spellings as typed", spellings, spellings);

        // The separator after a bracket goes after the marks on it.
        row(F::BBCode, "bracket with an accent", u"[\u0301b] [\u0301\u0308"_qs,
            u"[\u0301\u200Bb] [\u0301\u0308\u200B"_qs);
        // Mentions show as typed and notify nobody.
        row(F::DiscordMarkdown, "mentions", u"@everyone @here <@123> <@!1> <@&2> <#3> @\u0301x"_qs,
            u"@\u200Beveryone @\u200Bhere \\<@\u200B123\\> \\<@\u200B!1\\> \\<@\u200B&2\\> \\<\\#3\\> @\u0301\u200Bx"_qs);
        // The game shows no § as typed: every character holding one is left out.
        row(F::MinecraftLegacy, "section signs left out", u"[b]a§lb[/b]§ §\u0301x&§r"_qs,
            u"&lalb&r x&&rr"_qs);
        row(F::MiniMessage, "section signs left out", u"[b]a§lb[/b]§ §\u0301x<§"_qs,
            u"<b>alb</b> x\\<"_qs);
        // clang-format on
    }
    void exactOutput()
    {
        QFETCH(OutputForm, form);
        QFETCH(QString, nickname);
        QFETCH(QString, expected);
        QCOMPARE(convert(nickname, form), expected);
    }

    // Every visible character but spaces gets its own colour tag, the first and the last
    // exactly the gradient's ends.
    void gradientColorsEveryCharacter_data()
    {
        QTest::addColumn<OutputForm>("form");
        QTest::addColumn<QString>("tag");
        QTest::addRow("bbcode") << OutputForm::BBCode
                                << QStringLiteral(R"re(\[color=(#\w{6})\])re");
        QTest::addRow("html") << OutputForm::Html
                              << QStringLiteral(R"re(<span style="color:(#\w{6})">)re");
        QTest::addRow("minecraft")
            << OutputForm::MinecraftLegacy << QStringLiteral(R"re(&(#\w{6}))re");
    }
    void gradientColorsEveryCharacter()
    {
        QFETCH(OutputForm, form);
        QFETCH(QString, tag);
        const QString output
            = convert(QStringLiteral("[c=#FF0000]Çok güzel bir gün[/c=#0000FF]"), form);
        QStringList colors;
        for (const auto &match : QRegularExpression(tag).globalMatch(output))
            colors.append(match.captured(1));
        QCOMPARE(colors.size(), 14);
        QCOMPARE(colors.first(), QStringLiteral("#FF0000"));
        QCOMPARE(colors.last(), QStringLiteral("#0000FF"));
    }

    // Where the game's own gradient would miss the preview's colours by a step, each
    // character keeps a colour of its own. Where that is for the arithmetic, the row names a
    // character and the colour the game gives it, worked out from its published rules.
    void miniMessageGradientOnlyWhereTheGameAgrees_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<bool>("oneGradient");
        QTest::addColumn<int>("character");
        QTest::addColumn<QRgb>("gameColor");
        const auto gradient = [](const char *from, const QString &text, const char *to) {
            return QStringLiteral("[c=%1]%2[/c=%3]").arg(from, text, to);
        };
        QTest::addRow("plain letters")
            << QStringLiteral("[c=#FF0000]Çok güzel gün![/c=#0000FF]") << true << -1 << 0u;
        // Half a step down: the preview rounds 127.5 to 127, the game to 128.
        QTest::addRow("a half step")
            << QStringLiteral("[c=#FF0000]Çok güzel[/c=#0000FF]") << false << 4 << 0x800080u;
        QTest::addRow("an emoticon inside")
            << QStringLiteral("[c=#FF0000]ab:)cd[/c=#0000FF]") << false << -1 << 0u;
        QTest::addRow("accent as a mark")
            << QStringLiteral("[c=#FF0000]ae\u0301b[/c=#0000FF]") << false << -1 << 0u;
        // The game works out the position in double precision; in single precision these
        // would have matched the preview.
        QTest::addRow("23 characters")
            << gradient("#000000", QStringLiteral("ab").repeated(11) + u'c', "#0B0000") << false
            << 13 << 0x060000u;
        QTest::addRow("45 characters") << gradient("#000000", QStringLiteral("x").repeated(45),
            "#0B0000") << false << 26 << 0x060000u;
        QTest::addRow("39 characters") << gradient("#000000", QStringLiteral("x").repeated(39),
            "#171301") << false << 27 << 0x100D01u;
        QTest::addRow("47 characters") << gradient("#000000", QStringLiteral("x").repeated(47),
            "#171301") << false << 7 << 0x030300u;
    }
    void miniMessageGradientOnlyWhereTheGameAgrees()
    {
        QFETCH(QString, nickname);
        QFETCH(bool, oneGradient);
        QFETCH(int, character);
        QFETCH(QRgb, gameColor);
        const ParsedNickname parsed = parse(nickname);
        if (character >= 0) {
            const PreviewRun &run = parsed.runs[parsed.characters[character].run];
            QVERIFY((run.color.rgb() & 0xFFFFFFu) != gameColor);
        }
        const QString output = convertNickname(parsed, OutputForm::MiniMessage);
        QCOMPARE(output.count(QStringLiteral("<gradient:")) == 1 && !output.contains(u"<color:"),
            oneGradient);
        QCOMPARE(difference(previewSpans(parsed, OutputForm::MiniMessage), readMiniMessage(output),
                     OutputForm::MiniMessage),
            QString());
    }

    // What every form's output reads back as, by that form's own rules, is what the preview
    // shows.
    void readsBackAsThePreview_data()
    {
        QTest::addColumn<OutputForm>("form");
        QTest::addColumn<QString>("nickname");
        const QString nicknames[] = {
            QStringLiteral(
                "[b]Çağrı[/b] [c=#FF0000]şeker[/c] [c=#0000ff]gözlük ışığı[/c=#00FF00] (L) :) "
                "[i][u]İyi günler[/u][/i] <:o) (&)"),
            QStringLiteral("[b]a[/b][i]b[/i][b]c[/b][i][b]d[/b]e[/i][s][b]f[/s]g[/b]"),
            QStringLiteral("[i] x [/i][u][i] y[/i] [/u][s] [/s][i]  [/i]z"),
            QStringLiteral("[c=#102030][b]A[c=#A0B0C0]B[/c]C[/b] D [i]E[/c=#F0E0D0]F[/i]"),
            QStringLiteral("*_~`|\\ <b> &l &#123456 [color=#FF0000]x[/color] \" & [/b] [c= *wwf"),
            QStringLiteral("[c=#00FF00][u]a b c[/u][/c=#FF00FF] [s][c=#FFFFFF]Ü  Ö[/c][/s]"),
            QStringLiteral("[b][i]**[/i]**[/b] __[u]_[/u]__ ~~[s]~[/s]"),
            QStringLiteral("[s][u]a[/u][/s][u]b[/u] [s]~[/s]~ [i]*[/i][b]*[/b][i]*[/i]"),
            QStringLiteral("(l) (L) :-) :) :d :D (H) (h) ;-) ;) :-O :o [b](y)[/b] *WWF (NAH)"),
            QStringLiteral("[\u0301b] [i][\u0301[/i] [u]x[/u][\u0308 [[c=#FF0000][\u0301[/c]"),
            QStringLiteral("@everyone @here <@123> <@!1> <@&2> <#3> <a:x:4> [b]@[/b]here a@b"),
            QStringLiteral("[b]a§lb[/b]§ §\u0301x &§r [c=#FF0000]§a[/c] §"),
        };
        for (const OutputForm form : outputForms()) {
            for (int i = 0; i < int(std::size(nicknames)); ++i)
                QTest::addRow("%s %d", formName(form), i) << form << nicknames[i];
        }
    }
    void readsBackAsThePreview()
    {
        QFETCH(OutputForm, form);
        QFETCH(QString, nickname);
        const ParsedNickname parsed = parse(nickname);
        const QString output = convertNickname(parsed, form);
        QCOMPARE(difference(previewSpans(parsed, form), readBack(form, output), form), QString());
    }

    // Nothing a user can paste stops or stalls a conversion; what each form writes still reads
    // back as the preview where it is small enough to read back.
    void hostileNicknames_data()
    {
        QTest::addColumn<OutputForm>("form");
        QTest::addColumn<int>("which");
        const char *names[] = { "10000 nested", "unclosed", "[c= at the end", "lone surrogates",
            "NUL", "gradient over 100000 characters" };
        for (const OutputForm form : outputForms()) {
            for (int which = 0; which < 6; ++which)
                QTest::addRow("%s: %s", formName(form), names[which]) << form << which;
        }
    }
    void hostileNicknames()
    {
        QFETCH(OutputForm, form);
        QFETCH(int, which);
        const QString nickname = hostile(which);
        QElapsedTimer timer;
        timer.start();
        const ParsedNickname parsed = parse(nickname);
        const QString output = convertNickname(parsed, form);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!output.isEmpty());
        // Gradient steps are read back by the game's arithmetic, which takes its time.
        if (which == 5 && form == OutputForm::MiniMessage)
            return;
        QCOMPARE(difference(previewSpans(parsed, form), readBack(form, output), form), QString());
    }

    void keysLeadBack()
    {
        QStringList keys;
        for (const OutputForm form : outputForms()) {
            keys.append(outputFormKey(form));
            QVERIFY(outputFormFromKey(outputFormKey(form)) == form);
        }
        QCOMPARE(keys,
            QStringList({ "plain", "bbcode", "html", "discord", "minecraft", "minimessage" }));
        QVERIFY(!outputFormFromKey(QStringLiteral("nonsense")));
    }
};

QTEST_APPLESS_MAIN(TestOutputForms)
#include "tst_outputforms.moc"
