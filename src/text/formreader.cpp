#include "text/formreader.h"

#include "text/characters.h"
#include "text/emoticonemoji.h"
#include "text/markuppreview.h"
#include "text/styledletters.h"

#include <QColor>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace {

// --- What a form shows: text, and the look of each stretch ---

enum Style : quint8 { Bold, Italic, Underline, StrikeOut, StyleCount };
using Styles = std::array<bool, StyleCount>;

struct Look
{
    Styles styles {};
    int color = -1; // into Shown::colors; -1 keeps the view's own colour
    friend bool operator==(const Look &, const Look &) = default;
};

// A colour a tag gave: one colour, or a gradient over the code points from `start` to `end`
// of the shown text, which the game steps through.
struct ColorSource
{
    QList<QRgb> stops; // 0xRRGGBB; more than one for a gradient
    qsizetype start = 0;
    qsizetype end = 0;
};

struct Span
{
    qsizetype start = 0;
    qsizetype end = 0;
    Look look;
};

// The text a place shows, with its looks, and how sure the reading is that the text was
// written in that place's form.
struct Shown
{
    QString text;
    QList<Span> spans;
    QList<ColorSource> colors;
    // How much of the text the form's own constructs explain, in UTF-16 units counted twice;
    // those another form reads alike (<b> is both HTML and MiniMessage) count once.
    qint64 evidence = 0;
    qsizetype points = 0; // code points in `text`

    void append(QStringView part, const Look &look)
    {
        if (part.isEmpty())
            return;
        if (!spans.isEmpty() && spans.last().look == look && spans.last().end == text.size())
            spans.last().end += part.size();
        else
            spans.append({ text.size(), text.size() + part.size(), look });
        for (qsizetype i = 0; i < part.size(); ++i) {
            const bool secondHalf = part[i].isLowSurrogate()
                && (i > 0                ? part[i - 1]
                        : text.isEmpty() ? QChar()
                                         : text.back())
                       .isHighSurrogate();
            points += secondHalf ? 0 : 1;
        }
        text += part;
    }
    void explain(qsizetype units, bool shared = false) { evidence += shared ? units : 2 * units; }
    int addColor(QRgb rgb) { return addGradient({ rgb & 0xFFFFFFu }); }
    int addGradient(QList<QRgb> stops)
    {
        colors.append({ std::move(stops), points, points });
        return int(colors.size() - 1);
    }
};

bool sameLetters(QStringView text, QLatin1StringView word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

// CSS's and Qt's colour names, #RGB and #RRGGBB, and rgb(r, g, b); nothing else.
std::optional<QRgb> cssColor(QStringView value)
{
    value = value.trimmed();
    if (value.startsWith(QLatin1StringView("rgb("), Qt::CaseInsensitive) && value.endsWith(u')')) {
        const QList<QStringView> parts = value.sliced(4, value.size() - 5).split(u',');
        if (parts.size() != 3)
            return std::nullopt;
        QRgb rgb = 0;
        for (const QStringView part : parts) {
            bool ok = false;
            const int component = part.trimmed().toInt(&ok);
            if (!ok || component < 0 || component > 255)
                return std::nullopt;
            rgb = (rgb << 8) | QRgb(component);
        }
        return rgb;
    }
    const bool hex = value.startsWith(u'#') && (value.size() == 4 || value.size() == 7);
    const bool name = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c.unicode() < 128 && c.isLetter();
    });
    if (!hex && !name)
        return std::nullopt;
    const QColor color = QColor::fromString(value);
    if (!color.isValid() || color.alpha() != 255)
        return std::nullopt;
    return color.rgb() & 0xFFFFFFu;
}

// Tags of one kind pair up by name, the nearest open one with the closing one; closing a tag
// also ends those opened inside it. Looks are kept per open tag, so leaving one restores the
// look outside it. The work per tag is constant but for the tags it closes, each closed once.
class TagStack
{
public:
    const Look &look() const { return m_entries.empty() ? m_base : m_entries.back().look; }
    bool isOpen(const QString &key) const { return m_open.value(key) > 0; }
    void open(const QString &key, const Look &look)
    {
        m_entries.push_back({ key, look });
        ++m_open[key];
    }
    // False where no tag of that name is open.
    bool close(const QString &key, Shown &shown)
    {
        if (!isOpen(key))
            return false;
        while (closeLast(shown) != key) { }
        return true;
    }
    void closeAll(Shown &shown)
    {
        while (!m_entries.empty())
            closeLast(shown);
    }

private:
    struct Entry
    {
        QString key;
        Look look;
    };
    // The name of the tag it closed.
    QString closeLast(Shown &shown)
    {
        Entry entry = std::move(m_entries.back());
        m_entries.pop_back();
        --m_open[entry.key];
        endColor(entry, shown);
        return std::move(entry.key);
    }
    // A gradient spans the text its tag holds, known once the tag ends.
    void endColor(const Entry &entry, Shown &shown) const
    {
        const Look &outside = m_entries.empty() ? m_base : m_entries.back().look;
        if (entry.look.color >= 0 && entry.look.color != outside.color)
            shown.colors[entry.look.color].end = shown.points;
    }

    std::vector<Entry> m_entries;
    QHash<QString, int> m_open;
    Look m_base;
};

// Where the tag that starts with `open` at `at` ends (the index of `close`), or -1 when another
// `open` or the end comes first. Each unit is looked at once per tag start before it, so with
// the stop at the next start the work stays linear.
qsizetype tagEnd(QStringView text, qsizetype at, QChar open, QChar close)
{
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        if (text[i] == close)
            return i;
        if (text[i] == open || text[i] == u'\n')
            return -1;
    }
    return -1;
}

// --- BBCode ---

struct StyleTag
{
    QLatin1StringView name;
    Style style;
};

std::optional<Style> styleNamed(QStringView name, std::initializer_list<StyleTag> names)
{
    for (const StyleTag &tag : names) {
        if (sameLetters(name, tag.name))
            return tag.style;
    }
    return std::nullopt;
}

// The invisible character the writers put after a bracket (or an @) where it would be read as
// more, after the marks on it: one of them goes.
bool isSeparatorAfter(QStringView text, qsizetype at, QChar first)
{
    if (text[at] != QChar(0x200B))
        return false;
    qsizetype i = at - 1;
    while (i > 0 && text[i].isMark())
        --i;
    return i >= 0 && text[i] == first;
}

// A BBCode tag the nickname can say, from the [ at `at` to the ] at `end`.
struct BBCodeTag
{
    qsizetype start = 0;
    qsizetype end = 0; // past the ]
    QString key;
    bool closing = false;
    std::optional<QRgb> color;
    std::optional<Style> style;
    bool paired = false;
};

