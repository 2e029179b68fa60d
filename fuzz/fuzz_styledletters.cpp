// The styled letters engine: the first byte picks the style, the rest is the text. No
// surrogate pair is split, and the way back gives the text again outside the exceptions
// styledletters.h lists.
#include "fuzzinput.h"

#include "text/characters.h"
#include "text/styledletters.h"

#include <algorithm>

namespace {

bool hasDecorationMark(const QString &text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x0332:
        case 0x0333:
        case 0x0335:
        case 0x0336:
        case 0x0338:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QList<LetterStyle> styles = letterStyles();
    const LetterStyle style = styles.at(data[0] % styles.size());
    const QString text = fuzz::textFrom(data + 1, size - 1);
    const bool whole = !fuzz::hasLoneSurrogate(text);

    const QString styled = styledText(style, text);
    if (whole)
        FUZZ_CHECK(!fuzz::hasLoneSurrogate(styled), "styling splits no surrogate pair");
    const QString plain = plainText(styled);
    if (whole)
        FUZZ_CHECK(!fuzz::hasLoneSurrogate(plain), "the way back splits no surrogate pair");

    // Text that is already plain, with no underline or strike-through of its own, comes back;
    // upside-down text only where something in it only turned writing has.
    const QString ownPlain = plainText(text);
    FUZZ_CHECK(fuzz::hasLoneSurrogate(ownPlain) == !whole, "lone surrogates stay as typed");
    if (ownPlain != text || hasDecorationMark(text))
        return 0;
    if (style == LetterStyle::UpsideDown && plain == styled)
        return 0;
    // Reversed, an emoji that ended with a joiner may meet another and join it: such text
    // cannot come back.
    if (countCharacters(styled) != countCharacters(text))
        return 0;
    // A small capital ı reads back as ı only beside a small capital that carries a mark: a
    // small letter written with its marks, or i with its dot. A letter with a joiner or an
    // emoji's selector is left as typed and marks nothing.
    const auto marksASmallCapital = [&] {
        for (QStringView character : splitCharacters(text)) {
            const QString parts = character.toString().normalized(QString::NormalizationForm_D);
            const QChar first = parts.front();
            const bool marked
                = std::all_of(parts.cbegin() + 1, parts.cend(), [](QChar c) { return c.isMark(); });
            if (first >= u'a' && first <= u'z' && first != u'q' && first != u'x'
                && (parts.size() > 1 || first == u'i') && marked
                && styledText(LetterStyle::SmallCaps, character.toString()) != character)
                return true;
        }
        return false;
    };
    if (style == LetterStyle::SmallCaps && text.contains(QChar(0x0131)) && !marksASmallCapital())
        return 0;
    FUZZ_CHECK(composed(plain) == composed(text), "the way back gives the text again");
    return 0;
}
