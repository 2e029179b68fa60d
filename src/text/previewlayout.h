#pragma once

#include "text/markuppreview.h"

#include <QList>
#include <QStringView>

#include <functional>

// Drawn where a nickname is cut short; it stands for the rest.
inline constexpr char16_t kPreviewEllipsis = u'\u2026';

// One character of the preview as it is placed on its line.
struct PreviewCell
{
    qreal x = 0; // from the start of its line
    qreal width = 0;
    bool breakBefore = false;
    bool mandatoryBreakBefore = false;
    bool space = false; // may hang past the right edge instead of wrapping
    bool drawn = true; // control characters take no room and show nothing
};

// The width of one character (grapheme cluster) drawn by `run`; for a picture, `character` is
// its code.
using PreviewMeasure = std::function<qreal(const PreviewRun &run, QStringView character)>;

// The characters of a nickname in lines. Each character is a cell placed by its own advance;
// lines are broken greedily at the opportunities Unicode's line breaking rules give, inside a
// word only when the word alone is wider than the lines. Positions are cell boundaries: 0
// before the first cell, cells.size() after the last.
struct PreviewLayout
{
    QList<PreviewCell> cells; // the drawn characters, then "…" when the nickname is cut short
    QList<qsizetype> lineStarts { 0 }; // the first cell of each line

    qsizetype lineOf(qsizetype position) const;
    qsizetype lineEnd(qsizetype line) const;
    qreal xOf(qsizetype position) const;
};

// The cells of a nickname, measured, with where lines may break, all on one line. The
// widths do not depend on the width of the lines.
PreviewLayout measurePreview(const ParsedNickname &content, const PreviewMeasure &measure);

// Breaks the measured cells into lines of at most `width` where they can be; spaces hang past
// the edge.
void wrapPreview(PreviewLayout &layout, qreal width);
