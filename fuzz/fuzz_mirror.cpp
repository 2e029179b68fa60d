// The mirror of "Grubu bitir": the length is kept, no surrogate pair is split, and mirroring
// twice gives the group back wherever the mirrored text falls into the same characters.
#include "fuzzinput.h"

#include "text/characters.h"
#include "text/mirror.h"

#include <algorithm>

namespace {

QList<qsizetype> characterLengths(const QString &text)
{
    QList<qsizetype> lengths;
    for (QStringView character : splitCharacters(text))
        lengths.append(character.size());
    return lengths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString group = fuzz::textFrom(data, size);
    const QString mirrored = mirrorGroup(group);
    FUZZ_CHECK(mirrored.size() == group.size(), "mirroring keeps the length");
    if (!fuzz::hasLoneSurrogate(group))
        FUZZ_CHECK(!fuzz::hasLoneSurrogate(mirrored), "mirroring splits no surrogate pair");
    // Characters that meet anew in reverse order may join or part (a letter before a mark
    // that began the group, a syllable of an Indic script); where they do not, the way back
    // is exact.
    QList<qsizetype> backwards = characterLengths(mirrored);
    std::reverse(backwards.begin(), backwards.end());
    FUZZ_CHECK(mirrorGroup(mirrored) == group || backwards != characterLengths(group),
        "mirroring twice gives the group back");
    return 0;
}