std::optional<BBCodeTag> bbcodeTag(QStringView text, qsizetype at, qsizetype end)
{
    static const std::initializer_list<StyleTag> kStyles
        = { { QLatin1StringView("b"), Bold }, { QLatin1StringView("i"), Italic },
              { QLatin1StringView("u"), Underline }, { QLatin1StringView("s"), StrikeOut } };
    QStringView body = text.sliced(at + 1, end - at - 1);
    BBCodeTag tag { at, end + 1, {}, body.startsWith(u'/') };
    if (tag.closing)
        body = body.sliced(1);
    const qsizetype equals = body.indexOf(u'=');
    const QStringView name = equals < 0 ? body : body.left(equals);
    if (equals < 0 && (tag.style = styleNamed(name, kStyles))) {
        tag.key = name.toString().toLower();
        return tag;
    }
    if (!sameLetters(name, QLatin1StringView("color")) || tag.closing != (equals < 0))
        return std::nullopt;
    tag.key = QStringLiteral("color");
    if (tag.closing)
        return tag;
    QStringView value = body.sliced(equals + 1);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    tag.color = cssColor(value);
    return tag.color ? std::optional(tag) : std::nullopt;
}

Shown readBBCode(QStringView text)
{
    // The tags first, paired, so that a tag without its partner stays text.
    std::vector<BBCodeTag> tags;
    QHash<QString, std::vector<size_t>> open;
    for (qsizetype at = text.indexOf(u'['); at >= 0; at = text.indexOf(u'[', at + 1)) {
        const qsizetype end = tagEnd(text, at, u'[', u']');
        std::optional<BBCodeTag> tag = end < 0 ? std::nullopt : bbcodeTag(text, at, end);
        if (!tag)
            continue;
        std::vector<size_t> &stack = open[tag->key];
        if (!tag->closing) {
            stack.push_back(tags.size());
        } else if (!stack.empty()) {
            tags[stack.back()].paired = true;
            stack.pop_back();
            tag->paired = true;
        }
        tags.push_back(*tag);
        at = end;
    }

    Shown shown;
    std::array<int, StyleCount> depth {};
    QList<int> colors;
    Look look;
    qsizetype copied = 0;
    const auto copyText = [&](qsizetype until) {
        // Less the invisible character the writer put after each bracket of the text.
        qsizetype from = copied;
        const QStringView part = text.sliced(copied, until - copied);
        for (qsizetype i = part.indexOf(QChar(0x200B)); i >= 0;
             i = part.indexOf(QChar(0x200B), i + 1)) {
            if (isSeparatorAfter(text, copied + i, u'[')) {
                shown.append(text.sliced(from, copied + i - from), look);
                shown.explain(1); // only the form's writer puts it there
                from = copied + i + 1;
            }
        }
        shown.append(text.sliced(from, until - from), look);
    };
    for (const BBCodeTag &tag : tags) {
        if (!tag.paired)
            continue;
        copyText(tag.start);
        copied = tag.end;
        shown.explain(tag.end - tag.start);
        if (tag.style) {
            depth[*tag.style] += tag.closing ? -1 : 1;
            look.styles[*tag.style] = depth[*tag.style] > 0;
        } else if (!tag.closing) {
            colors.append(shown.addColor(*tag.color));
        } else {
            colors.removeLast();
        }
        look.color = colors.isEmpty() ? -1 : colors.last();
    }
    copyText(text.size());
    return shown;
}

// --- HTML and MiniMessage: tags that nest as elements ---

// A tag's name and its attributes (HTML) or arguments (MiniMessage).
struct TagText
{
    bool closing = false;
    QStringView name;
    QStringView rest;
};

TagText splitTag(QStringView body, QChar separator)
{
    TagText tag;
    if (body.startsWith(u'/')) {
        tag.closing = true;
        body = body.sliced(1);
    }
    if (body.endsWith(u'/'))
        body.chop(1);
    qsizetype i = 0;
    while (i < body.size() && body[i] != separator && !body[i].isSpace())
        ++i;
    tag.name = body.left(i);
    tag.rest = body.sliced(i);
    return tag;
}

// The value of `name` among HTML attributes, quoted or not.
QStringView attribute(QStringView attributes, QLatin1StringView name)
{
    qsizetype i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && attributes[i].isSpace())
            ++i;
        const qsizetype nameStart = i;
        while (i < attributes.size() && attributes[i] != u'=' && !attributes[i].isSpace())
            ++i;
        const QStringView found = attributes.sliced(nameStart, i - nameStart);
        while (i < attributes.size() && attributes[i].isSpace())
            ++i;
        QStringView value;
        if (i < attributes.size() && attributes[i] == u'=') {
            ++i;
            while (i < attributes.size() && attributes[i].isSpace())
                ++i;
            const QChar quote = i < attributes.size() ? attributes[i] : QChar();
            if (quote == u'"' || quote == u'\'') {
                const qsizetype end = attributes.indexOf(quote, i + 1);
                const qsizetype stop = end < 0 ? attributes.size() : end;
                value = attributes.sliced(i + 1, stop - i - 1);
                i = stop + 1;
            } else {
                const qsizetype start = i;
                while (i < attributes.size() && !attributes[i].isSpace())
                    ++i;
                value = attributes.sliced(start, i - start);
            }
        }
        if (sameLetters(found, name))
            return value;
        if (found.isEmpty())
            ++i;
    }
    return {};
}

// What a CSS declaration list says that a nickname can: colour, weight, slant, lines.
void applyCss(QStringView style, Look &look, Shown &shown, bool &effect)
{
    for (const QStringView declaration : style.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView property = declaration.left(colon).trimmed();
        const QStringView value = declaration.sliced(colon + 1).trimmed();
        if (sameLetters(property, QLatin1StringView("color"))) {
            if (const std::optional<QRgb> color = cssColor(value)) {
                look.color = shown.addColor(*color);
                effect = true;
            }
        } else if (sameLetters(property, QLatin1StringView("font-weight"))) {
            const int weight = value.toInt();
            look.styles[Bold] = sameLetters(value, QLatin1StringView("bold"))
                || sameLetters(value, QLatin1StringView("bolder")) || weight >= 600;
            effect = true;
        } else if (sameLetters(property, QLatin1StringView("font-style"))) {
            look.styles[Italic] = !sameLetters(value, QLatin1StringView("normal"));
            effect = true;
        } else if (sameLetters(property, QLatin1StringView("text-decoration"))
            || sameLetters(property, QLatin1StringView("text-decoration-line"))) {
            look.styles[Underline] = value.contains(QLatin1StringView("underline"));
            look.styles[StrikeOut] = value.contains(QLatin1StringView("line-through"));
            effect = true;
        }
    }
}

struct Entity
{
    QLatin1StringView name;
    char16_t character;
};

