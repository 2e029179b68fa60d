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

} // namespace

bool writeGradientSample(const QDir &resources)
{
    QImage image = transparentCanvas(sampleSize.width(), sampleSize.height());
    QPainter painter(&image);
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
    return saveImage(image, resources.filePath("gradient_sample.png"));
}

} // namespace artwork
