#include "sources/symbolfinderfonts.h"

#include "text/emoticons.h"
#include "text/symboltable.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace {

using Ranges = SymbolFinderFonts::Ranges;

constexpr int kGlyphSize = 24;

struct Candidate
{
    const char *family;
    bool colour;
};

// Best first; what a machine lacks is left out. Colour fonts for emoji, then text fonts with
// wide coverage for symbols, so that each looks as it does in a messenger.
constexpr Candidate kCandidates[] = {
    { "Noto Color Emoji", true },
    { "Segoe UI Emoji", true },
    { "Apple Color Emoji", true },
    { "DejaVu Sans", false },
    { "Segoe UI Symbol", false },
    { "Symbola", false },
    { "Sawarabi Gothic", false },
    // Windows' own for the brackets of East Asian writing and of mathematics.
    { "Yu Gothic", false },
    { "Cambria Math", false },
};

// Characters that draw nothing of their own inside a sequence.
bool isInvisible(char32_t c)
{
    return c == 0xFE0E || c == 0xFE0F || c == 0x200D;
}

quint16 u16(const QByteArray &data, qsizetype at)
{
    return at + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + at) : 0;
}

quint32 u32(const QByteArray &data, qsizetype at)
{
    return at + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + at) : 0;
}

// A format 12 subtable: groups of consecutive characters.
Ranges rangesOfFormat12(const QByteArray &cmap, qsizetype table)
{
    Ranges ranges;
    const quint32 groups = std::min<quint32>(u32(cmap, table + 12), quint32(cmap.size() / 12));
    for (quint32 i = 0; i < groups; ++i) {
        const qsizetype group = table + 16 + 12 * qsizetype(i);
        ranges.emplace_back(u32(cmap, group), u32(cmap, group + 4));
    }
    return ranges;
}

// A format 4 subtable: segments of the Basic Multilingual Plane, each character of which may
// still map to no glyph.
Ranges rangesOfFormat4(const QByteArray &cmap, qsizetype table)
{
    Ranges ranges;
    const int segments = u16(cmap, table + 6) / 2;
    const qsizetype ends = table + 14, starts = ends + 2 * segments + 2;
    const qsizetype deltas = starts + 2 * segments, rangeOffsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const quint16 first = u16(cmap, starts + 2 * s), last = u16(cmap, ends + 2 * s);
        const quint16 delta = u16(cmap, deltas + 2 * s);
        const qsizetype rangeOffset = rangeOffsets + 2 * s;
        for (quint32 c = first; c <= last && c != 0xFFFF; ++c) {
            const quint16 offset = u16(cmap, rangeOffset);
            quint16 glyph = offset == 0
                ? quint16(c + delta)
                : u16(cmap, rangeOffset + offset + 2 * qsizetype(c - first));
            if (offset != 0 && glyph != 0)
                glyph = quint16(glyph + delta);
            if (glyph == 0)
                continue;
            if (!ranges.empty() && ranges.back().second + 1 == c)
                ranges.back().second = c;
            else
                ranges.emplace_back(c, c);
        }
    }
    return ranges;
}

// The characters a font maps to glyphs, read from its character map: asking the font engine
// character by character would cost the finder's first opening several milliseconds.
Ranges characterRanges(const QRawFont &font)
{
    const QByteArray cmap = font.fontTable("cmap");
    const int tables = u16(cmap, 2);
    qsizetype unicodeBmp = -1;
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 4 + 8 * i;
        const quint16 platform = u16(cmap, record), encoding = u16(cmap, record + 2);
        const qsizetype table = u32(cmap, record + 4);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode)
            continue;
        if (u16(cmap, table) == 12)
            return rangesOfFormat12(cmap, table);
        if (u16(cmap, table) == 4)
            unicodeBmp = table;
    }
    return unicodeBmp >= 0 ? rangesOfFormat4(cmap, unicodeBmp) : Ranges();
}

bool covers(const Ranges &ranges, char32_t c)
{
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
        [](char32_t value, const auto &range) { return value < range.first; });
    return after != ranges.begin() && c <= std::prev(after)->second;
}

