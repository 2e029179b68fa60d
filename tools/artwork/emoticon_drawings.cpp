/*
 * Draws emoticon parts and whole pictures with QPainter in emoticon pixels, either from vector
 * shapes or by placing Noto glyphs through drawGlyph. The helpers limb and circle build paths that
 * are united into one silhouette, and fillOutlined fills any such shape with a top-lit gradient
 * and a darker outline. buddy and child build figures from these helpers back to front, so each
 * later fill covers the overlap of an earlier one. The recolour functions match the Recolour
 * signature, so a table can store them and pass them to drawGlyph. Functions leave pen and brush
 * as they last set them, so each one sets its own before drawing.
 */
#include "emoticon_drawings.h"

#include "emoji.h"
#include "paint.h"

#include <QPainterPath>
#include <QPainterPathStroker>

namespace artwork::drawings {

namespace {

const QColor featureColour("#3c2a18");
const QColor skin("#f5c8a0");
const QColor skinEdge("#9a6440");

// Round caps and joins make short strokes such as brows and sparks end in half circles rather than
// square stubs.
QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Returns the outline of a thick line rather than the line itself, so it can be united with other
// shapes and then filled and outlined as one. For example, width 2 gives a capsule 2 units across
// with round ends.
QPainterPath limb(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Lit from above: lighter at the top of the shape, the colour itself below.
QBrush shaded(const QColor &colour, const QRectF &box)
{
    // The gradient spans the box it is given. Because callers pass the shape's own bounding
    // rectangle, every shape runs from lighter(135) at its top to the plain colour at its bottom.
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, colour.lighter(135));
    gradient.setColorAt(1, colour);
    return gradient;
}

void fillOutlined(QPainter &p, const QPainterPath &shape, const QColor &colour, qreal edge = 0.6)
{
    // The edge is a pen width in emoticon pixels, so the default 0.6 is thinner than one pixel of
    // the 19 px picture.
    p.setPen(QPen(colour.darker(190), edge));
    p.setBrush(shaded(colour, shape.boundingRect()));
    // simplified() merges overlapping subpaths, so the outline follows only the outer edge and not
    // the seams between the united pieces.
    p.drawPath(shape.simplified());
}

// One glyph drawn around a centre with a turn and an optional mirror.
void placedGlyph(QPainter &p, const QString &glyph, QPointF centre, QSizeF size, qreal degrees, bool mirrored,
                 Recolour recolour = nullptr)
{
    // save/restore keeps the turn and the mirror local, so drawing after this call is unaffected.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    // The mirror is applied after the rotation, so it flips the glyph within the turned frame,
    // about the placement centre.
    if (mirrored)
        p.scale(-1, 1);
    // The target is centred on the origin, so after the translate the glyph's centre lands on
    // `centre`.
    drawGlyph(p, glyph, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), recolour);
    p.restore();
}

// Messenger buddy: round head over rounded shoulders, optionally reaching
// out sideways (reach -1 to the left, +1 to the right).
void buddy(QPainter &p, QPointF head, const QColor &colour, int reach, bool darkHair)
{
    // The face has radius 3.2, so the shoulders start 0.7 below the chin. The body always reaches
    // down to y 17.6, whatever the head height.
    const qreal top = head.y() + 3.9;
    QPainterPath body;
    body.moveTo(head.x() - 5, 17.6);
    body.lineTo(head.x() - 5, top + 4);
    // Starting at 180 degrees with a sweep of -180, the arc runs over the top from the left side
    // to the right side. With the head at y 4.6, the shoulders curve from y 12.5 up to 8.5.
    body.arcTo(QRectF(head.x() - 5, top, 10, 8), 180, -180);
    body.lineTo(head.x() + 5, 17.6);
    body.closeSubpath();
    // reach only flips the arm's direction. With head {6.5, 5} and reach +1, the arm runs from (9,
    // 11.7) to (16.7, 7.7) and is united into the body, so both share one outline.
    if (reach != 0)
        body = body.united(limb(QPointF(head.x() + 2.5 * reach, top + 2.8), QPointF(head.x() + 10.2 * reach, top - 1.2), 2.6));
    fillOutlined(p, body, colour);

    const QPainterPath face = circle(head, 3.2);
    fillOutlined(p, face, colour);
    // The hair is the face clipped to a rectangle ending 0.2 above the head centre, drawn without
    // a pen over the upper half of the face.
    if (darkHair) {
        QPainterPath crown;
        crown.addRect(QRectF(head.x() - 4, head.y() - 4, 8, 3.8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#2b1c12"));
        p.drawPath(face.intersected(crown));
    }
}

// dress selects the whole girl layout: bare legs and arms, a flared torso, a lower hem and long
// hair behind the head.
struct Child {
    QColor clothes;
    QColor hair;
    bool dress;
};

void child(QPainter &p, const Child &look)
{
    const QPointF head(9.5, 3.6);
    // The trouser legs start at y 12, just under the shirt hem at 12.6. The dress hem at 14.2
    // hides the top of the thinner bare legs, which start at 13.
    const qreal hemY = look.dress ? 14.2 : 12.6;
    if (!look.dress)
        fillOutlined(p, limb({8.4, 12}, {7.8, 17.7}, 2).united(limb({10.6, 12}, {11.2, 17.7}, 2)), QColor("#24406e"));
    else
        fillOutlined(p, limb({8.5, 13}, {8.2, 17.7}, 1.3).united(limb({10.5, 13}, {10.8, 17.7}, 1.3)), skin, 0.5);

    // Arms spread wide, hands a little above the shoulders.
    const QPainterPath arms = limb({8, 7.9}, {2.3, 5}, 1.7).united(limb({11, 7.9}, {16.7, 5}, 1.7));
    // With a dress the arms are bare skin; otherwise they are sleeves in the clothes colour.
    fillOutlined(p, arms, look.dress ? skin : look.clothes, 0.5);
    // The hands sit just past the arm ends at (2.3, 5) and (16.7, 5).
    fillOutlined(p, circle({1.9, 4.8}, 1.1).united(circle({17.1, 4.8}, 1.1)), skin, 0.5);

    QPainterPath torso;
    if (look.dress) {
        torso.moveTo(7.6, 6.8);
        torso.lineTo(11.4, 6.8);
        torso.lineTo(13.8, hemY);
        torso.lineTo(5.2, hemY);
        torso.closeSubpath();
    } else {
        torso.addRoundedRect(QRectF(7, 6.7, 5, hemY - 6.7), 1.2, 1.2);
    }
    fillOutlined(p, torso, look.clothes);

    if (look.dress) { // long hair falls behind the head down to the shoulders
        QPainterPath hair;
        // The hair is drawn before the face, so the face covers its middle and leaves hair showing
        // round the sides and below.
        hair.addRoundedRect(QRectF(6.1, 0.5, 6.8, 7.4), 3, 3);
        fillOutlined(p, hair, look.hair, 0.5);
    }
    const QPainterPath face = circle(head, 2.9);
    fillOutlined(p, face, skin, 0.5);
    QPainterPath cap;
    // Intersected with the face of radius 2.9, this rectangle leaves a cap ending 0.6 above the
    // head centre for the boy and 0.9 above it for the girl.
    cap.addRect(QRectF(head.x() - 3.5, head.y() - 3.5, 7, look.dress ? 2.6 : 2.9));
    p.setPen(Qt::NoPen);
    p.setBrush(look.hair);
    p.drawPath(face.intersected(cap));
    p.setBrush(featureColour);
    // The eyes sit at fixed points, one unit either side of the head centre at x 9.5.
    p.drawEllipse(QPointF(8.5, 3.9), 0.45, 0.55);
    p.drawEllipse(QPointF(10.5, 3.9), 0.45, 0.55);
}

// Lower-case letters for the badge, one string per pixel row.
struct PixelLetter {
    int top; // rows below the badge's text line
    // 'X' marks a filled pixel and any other character leaves it empty; rows may differ in length.
    QList<const char *> rows;
};

// W starts one row lower than F, so both letters end on the same row, the sixth below the text
// line.
const PixelLetter letterW{1, {"X...X", "X...X", "X.X.X", "X.X.X", ".X.X."}};
const PixelLetter letterF{0, {"..XX", ".X..", "XXX.", ".X..", ".X..", ".X.."}};

// Fills one unit square with the painter's current brush for each 'X' and ignores the pen. Returns
// the longest row's length, which the caller uses to advance to the next letter.
int drawPixelLetter(QPainter &p, const PixelLetter &letter, int left, int top)
{
    int width = 0;
    for (int row = 0; row < letter.rows.size(); ++row) {
        const QByteArray bits(letter.rows[row]);
        width = qMax(width, int(bits.size()));
        for (int col = 0; col < bits.size(); ++col) {
            if (bits[col] == 'X')
                p.fillRect(QRectF(left + col, top + letter.top + row, 1, 1), p.brush());
        }
    }
    return width;
}

} // namespace

// Each wraps one paint.h colour operation with fixed arguments, so it fits the Recolour signature
// used by the table and by drawGlyph.
void redDevil(QImage &image) { shiftHue(image, 70); }
void paleBlue(QImage &image) { tint(image, QColor("#a9d2f5")); }
void blueNote(QImage &image) { tint(image, QColor("#1f6fe0")); }
void blueGift(QImage &image) { replaceHue(image, 25, 75, 214); }
void yellowHandset(QImage &image) { tint(image, QColor("#f3c51f")); }
void blackBat(QImage &image) { tint(image, QColor("#2e2e2e")); }
void blackUmbrella(QImage &image) { tint(image, QColor("#303030")); }
void silverCoin(QImage &image) { desaturate(image, 215, 12); }
void greyRim(QImage &image) { addRim(image, QColor(110, 110, 110, 150), 4); }

void wavyMouth(QPainter &p)
{
    // Two cubic curves make an S-shaped mouth running from (5.2, 12.4) to (13.6, 12.0).
    QPainterPath mouth(QPointF(5.2, 12.4));
    mouth.cubicTo(6.6, 10.6, 7.8, 10.6, 9.3, 12.2);
    mouth.cubicTo(10.8, 13.8, 12.0, 13.8, 13.6, 12.0);
    p.setPen(roundPen(featureColour, 1.2));
    // Without NoBrush, drawPath would fill the area the open curve encloses with whatever brush
    // was left set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void angryBrows(QPainter &p)
{
    p.setPen(roundPen(featureColour, 1.3));
    // The inner ends sit lower (y 5.0) than the outer ends (y 3.5), so the brows slope down
    // towards the nose.
    p.drawLine(QPointF(4.0, 3.5), QPointF(8.0, 5.0));
    p.drawLine(QPointF(14.6, 3.5), QPointF(10.6, 5.0));
}

void raisedBrows(QPainter &p)
{
    p.setPen(roundPen(featureColour, 1.1));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so each arc covers 20 to 160 degrees, the upper part
    // of its ellipse.
    p.drawArc(QRectF(4.4, 3.6, 4, 2.6), 20 * 16, 140 * 16);
    p.drawArc(QRectF(10.4, 3.6, 4, 2.6), 20 * 16, 140 * 16);
}

void halfClosedEyes(QPainter &p)
{
    // Pupils peeking out under the flat lids of the expressionless face.
    p.setPen(Qt::NoPen);
    p.setBrush(featureColour);
    // A chord from 180 degrees spanning 180 is the lower half circle, whose flat top reads as the
    // lid's edge.
    p.drawChord(QRectF(5.0, 6.9, 3.0, 3.0), 180 * 16, 180 * 16);
    p.drawChord(QRectF(11.0, 6.9, 3.0, 3.0), 180 * 16, 180 * 16);
}

void buddies(QPainter &p)
{
    // The green figure is drawn first, so the blue one, lower and to the right, overlaps it.
    buddy(p, {6.4, 4.6}, QColor("#3aa845"), 0, false);
    buddy(p, {12.6, 5.6}, QColor("#2f78d8"), 0, false);
}

// The two hugs face each other: green reaches right, blue reaches left and has dark hair.
void hugToRight(QPainter &p) { buddy(p, {6.5, 5.0}, QColor("#3aa845"), +1, false); }
void hugToLeft(QPainter &p) { buddy(p, {12.5, 5.0}, QColor("#2f78d8"), -1, true); }

void boy(QPainter &p) { child(p, {QColor("#2f78d8"), QColor("#6b3b1a"), false}); }
void girl(QPainter &p) { child(p, {QColor("#e2487e"), QColor("#c9822f"), true}); }

void cocktail(QPainter &p)
{
    // The straw is drawn before the glass glyph, so the glass covers its lower end and the straw
    // appears to stand inside it.
    p.setPen(roundPen(QColor("#d8322c"), 1.1));
    p.drawLine(QPointF(10.5, 7.0), QPointF(15.6, 0.8));
    drawGlyph(p, "🍸", QRectF(1, 2.5, 16, 16.5), greyRim);
}

void sheep(QPainter &p)
{
    // Legs first, then the fleece covering their tops, then the head over the fleece's left side.
    const QColor black("#1e1e1e");
    fillOutlined(p, limb({7.4, 12}, {7.4, 17.5}, 1.5).united(limb({9.8, 12}, {9.8, 17.3}, 1.5))
                     .united(limb({13.2, 12}, {13.2, 17.5}, 1.5)).united(limb({15.4, 12}, {15.4, 17.3}, 1.5)),
                 black, 0.3);
    // The fleece is a ring of puffs round an oval.
    QPainterPath fleece;
    fleece.addEllipse(QPointF(11.3, 9.6), 6.2, 4.2);
    // Each puff is a circle of radius 2.2 united into the oval, which gives the fleece its
    // scalloped edge.
    const QPointF puffs[] = {{6.6, 8.2}, {9, 6}, {12, 5.6}, {15, 6.4}, {17, 9}, {16, 12.4}, {12.8, 13.6}, {9.4, 13.4}, {6.4, 11.4}};
    for (QPointF puff : puffs)
        fleece = fleece.united(circle(puff, 2.2));
    fillOutlined(p, fleece, QColor("#a7a9ac"), 0.6);

    QPainterPath head;
    head.addEllipse(QPointF(3.9, 9.4), 2.6, 3.3);
    head = head.united(circle({3.6, 12.2}, 1.8));
    head = head.united(limb({2.2, 7.6}, {0.5, 9.0}, 1.4));
    fillOutlined(p, head, black, 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A single white dot serves as the eye on the black head.
    p.drawEllipse(QPointF(3.0, 9.0), 0.6, 0.6);
}

void whisper(QPainter &p)
{
    drawGlyph(p, "😯", QRectF(7, 0.5, 12, 12));
    // The second face is placed lower left and drawn last, so it overlaps the first.
    drawGlyph(p, "🤭", QRectF(0, 6.5, 12, 12));
}

void computer(QPainter &p)
{
    // The screen glyph fills the left 13.5 units, and the tower is drawn to its right from x 13.6
    // to 18.6.
    drawGlyph(p, "🖥️", QRectF(0, 3, 13.5, 13.5));
    QPainterPath tower;
    tower.addRoundedRect(QRectF(13.6, 3.5, 5, 14.5), 0.8, 0.8);
    fillOutlined(p, tower, QColor("#c9ced3"), 0.7);
    p.setPen(QPen(QColor("#4b545c"), 0.9));
    p.drawLine(QPointF(14.7, 6), QPointF(17.4, 6));
    p.drawLine(QPointF(14.7, 8), QPointF(17.4, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2fc24a"));
    p.drawEllipse(QPointF(16.1, 15.4), 0.8, 0.8);
}

void rushingOff(QPainter &p)
{
    p.setPen(roundPen(QColor("#6d6d6d"), 1.2));
    p.drawLine(QPointF(0.8, 6.5), QPointF(5.5, 6.5));
    p.drawLine(QPointF(0.6, 9.5), QPointF(5.0, 9.5));
    p.drawLine(QPointF(0.8, 12.5), QPointF(5.5, 12.5));
    // The face is turned 12 degrees, leaning away from the motion lines drawn on the left.
    placedGlyph(p, "😅", QPointF(12.2, 9.5), QSizeF(13.5, 13.5), 12, false);
}

void highFive(QPainter &p)
{
    // Two people's hands, told apart by their colour, fingertips meeting.
    placedGlyph(p, "✋🏽", QPointF(13.4, 11.0), QSizeF(10, 12), -22, false);
    // Mirroring the plain hand and tilting the two by -22 and +22 degrees turns their fingertips
    // towards each other. The sparks fan out above x 9.5, where the hands meet.
    placedGlyph(p, "✋", QPointF(5.6, 11.0), QSizeF(10, 12), 22, true);
    p.setPen(roundPen(QColor("#e8760c"), 1.0));
    p.drawLine(QPointF(9.5, 1.8), QPointF(9.5, 0.4));
    p.drawLine(QPointF(7.4, 2.6), QPointF(6.4, 1.4));
    p.drawLine(QPointF(11.6, 2.6), QPointF(12.6, 1.4));
}

void coins(QPainter &p)
{
    drawGlyph(p, "🪙", QRectF(0, 0.5, 12.5, 12.5));
    // The silver coin is drawn second, so it lies over the gold one's lower right.
    drawGlyph(p, "🪙", QRectF(6.5, 6.5, 12.5, 12.5), silverCoin);
}

void wildlifeBadge(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#1f64d6"));
    // A blue disc sits above the letters, whose text line is y 10.
    p.drawEllipse(QPointF(9.5, 6.2), 2.9, 2.9);
    p.setBrush(QColor("#1b8f2e"));
    int left = 4;
    // left advances by the letter width plus a one-pixel gap: W covers x 4 to 8, so F starts at
    // 10.
    left += drawPixelLetter(p, letterW, left, 10) + 1;
    drawPixelLetter(p, letterF, left, 10);
}

void whiteTile(QPainter &p)
{
    // Square, so every pixel of the tile is opaque.
    p.setPen(QPen(QColor("#9c9c9c"), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 18, 18));
}

} // namespace artwork::drawings
