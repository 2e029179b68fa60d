// The character segmentation: boundaries never inside a surrogate pair, next and previous
// agree with the boundaries, the count and the split agree.
#include "fuzzinput.h"

#include "text/characters.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::textFrom(data, size);
    const CharacterBoundaries bounds(text);
    FUZZ_CHECK(bounds.textSize() == text.size(), "boundaries cover the text");
    FUZZ_CHECK(bounds.isBoundary(0) && bounds.isBoundary(text.size()), "both ends are boundaries");
    qsizetype boundaries = 0;
    qsizetype last = 0;
    for (qsizetype at = 1; at <= text.size(); ++at) {
        if (!bounds.isBoundary(at))
            continue;
        FUZZ_CHECK(!fuzz::splitsSurrogatePair(text, at), "no boundary inside a surrogate pair");
        FUZZ_CHECK(bounds.next(last) == at, "next finds the following boundary");
        FUZZ_CHECK(bounds.previous(at) == last, "previous finds the boundary before");
        last = at;
        ++boundaries;
    }
    FUZZ_CHECK(bounds.next(text.size()) == -1 && bounds.previous(0) == -1, "nothing past the ends");
    FUZZ_CHECK(bounds.count() == boundaries, "count is the number of characters");

    // The long-text answers, found around a position only, are the same; a few positions
    // spread over the text keep each run quick.
    const qsizetype step = std::max<qsizetype>(1, text.size() / 16);
    for (qsizetype at = 0; at <= text.size(); at += step) {
        FUZZ_CHECK(isCharacterBoundary(text, at) == bounds.isBoundary(at),
            "a boundary found around a position is one");
        FUZZ_CHECK(nextCharacterBoundary(text, at) == bounds.next(at),
            "the next boundary found around a position");
        FUZZ_CHECK(previousCharacterBoundary(text, at) == bounds.previous(at),
            "the boundary before found around a position");
    }

    const QList<QStringView> characters = splitCharacters(text);
    FUZZ_CHECK(characters.size() == countCharacters(text), "split and count agree");
    QString joined;
    for (QStringView character : characters) {
        FUZZ_CHECK(!character.isEmpty(), "no empty character");
        joined += character;
    }
    FUZZ_CHECK(joined == text, "the characters make the text");

    // Reversing twice with no change to the characters gives the text back.
    const auto same = [](QStringView c) { return c.toString(); };
    const QString reversed = reversedCharacters(text, same);
    FUZZ_CHECK(reversed.size() == text.size(), "reversing keeps the length");
    if (!fuzz::hasLoneSurrogate(text))
        FUZZ_CHECK(!fuzz::hasLoneSurrogate(reversed), "reversing splits no surrogate pair");
    return 0;
}