QFont fontOf(const QString &family)
{
    QFont font(family);
    font.setPixelSize(kGlyphSize);
    return font;
}

// Whether the platform draws anything with the font: one character it has, drawn alone.
bool drawsSomething(const QFont &font, const Ranges &ranges)
{
    for (const char32_t probe : { U'\U0001F600', U'\u2605', U'\u2600', U'A' }) {
        if (!covers(ranges, probe))
            continue;
        QImage image(2 * kGlyphSize, 2 * kGlyphSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QFont alone = font;
        alone.setStyleStrategy(QFont::NoFontMerging);
        painter.setFont(alone);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUcs4(&probe, 1));
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            if (std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 0; }))
                return true;
        }
        return false;
    }
    return false;
}

std::vector<char32_t> codePoints(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = uchar(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length && at + i < utf8.size(); ++i)
            c = (c << 6) | (uchar(utf8[at + i]) & 0x3F);
        points.push_back(c);
        at += std::size_t(length);
    }
    return points;
}

} // namespace

const SymbolFinderFonts &SymbolFinderFonts::instance()
{
    static const SymbolFinderFonts fonts;
    return fonts;
}

SymbolFinderFonts::SymbolFinderFonts()
{
    QStringList colour, text;
    // Asked for a font it lacks, Qt would give another, at the cost of a search.
    const QStringList installedList = QFontDatabase::families();
    const QSet<QString> installed(installedList.begin(), installedList.end());
    for (const Candidate &candidate : kCandidates) {
        const QString family = QString::fromLatin1(candidate.family);
        // A font of bitmaps in a few sizes is never loaded: Wine's text drawing takes Noto's
        // colour emoji for one and then gives none of the outline metrics that Qt's Windows
        // font engine reads from a font with a character map, unchecked, so loading it
        // crashes the program. Such a font would draw nothing there anyway.
        if (!installed.contains(family) || !QFontDatabase::isSmoothlyScalable(family))
            continue;
        const QFont font = fontOf(family);
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0)
            continue;
        Ranges ranges = characterRanges(raw);
        // Outlines every platform draws; a colour font's pictures only some.
        if (candidate.colour && !drawsSomething(font, ranges))
            continue;
        m_colourFonts |= candidate.colour ? 1u << m_ranges.size() : 0;
        m_ranges.push_back(std::move(ranges));
        (candidate.colour ? colour : text) << family;
    }
    m_families = colour + text;
    // Emoji in colour where there is a colour font; symbols as text, as messengers show them.
    m_emojiFont = fontOf(QString());
    m_emojiFont.setFamilies(colour + text);
    m_emojiFont.setPixelSize(kGlyphSize - 2);
    m_symbolFont = fontOf(QString());
    m_symbolFont.setFamilies(text + colour);
    m_drawn.assign(std::size_t(symbolCount()), kUnknown);
}

bool SymbolFinderFonts::draws(int id) const
{
    const int index = id - int(emoticons().size());
    if (index < 0)
        return true;
    qint8 &drawn = m_drawn[std::size_t(index)];
    if (drawn == kUnknown)
        drawn = drawsText(symbolAt(index).text) ? 1 : 0;
    return drawn == 1;
}

bool SymbolFinderFonts::drawsText(std::string_view utf8) const
{
    // A single character in any font; a sequence as one picture of a colour font.
    std::vector<char32_t> points = codePoints(utf8);
    std::erase_if(points, isInvisible);
    quint32 fonts = points.size() == 1 ? ~0u : m_colourFonts;
    for (const char32_t c : points) {
        quint32 having = 0;
        for (std::size_t i = 0; i < m_ranges.size(); ++i)
            having |= covers(m_ranges[i], c) ? 1u << i : 0;
        fonts &= having;
    }
    return fonts != 0;
}

int SymbolFinderFonts::leftOut() const
{
    int count = 0;
    for (int index = 0; index < symbolCount(); ++index)
        count += draws(int(emoticons().size()) + index) ? 0 : 1;
    return count;
}
