#pragma once

// The preview's characters as a form can carry them, to compare a nickname with the one read
// back from what the form wrote for it. Shared by the round-trip tests and the fuzz target.

#include "text/emoticonemoji.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"
#include "text/styledletters.h"

#include <QStringList>

// A picture by the emoji it becomes (a typed emoji is the same to every form); text with the
// styles and colour the form keeps. Space shows no colour; the game leaves out every §;
// Markdown keeps italics off spaces; styled letters carry bold and italic only where a letter
// shows them, so there a character is what the form writes for it.
inline QString heldCharacter(
    const ParsedNickname &parsed, const PreviewCharacter &character, OutputForm form)
{
    const PreviewRun &run = parsed.runs[character.run];
    const QString text = parsed.visibleText.sliced(character.start, character.length);
    if (run.isPicture()) {
        const QString emoji = emojiForEmoticon(parsed.pictureCode(run));
        const bool asEmoji = !emoji.isEmpty() && !isMinecraftForm(form);
        return QStringLiteral("picture ") + (asEmoji ? emoji : parsed.pictureCode(run));
    }
    if (!emoticonForEmoji(text).isEmpty())
        return QStringLiteral("picture ") + text;
    if (isMinecraftForm(form) && text.contains(u'\u00A7'))
        return {};
    if (form == OutputForm::PlainUnicode) {
        QString styled = text;
        if (run.bold || run.italic) {
            styled = styledText(run.bold && run.italic ? LetterStyle::BoldItalic
                    : run.bold                         ? LetterStyle::Bold
                                                       : LetterStyle::Italic,
                styled);
        }
        return styled + QLatin1StringView(run.underline ? "_" : "")
            + QLatin1StringView(run.strikeOut ? "-" : "");
    }
    const bool blank = text.trimmed().isEmpty();
    const bool italic = run.italic && !(form == OutputForm::DiscordMarkdown && blank);
    QString key = text
        + QStringLiteral(" %1%2%3%4")
              .arg(run.bold ? u'b' : u'.')
              .arg(italic ? u'i' : u'.')
              .arg(run.underline ? u'u' : u'.')
              .arg(run.strikeOut ? u's' : u'.');
    if (form != OutputForm::DiscordMarkdown && !blank && run.color.isValid())
        key += u' ' + run.color.name();
    return key;
}

// The invisible separator after a bracket, which keeps text that would read as a tag from
// being one (the tags have no escape), shows nothing and is left out.
inline QStringList heldCharacters(const ParsedNickname &parsed, OutputForm form)
{
    QStringList keys;
    for (const PreviewCharacter &character : parsed.characters) {
        const QStringView text
            = QStringView(parsed.visibleText).sliced(character.start, character.length);
        if (text == u"\u200B" && character.start > 0
            && parsed.visibleText[character.start - 1] == u'[')
            continue;
        const QString key = heldCharacter(parsed, character, form);
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}
