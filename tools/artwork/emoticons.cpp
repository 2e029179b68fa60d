// The emoticon pictures: mostly Noto Color Emoji glyphs, shrunk to 19 px,
// some recoloured or with features added, a few drawn entirely by hand.

#include "artwork.h"
#include "emoji.h"
#include "emoticon_drawings.h"
#include "paint.h"

#include <cstdio>

namespace artwork {

namespace {

using namespace drawings;

using Paint = void (*)(QPainter &);

enum class Ground { Clear, WhiteTile };

struct Emoticon {
    int number;
    const char *code;   // what the user types
    const char *glyph;  // Noto emoji drawn first, or nullptr
    Recolour recolour;  // applied to the glyph
    Paint paint;        // drawn after the glyph (or alone)
    Ground ground;
    const char *note = nullptr; // how a picture without a single glyph is made
};

constexpr auto Clear = Ground::Clear;
constexpr auto Tile = Ground::WhiteTile;

const Emoticon emoticons[] = {
    {1, ":)", "🙂", nullptr, nullptr, Clear},
    {2, ":D", "😃", nullptr, nullptr, Clear},
    {3, ";)", "😉", nullptr, nullptr, Clear},
    {5, ":-O", "😮", nullptr, nullptr, Clear},
    {6, ":P", "😛", nullptr, nullptr, Clear},
    {7, "(H)", "😎", nullptr, nullptr, Clear},
    {8, ":@", "😡", nullptr, nullptr, Clear},
    {9, ":$", "😳", nullptr, nullptr, Clear},
    {10, ":S", "😶", nullptr, wavyMouth, Clear},
    {11, ":(", "☹️", nullptr, nullptr, Clear},
    {12, ":|", "😐", nullptr, nullptr, Clear},
    {13, "(6)", "😈", redDevil, nullptr, Clear},
    {14, "(A)", "😇", nullptr, nullptr, Clear},
    {15, "(L)", "❤️", nullptr, nullptr, Clear},
    {16, "(U)", "💔", nullptr, nullptr, Clear},
    {17, "(M)", nullptr, nullptr, buddies, Clear, "drawn by hand"},
    {18, "(@)", "🐱", nullptr, nullptr, Clear},
    {19, "(&)", "🐶", nullptr, nullptr, Clear},
    {20, "(S)", "🌙", paleBlue, nullptr, Clear},
    {21, "(*)", "⭐", nullptr, nullptr, Clear},
    {22, "(~)", "🎞️", nullptr, nullptr, Clear},
    {23, "(8)", "🎵", blueNote, nullptr, Clear},
    {24, "(E)", "✉️", nullptr, nullptr, Clear},
    {25, "(F)", "🌹", nullptr, nullptr, Clear},
    {26, "(W)", "🥀", nullptr, nullptr, Clear},
    {27, "(O)", "🕒", nullptr, nullptr, Clear},
    {28, "(K)", "💋", nullptr, nullptr, Clear},
    {29, "(G)", "🎁", blueGift, nullptr, Clear},
    {30, "(^)", "🎂", nullptr, nullptr, Clear},
    {31, "(P)", "📷", nullptr, nullptr, Clear},
    {32, "(I)", "💡", nullptr, nullptr, Clear},
    {33, "(C)", "☕", nullptr, nullptr, Clear},
    {34, "(T)", "📞", yellowHandset, nullptr, Clear},
    {35, "({)", nullptr, nullptr, hugToRight, Clear, "drawn by hand"},
    {36, "(})", nullptr, nullptr, hugToLeft, Clear, "drawn by hand"},
    {37, "(B)", "🍺", nullptr, nullptr, Clear},
    {38, "(D)", nullptr, nullptr, cocktail, Clear, "Noto 🍸 with a drawn straw"},
    {39, "(Z)", nullptr, nullptr, boy, Clear, "drawn by hand"},
    {40, "(X)", nullptr, nullptr, girl, Clear, "drawn by hand"},
    {41, "(Y)", "👍", nullptr, nullptr, Clear},
    {42, "(N)", "👎", nullptr, nullptr, Clear},
    {43, ":[", "🦇", blackBat, nullptr, Clear},
    {44, "(nah)", "🐐", nullptr, nullptr, Clear},
    {45, "(#)", "☀️", nullptr, nullptr, Clear},
    {46, "(R)", "🌈", nullptr, nullptr, Tile},
    {47, ":-#", "🤐", nullptr, nullptr, Clear},
    {48, "8o|", "😬", nullptr, angryBrows, Clear},
    {49, "8-|", "🤓", nullptr, nullptr, Clear},
    {50, "^o)", "🤨", nullptr, nullptr, Clear},
    {51, ":-*", nullptr, nullptr, whisper, Clear, "Noto 😯 and 🤭 side by side"},
    {52, "+o(", "🤢", nullptr, nullptr, Clear},
    {53, "(sn)", "🐌", nullptr, nullptr, Tile},
    {54, "(tu)", "🐢", nullptr, nullptr, Clear},
    {55, "(pl)", "🍽️", greyRim, nullptr, Clear},
    {56, "(||)", "🥣", nullptr, nullptr, Clear},
    {57, "(pi)", "🍕", nullptr, nullptr, Clear},
    {58, "(so)", "⚽", nullptr, nullptr, Clear},
    {59, "(au)", "🚗", nullptr, nullptr, Clear},
    {60, "(ap)", "✈️", nullptr, nullptr, Clear},
    {61, "(um)", "☂️", blackUmbrella, nullptr, Tile},
    {62, "(ip)", "🏝️", nullptr, nullptr, Tile},
    {63, "(co)", nullptr, nullptr, computer, Clear, "Noto 🖥️ with a drawn tower"},
    {64, "(mp)", "📱", nullptr, nullptr, Clear},
    {65, "(brb)", nullptr, nullptr, rushingOff, Clear, "Noto 😅 with drawn motion lines"},
    {66, "(st)", "🌧️", greyRim, nullptr, Clear},
    {67, "(h5)", nullptr, nullptr, highFive, Clear, "two Noto ✋ turned towards each other, drawn sparks"},
    {68, "(mo)", nullptr, nullptr, coins, Clear, "two Noto 🪙, one recoloured silver"},
    {69, "(bah)", nullptr, nullptr, sheep, Clear, "drawn by hand"},
    {70, ":^)", "😐", nullptr, raisedBrows, Clear},
    {71, "*-)", "🤔", nullptr, nullptr, Clear},
    {72, "(li)", "🌩️", greyRim, nullptr, Clear},
    {73, "<:o)", "🥳", nullptr, nullptr, Clear},
    {75, "8-)", "🙄", nullptr, nullptr, Clear},
    {76, "|-)", "😑", nullptr, halfClosedEyes, Clear},
    {77, "*wwf", nullptr, nullptr, wildlifeBadge, Tile, "drawn by hand (tile, blue mark, pixel letters)"},
};

constexpr int side = 19;
constexpr int detail = 8; // canvas pixels per emoticon pixel

QImage drawEmoticon(const Emoticon &e)
{
    QImage canvas = transparentCanvas(side * detail, side * detail);
    QPainter painter(&canvas);
    smoothHints(painter);
    painter.scale(detail, detail);
    if (e.ground == Ground::WhiteTile)
        whiteTile(painter);
    const QRectF subject = e.ground == Ground::WhiteTile ? QRectF(2, 2, 15, 15) : QRectF(0, 0, side, side);
    if (e.glyph)
        drawGlyph(painter, QString::fromUtf8(e.glyph), subject, e.recolour);
    if (e.paint)
        e.paint(painter);
    painter.end();
    return shrink(canvas, side);
}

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

QList<EmoticonSource> emoticonSources()
{
    QList<EmoticonSource> list;
    for (const Emoticon &e : emoticons)
        list.append({e.number, QString::fromUtf8(e.code), describeSource(e)});
    return list;
}

bool writeEmoticons(const QDir &resources)
{
    QStringList files;
    for (const Emoticon &e : emoticons) {
        const QString name = QString("emoticons/Image%1.png").arg(e.number);
        if (!saveImage(drawEmoticon(e), resources.filePath(name)))
            return false;
        files.append(name);
    }
    return writeQrc(resources.filePath("emoticons.qrc"), {{"/emoticons", files}});
}

} // namespace artwork
