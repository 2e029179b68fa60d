#pragma once

#include "text/outputforms.h"

#include <QString>
#include <QStringList>

#include <optional>

// What decorated text pasted from another place reads as in the nickname's own tags.
struct FormReading
{
    // The form the text was read in; none where it was plain text, given back as typed.
    std::optional<OutputForm> form;
    // The tags and text that give the preview what the other place shows.
    QString nickname;
    // The text held UTF-16 units that are no character (lone surrogates); they are kept as
    // typed.
    bool invalidUtf16 = false;
};

// Reads decorated text back into the nickname's tags, from any form "Farklı kopyala" writes
// that keeps decoration, or that other tools write in the same grammar:
// - BBCode: [b] [i] [u] [s] [color=…];
// - HTML: <b> <strong> <i> <em> <u> <s> <del> <span style="color:…"> <font color>, named,
//   #RGB, #RRGGBB and rgb() colours, entities; `html` is the clipboard's HTML flavour, read
//   before the text when it says anything a nickname can;
// - Discord Markdown: ** * _ __ ~~ and backslash escapes;
// - Minecraft codes with & or §: 0-9 a-f, l o n m r, &#RRGGBB and &x&R&R&G&G&B&B;
// - MiniMessage: <b> <i> <u> <st>, <color:…> <#RRGGBB> and named colours, <gradient:…> with any
//   number of colours, closing, auto-closing and <reset>, \< escapes;
// - styled Unicode letters: bold, italic and bold italic letters, underline and strike lines.
// The form is the one whose constructs explain most of the text. A run of one colour becomes
// [c=#RRGGBB]…[/c], a run that a two-colour gradient of the preview colours exactly
// [c=#a]…[/c=#b]; an emoji that is one of the palette's pictures becomes its code. Whatever a
// form does not say (unknown tags, broken markup, codes the tags cannot say) stays as typed.
//
// Linear in the length of the text, without recursion: any depth of nesting, any length.
FormReading readDecoratedText(
    const QString &text, const QString &html, const QStringList &emoticonCodes);