// `&…;` at `at`: the character and the length, or nothing.
std::optional<std::pair<QString, qsizetype>> entityAt(QStringView text, qsizetype at)
{
    static const Entity kEntities[]
        = { { QLatin1StringView("lt"), u'<' }, { QLatin1StringView("gt"), u'>' },
              { QLatin1StringView("amp"), u'&' }, { QLatin1StringView("quot"), u'"' },
              { QLatin1StringView("apos"), u'\'' }, { QLatin1StringView("nbsp"), u'\u00A0' } };
    const qsizetype end
        = text.sliced(at, std::min<qsizetype>(text.size() - at, 12)).indexOf(u';') + at;
    if (end < at)
        return std::nullopt;
    const QStringView name = text.sliced(at + 1, end - at - 1);
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return std::nullopt;
        const char32_t point = code;
        return std::pair { QString::fromUcs4(&point, 1), end + 1 - at };
    }
    for (const Entity &entity : kEntities) {
        if (name == entity.name)
            return std::pair { QString(QChar(entity.character)), end + 1 - at };
    }
    return std::nullopt;
}

bool isVoidElement(QStringView name)
{
    static const QLatin1StringView kVoid[] = { QLatin1StringView("br"), QLatin1StringView("img"),
        QLatin1StringView("meta"), QLatin1StringView("hr"), QLatin1StringView("input"),
        QLatin1StringView("wbr"), QLatin1StringView("link"), QLatin1StringView("col"),
        QLatin1StringView("area"), QLatin1StringView("base"), QLatin1StringView("source") };
    return std::any_of(std::begin(kVoid), std::end(kVoid),
        [name](QLatin1StringView v) { return sameLetters(name, v); });
}

bool hidesContent(QStringView name)
{
    return sameLetters(name, QLatin1StringView("style"))
        || sameLetters(name, QLatin1StringView("script"))
        || sameLetters(name, QLatin1StringView("head"))
        || sameLetters(name, QLatin1StringView("title"));
}

// The look an HTML element gives; `effect` tells whether it gives any.
Look htmlLook(const TagText &tag, Look look, Shown &shown, bool &effect, bool &shared)
{
    static const std::initializer_list<StyleTag> kStyles
        = { { QLatin1StringView("b"), Bold }, { QLatin1StringView("strong"), Bold },
              { QLatin1StringView("i"), Italic }, { QLatin1StringView("em"), Italic },
              { QLatin1StringView("u"), Underline }, { QLatin1StringView("s"), StrikeOut },
              { QLatin1StringView("del"), StrikeOut }, { QLatin1StringView("strike"), StrikeOut } };
    if (const std::optional<Style> style = styleNamed(tag.name, kStyles)) {
        look.styles[*style] = true;
        effect = true;
        shared = tag.name.size() == 1 && tag.name != u's' && tag.name != u'S';
    }
    if (sameLetters(tag.name, QLatin1StringView("font"))) {
        if (const std::optional<QRgb> color
            = cssColor(attribute(tag.rest, QLatin1StringView("color")))) {
            look.color = shown.addColor(*color);
            effect = true;
        }
    }
    const QStringView style = attribute(tag.rest, QLatin1StringView("style"));
    if (!style.isEmpty())
        applyCss(style, look, shown, effect);
    return look;
}

// Elements a page may hold around a nickname; HTML written as text keeps any other tag as text.
bool isKnownElement(QStringView name)
{
    static const QLatin1StringView kKnown[]
        = { QLatin1StringView("a"), QLatin1StringView("abbr"), QLatin1StringView("b"),
              QLatin1StringView("big"), QLatin1StringView("body"), QLatin1StringView("br"),
              QLatin1StringView("code"), QLatin1StringView("del"), QLatin1StringView("div"),
              QLatin1StringView("em"), QLatin1StringView("font"), QLatin1StringView("head"),
              QLatin1StringView("html"), QLatin1StringView("i"), QLatin1StringView("img"),
              QLatin1StringView("ins"), QLatin1StringView("mark"), QLatin1StringView("meta"),
              QLatin1StringView("p"), QLatin1StringView("s"), QLatin1StringView("small"),
              QLatin1StringView("span"), QLatin1StringView("strike"), QLatin1StringView("strong"),
              QLatin1StringView("style"), QLatin1StringView("sub"), QLatin1StringView("sup"),
              QLatin1StringView("title"), QLatin1StringView("u"), QLatin1StringView("wbr") };
    return std::any_of(std::begin(kKnown), std::end(kKnown),
        [name](QLatin1StringView known) { return sameLetters(name, known); });
}

// `rendered`: HTML a browser laid out (the clipboard's flavour): every tag is markup, and runs
// of white space show as one space. HTML written as text keeps its spaces, as the form wrote
// them, and tags no page would hold around a name stay text.
Shown readHtml(QStringView text, bool rendered)
{
    Shown shown;
    TagStack stack;
    int hidden = 0; // inside <style>, <script>, <head>, <title>
    // A run of white space shows as one space, in the look where it began, and only between
    // words: none at the start or the end of the page.
    bool afterWord = false;
    std::optional<Look> space;
    const auto appendWord = [&](QStringView word) {
        if (space && afterWord)
            shown.append(u" ", *space);
        space.reset();
        shown.append(word, stack.look());
        afterWord = true;
    };
    const auto appendText = [&](QStringView part) {
        if (hidden > 0 || part.isEmpty())
            return;
        if (!rendered) {
            shown.append(part, stack.look());
            return;
        }
        qsizetype from = 0;
        for (qsizetype i = 0; i <= part.size(); ++i) {
            const bool white = i < part.size()
                && (part[i] == u' ' || part[i] == u'\n' || part[i] == u'\t' || part[i] == u'\r'
                    || part[i] == u'\f');
            if (i < part.size() && !white)
                continue;
            if (i > from)
                appendWord(part.sliced(from, i - from));
            if (white && !space)
                space = stack.look();
            from = i + 1;
        }
    };
    qsizetype copied = 0;
    bool commentsEnd = true; // once a comment is left open, no later one ends
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'&') {
            if (const auto entity = entityAt(text, at)) {
                appendText(text.sliced(copied, at - copied));
                appendText(entity->first);
                if (!rendered) // a page's text is written so
                    shown.explain(entity->second);
                copied = at + entity->second;
                at = copied - 1;
            }
            continue;
        }
        if (c != u'<' || at + 1 >= text.size())
            continue;
        if (text.sliced(at).startsWith(u"<!--")) {
            const qsizetype end = commentsEnd ? text.indexOf(u"-->", at + 4) : -1;
            commentsEnd = end >= 0;
            if (end >= 0) {
                appendText(text.sliced(copied, at - copied));
                copied = end + 3;
                at = copied - 1;
            }
            continue;
        }
        const qsizetype end = tagEnd(text, at, u'<', u'>');
        if (end < 0)
            continue;
        const QStringView body = text.sliced(at + 1, end - at - 1);
        const TagText tag = splitTag(body, u' ');
        // <!DOCTYPE …> and <?xml …?> say nothing a page shows.
        const bool declaration = rendered && (body.startsWith(u'!') || body.startsWith(u'?'));
        if (!declaration && (tag.name.isEmpty() || !(rendered || isKnownElement(tag.name))))
            continue;
        appendText(text.sliced(copied, at - copied));
        copied = end + 1;
        at = end;
        if (declaration)
            continue;
        const QString key = tag.name.toString().toLower();
        if (hidesContent(key)) {
            hidden = std::max(0, hidden + (tag.closing ? -1 : 1));
        } else if (tag.closing) {
            stack.close(key, shown);
        } else if (key == u"br") {
            appendText(rendered ? u"\n" : u" ");
        } else if (!isVoidElement(key) && !body.endsWith(u'/')) {
            bool effect = false;
            bool shared = false;
            stack.open(key, htmlLook(tag, stack.look(), shown, effect, shared));
            // Its closing tag, if any, explains as much again.
            if (effect)
                shown.explain(2 * (body.size() + 2), shared);
        }
    }
    appendText(text.sliced(copied));
    return shown;
}

