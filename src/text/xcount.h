#pragma once

#include <QString>

// A post's length as X counts it, with the rules of its open-source counting library
// (twitter-text 3.1.0, parseTweet with configuration v3, maxWeightedTweetLength 280):
//
// - the text is first normalised to NFC;
// - a web address weighs 23, whatever its length;
// - an emoji sequence (a flag, a keycap, an emoji with its skin tone or presentation
//   selector, emoji joined by U+200D, a subdivision flag's tags) weighs 2 in all;
// - any other code point weighs 1 in U+0000-U+10FF, U+2000-U+200D, U+2010-U+201F and
//   U+2032-U+2037, and 2 elsewhere (so do lone surrogates and unpaired selectors).
//
// Emoji are read from Unicode's data (Emoji 15.0): a flag of a region Unicode recommends, an
// emoji its skin tone may follow, one shown as text by default before U+FE0F.
//
// Where it may differ from the library:
// - the library knows the emoji sequences of its own emoji set (twemoji-parser 11, Emoji 11.0)
//   and counts the parts of newer ones (🧑‍🤝‍🧑 as 8, ❤️‍🔥 as 5); here every
//   well-formed sequence of emoji joined by U+200D counts 2, whatever Emoji version made it;
// - web addresses: a subset of the library's grammar, described in xcount.cpp.
qsizetype xWeightedLength(const QString &text);

// The most a post may weigh.
constexpr qsizetype kXWeightLimit = 280;
