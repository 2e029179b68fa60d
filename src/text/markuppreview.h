#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <limits>

class CharacterBoundaries;

// A stretch of the rendered nickname drawn alike throughout: text in one style and one colour,
// or one emoticon picture. A picture carries no style and no colour, as styles do not change it.
struct PreviewRun
{
    QString text; // the text shown; for a picture, its code as the nickname writes it
    int emoticon = -1; // index into the emoticon codes, or -1 for text
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color; // invalid when the text keeps the view's own colour

    bool isPicture() const { return emoticon >= 0; }
    friend bool operator==(const PreviewRun &, const PreviewRun &) = default;
};

// One character as a person sees it: a grapheme cluster, or an emoticon picture.
struct PreviewCharacter
{
    qsizetype start = 0; // where it lies in ParsedNickname::visibleText
    qsizetype length = 0;
    qsizetype run = 0; // the run that draws it
};

// A nickname as the contact sees it.
struct ParsedNickname
{
    QList<PreviewRun> runs;
    QList<PreviewCharacter> characters;
    // What the contact sees as plain text: the tags that take effect are gone, emoticons
    // stand as their codes. Always whole, even where runs and characters stop at the limit.
    QString visibleText;
    // Both counts are in characters as a person counts them (grapheme clusters), so a
    // letter with its accents or a flag counts once. The written count includes the tags.
    qsizetype writtenLength = 0;
    qsizetype visibleLength = 0; // each emoticon counts once
    bool truncated = false; // runs and characters stop at the limit; the counts do not
    // The codes PreviewRun::emoticon counts in, as the reader was given them.
    QStringList emoticonCodes;

    // The code of the picture `run` draws, whatever spelling the nickname typed it in; empty
    // for text.
    QString pictureCode(const PreviewRun &run) const { return emoticonCodes.value(run.emoticon); }
};

// The colour a gradient from `from` to `to` gives character `index` of the `count` between its
// tags: the first has `from` exactly, the last `to`, each component stepping evenly and rounded
// to the nearest value.
QRgb gradientColor(QRgb from, QRgb to, qsizetype index, qsizetype count);

// The length of the tag the add-on reads at `at` (a '['), whether or not it finds its partner;
// 0 where none starts there.
qsizetype nicknameTagLength(QStringView text, qsizetype at);

// Reads the messenger add-on's tags into styled runs, as the contact will see them.
//
// - [b] [i] [u] [s] and [c=#RRGGBB] are closed by [/b] [/i] [/u] [/s] and [/c]; closing a
//   colour with [/c=#RRGGBB] makes it a gradient. Tag names and hex digits are read in either
//   case. Each kind of tag pairs with the nearest open one of its own kind, so crossing
//   pairs of different kinds ([b][i]x[/b]y[/i]) still take effect.
// - A tag without its partner, an unknown tag or a malformed colour is text, so the user
//   sees the mistake.
// - The innermost colour wins. A gradient steps over every character between its tags,
//   including those an inner colour takes over and emoticon pictures (which take a step
//   but are not coloured): the first character has the first colour exactly, the last one
//   the second, each component stepping evenly and rounded to the nearest value.
// - Emoticon codes are matched after the tags, in the text the contact sees, as the
//   messenger matched them: letters in either case ((l) and (L), :d and :D), and a face
//   code of a colon or semicolon with or without its nose (:-) and :), :o and :-O). The
//   longest form wins where several start at the same place. A code is not matched where it
//   would split a character (a code followed by a combining mark).
// - A character whose code points lie on both sides of a tag is never split; it takes the
//   style in force at its first code point.
//
// The work is linear in the length of the nickname: tags are paired with one stack per
// kind and every later pass walks the text once.
class MarkupPreview
{
public:
    static constexpr qsizetype kNoLimit = std::numeric_limits<qsizetype>::max();

    explicit MarkupPreview(const QStringList &emoticonCodes = {});

    void setEmoticonCodes(const QStringList &codes);
    const QStringList &emoticonCodes() const { return m_codes; }

    // Runs and characters are produced for the first `characterLimit` visible characters;
    // the counts and the visible text always cover the whole nickname.
    ParsedNickname parse(const QString &nickname, qsizetype characterLimit = kNoLimit) const;

    // Every form each code is matched in: the code first, then its other forms.
    static QStringList acceptedForms(const QString &code);

private:
    struct Form
    {
        QString text;
        int code; // index into m_codes
    };
    // The index of the form that stands at `position`, or -1.
    int emoticonAt(
        QStringView text, qsizetype position, const CharacterBoundaries &characters) const;

    QStringList m_codes;
    QList<Form> m_forms;
    // For each first UTF-16 unit (ASCII letters in lower case), the indexes of the forms starting
    // with it, longest first.
    std::array<QList<int>, 128> m_formsByAsciiStart;
    QHash<char16_t, QList<int>> m_formsByOtherStart;
};
