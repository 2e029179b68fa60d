#include "composer/formcaptions.h"

namespace {

struct FormCaption
{
    OutputForm form;
    const char16_t *caption;
};

// clang-format off
constexpr FormCaption kCaptions[] = {
    {OutputForm::PlainUnicode,    u"Düz yazı (Unicode harfler)"},
    {OutputForm::BBCode,          u"Forum (BBCode)"},
    {OutputForm::Html,            u"Web sayfası (HTML)"},
    {OutputForm::DiscordMarkdown, u"Discord (Markdown)"},
    {OutputForm::MinecraftLegacy, u"Minecraft (&#RRGGBB kodları)"},
    {OutputForm::MiniMessage,     u"Minecraft (MiniMessage)"},
};
// clang-format on

} // namespace

QString outputFormCaption(OutputForm form)
{
    for (const FormCaption &row : kCaptions) {
        if (row.form == form)
            return QString::fromUtf16(row.caption);
    }
    return {};
}