// --- Minecraft: the game's colours, by legacy code and by MiniMessage name ---

struct GameColor
{
    char16_t code;
    QLatin1StringView name;
    QRgb rgb;
};

// clang-format off
constexpr GameColor kGameColors[] = {
    {u'0', QLatin1StringView("black"),        0x000000}, {u'1', QLatin1StringView("dark_blue"),   0x0000AA},
    {u'2', QLatin1StringView("dark_green"),   0x00AA00}, {u'3', QLatin1StringView("dark_aqua"),   0x00AAAA},
    {u'4', QLatin1StringView("dark_red"),     0xAA0000}, {u'5', QLatin1StringView("dark_purple"), 0xAA00AA},
    {u'6', QLatin1StringView("gold"),         0xFFAA00}, {u'7', QLatin1StringView("gray"),        0xAAAAAA},
    {u'8', QLatin1StringView("dark_gray"),    0x555555}, {u'9', QLatin1StringView("blue"),        0x5555FF},
    {u'a', QLatin1StringView("green"),        0x55FF55}, {u'b', QLatin1StringView("aqua"),        0x55FFFF},
    {u'c', QLatin1StringView("red"),          0xFF5555}, {u'd', QLatin1StringView("light_purple"), 0xFF55FF},
    {u'e', QLatin1StringView("yellow"),       0xFFFF55}, {u'f', QLatin1StringView("white"),       0xFFFFFF},
};
// clang-format on

std::optional<QRgb> gameColorNamed(QStringView name)
{
    for (const GameColor &color : kGameColors) {
        if (sameLetters(name, color.name))
            return color.rgb;
    }
    return std::nullopt;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0'
        : u >= u'a' && u <= u'f'  ? u - u'a' + 10
        : u >= u'A' && u <= u'F'  ? u - u'A' + 10
                                  : -1;
}

// Six hex digits, each `stride` units after the one before it.
std::optional<QRgb> hexDigits(QStringView text, qsizetype at, qsizetype stride)
{
    QRgb rgb = 0;
    for (int i = 0; i < 6; ++i) {
        const qsizetype position = at + i * stride;
        const int digit = position < text.size() ? hexValue(text[position]) : -1;
        if (digit < 0)
            return std::nullopt;
        rgb = (rgb << 4) | QRgb(digit);
    }
    return rgb;
}

// The code at `at` (an & or §): what it sets and its length.
struct GameCode
{
    qsizetype length = 0;
    std::optional<QRgb> color; // a colour ends every style
    std::optional<Style> style;
    bool reset = false;
};

std::optional<GameCode> gameCodeAt(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return std::nullopt;
    const QChar sign = text[at];
    const char16_t code = QChar(text[at + 1]).toLower().unicode();
    if (code == u'#') {
        if (const std::optional<QRgb> rgb = hexDigits(text, at + 2, 1))
            return GameCode { 8, rgb, {}, false };
        return std::nullopt;
    }
    if (code == u'x') {
        // &x&R&R&G&G&B&B
        for (qsizetype i = at + 2; i < at + 14; i += 2) {
            if (i >= text.size() || text[i] != sign)
                return std::nullopt;
        }
        if (const std::optional<QRgb> rgb = hexDigits(text, at + 3, 2))
            return GameCode { 14, rgb, {}, false };
        return std::nullopt;
    }
    for (const GameColor &color : kGameColors) {
        if (code == color.code)
            return GameCode { 2, color.rgb, {}, false };
    }
    static constexpr std::pair<char16_t, Style> kStyles[]
        = { { u'l', Bold }, { u'o', Italic }, { u'n', Underline }, { u'm', StrikeOut } };
    for (const auto &[letter, style] : kStyles) {
        if (code == letter)
            return GameCode { 2, {}, style, false };
    }
    if (code == u'r')
        return GameCode { 2, {}, {}, true };
    // &k (obfuscated) has no tag: it stays as typed.
    return std::nullopt;
}

Shown readMinecraft(QStringView text)
{
    Shown shown;
    Look look;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'&' && text[at] != u'\u00A7')
            continue;
        const std::optional<GameCode> code = gameCodeAt(text, at);
        if (!code)
            continue;
        shown.append(text.sliced(copied, at - copied), look);
        shown.explain(code->length);
        if (code->color) {
            look = {};
            look.color = shown.addColor(*code->color);
        } else if (code->style) {
            look.styles[*code->style] = true;
        } else {
            look = {};
        }
        copied = at + code->length;
        at = copied - 1;
    }
    shown.append(text.sliced(copied), look);
    return shown;
}

// --- MiniMessage ---

// A colour argument: #RRGGBB or one of the game's names.
std::optional<QRgb> miniMessageColor(QStringView value)
{
    if (value.startsWith(u'#') && value.size() == 7)
        return hexDigits(value, 1, 1);
    return gameColorNamed(value);
}

