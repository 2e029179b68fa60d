#include "text/targets.h"

#include "text/characters.h"
#include "text/markuppreview.h"
#include "text/styledletters.h"
#include "text/xcount.h"

#include <algorithm>

namespace {

constexpr TargetDisplay kMessengerLook { true, StylesShown::Formatting, EmoticonsShown::Pictures };
constexpr TargetDisplay kLettersLook { false, StylesShown::StyledLetters, EmoticonsShown::Emoji };
constexpr TargetDisplay kReadableLook { false, StylesShown::None, EmoticonsShown::Emoji };
constexpr TargetDisplay kMarkdownLook { false, StylesShown::Formatting, EmoticonsShown::Emoji };
constexpr TargetDisplay kGameLook { true, StylesShown::Formatting, EmoticonsShown::Codes };
constexpr TargetDisplay kWebLook { true, StylesShown::Formatting, EmoticonsShown::Emoji };

constexpr qsizetype kDiscordNameLimit = 32;
constexpr qsizetype kDiscordMessageLimit = 2000;

// In the order the user is offered them.
// clang-format off
constexpr TargetRules kTargets[] = {
    // The add-on reads the tags; the messenger sets no limit of its own.
    {Target::Messenger, "messenger", CopiedText::Typed, OutputForm::PlainUnicode,
     Counting::Messenger, 0, 0, kMessengerLook},
    // Unicode's styled letters show in any program; nothing is counted against a limit.
    {Target::PlainUnicode, "plain", CopiedText::Form, OutputForm::PlainUnicode,
     Counting::Characters, 0, 0, kLettersLook},
    // What a screen reader reads as words: styled letters spoken one by one are no name.
    {Target::Readable, "readable", CopiedText::Readable, OutputForm::PlainUnicode,
     Counting::Characters, 0, 0, kReadableLook},
    // Discord's developer documentation, Users, "Usernames and Nicknames": nicknames are 1 to
    // 32 characters, some zero-width and non-rendering characters are limited, names are
    // trimmed of leading, trailing and excessive internal whitespace; names show no Markdown
    // and no colour. Its API counts lengths in code points (a Python service: Python's len),
    // as its API libraries state beside the same limits (serenity's constants, "unicode code
    // points").
    {Target::DiscordName, "discordName", CopiedText::Form, OutputForm::PlainUnicode,
     Counting::CodePoints, 1, kDiscordNameLimit, kLettersLook},
    // Discord's developer documentation, Messages, "Create Message": content up to 2000
    // characters, counted in code points as above.
    {Target::DiscordMessage, "discordMessage", CopiedText::Form, OutputForm::DiscordMarkdown,
     Counting::CodePoints, 0, kDiscordMessageLimit, kMarkdownLook},
    // The game's chat takes a Java string of 256 characters, UTF-16 units (its chat box's
    // maximum and the serverbound chat packet's String(256), wiki.vg "Protocol"), codes
    // included. SharedConstants.isAllowedChatCharacter refuses §, everything below U+0020 and
    // DEL, and the server disconnects a player who sends them
    // ("multiplayer.disconnect.illegal_characters"). Its font has no emoji.
    {Target::MinecraftCodes, "minecraftCodes", CopiedText::Form, OutputForm::MinecraftLegacy,
     Counting::Utf16Units, 0, kMinecraftChatLimit, kGameLook},
    {Target::MinecraftMiniMessage, "minecraftMiniMessage", CopiedText::Form,
     OutputForm::MiniMessage, Counting::Utf16Units, 0, kMinecraftChatLimit, kGameLook},
    // X's counting library, twitter-text 3.1.0: parseTweet with configuration v3
    // (maxWeightedTweetLength 280; the weights in xcount.h). Posts show no colour or Markdown.
    {Target::X, "x", CopiedText::Form, OutputForm::PlainUnicode,
     Counting::XWeighted, 0, kXWeightLimit, kLettersLook},
    // Forums and web pages set limits of their own, if any.
    {Target::Forum, "forum", CopiedText::Form, OutputForm::BBCode,
     Counting::Characters, 0, 0, kWebLook},
    {Target::Html, "html", CopiedText::Form, OutputForm::Html,
     Counting::Characters, 0, 0, kWebLook},
};
// clang-format on

// Appends `c` to `characters` unless it is there already. The lists stay short: each holds
// characters of one small family.
void addOnce(QList<char32_t> &characters, char32_t c)
{
    if (!characters.contains(c))
        characters.append(c);
}

void addRemark(QList<TargetRemark> &remarks, RemarkKind kind, const QList<char32_t> &characters)
{
    if (!characters.isEmpty())
        remarks.append({ kind, characters });
}

qsizetype countCodePoints(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += codePointAt(text, at).length)
        ++count;
    return count;
}

