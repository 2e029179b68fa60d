#pragma once

#include "text/markuppreview.h"
#include "text/targets.h"

#include <QString>

// The words the composer uses for the places a nickname goes ("Hedef").

// The target's caption in the "Hedef" box and under "Farklı kopyala".
QString targetCaption(Target target);

// The line under the preview: the length as the place counts it. `plain` is what a screen
// reader reads; `rich` the same with the figure in red when the place takes no more.
struct LengthLine
{
    QString plain;
    QString rich;
};
LengthLine lengthLine(Target target, const ParsedNickname &reading, const TargetCheck &check);

// One line naming what the place refuses or changes in this nickname, with the characters
// themselves; empty when there is nothing to say.
QString remarksLine(Target target, const TargetCheck &check);

// The notice after copying for `target`: the caption, the characters a person sees, what the
// copy left out, and whether the place will refuse or cut it.
QString copiedForTargetNotice(Target target, const TargetCheck &check);
