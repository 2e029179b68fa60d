// The gradient sample: a short word whose letters step from blue to green,
// shown where the user picks a gradient for a nickname.

#include "artwork.h"
#include "paint.h"

namespace artwork {

namespace {

const QString word = "Quorvel";
constexpr QSize sampleSize(40, 11);
const QColor first(0, 0, 255);
const QColor last(0, 255, 0);

QColor stepColour(int index, int count)
{
    const qreal t = count > 1 ? qreal(index) / (count - 1) : 0;
    return QColor::fromRgbF(first.redF() + t * (last.redF() - first.redF()),
        first.greenF() + t * (last.greenF() - first.greenF()),
        first.blueF() + t * (last.blueF() - first.blueF()));
}

// The sample at `scale` times its size: the same layout, its letters set at the larger size.
QImage drawSample(int scale)
{
    QImage image = transparentCanvas(sampleSize.width() * scale, sampleSize.height() * scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // Solid pixels: every letter shows exactly its own colour.
    QFont font = dejaVu(true, 9);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int x0 = (sampleSize.width() - metrics.horizontalAdvance(word)) / 2;
    const int baseline = 8;
    for (int i = 0; i < word.size(); ++i) {
        painter.setPen(stepColour(i, word.size()));
        painter.drawText(x0 + metrics.horizontalAdvance(word.left(i)), baseline, word.mid(i, 1));
    }
    painter.end();
    return image;
}

} // namespace

bool writeGradientSample(const QDir &resources)
{
    const QString name = "gradient_sample.png";
    return saveImage(drawSample(1), resources.filePath(name))
        && saveImage(drawSample(highDensityScale), resources.filePath(highDensityName(name)));
}

} // namespace artwork
