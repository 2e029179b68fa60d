// The way back from every form: what a form writes for a nickname reads back as a nickname the
// preview shows alike, as far as the form can say it. The first byte picks the form (and, with
// bit 3, reads the rest once more as the clipboard's HTML); the rest is the nickname.
// Nicknames whose text holds characters another form reads as its own markup (and this form
// does not escape) are only read, not compared: no reading can tell what they meant.

#include "fuzzinput.h"
#include "heldcharacters.h"
#include "text/formreader.h"

#include <QStringList>

namespace {

// Codes that overlap, start alike or hold characters the forms escape.
const QStringList kCodes = { QStringLiteral(":)"), QStringLiteral(":|"), QStringLiteral("(||)"),
    QStringLiteral("<:o)"), QStringLiteral("(&)"), QStringLiteral(":-*"), QStringLiteral("*-)"),
    QStringLiteral("*wwf"), QStringLiteral("(L)"), QStringLiteral("8o|"), QStringLiteral("(})"),
    QStringLiteral("({)") };

// What some form reads as its markup, and what each form escapes of it.
constexpr QStringView kMarkup = u"*_~\\`|<>&\u00A7[]#@\"";

QStringView escapedBy(OutputForm form)
{
    switch (form) {
    case OutputForm::BBCode:
        return u"[";
    case OutputForm::Html:
        return u"<>&\"";
    case OutputForm::DiscordMarkdown:
        return u"*_~\\`|<>#[]@";
    case OutputForm::MinecraftLegacy:
        return u"&\u00A7";
    case OutputForm::MiniMessage:
        return u"<\\\u00A7";
    case OutputForm::PlainUnicode:
        break;
    }
    return {};
}

bool formCanHold(QStringView visible, OutputForm form)
{
    const QStringView escaped = escapedBy(form);
    for (const QChar c : visible) {
        if (kMarkup.contains(c) && !escaped.contains(c))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const OutputForm form = outputForms()[data[0] % 6];
    const QString nickname = fuzz::textFrom(data + 1, size - 1);

    // Any text at all, pasted as text or as a page, is read in linear time.
    const auto started = std::chrono::steady_clock::now();
    const FormReading pasted
        = readDecoratedText(nickname, (data[0] & 8) ? nickname : QString(), kCodes);
    FUZZ_CHECK(pasted.invalidUtf16 == fuzz::hasLoneSurrogate(nickname), "lone surrogates not told");
    FUZZ_CHECK(pasted.form || pasted.nickname == nickname, "plain text not kept as typed");
    if (fuzz::checksTime()) {
        FUZZ_CHECK(fuzz::millisecondsSince(started) < fuzz::linearBudgetMs(nickname.size()),
            "reading is not linear");
    }

    const MarkupPreview preview(kCodes);
    const ParsedNickname parsed = preview.parse(nickname);
    if (!formCanHold(parsed.visibleText, form))
        return 0;
    const QString written = convertNickname(parsed, form);
    const FormReading reading = readDecoratedText(written, {}, kCodes);
    const bool same
        = heldCharacters(preview.parse(reading.nickname), form) == heldCharacters(parsed, form);
    if (!same) {
        std::fprintf(stderr, "written: %s\nread: %s\n", qPrintable(written.left(400)),
            qPrintable(reading.nickname.left(400)));
    }
    FUZZ_CHECK(same, "what the form wrote does not read back as the nickname");
    return 0;
}
