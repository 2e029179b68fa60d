#pragma once

#include <QPixmap>
#include <QtGlobal>

// The palette's emoticon pictures as pixels compiled into the program (made at build time from
// resources/emoticons by cmake/palettepictures.py): reading 75 PNG files one by one would cost
// the composer's start-up more than drawing its whole first frame.
struct PalettePixels
{
    const quint32 *pixels; // 0xAARRGGBB, row by row, not premultiplied
    int width;
    int height;
};

// Picture `index` (from 0) at `scale` 1 or 2 (drawn at twice the size, for dense screens).
const PalettePixels *palettePixels(int index, int scale);
QPixmap palettePicture(int index, int scale);