// The look a MiniMessage tag opens, and the name its closing tag gives; nothing for a tag the
// game does not know or one the nickname cannot say.
std::optional<std::pair<QString, Look>> miniMessageTag(
    const TagText &tag, Look look, Shown &shown, bool &shared)
{
    static const std::initializer_list<StyleTag> kStyles = { { QLatin1StringView("b"), Bold },
        { QLatin1StringView("bold"), Bold }, { QLatin1StringView("i"), Italic },
        { QLatin1StringView("italic"), Italic }, { QLatin1StringView("em"), Italic },
        { QLatin1StringView("u"), Underline }, { QLatin1StringView("underlined"), Underline },
        { QLatin1StringView("st"), StrikeOut }, { QLatin1StringView("strikethrough"), StrikeOut } };
    static const QString kStyleKeys[]
        = { QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"), QStringLiteral("st") };
    const QList<QStringView> arguments
        = tag.rest.isEmpty() ? QList<QStringView>() : tag.rest.sliced(1).split(u':');
    if (const std::optional<Style> style = styleNamed(tag.name, kStyles)) {
        if (!arguments.isEmpty())
            return std::nullopt;
        look.styles[*style] = true;
        shared = tag.name.size() == 1;
        return std::pair { kStyleKeys[*style], look };
    }
    const bool colorTag = sameLetters(tag.name, QLatin1StringView("color"))
        || sameLetters(tag.name, QLatin1StringView("colour"))
        || sameLetters(tag.name, QLatin1StringView("c"));
    if (colorTag || sameLetters(tag.name, QLatin1StringView("gradient"))) {
        QList<QRgb> stops;
        for (const QStringView argument : arguments) {
            const std::optional<QRgb> color = miniMessageColor(argument);
            if (!color)
                return std::nullopt;
            stops.append(*color);
        }
        if (colorTag ? stops.size() != 1 : stops.size() < 2)
            return std::nullopt;
        look.color = shown.addGradient(std::move(stops));
        return std::pair { colorTag ? QStringLiteral("color") : QStringLiteral("gradient"), look };
    }
    if (tag.closing || !arguments.isEmpty())
        return std::nullopt;
    if (const std::optional<QRgb> color = miniMessageColor(tag.name)) {
        look.color = shown.addColor(*color);
        return std::pair { tag.name.toString().toLower(), look };
    }
    return std::nullopt;
}

// The key a closing tag closes: the name its opening tag gave.
QString miniMessageClosingKey(const TagText &tag)
{
    Shown scratch;
    bool shared = false;
    TagText opening = tag;
    opening.closing = false;
    if (const auto found = miniMessageTag(opening, {}, scratch, shared))
        return found->first;
    // </color> and </gradient> close whatever colours they opened.
    return tag.name.toString().toLower();
}

Shown readMiniMessage(QStringView text)
{
    Shown shown;
    TagStack stack;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\\' && at + 1 < text.size() && (text[at + 1] == u'<' || text[at + 1] == u'\\')) {
            shown.append(text.sliced(copied, at - copied), stack.look());
            copied = at + 1; // the escaped character is text
            ++at;
            shown.explain(2);
            continue;
        }
        if (c != u'<')
            continue;
        const qsizetype end = tagEnd(text, at, u'<', u'>');
        if (end < 0)
            continue;
        const TagText tag = splitTag(text.sliced(at + 1, end - at - 1), u':');
        if (tag.name.isEmpty())
            continue;
        const auto flush = [&] {
            shown.append(text.sliced(copied, at - copied), stack.look());
            copied = end + 1;
            at = end;
        };
        if (sameLetters(tag.name, QLatin1StringView("reset"))
            || sameLetters(tag.name, QLatin1StringView("r"))) {
            shown.explain(end + 1 - at);
            flush();
            stack.closeAll(shown);
        } else if (tag.closing) {
            // A closing tag with nothing to close stays text.
            const QString key = miniMessageClosingKey(tag);
            if (!stack.isOpen(key))
                continue;
            flush();
            stack.close(key, shown);
        } else {
            bool shared = false;
            auto opened = miniMessageTag(tag, stack.look(), shown, shared);
            if (!opened)
                continue;
            // Its closing tag, if any, explains as much again.
            shown.explain(2 * (end + 1 - at), shared);
            flush();
            // A gradient starts after the text before its tag.
            const int color = opened->second.color;
            if (color >= 0 && color != stack.look().color)
                shown.colors[color].start = shown.colors[color].end = shown.points;
            stack.open(opened->first, opened->second);
        }
    }
    shown.append(text.sliced(copied), stack.look());
    stack.closeAll(shown);
    return shown;
}

// --- Discord's Markdown ---

