#pragma once

#include <QString>
#include <QStringList>

#include <span>

// One of the palette's 75 emoticons: the code a messenger turns into its picture, and what the
// picture shows, in Turkish, for screen readers and for finding it by name.
struct Emoticon
{
    const char *code; // appended as it stands
    const char16_t *picture;
};

// The palette in grid order, row by row.
std::span<const Emoticon> emoticons();

// The palette's codes, in its order: what the nickname's reading matches pictures by.
QStringList paletteEmoticonCodes();

// The resource holding the picture of the emoticon at `index` (from 0), as the palette shows it;
// the same name with "@2x" before ".png" holds it drawn at twice the size.
QString emoticonPictureFile(int index);
