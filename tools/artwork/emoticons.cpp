// The emoticon pictures: mostly Noto Color Emoji glyphs, shrunk to 19 px (and to 38 px for
// screens of high pixel density), some recoloured or with features added, a few drawn entirely
// by hand.

#include "artwork.h"
#include "emoji.h"
#include "emoticon_drawings.h"
#include "paint.h"

#include <cstdio>

namespace artwork {

namespace {

using namespace drawings;

using Paint = void (*)(QPainter &);

// WhiteTile draws the tile first and shrinks the glyph's area to 15 by 15 at (2, 2).
enum class Ground { Clear, WhiteTile };

// A glyph, a paint function or both may be set. When both are set, paint draws over the glyph; a
// null glyph leaves paint alone, and only then is note read.
struct Emoticon
{
    // place also numbers the output file, so entry 12 becomes emoticons/emoticon12.png.
    int place; // in the palette, row by row from 1
    const char *code; // what the user types
    const char *glyph; // Noto emoji drawn first, or nullptr
    // Used only together with the glyph, since it is passed to drawGlyph.
    Recolour recolour; // applied to the glyph
    Paint paint; // drawn after the glyph (or alone)
    Ground ground;
    const char *note = nullptr; // how a picture without a single glyph is made
};

// Short aliases keep each table row on one line.
constexpr auto Clear = Ground::Clear;
constexpr auto Tile = Ground::WhiteTile;

// clang-format off
const Emoticon emoticons[] = {
    {1, ":)", "🙂", nullptr, nullptr, Clear},
    {2, ":D", "😃", nullptr, nullptr, Clear},
    {3, ";)", "😉", nullptr, nullptr, Clear},
    {4, ":-O", "😮", nullptr, nullptr, Clear},
    {5, ":P", "😛", nullptr, nullptr, Clear},
    {6, "(H)", "😎", nullptr, nullptr, Clear},
    {7, ":@", "😡", nullptr, nullptr, Clear},
    {8, ":$", "😳", nullptr, nullptr, Clear},
    {9, ":S", "😶", nullptr, wavyMouth, Clear},
    {10, ":(", "☹️", nullptr, nullptr, Clear},
    {11, ":|", "😐", nullptr, nullptr, Clear},
    {12, "(6)", "😈", redDevil, nullptr, Clear},
    {13, "(A)", "😇", nullptr, nullptr, Clear},
    {14, "(L)", "❤️", nullptr, nullptr, Clear},
    {15, "(U)", "💔", nullptr, nullptr, Clear},
    {16, "(M)", nullptr, nullptr, buddies, Clear, "drawn by hand"},
    {17, "(@)", "🐱", nullptr, nullptr, Clear},
    {18, "(&)", "🐶", nullptr, nullptr, Clear},
    {19, "(S)", "🌙", paleBlue, nullptr, Clear},
    {20, "(*)", "⭐", nullptr, nullptr, Clear},
    {21, "(~)", "🎞️", nullptr, nullptr, Clear},
    {22, "(8)", "🎵", blueNote, nullptr, Clear},
    {23, "(E)", "✉️", nullptr, nullptr, Clear},
    {24, "(F)", "🌹", nullptr, nullptr, Clear},
    {25, "(W)", "🥀", nullptr, nullptr, Clear},
    {26, "(O)", "🕒", nullptr, nullptr, Clear},
    {27, "(K)", "💋", nullptr, nullptr, Clear},
    {28, "(G)", "🎁", blueGift, nullptr, Clear},
    {29, "(^)", "🎂", nullptr, nullptr, Clear},
    {30, "(P)", "📷", nullptr, nullptr, Clear},
    {31, "(I)", "💡", nullptr, nullptr, Clear},
    {32, "(C)", "☕", nullptr, nullptr, Clear},
    {33, "(T)", "📞", yellowHandset, nullptr, Clear},
    {34, "({)", nullptr, nullptr, hugToRight, Clear, "drawn by hand"},
    {35, "(})", nullptr, nullptr, hugToLeft, Clear, "drawn by hand"},
    {36, "(B)", "🍺", nullptr, nullptr, Clear},
    {37, "(D)", nullptr, nullptr, cocktail, Clear, "Noto 🍸 with a drawn straw"},
    {38, "(Z)", nullptr, nullptr, boy, Clear, "drawn by hand"},
    {39, "(X)", nullptr, nullptr, girl, Clear, "drawn by hand"},
    {40, "(Y)", "👍", nullptr, nullptr, Clear},
    {41, "(N)", "👎", nullptr, nullptr, Clear},
    {42, ":[", "🦇", blackBat, nullptr, Clear},
    {43, "(nah)", "🐐", nullptr, nullptr, Clear},
    {44, "(#)", "☀️", nullptr, nullptr, Clear},
    {45, "(R)", "🌈", nullptr, nullptr, Tile},
    {46, ":-#", "🤐", nullptr, nullptr, Clear},
    {47, "8o|", "😬", nullptr, angryBrows, Clear},
    {48, "8-|", "🤓", nullptr, nullptr, Clear},
    {49, "^o)", "🤨", nullptr, nullptr, Clear},
    {50, ":-*", nullptr, nullptr, whisper, Clear, "Noto 😯 and 🤭 side by side"},
    {51, "+o(", "🤢", nullptr, nullptr, Clear},
    {52, "(sn)", "🐌", nullptr, nullptr, Tile},
    {53, "(tu)", "🐢", nullptr, nullptr, Clear},
    {54, "(pl)", "🍽️", greyRim, nullptr, Clear},
    {55, "(||)", "🥣", nullptr, nullptr, Clear},
    {56, "(pi)", "🍕", nullptr, nullptr, Clear},
    {57, "(so)", "⚽", nullptr, nullptr, Clear},
    {58, "(au)", "🚗", nullptr, nullptr, Clear},
    {59, "(ap)", "✈️", nullptr, nullptr, Clear},
    {60, "(um)", "☂️", blackUmbrella, nullptr, Tile},
    {61, "(ip)", "🏝️", nullptr, nullptr, Tile},
    {62, "(co)", nullptr, nullptr, computer, Clear, "Noto 🖥️ with a drawn tower"},
    {63, "(mp)", "📱", nullptr, nullptr, Clear},
    {64, "(brb)", nullptr, nullptr, rushingOff, Clear, "Noto 😅 with drawn motion lines"},
    {65, "(st)", "🌧️", greyRim, nullptr, Clear},
    {66, "(h5)", nullptr, nullptr, highFive, Clear, "two Noto ✋ turned towards each other, drawn sparks"},
    {67, "(mo)", nullptr, nullptr, coins, Clear, "two Noto 🪙, one recoloured silver"},
    {68, "(bah)", nullptr, nullptr, sheep, Clear, "drawn by hand"},
    {69, ":^)", "😐", nullptr, raisedBrows, Clear},
    {70, "*-)", "🤔", nullptr, nullptr, Clear},
    {71, "(li)", "🌩️", greyRim, nullptr, Clear},
    {72, "<:o)", "🥳", nullptr, nullptr, Clear},
    {73, "8-)", "🙄", nullptr, nullptr, Clear},
    {74, "|-)", "😑", nullptr, halfClosedEyes, Clear},
    {75, "*wwf", nullptr, nullptr, wildlifeBadge, Tile, "drawn by hand (tile, blue mark, pixel letters)"},
};
// clang-format on

constexpr int side = 19;
// Canvas pixels per emoticon pixel: the big drawing is reduced to either size by whole areas.
constexpr int detail = 8;
// This keeps the 152 px canvas (side times detail) a whole multiple of side times highDensityScale
// as well as of side.
static_assert(detail % highDensityScale == 0);

// The picture at detail times its size; reduced, it gives each of the shipped sizes.
QImage drawEmoticon(const Emoticon &e)
{
    // The painter is scaled by detail, so every drawing works in 0..19 units on a 152 px canvas.
    QImage canvas = transparentCanvas(side * detail, side * detail);
    QPainter painter(&canvas);
    smoothHints(painter);
    painter.scale(detail, detail);
    // The tile is drawn first, so the glyph and any drawn features lie on top of it.
    if (e.ground == Ground::WhiteTile)
        whiteTile(painter);
    const QRectF subject
        = e.ground == Ground::WhiteTile ? QRectF(2, 2, 15, 15) : QRectF(0, 0, side, side);
    if (e.glyph)
        drawGlyph(painter, QString::fromUtf8(e.glyph), subject, e.recolour);
    // paint runs after the glyph, so added brows, mouths or eyes cover the emoji's own features.
    if (e.paint)
        e.paint(painter);
    // Ending the painter before returning completes all drawing on the canvas.
    painter.end();
    return canvas;
}

// For entries without a glyph the note is returned unchanged. Otherwise the text is built up:
// entry 60 gives "Noto ☂️, recoloured, on a drawn white tile", and entry 47 gives "Noto 😬,
// features drawn by hand".
QString describeSource(const Emoticon &e)
{
    const QString glyph = e.glyph ? QString::fromUtf8(e.glyph) : QString();
    if (!e.glyph)
        return QString::fromUtf8(e.note);
    QString text = "Noto " + glyph;
    if (e.recolour)
        text += ", recoloured";
    if (e.paint)
        text += ", features drawn by hand";
    if (e.ground == Ground::WhiteTile)
        text += ", on a drawn white tile";
    return text;
}

} // namespace

// Produces one entry per table row, in table order.
QList<EmoticonSource> emoticonSources()
{
    QList<EmoticonSource> list;
    for (const Emoticon &e : emoticons)
        list.append({ e.place, QString::fromUtf8(e.code), describeSource(e) });
    return list;
}

// Each emoticon is drawn once and shrunk to both sizes. The first failed save returns false before
// the qrc is written, and any files already saved stay on disk.
bool writeEmoticons(const QDir &resources)
{
    QStringList files;
    for (const Emoticon &e : emoticons) {
        const QString name = QString("emoticons/emoticon%1.png").arg(e.place);
        const QString doubleName = highDensityName(name);
        const QImage canvas = drawEmoticon(e);
        if (!saveImage(shrink(canvas, side), resources.filePath(name))
            || !saveImage(shrink(canvas, side * highDensityScale), resources.filePath(doubleName)))
            return false;
        files << name << doubleName;
    }
    // The qrc lists every file written, both sizes of each emoticon, under the /emoticons prefix.
    return writeQrc(resources.filePath("emoticons.qrc"), { { "/emoticons", files } });
}

} // namespace artwork