bool isMarker(QChar c)
{
    return c == u'*' || c == u'_' || c == u'~';
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// A character of JavaScript's \w.
bool isAsciiWord(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

// A run of one marker character, paired from its ends as CommonMark pairs emphasis: an opener
// gives its last characters to each pair, a closer its first ones.
struct MarkerRun
{
    qsizetype start = 0;
    qsizetype end = 0;
    QChar marker;
    bool canOpen = false;
    bool canClose = false;
    qsizetype length = 0; // as typed
    qsizetype usedLeft = 0;
    qsizetype usedRight = 0;
    qsizetype left() const { return end - start - usedLeft - usedRight; }
};

// Where a style starts or ends, at `position`, taking `length` marker characters.
struct Toggle
{
    qsizetype position = 0;
    qsizetype length = 0;
    Style style = Bold;
    bool opening = false;
};

Style markdownStyle(QChar marker, qsizetype length)
{
    if (marker == u'~')
        return StrikeOut;
    if (length == 1)
        return Italic;
    return marker == u'*' ? Bold : Underline;
}

// The invisible characters the writer puts between markers that would otherwise run together,
// and after every @.
bool isMarkdownSeparator(QStringView text, qsizetype at)
{
    if (text[at] != QChar(0x200B))
        return false;
    const bool betweenMarkers = at > 0 && at + 1 < text.size()
        && (text[at - 1] == u'*' || text[at - 1] == u'~') && isMarker(text[at + 1]);
    return betweenMarkers || isSeparatorAfter(text, at, u'@');
}

void pairMarkers(std::vector<MarkerRun> &runs, std::vector<Toggle> &toggles)
{
    std::array<std::vector<size_t>, 3> openers; // by marker: * _ ~
    const auto slot = [](QChar marker) { return marker == u'*' ? 0 : marker == u'_' ? 1 : 2; };
    for (size_t r = 0; r < runs.size(); ++r) {
        MarkerRun &run = runs[r];
        std::vector<size_t> &stack = openers[size_t(slot(run.marker))];
        while (run.canClose && run.left() > 0 && !stack.empty()) {
            MarkerRun &opener = runs[stack.back()];
            // CommonMark's rule of three: a run that could open as well does not close one
            // whose length makes a multiple of three with its own ("**a*b***" is a*b inside
            // bold, not a* and b***).
            const bool either = run.canOpen || opener.canClose;
            if (run.marker != u'~' && either && (run.length + opener.length) % 3 == 0
                && (run.length % 3 != 0 || opener.length % 3 != 0))
                break;
            const qsizetype length
                = run.marker == u'~' ? 2 : (run.left() >= 2 && opener.left() >= 2 ? 2 : 1);
            if (opener.left() < length || run.left() < length) {
                if (run.marker == u'~')
                    break;
                stack.pop_back();
                continue;
            }
            const Style style = markdownStyle(run.marker, length);
            opener.usedRight += length;
            toggles.push_back({ opener.end - opener.usedRight, length, style, true });
            toggles.push_back({ run.start + run.usedLeft, length, style, false });
            run.usedLeft += length;
            if (opener.left() == 0)
                stack.pop_back();
        }
        if (run.canOpen && run.left() > 0)
            stack.push_back(r);
    }
}

Shown readMarkdown(QStringView text)
{
    std::vector<MarkerRun> runs;
    std::vector<qsizetype> escapes; // the backslashes that escape
    std::vector<qsizetype> separators;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        // A backslash keeps any character but a letter, digit or space of ASCII as typed.
        const QChar next = at + 1 < text.size() ? text[at + 1] : QChar(u' ');
        const bool asciiWord = next.unicode() < 128 && isWordCharacter(next);
        if (c == u'\\' && !next.isSpace() && !asciiWord) {
            escapes.push_back(at);
            ++at;
            continue;
        }
        if (isMarkdownSeparator(text, at)) {
            separators.push_back(at);
            continue;
        }
        if (!isMarker(c))
            continue;
        qsizetype end = at;
        while (end < text.size() && text[end] == c)
            ++end;
        const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
        const QChar after = end < text.size() ? text[end] : QChar(u' ');
        // Discord's patterns: doubled markers enclose anything; a single star's text neither
        // begins nor ends with a space, a single underscore stands outside a word (snake_case
        // stays text), a single tilde is text.
        MarkerRun run { at, end, c, true, true, end - at };
        if (end - at == 1) {
            run.canOpen = c == u'*' ? !after.isSpace() : c == u'_' && !isAsciiWord(before);
            run.canClose = c == u'*' ? !before.isSpace() : c == u'_' && !isAsciiWord(after);
        }
        runs.push_back(run);
        at = end - 1;
    }
    std::vector<Toggle> toggles;
    pairMarkers(runs, toggles);

    // What is left out of the text: the markers that paired, the escaping backslashes and the
    // separators, in order.
    struct Cut
    {
        qsizetype position;
        qsizetype length;
        const Toggle *toggle;
    };
    std::vector<Cut> cuts;
    cuts.reserve(toggles.size() + escapes.size() + separators.size());
    for (const Toggle &toggle : toggles)
        cuts.push_back({ toggle.position, toggle.length, &toggle });
    for (const qsizetype at : escapes)
        cuts.push_back({ at, 1, nullptr });
    for (const qsizetype at : separators)
        cuts.push_back({ at, 1, nullptr });
    std::sort(cuts.begin(), cuts.end(),
        [](const Cut &a, const Cut &b) { return a.position < b.position; });

    Shown shown;
    for (const Toggle &toggle : toggles)
        shown.explain(toggle.length);
    shown.explain(2 * qsizetype(escapes.size()) + qsizetype(separators.size()));
    std::array<int, StyleCount> depth {};
    Look look;
    qsizetype copied = 0;
    for (const Cut &cut : cuts) {
        shown.append(text.sliced(copied, cut.position - copied), look);
        copied = cut.position + cut.length;
        if (!cut.toggle)
            continue;
        const Style style = cut.toggle->style;
        depth[style] += cut.toggle->opening ? 1 : -1;
        look.styles[style] = depth[style] > 0;
    }
    shown.append(text.sliced(copied), look);
    return shown;
}

// --- Styled Unicode letters ---

constexpr char16_t kLowLine = 0x0332;
constexpr char16_t kLongStroke = 0x0336;

bool isEmojiPoint(char32_t c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0xE0020 && c <= 0xE007F) || c == 0x200D
        || c == 0xFE0F || c == 0x20E3;
}

// Which bold and italic combinations write a character as it stands: a bit per combination
// (plain, bold, italic, bold italic). A styled letter says which one wrote it; a character no
// style changes (a space, punctuation, an emoji) could be any; a plain letter that a style
// would have changed could not be that style.
using Combinations = quint8;
constexpr Combinations kAnyCombination = 0xF;

Combinations combinationBit(bool bold, bool italic)
{
    return Combinations(1u << ((bold ? 1 : 0) | (italic ? 2 : 0)));
}

// Remembers the answers, as text repeats its letters.
Combinations combinationsFor(const QString &plain, QHash<QString, Combinations> &known)
{
    static constexpr LetterStyle kStyles[]
        = { LetterStyle::Bold, LetterStyle::Italic, LetterStyle::BoldItalic };
    const auto found = known.constFind(plain);
    if (found != known.cend())
        return *found;
    Combinations result = combinationBit(false, false);
    for (int i = 0; i < 3; ++i) {
        if (styledText(kStyles[i], plain) == plain)
            result |= Combinations(2u << i);
    }
    known.insert(plain, result);
    return result;
}

struct StyledCluster
{
    QString plain;
    Combinations combinations = kAnyCombination;
    bool underline = false;
    bool strikeOut = false;
    bool lined = false; // whether the lines say anything: invisible characters and emoji get none
    bool styled = false; // written in a style
};

StyledCluster readStyledCluster(QStringView cluster, QHash<QString, Combinations> &known)
{
    StyledCluster result;
    QList<uint> points = cluster.toUcs4();
    const char32_t first = points.isEmpty() ? 0 : points.first();
    const QChar::Category category = QChar::category(first);
    result.lined = !std::any_of(points.cbegin(), points.cend(), isEmojiPoint)
        && category != QChar::Other_Format && category != QChar::Other_Control
        && category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
    result.underline = points.removeAll(kLowLine) > 0;
    result.strikeOut = points.removeAll(kLongStroke) > 0;
    if (!points.isEmpty()) {
        const std::optional<StyledLetter> letter = styledLetter(points.first());
        const bool ours = letter
            && (letter->style == LetterStyle::Bold || letter->style == LetterStyle::Italic
                || letter->style == LetterStyle::BoldItalic);
        if (ours) {
            points.first() = letter->plain;
            result.combinations = combinationBit(
                letter->style != LetterStyle::Italic, letter->style != LetterStyle::Bold);
            result.styled = true;
        }
    }
    result.plain
        = QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
    if (result.styled && points.size() > 1)
        result.plain = result.plain.normalized(QString::NormalizationForm_C);
    if (!result.styled) {
        const bool changes = std::any_of(points.cbegin(), points.cend(),
            [](uint c) { return c < 0x80 ? isWordCharacter(QChar(char16_t(c))) : c >= 0xC0; });
        result.combinations = changes ? combinationsFor(result.plain, known) : kAnyCombination;
    }
    return result;
}

