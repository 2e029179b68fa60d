#include "text/mirror.h"

#include "text/characters.h"

namespace {

struct MirrorPair
{
    char16_t from;
    char16_t to;
};

// The whole exchange table: every other character keeps its identity.
static constexpr MirrorPair kMirrorPairs[] = {
    { u'(', u')' },
    { u')', u'(' },
    { u'k', u'm' },
    { u'm', u'k' },
    { u'\u2030', u'\u2039' }, // per mille sign and single left-pointing angle quotation mark
    { u'\u2039', u'\u2030' },
};

QChar mirrorChar(QChar c)
{
    for (const MirrorPair &pair : kMirrorPairs) {
        if (c == QChar(pair.from))
            return QChar(pair.to);
    }
    return c;
}

QString mirrorCharacter(QStringView character)
{
    // CR LF is the one such pair the 8-bit character set can hold; it is reversed character
    // by character, as it always was.
    if (character == u"\r\n")
        return QStringLiteral("\n\r");
    QString result = character.toString();
    result[0] = mirrorChar(result[0]);
    return result;
}

} // namespace

QString mirrorGroup(const QString &group)
{
    // The exchange applies to the first code unit of each character; a flag, an emoji
    // sequence or a letter with its marks keeps its code points in their order.
    return reversedCharacters(group, mirrorCharacter);
}
