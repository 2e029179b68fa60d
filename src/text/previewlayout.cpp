#include "text/previewlayout.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Stands for a picture where line breaks are looked for, so that a code's brackets do not
// decide where a line may break.
constexpr char16_t kObjectReplacement = u'\uFFFC';

} // namespace

qsizetype PreviewLayout::lineOf(qsizetype position) const
{
    const auto after = std::upper_bound(lineStarts.cbegin(), lineStarts.cend(), position);
    return qMax<qsizetype>(0, after - lineStarts.cbegin() - 1);
}

qsizetype PreviewLayout::lineEnd(qsizetype line) const
{
    return line + 1 < lineStarts.size() ? lineStarts[line + 1] : cells.size();
}

qreal PreviewLayout::xOf(qsizetype position) const
{
    if (position < cells.size())
        return cells[position].x;
    return cells.isEmpty() ? 0 : cells.last().x + cells.last().width;
}

PreviewLayout measurePreview(const ParsedNickname &content, const PreviewMeasure &measure)
{
    const QList<PreviewCharacter> &characters = content.characters;
    const QString &visible = content.visibleText;
    const qsizetype drawn = characters.size();
    PreviewLayout layout;
    QList<PreviewCell> &cells = layout.cells;
    cells = QList<PreviewCell>(drawn + (content.truncated ? 1 : 0));

    QString breakText;
    QList<qsizetype> breakTextStarts(cells.size());
    for (qsizetype index = 0; index < drawn; ++index) {
        const PreviewCharacter &character = characters[index];
        const PreviewRun &run = content.runs[character.run];
        PreviewCell &cell = cells[index];
        breakTextStarts[index] = breakText.size();
        if (run.isPicture()) {
            breakText.append(QChar(kObjectReplacement));
            cell.width = measure(run, run.text);
            continue;
        }
        const QStringView text = QStringView(visible).sliced(character.start, character.length);
        breakText.append(text);
        if (text.size() == 1 && text.front().category() == QChar::Other_Control) {
            cell.drawn = false;
            cell.space = true;
            continue;
        }
        cell.space = text.size() == 1 && text.front().isSpace();
        cell.width = measure(run, text);
    }
    if (content.truncated) {
        breakTextStarts[drawn] = breakText.size();
        breakText.append(QChar(kPreviewEllipsis));
        cells[drawn].width = measure(PreviewRun(), QStringView(&kPreviewEllipsis, 1));
    }

    if (breakText.isEmpty())
        return layout;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, breakText);
    qsizetype cell = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < breakText.size();
         at = breaks.toNextBoundary()) {
        while (cell < cells.size() && breakTextStarts[cell] < at)
            ++cell;
        if (cell == cells.size())
            break;
        if (breakTextStarts[cell] != at)
            continue;
        cells[cell].breakBefore = true;
        cells[cell].mandatoryBreakBefore
            = breaks.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak);
    }
    return layout;
}

void wrapPreview(PreviewLayout &layout, qreal width)
{
    QList<PreviewCell> &cells = layout.cells;
    layout.lineStarts = { 0 };
    qsizetype lineStart = 0;
    qsizetype lastBreak = -1;
    qreal lastBreakX = 0;
    qreal x = 0;
    for (qsizetype index = 0; index < cells.size(); ++index) {
        PreviewCell &cell = cells[index];
        if (index > lineStart && cell.mandatoryBreakBefore) {
            lineStart = index;
            layout.lineStarts.append(lineStart);
            lastBreak = -1;
            x = 0;
        } else if (index > lineStart && cell.breakBefore) {
            lastBreak = index;
            lastBreakX = x;
        }
        while (!cell.space && index > lineStart && x + cell.width > width) {
            if (lastBreak > lineStart) {
                // The word begun at the last opportunity moves to the next line.
                for (qsizetype moved = lastBreak; moved < index; ++moved)
                    cells[moved].x -= lastBreakX;
                x -= lastBreakX;
                lineStart = lastBreak;
            } else {
                // A word wider than the lines is broken between characters.
                lineStart = index;
                x = 0;
            }
            layout.lineStarts.append(lineStart);
            lastBreak = -1;
        }
        cell.x = x;
        x += cell.width;
    }
}
