#pragma once

#include <QString>
#include <QStringView>

// The emoji that an emoticon code's palette picture shows (most pictures are drawn from the
// Noto emoji named in resources/ARTWORK.md), for places that show emoji but not the add-on's
// pictures. Empty for a code whose picture no emoji shows, and for unknown codes.
QString emojiForEmoticon(QStringView code);

// The way back: the code of the first palette picture that `emoji` (one whole character) shows;
// empty for anything else.
QString emoticonForEmoji(QStringView emoji);
