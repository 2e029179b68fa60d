// The tag reader behind the live preview: every visible character is produced once, the runs
// spell the visible text, no surrogate pair is split, and the time is linear in the length.
#include "fuzzinput.h"

#include "text/markuppreview.h"

namespace {

// Codes of the kinds the palette has: letters in brackets, punctuation, one within another.
const QStringList kCodes = { QStringLiteral(":)"), QStringLiteral(":))"), QStringLiteral("(L)"),
    QStringLiteral("(b)"), QStringLiteral("(brb)"), QStringLiteral(":["), QStringLiteral("8-)"),
    QStringLiteral("8o|"), QStringLiteral("[b]") };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const MarkupPreview markup(kCodes);
    // Qt loads a library for Thai text on first sight: not the parsing's time.
    static const ParsedNickname warmUp
        = markup.parse(QStringLiteral(u"[b]ก๑ஜ[/b] 👍🏽 :)"));
    const QString nickname = fuzz::textFrom(data, size);
    const auto start = std::chrono::steady_clock::now();
    const ParsedNickname parsed = markup.parse(nickname);
    if (fuzz::checksTime()
        && fuzz::millisecondsSince(start) > fuzz::linearBudgetMs(nickname.size())) {
        // Once more, in case the machine was busy: slow work is slow each time.
        const auto again = std::chrono::steady_clock::now();
        markup.parse(nickname);
        FUZZ_CHECK(fuzz::millisecondsSince(again) < fuzz::linearBudgetMs(nickname.size()),
            "parsing takes linear time");
    }

    FUZZ_CHECK(!parsed.truncated, "nothing is cut without a limit");
    FUZZ_CHECK(parsed.visibleLength == parsed.characters.size(),
        "the visible count is the number of characters produced");
    qsizetype position = 0;
    for (const PreviewCharacter &character : parsed.characters) {
        FUZZ_CHECK(
            character.start == position && character.length > 0, "characters follow one another");
        FUZZ_CHECK(character.run >= 0 && character.run < parsed.runs.size(), "a run draws it");
        position += character.length;
        FUZZ_CHECK(!fuzz::splitsSurrogatePair(parsed.visibleText, position),
            "no character ends inside a surrogate pair");
    }
    FUZZ_CHECK(position == parsed.visibleText.size(), "the characters cover the visible text");
    QString spelled;
    for (const PreviewRun &run : parsed.runs)
        spelled += run.text;
    FUZZ_CHECK(spelled == parsed.visibleText, "the runs spell the visible text");
    if (!fuzz::hasLoneSurrogate(nickname))
        FUZZ_CHECK(!fuzz::hasLoneSurrogate(parsed.visibleText), "no surrogate pair is split");
    FUZZ_CHECK(parsed.visibleText.size() <= nickname.size(), "tags only take text away");

    // A limit cuts the characters and runs, never the counts.
    const ParsedNickname cut = markup.parse(nickname, 3);
    FUZZ_CHECK(cut.visibleLength == parsed.visibleLength && cut.visibleText == parsed.visibleText,
        "a limit keeps the counts and the text");
    FUZZ_CHECK(cut.characters.size() == qMin<qsizetype>(3, parsed.characters.size()),
        "a limit keeps as many characters as it says");
    return 0;
}