qsizetype countAs(Counting counting, const QString &text, const ParsedNickname &nickname)
{
    switch (counting) {
    case Counting::Messenger:
        return nickname.writtenLength;
    case Counting::Characters:
        return countCharacters(text);
    case Counting::CodePoints:
        return countCodePoints(text);
    case Counting::Utf16Units:
        return text.size();
    case Counting::XWeighted:
        return xWeightedLength(text);
    }
    return 0;
}

// --- Discord's clean-up ---

struct CodeRange
{
    char32_t first;
    char32_t last;
};

// Characters that take no room and show nothing, which Discord may take out of a name: those
// that hide a name or make it look like another's.
// clang-format off
constexpr CodeRange kNonRendering[] = {
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180E, 0x180E},   // Mongolian vowel separator
    {0x200B, 0x200F},   // zero-width space, non-joiner and joiner, direction marks
    {0x202A, 0x202E},   // direction embeddings and overrides
    {0x2060, 0x2064},   // word joiner, invisible operators
    {0x2066, 0x206F},   // direction isolates, deprecated format characters
    {0x3164, 0x3164},   // Hangul filler
    {0xFEFF, 0xFEFF},   // zero-width no-break space
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0x1D173, 0x1D17A}, // musical formatting
    {0xE0000, 0xE007F}, // tags
};
// clang-format on

bool isNonRendering(char32_t c)
{
    return std::any_of(std::begin(kNonRendering), std::end(kNonRendering),
        [c](const CodeRange &range) { return c >= range.first && c <= range.last; });
}

bool isJoiner(char32_t c)
{
    return c == 0x200C || c == 0x200D;
}

bool isTag(char32_t c)
{
    return c >= 0xE0020 && c <= 0xE007F;
}

bool showsSomething(char32_t c)
{
    return c != 0 && !QChar::isSpace(c) && !isNonRendering(c);
}

// Zero-width and non-rendering characters out, but a joiner between two characters that show
// (an emoji sequence's, a Persian word's) and the tags of a subdivision flag stay.
QString withoutNonRendering(QStringView name, QList<char32_t> &removed)
{
    QString kept;
    kept.reserve(name.size());
    char32_t previous = 0;
    bool inFlagTags = false;
    for (qsizetype at = 0; at < name.size();) {
        const CodePoint c = codePointAt(name, at);
        const char32_t next
            = at + c.length < name.size() ? codePointAt(name, at + c.length).value : 0;
        inFlagTags = isTag(c.value) && (inFlagTags || previous == 0x1F3F4);
        const bool joins = isJoiner(c.value) && showsSomething(previous) && showsSomething(next);
        if (isNonRendering(c.value) && !joins && !inFlagTags)
            addOnce(removed, c.value);
        else
            kept += name.sliced(at, c.length);
        previous = c.value;
        at += c.length;
    }
    return kept;
}

// Spaces off both ends, and each row of inner spaces down to its first. Every space Unicode
// has lies in the Basic Multilingual Plane, one unit each.
QString withSpacesTrimmed(QStringView name, QList<char32_t> &trimmed, QList<char32_t> &joined)
{
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first].isSpace())
        addOnce(trimmed, name[first++].unicode());
    while (last > first && name[last - 1].isSpace())
        addOnce(trimmed, name[--last].unicode());
    QString kept;
    kept.reserve(last - first);
    for (qsizetype at = first; at < last; ++at) {
        if (name[at].isSpace() && name[at - 1].isSpace())
            addOnce(joined, name[at].unicode());
        else
            kept += name[at];
    }
    return kept;
}

