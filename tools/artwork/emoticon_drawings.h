#pragma once

// Hand-drawn emoticon parts. Every painter works in emoticon pixels: the
// picture spans 0..19 on both axes whatever the canvas resolution.

#include <QImage>
#include <QPainter>

namespace artwork::drawings {

// Colour changes that bring an emoji to the described colours.
void redDevil(QImage &image);
void paleBlue(QImage &image);
void blueNote(QImage &image);
void blueGift(QImage &image);
void yellowHandset(QImage &image);
void blackBat(QImage &image);
void blackUmbrella(QImage &image);
void greyRim(QImage &image);

// Features added on top of a face emoji.
void wavyMouth(QPainter &p);
void angryBrows(QPainter &p);
void raisedBrows(QPainter &p);
void halfClosedEyes(QPainter &p);

// Whole pictures, drawn or assembled here.
void buddies(QPainter &p);
void hugToRight(QPainter &p);
void hugToLeft(QPainter &p);
void boy(QPainter &p);
void girl(QPainter &p);
void cocktail(QPainter &p);
void sheep(QPainter &p);
void whisper(QPainter &p);
void computer(QPainter &p);
void rushingOff(QPainter &p);
void highFive(QPainter &p);
void coins(QPainter &p);
void wildlifeBadge(QPainter &p);

// The white tile some emoticons sit on.
void whiteTile(QPainter &p);

} // namespace artwork::drawings
