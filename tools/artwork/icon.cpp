// The application icon: a hammer and a spanner crossed in front of a
// many-coloured swirl. Each size is drawn on its own: thicker parts at the
// small sizes, and at 16 px the tools are set as crisp pixels with a one-pixel
// outline so they do not dissolve into the swirl.

#include "artwork.h"
#include "icofile.h"
#include "paint.h"

#include <QPainterPath>
#include <QtMath>

namespace artwork {

namespace {

constexpr qreal design = 256; // the drawing's own units
const QPointF centre(design / 2, design / 2);
const QColor ink("#23272b");
const QColor steel("#b9c1c9");
const QColor wood("#b8763a");
const QColor grip("#c0281f");

const QColor swirlColours[] = {
    QColor("#e53935"),
    QColor("#fb8c00"),
    QColor("#fdd835"),
    QColor("#43a047"),
    QColor("#1e88e5"),
    QColor("#8e24aa"),
};

// Below this size smooth shapes blur into each other, so the tools are set
// as pixels instead (see spannerPixels).
constexpr int pixelArtSize = 16;

struct Style {
    qreal edge; // outline width in design units
    qreal bold; // how much thicker the tools are drawn
};

Style styleFor(int size)
{
    const qreal pixel = design / size;
    const qreal bold = size <= 32 ? 1.2 : size <= 48 ? 1.1 : 1.0;
    return {qMax(4.0, pixel * 0.9), bold};
}

QPointF polar(qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

// One arm runs from the middle out to the rim along a spiral, between the
// spirals starting at `from` and `to`.
QPainterPath swirlArm(qreal radius, qreal from, qreal to, qreal sweep)
{
    constexpr int steps = 32;
    QPainterPath arm(centre);
    for (int i = 1; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        arm.lineTo(polar(radius * t, from + sweep * t));
    }
    arm.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -(from + sweep), -(to - from));
    for (int i = steps; i >= 0; --i) {
        const qreal t = qreal(i) / steps;
        arm.lineTo(polar(radius * t, to + sweep * t));
    }
    arm.closeSubpath();
    return arm;
}

void drawSwirl(QPainter &p, const Style &style)
{
    const qreal radius = 112;
    const int arms = std::size(swirlColours);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < arms; ++i) {
        const qreal from = -90 + i * 360.0 / arms;
        p.setBrush(swirlColours[i]);
        p.drawPath(swirlArm(radius, from, from + 360.0 / arms + 0.5, 250));
    }
    // A soft light in the middle makes it read as a swirl rather than a wheel.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(0.45, QColor(255, 255, 255, 30));
    glow.setColorAt(1, QColor(0, 0, 0, 40));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, style.edge));
    p.drawEllipse(centre, radius, radius);
}

// Fills one part of a tool, lit along the line from `light` to `dark`.
void fillPart(QPainter &p, const QPainterPath &shape, const QColor &base, QPointF light, QPointF dark, const Style &style)
{
    QLinearGradient shade(light, dark);
    shade.setColorAt(0, base.lighter(140));
    shade.setColorAt(0.55, base);
    shade.setColorAt(1, base.darker(150));
    p.setPen(QPen(ink, style.edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(shape.simplified());
}

// Drawn pointing up in its own frame; the caller turns it.
void drawSpanner(QPainter &p, const Style &style)
{
    const qreal half = 12 * style.bold;
    QPainterPath body;
    body.addRoundedRect(QRectF(-half, -70, 2 * half, 150), half, half);
    body.addEllipse(QPointF(0, -86), 34 * style.bold, 34 * style.bold);
    body.addEllipse(QPointF(0, 92), 25 * style.bold, 25 * style.bold);
    QPainterPath jaw;
    const qreal gap = 13 * style.bold;
    jaw.addRect(QRectF(-gap, -140, 2 * gap, 52));
    jaw.addEllipse(QPointF(0, -88), gap, gap);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 92), 11 * style.bold, 11 * style.bold);
    const QPainterPath spanner = body.simplified().subtracted(jaw.simplified()).subtracted(ring);
    fillPart(p, spanner, steel, {-34, 0}, {34, 0}, style);
}