// Bold and italic for each character: what its letter says; where it could be several, that of
// the characters around it where both agree, plain otherwise.
Shown readStyledLetters(QStringView text)
{
    std::vector<StyledCluster> clusters;
    QHash<QString, Combinations> known;
    const CharacterBoundaries characters(text);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = characters.next(at);
        clusters.push_back(readStyledCluster(text.sliced(at, end - at), known));
        at = end;
    }
    // The next character that says one combination, and its line state, seen from each one.
    const size_t count = clusters.size();
    std::vector<Combinations> nextSure(count + 1, kAnyCombination);
    std::vector<quint8> nextLines(count + 1, 0xFF);
    for (size_t i = count; i-- > 0;) {
        const StyledCluster &c = clusters[i];
        nextSure[i] = std::popcount(c.combinations) == 1 ? c.combinations : nextSure[i + 1];
        nextLines[i]
            = c.lined ? quint8((c.underline ? 1 : 0) | (c.strikeOut ? 2 : 0)) : nextLines[i + 1];
    }
    Shown shown;
    Combinations previous = combinationBit(false, false);
    quint8 previousLines = 0;
    for (size_t i = 0; i < count; ++i) {
        const StyledCluster &c = clusters[i];
        Combinations chosen = c.combinations;
        if (std::popcount(chosen) > 1) {
            const bool agree = previous == nextSure[i + 1] && (chosen & previous);
            chosen = agree                                ? previous
                : (chosen & combinationBit(false, false)) ? combinationBit(false, false)
                                                          : Combinations(chosen & -chosen);
        }
        quint8 lines = quint8((c.underline ? 1 : 0) | (c.strikeOut ? 2 : 0));
        if (!c.lined)
            lines = previousLines == nextLines[i + 1] ? previousLines : quint8(0);
        if (c.styled || c.underline || c.strikeOut)
            shown.explain(c.plain.size() + 1);
        Look look;
        look.styles[Bold] = chosen & (combinationBit(true, false) | combinationBit(true, true));
        look.styles[Italic] = chosen & (combinationBit(false, true) | combinationBit(true, true));
        look.styles[Underline] = lines & 1;
        look.styles[StrikeOut] = lines & 2;
        shown.append(c.plain, look);
        previous = chosen;
        previousLines = lines;
    }
    return shown;
}

// --- The nickname's tags ---

// How a character shows colour: not at all (the view's own), in any colour alike (a space, a
// picture), or in its own.
enum class Paint : quint8 { None, Any, Color };

struct Character
{
    qsizetype start = 0; // in the visible text
    Styles styles {};
    Paint paint = Paint::None;
    QRgb color = 0; // 0xRRGGBB
};

// The text the nickname shows, character by character as the preview counts them.
struct Visible
{
    QString text;
    std::vector<Character> characters;
};

QRgb colorAt(const ColorSource &source, qsizetype point)
{
    if (source.stops.size() == 1)
        return source.stops.first();
    return miniMessageGradientColor(source.stops, point - source.start, source.end - source.start);
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// An emoji the palette draws, as the code the preview draws it for.
QString pictureCode(QStringView character, const QSet<QString> &codes)
{
    if (character.front().unicode() < 0x2000)
        return {};
    QString code = emoticonForEmoji(character);
    return codes.contains(code) ? code : QString();
}

// `separateBrackets` puts an invisible character after every bracket of the text that starts a
// tag of the nickname, so that none reads as one.
Visible visibleCharacters(const Shown &shown, const QSet<QString> &codes, bool separateBrackets)
{
    Visible visible;
    const QStringView text(shown.text);
    visible.text.reserve(text.size() + text.size() / 8);
    visible.characters.reserve(size_t(text.size()));
    const CharacterBoundaries characters(text);
    qsizetype span = 0;
    qsizetype point = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = characters.next(at);
        const QStringView character = text.sliced(at, end - at);
        while (shown.spans[span].end <= at)
            ++span;
        const Look &look = shown.spans[span].look;
        Character c { visible.text.size(), look.styles };
        const QString code = pictureCode(character, codes);
        if (!code.isEmpty()) {
            visible.text += code;
            c.paint = Paint::Any;
        } else {
            visible.text += character;
            if (separateBrackets && nicknameTagLength(text, at) > 0)
                visible.text += QChar(0x200B);
            c.paint = look.color < 0 ? Paint::None : isBlank(character) ? Paint::Any : Paint::Color;
            if (c.paint == Paint::Color)
                c.color = colorAt(shown.colors[look.color], point);
        }
        visible.characters.push_back(c);
        for (qsizetype i = at; i < end; ++i)
            point += text[i].isLowSurrogate() && i > at && text[i - 1].isHighSurrogate() ? 0 : 1;
        at = end;
    }
    return visible;
}

struct ColorRun
{
    size_t first = 0;
    size_t last = 0;
    QRgb from = 0;
    QRgb to = 0;
    bool gradient = false;
};

// Whether the preview's gradient from `first` to `last` gives every coloured character its
// colour; the first that it does not, or `last` + 1.
size_t gradientMismatch(
    const std::vector<Character> &characters, size_t first, size_t last, qsizetype &budget)
{
    const QRgb from = characters[first].color;
    const QRgb to = characters[last].color;
    const qsizetype count = qsizetype(last - first + 1);
    for (size_t k = first; k <= last; ++k, --budget) {
        if (characters[k].paint == Paint::Color
            && (gradientColor(from, to, qsizetype(k - first), count) & 0xFFFFFFu)
                != characters[k].color)
            return k;
    }
    return last + 1;
}

// The longest gradient of the preview from `first` on that gives the characters their
// colours, tried at the end of the stretch whose colours move one way and a few places before
// it; `first` when none does. `budget` bounds the work over the whole text.
size_t gradientEnd(const std::vector<Character> &characters, size_t first, qsizetype &budget)
{
    std::array<int, 3> direction {};
    size_t end = first;
    QRgb last = characters[first].color;
    for (size_t k = first + 1; k < characters.size() && characters[k].paint != Paint::None;
         ++k, --budget) {
        if (characters[k].paint != Paint::Color)
            continue;
        const QRgb color = characters[k].color;
        bool turns = false;
        for (int shift = 0, i = 0; i < 3; shift += 8, ++i) {
            const int step = int((color >> shift) & 0xFF) - int((last >> shift) & 0xFF);
            const int sign = (step > 0) - (step < 0);
            turns |= sign != 0 && direction[size_t(i)] != 0 && sign != direction[size_t(i)];
            if (sign != 0)
                direction[size_t(i)] = sign;
        }
        if (turns)
            break;
        end = k;
        last = color;
    }
    for (int tries = 0; tries < 4 && end > first && budget > 0; ++tries) {
        const size_t mismatch = gradientMismatch(characters, first, end, budget);
        if (mismatch > end)
            return end;
        do
            --end;
        while (end > first && (end >= mismatch || characters[end].paint != Paint::Color));
    }
    return first;
}

