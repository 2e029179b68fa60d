#pragma once

#include "text/markuppreview.h"
#include "text/targets.h"

// The nickname as the target's place shows it, for the preview. `reading` is the preview's
// reading of the nickname (runs and characters may stop at a limit), `copied` what copying for
// the target gives. Places that show styled letters or plain letters show the copied text
// itself, as plain text; the others show the reading without colours where the place has
// none, the palette's pictures as the emoji or the codes the place shows instead, and nothing
// of the characters in `leftOut`, which the copy leaves out.
// Characters are made for at most `characterLimit` characters; the counts are the reading's.
ParsedNickname readingAsShown(const TargetDisplay &display, const ParsedNickname &reading,
    const QString &copied, const QList<char32_t> &leftOut, qsizetype characterLimit);