void drawHammer(QPainter &p, const Style &style)
{
    const qreal half = 10 * style.bold;
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-half, -80, 2 * half, 196), half, half);
    fillPart(p, handle, wood, {-half, 0}, {half, 0}, style);

    QPainterPath handGrip;
    handGrip.addRoundedRect(QRectF(-half - 2, 58, 2 * half + 4, 60), half, half);
    fillPart(p, handGrip, grip, {-half, 0}, {half, 0}, style);

    // The head lies across the handle: striking face to the right, claw
    // curving back towards the handle on the left.
    const qreal y = -92;
    const qreal h = 14 * style.bold;
    QPainterPath head;
    head.addRoundedRect(QRectF(-24, y - h, 70, 2 * h), 4, 4);
    head.addRoundedRect(QRectF(40, y - h - 5, 20, 2 * h + 10), 4, 4);
    QPainterPath claw;
    claw.moveTo(-20, y - h);
    claw.quadTo(-58, y - h - 2, -76, y + h + 6);
    claw.quadTo(-52, y + 2, -20, y + h);
    claw.closeSubpath();
    fillPart(p, head.united(claw), steel, {0, y - h}, {0, y + h}, style);
}

using DrawTool = void (*)(QPainter &, const Style &);

// Tools are drawn upright about the middle; this stands them crossed.
void drawTool(QPainter &p, qreal degrees, DrawTool draw, const Style &style)
{
    constexpr qreal toolScale = 0.84;
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.scale(toolScale, toolScale);
    draw(p, Style{style.edge / toolScale, style.bold});
    p.restore();
}

// At pixelArtSize the tools are set pixel by pixel, one string per row. Colours:
// s light steel, g shaded steel, w wood, r grip; '.' lets the swirl show.
const char *const spannerPixels[] = {
    "..ss............",
    "...ss...........",
    "s..ss...........",
    "sssss...........",
    ".ssss...........",
    ".....g..........",
    "......g.........",
    ".......g........",
    "........g.......",
    ".........g......",
    "..........g.....",
    "...........sss..",
    "...........s.g..",
    "...........ggg..",
    "................",
    "................",
};

const char *const hammerPixels[] = {
    "................",
    "........ss......",
    "........gss.....",
    ".........gss....",
    "..........gss...",
    "..........wgss..",
    ".........w.ggss.",
    "........w....g..",
    ".......w........",
    "......w.........",
    ".....w..........",
    "....rr..........",
    "...rr...........",
    "..rr............",
    ".rr.............",
    "................",
};

QColor pixelColour(char code)
{
    switch (code) {
    case 's': return steel.lighter(125);
    case 'g': return steel.darker(125);
    case 'w': return wood;
    case 'r': return grip;
    default: return Qt::transparent;
    }
}

QImage pixelLayer(const char *const (&rows)[pixelArtSize])
{
    QImage layer = transparentCanvas(pixelArtSize, pixelArtSize);
    for (int y = 0; y < pixelArtSize; ++y) {
        for (int x = 0; x < pixelArtSize; ++x)
            layer.setPixelColor(x, y, pixelColour(rows[y][x]));
    }
    return layer;
}

// Puts a one-pixel ink ring round everything the layer covers, then the layer.
void stampOutlined(QImage &target, const QImage &layer)
{
    QImage ring = transparentCanvas(layer.width(), layer.height());
    auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < layer.width() && y < layer.height() && qAlpha(layer.pixel(x, y)) > 0;
    };
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (!covered(x, y) && (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1)))
                ring.setPixel(x, y, ink.rgba());
        }
    }
    QPainter p(&target);
    p.drawImage(0, 0, ring);
    p.drawImage(0, 0, layer);
}

struct Placement {
    qreal degrees;
    DrawTool draw;
};

const Placement tools[] = {
    {-42, drawSpanner},
    {42, drawHammer},
};

QImage drawIcon(int size)
{
    const Style style = styleFor(size);
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    smoothHints(p);
    p.scale(size / design, size / design);
    drawSwirl(p, style);
    if (size != pixelArtSize) {
        for (const Placement &tool : tools)
            drawTool(p, tool.degrees, tool.draw, style);
    }
    p.end();
    if (size == pixelArtSize) {
        stampOutlined(image, pixelLayer(spannerPixels));
        stampOutlined(image, pixelLayer(hammerPixels));
    }
    return image;
}

} // namespace

bool writeIcons(const QDir &resources)
{
    QList<QImage> small;
    for (int size : {48, 32, 16})
        small.append(drawIcon(size));
    const QImage large = drawIcon(256);
    for (const QImage &image : small + QList<QImage>{large}) {
        if (!saveImage(image, resources.filePath(QString("icons/quorvel-%1.png").arg(image.width()))))
            return false;
    }
    return writeIco(resources.filePath("icons/quorvel.ico"), small, large);
}

} // namespace artwork