std::vector<ColorRun> colorRuns(const std::vector<Character> &characters, bool gradients)
{
    std::vector<ColorRun> runs;
    qsizetype budget = 8 * qsizetype(characters.size()) + 64;
    for (size_t i = 0; i < characters.size();) {
        if (characters[i].paint != Paint::Color) {
            ++i;
            continue;
        }
        const QRgb color = characters[i].color;
        size_t last = i;
        size_t k = i + 1;
        for (; k < characters.size() && characters[k].paint != Paint::None; ++k) {
            if (characters[k].paint == Paint::Color && characters[k].color != color)
                break;
            if (characters[k].paint == Paint::Color)
                last = k;
        }
        const bool changes = k < characters.size() && characters[k].paint == Paint::Color;
        if (gradients && changes && budget > 0) {
            // Two colours side by side read better as two colours.
            const size_t end = gradientEnd(characters, i, budget);
            const auto colored = std::count_if(characters.begin() + qsizetype(i),
                characters.begin() + qsizetype(end) + 1,
                [](const Character &c) { return c.paint == Paint::Color; });
            if (end > last && colored >= 3) {
                runs.push_back({ i, end, color, characters[end].color, true });
                i = end + 1;
                continue;
            }
        }
        runs.push_back({ i, last, color, color, false });
        i = last + 1;
    }
    return runs;
}

void appendHex(QString &out, QRgb color)
{
    out += u'#';
    out += QString::number(color & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper();
}

QString writeTags(const Visible &visible, const std::vector<ColorRun> &runs)
{
    static constexpr char16_t kStyleLetters[] = { u'b', u'i', u'u', u's' };
    QString out;
    out.reserve(visible.text.size() + qsizetype(runs.size()) * 20);
    Styles current {};
    size_t run = 0;
    bool inRun = false;
    const auto closeRun = [&] {
        if (!runs[run].gradient) {
            out += u"[/c]";
        } else {
            out += u"[/c=";
            appendHex(out, runs[run].to);
            out += u']';
        }
        ++run;
        inRun = false;
    };
    // Closed in the reverse order of opening, so that tags nest where they can.
    const auto moveStyles = [&](const Styles &styles, bool opening) {
        for (int i = 0; i < StyleCount; ++i) {
            const int s = opening ? i : StyleCount - 1 - i;
            if (current[s] != styles[s] && styles[s] == opening) {
                out += opening ? u"[" : u"[/";
                out += QChar(kStyleLetters[s]);
                out += u']';
            }
        }
    };
    const size_t count = visible.characters.size();
    for (size_t i = 0; i <= count; ++i) {
        const Styles styles = i < count ? visible.characters[i].styles : Styles {};
        moveStyles(styles, false);
        if (inRun && runs[run].last < i)
            closeRun();
        if (i == count)
            break;
        if (!inRun && run < runs.size() && runs[run].first == i) {
            out += u"[c=";
            appendHex(out, runs[run].from);
            out += u']';
            inRun = true;
        }
        moveStyles(styles, true);
        current = styles;
        const qsizetype start = visible.characters[i].start;
        const qsizetype end = i + 1 < count ? visible.characters[i + 1].start : visible.text.size();
        out += QStringView(visible.text).sliced(start, end - start);
    }
    return out;
}

// Whether the preview shows `nickname` as `visible` says: the same text, and every character
// of text in its style and colour.
bool showsAsRead(const QString &nickname, const Visible &visible, const MarkupPreview &preview)
{
    const ParsedNickname parsed = preview.parse(nickname);
    if (parsed.visibleText != visible.text)
        return false;
    const std::vector<Character> &characters = visible.characters;
    size_t c = 0;
    for (const PreviewCharacter &shown : parsed.characters) {
        const PreviewRun &run = parsed.runs[shown.run];
        if (run.isPicture())
            continue;
        while (c + 1 < characters.size() && characters[c + 1].start <= shown.start)
            ++c;
        const Character &character = characters[c];
        const Styles styles { run.bold, run.italic, run.underline, run.strikeOut };
        if (styles != character.styles)
            return false;
        if (character.paint == Paint::None && run.color.isValid())
            return false;
        if (character.paint == Paint::Color
            && (!run.color.isValid() || (run.color.rgb() & 0xFFFFFFu) != character.color))
            return false;
    }
    return true;
}

QString toNickname(const Shown &shown, const QStringList &emoticonCodes)
{
    const QSet<QString> codes(emoticonCodes.cbegin(), emoticonCodes.cend());
    const MarkupPreview preview(emoticonCodes);
    Visible visible = visibleCharacters(shown, codes, false);
    QString nickname = writeTags(visible, colorRuns(visible.characters, true));
    if (showsAsRead(nickname, visible, preview))
        return nickname;
    // Text that reads as a tag (the tags have no escape), or an emoticon code that takes a
    // gradient's step: every such bracket kept text, every colour its own.
    visible = visibleCharacters(shown, codes, true);
    return writeTags(visible, colorRuns(visible.characters, false));
}

// --- Which form ---

struct FormReader
{
    OutputForm form;
    bool (*mayHold)(QStringView text);
    Shown (*read)(QStringView text);
};

bool containsAny(QStringView text, QStringView characters)
{
    return std::any_of(
        characters.begin(), characters.end(), [text](QChar c) { return text.contains(c); });
}

// Where the scores tie, the first wins.
const FormReader kReaders[] = {
    { OutputForm::BBCode, [](QStringView t) { return t.contains(u'['); }, readBBCode },
    { OutputForm::Html, [](QStringView t) { return containsAny(t, u"<&"); },
        [](QStringView t) { return readHtml(t, false); } },
    { OutputForm::MiniMessage, [](QStringView t) { return containsAny(t, u"<\\"); },
        readMiniMessage },
    { OutputForm::MinecraftLegacy, [](QStringView t) { return containsAny(t, u"&\u00A7"); },
        readMinecraft },
    { OutputForm::DiscordMarkdown, [](QStringView t) { return containsAny(t, u"*_~\\"); },
        readMarkdown },
    // Mathematical letters lie behind the high surrogate D835.
    { OutputForm::PlainUnicode,
        [](QStringView t) { return containsAny(t, u"\xD835\u0332\u0336\u210E"); },
        readStyledLetters },
};

} // namespace

FormReading readDecoratedText(
    const QString &text, const QString &html, const QStringList &emoticonCodes)
{
    FormReading result;
    for (qsizetype i = 0; i < text.size() && !result.invalidUtf16; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            result.invalidUtf16 = text[i].isSurrogate();
    }
    std::optional<std::pair<OutputForm, Shown>> best;
    if (!html.isEmpty()) {
        Shown page = readHtml(html, true);
        if (page.evidence > 0)
            best.emplace(OutputForm::Html, std::move(page));
    }
    qint64 bestScore = 0;
    for (const FormReader &reader : kReaders) {
        if (best && !html.isEmpty())
            break;
        if (!reader.mayHold(text))
            continue;
        Shown shown = reader.read(text);
        const qint64 score = shown.evidence;
        if (score > bestScore) {
            bestScore = score;
            best.emplace(reader.form, std::move(shown));
        }
    }
    if (!best) {
        result.nickname = text;
        return result;
    }
    result.form = best->first;
    result.nickname = toNickname(best->second, emoticonCodes);
    return result;
}