// --- What the game and X refuse ---

QList<TargetRemark> minecraftRemarks(
    const QString &copied, const ParsedNickname &nickname, OutputForm form)
{
    QList<TargetRemark> remarks;
    if (leavesOutCharacters(nickname, form))
        remarks.append({ RemarkKind::LeftOut, { U'\u00A7' } });
    QList<char32_t> refused;
    for (const QChar c : copied) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            addOnce(refused, c.unicode());
    }
    addRemark(remarks, RemarkKind::Refused, refused);
    return remarks;
}

// twitter-text's hasInvalidCharacters: a post holding any of these is not valid.
QList<TargetRemark> xRemarks(const QString &copied)
{
    QList<char32_t> refused;
    for (const QChar c : copied) {
        if (c == QChar(0xFFFE) || c == QChar(0xFEFF) || c == QChar(0xFFFF))
            addOnce(refused, c.unicode());
    }
    QList<TargetRemark> remarks;
    addRemark(remarks, RemarkKind::Refused, refused);
    return remarks;
}

} // namespace

QList<Target> targets()
{
    QList<Target> all;
    for (const TargetRules &rules : kTargets)
        all.append(rules.target);
    return all;
}

const TargetRules &targetRules(Target target)
{
    for (const TargetRules &rules : kTargets) {
        if (rules.target == target)
            return rules;
    }
    return kTargets[0];
}

QString targetKey(Target target)
{
    return QString::fromLatin1(targetRules(target).key);
}

std::optional<Target> targetFromKey(const QString &key)
{
    for (const TargetRules &rules : kTargets) {
        if (key == QLatin1String(rules.key))
            return rules.target;
    }
    return std::nullopt;
}

QString copiedTextForTarget(Target target, const QString &typed, const ParsedNickname &nickname)
{
    const TargetRules &rules = targetRules(target);
    switch (rules.copied) {
    case CopiedText::Typed:
        return typed;
    case CopiedText::Form:
        return convertNickname(nickname, rules.form);
    case CopiedText::Readable:
        return plainText(convertNickname(nickname, OutputForm::PlainUnicode));
    }
    return {};
}

DiscordName cleanUpDiscordName(QStringView name)
{
    QList<char32_t> removed;
    QList<char32_t> trimmed;
    QList<char32_t> joined;
    DiscordName result;
    result.name = withSpacesTrimmed(withoutNonRendering(name, removed), trimmed, joined);
    addRemark(result.remarks, RemarkKind::Removed, removed);
    addRemark(result.remarks, RemarkKind::EdgeSpacesTrimmed, trimmed);
    addRemark(result.remarks, RemarkKind::InnerSpacesJoined, joined);
    if (result.name.isEmpty())
        result.remarks.append({ RemarkKind::Empty, {} });
    return result;
}

TargetCheck checkForTarget(Target target, const QString &typed, const ParsedNickname &nickname)
{
    const TargetRules &rules = targetRules(target);
    TargetCheck check;
    check.copied = copiedTextForTarget(target, typed, nickname);
    check.minimum = rules.minimum;
    check.limit = rules.limit;
    QString counted = check.copied;
    switch (target) {
    case Target::DiscordName: {
        // Discord counts the name it keeps.
        DiscordName cleaned = cleanUpDiscordName(check.copied);
        counted = std::move(cleaned.name);
        check.remarks = std::move(cleaned.remarks);
        break;
    }
    case Target::MinecraftCodes:
    case Target::MinecraftMiniMessage:
        check.remarks = minecraftRemarks(check.copied, nickname, rules.form);
        break;
    case Target::X:
        check.remarks = xRemarks(check.copied);
        break;
    default:
        break;
    }
    check.count = countAs(rules.counting, counted, nickname);
    return check;
}
