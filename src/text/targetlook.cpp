#include "text/targetlook.h"

#include "text/characters.h"
#include "text/emoticonemoji.h"

namespace {

// `text` as one plain run, its characters made up to the limit.
ParsedNickname plainReading(const ParsedNickname &reading, const QString &text, qsizetype limit)
{
    ParsedNickname shown;
    shown.emoticonCodes = reading.emoticonCodes;
    shown.writtenLength = reading.writtenLength;
    shown.visibleLength = reading.visibleLength;
    shown.visibleText = text;
    qsizetype start = 0;
    while (start < text.size() && shown.characters.size() < limit) {
        const qsizetype end = nextCharacterBoundary(text, start);
        shown.characters.append({ start, end - start, 0 });
        start = end;
    }
    shown.truncated = start < text.size();
    if (!text.isEmpty())
        shown.runs.append({ text.first(start) });
    return shown;
}

// What the place writes for a picture it cannot show: the emoji, or the code as typed.
QString pictureStandIn(const ParsedNickname &reading, const PreviewRun &run, EmoticonsShown shown)
{
    if (shown == EmoticonsShown::Emoji) {
        const QString emoji = emojiForEmoticon(reading.pictureCode(run));
        if (!emoji.isEmpty())
            return emoji;
    }
    return run.text;
}

bool isLeftOut(QStringView character, const QList<char32_t> &leftOut)
{
    for (qsizetype at = 0; at < character.size();) {
        const CodePoint point = codePointAt(character, at);
        if (leftOut.contains(point.value))
            return true;
        at += point.length;
    }
    return false;
}

} // namespace

ParsedNickname readingAsShown(const TargetDisplay &display, const ParsedNickname &reading,
    const QString &copied, const QList<char32_t> &leftOut, qsizetype characterLimit)
{
    if (display.styles != StylesShown::Formatting)
        return plainReading(reading, copied, characterLimit);
    const bool picturesStay = display.emoticons == EmoticonsShown::Pictures;
    if (display.colors && picturesStay && leftOut.isEmpty())
        return reading;

    ParsedNickname shown = reading;
    for (PreviewRun &run : shown.runs) {
        if (!display.colors)
            run.color = QColor();
        if (run.isPicture() && !picturesStay) {
            run.text = pictureStandIn(reading, run, display.emoticons);
            run.emoticon = -1;
        }
    }
    if (picturesStay && leftOut.isEmpty())
        return shown;

    // A picture's stand-in takes the room of its own characters in the visible text; what the
    // copy leaves out takes none.
    QString visible;
    shown.characters.clear();
    for (const PreviewCharacter &character : reading.characters) {
        const PreviewRun &original = reading.runs.at(character.run);
        if (!original.isPicture() || picturesStay) {
            const QStringView text
                = QStringView(reading.visibleText).sliced(character.start, character.length);
            if (isLeftOut(text, leftOut))
                continue;
            shown.characters.append({ visible.size(), character.length, character.run });
            visible += text;
            continue;
        }
        const QString &standIn = shown.runs.at(character.run).text;
        for (const QStringView part : splitCharacters(standIn)) {
            shown.characters.append({ visible.size(), part.size(), character.run });
            visible += part;
        }
    }
    if (!reading.characters.isEmpty()) {
        const PreviewCharacter &last = reading.characters.constLast();
        visible += QStringView(reading.visibleText).sliced(last.start + last.length);
    }
    shown.visibleText = visible;
    return shown;
}
