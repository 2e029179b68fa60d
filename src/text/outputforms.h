#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>
#include <span>

struct ParsedNickname;

// The places people put decorated names today each read their own form. Every form is
// written from the preview's own reading of the nickname, so what shows there (colours of a
// gradient to the last step included) is what the other place shows.
enum class OutputForm {
    PlainUnicode, // styled Unicode letters, combining lines; colours dropped
    BBCode, // forums: [b] [i] [u] [s] [color=#RRGGBB]
    Html, // web pages: <b> <i> <u> <s> <span style="color:#RRGGBB">
    DiscordMarkdown, // ** * __ ~~; colours dropped
    MinecraftLegacy, // &l &o &n &m &r and &#RRGGBB
    MiniMessage, // <b> <i> <u> <st> <color:#RRGGBB> <gradient:#RRGGBB:#RRGGBB>
};

// Every form, in the order the user is offered them.
QList<OutputForm> outputForms();

// A stable name for the settings, and the way back; unknown names give nothing.
QString outputFormKey(OutputForm form);
std::optional<OutputForm> outputFormFromKey(const QString &key);

// The game counts its chat limit in UTF-16 code units.
constexpr qsizetype kMinecraftChatLimit = 256;
bool isMinecraftForm(OutputForm form);

// Whether `form` leaves out a character of `nickname` that it cannot write at all: the game
// reads § as the start of a formatting code and shows no form of it as typed, so the
// Minecraft forms leave out every character that holds one.
bool leavesOutCharacters(const ParsedNickname &nickname, OutputForm form);

// The nickname the preview read, written in `form`. Linear in the length of the nickname.
// The nickname must be read without a character limit; whatever the limit cut off is lost.
QString convertNickname(const ParsedNickname &nickname, OutputForm form);

// The colour (0xRRGGBB) the game gives code point `index` of the `size` inside
// <gradient:c0:c1:...>, in the arithmetic of its library (Adventure's GradientTag and
// TextColor.lerp, since 4.13.1).
QRgb miniMessageGradientColor(std::span<const QRgb> colors, qsizetype index, qsizetype size);
