#pragma once

#include "text/outputforms.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

struct ParsedNickname;

// The places a nickname is composed for. Each counts length its own way, refuses or changes
// some characters and shows only some of the decorations.
enum class Target {
    Messenger, // the add-on's tags as typed
    PlainUnicode, // styled Unicode letters
    Readable, // plain letters, as a screen reader reads words
    DiscordName, // a Discord nickname
    DiscordMessage, // a Discord message, in Markdown
    MinecraftCodes, // Minecraft chat with & codes
    MinecraftMiniMessage, // Minecraft chat in MiniMessage
    X, // a post on X
    Forum, // BBCode
    Html, // a web page
};

// What goes to the clipboard.
enum class CopiedText {
    Typed, // the nickname as typed, tags and all
    Form, // the nickname in an output form
    Readable, // the visible text in plain letters, without lines over or under them
};

// How the place counts length.
enum class Counting {
    Messenger, // the length line as always: what is written and what shows, in characters
    Characters, // characters as a person sees them (grapheme clusters) of the copied text
    CodePoints, // Unicode code points of the copied text
    Utf16Units, // UTF-16 code units of the copied text
    XWeighted, // X's weighted count of the copied text (xcount.h)
};

enum class StylesShown {
    Formatting, // bold, italic, underline and strike-through drawn as such
    StyledLetters, // as the styled Unicode letters that were copied
    None, // plain letters
};

enum class EmoticonsShown {
    Pictures, // the add-on's pictures
    Emoji, // the emoji the copy writes for them
    Codes, // the codes as text
};

// How the place shows a nickname, for the preview.
struct TargetDisplay
{
    bool colors = false;
    StylesShown styles = StylesShown::Formatting;
    EmoticonsShown emoticons = EmoticonsShown::Pictures;
};

struct TargetRules
{
    Target target;
    const char *key; // stable, for the settings
    CopiedText copied;
    OutputForm form; // for CopiedText::Form
    Counting counting;
    qsizetype minimum; // the shortest the place takes; 0 where nothing is too short
    qsizetype limit; // the longest; 0 where there is no limit
    TargetDisplay display;
};

// Every target, in the order the user is offered them.
QList<Target> targets();
const TargetRules &targetRules(Target target);

// A stable name for the settings, and the way back; unknown names give nothing.
QString targetKey(Target target);
std::optional<Target> targetFromKey(const QString &key);

// What the place refuses or changes in a nickname.
enum class RemarkKind {
    LeftOut, // the copy leaves these out: the place shows no form of them (Minecraft's §)
    Refused, // the place refuses a text that holds any of these
    Removed, // the place may take these out (Discord: zero-width and non-rendering characters)
    EdgeSpacesTrimmed, // the place takes these off the start and the end (Discord)
    InnerSpacesJoined, // the place makes a row of spaces one (Discord); the first of each stays
    Empty, // nothing is left, and the place refuses an empty name
};

struct TargetRemark
{
    RemarkKind kind;
    QList<char32_t> characters; // each once, in the order they first appear; none for Empty
    friend bool operator==(const TargetRemark &, const TargetRemark &) = default;
};

// A nickname checked against one target.
struct TargetCheck
{
    QString copied; // what copying for the target puts on the clipboard
    qsizetype count = 0; // as the place counts it; for the messenger, the written length
    qsizetype minimum = 0;
    qsizetype limit = 0; // 0: no limit
    QList<TargetRemark> remarks;

    // How far over the limit the count lies, 0 within it.
    qsizetype excess() const { return limit > 0 && count > limit ? count - limit : 0; }
    bool tooShort() const { return count < minimum; }
};

// `typed` is the nickname as typed, `nickname` the preview's reading of it, whole (read
// without a character limit). Linear in the length of the nickname.
TargetCheck checkForTarget(Target target, const QString &typed, const ParsedNickname &nickname);

// Only what is copied, for a copy.
QString copiedTextForTarget(Target target, const QString &typed, const ParsedNickname &nickname);

// A Discord name as Discord keeps it, and what it changed on the way.
struct DiscordName
{
    QString name;
    QList<TargetRemark> remarks;
};

// Discord's clean-up of a name: zero-width and non-rendering characters out (a joiner or tag
// that joins an emoji sequence stays), then spaces off both ends and every row of inner
// spaces made one. An empty result is refused.
DiscordName cleanUpDiscordName(QStringView name);
