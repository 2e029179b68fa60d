#!/usr/bin/env python3
"""Turns the palette's emoticon pictures into C++ arrays of ready pixels.

Decoding 75 small PNG files one by one costs the composer's start-up more than drawing its
whole first frame; pixels compiled in cost nothing to read. The PNG files stay the pictures'
source (the artwork tool draws them); this only reads them: 8-bit RGBA, not interlaced, as
the tool writes them.
"""
import argparse
import struct
import zlib

COUNT = 75


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG file')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise SystemExit(f'{path}: only 8-bit RGBA without interlacing is read here')
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        previous = line
    pixels = []
    for line in rows:
        for i in range(0, stride, 4):
            r, g, b, a = line[i:i + 4]
            pixels.append((a << 24) | (r << 16) | (g << 8) | b)
    return width, height, pixels


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--pictures', required=True, help='folder of emoticonN.png')
    parser.add_argument('--output', required=True)
    args = parser.parse_args()
    table, values = [], []
    for scale, suffix in ((1, ''), (2, '@2x')):
        for index in range(1, COUNT + 1):
            width, height, pixels = read_png(f'{args.pictures}/emoticon{index}{suffix}.png')
            table.append((len(values), width, height))
            values.extend(pixels)
    with open(args.output, 'w') as out:
        out.write('// Made by cmake/palettepictures.py from resources/emoticons: do not edit.\n')
        out.write('#include "composer/palettepictures.h"\n\n')
        out.write('namespace {\n\nconst quint32 kPixels[] = {\n')
        for start in range(0, len(values), 8):
            out.write('    ' + ', '.join(f'0x{v:08x}' for v in values[start:start + 8]) + ',\n')
        out.write('};\n\nconst PalettePixels kPictures[] = {\n')
        for offset, width, height in table:
            out.write(f'    {{ kPixels + {offset}, {width}, {height} }},\n')
        out.write('};\n\n} // namespace\n\n')
        out.write(f'const PalettePixels *palettePixels(int index, int scale)\n{{\n'
                  f'    return &kPictures[(scale == 2 ? {COUNT} : 0) + index];\n}}\n')


if __name__ == '__main__':
    main()
