#pragma once

#include <QString>

// Puts the text on the clipboard (and the selection, where there is one) as plain text. True
// only when the clipboard holds exactly that text afterwards.
bool copyToClipboard(const QString &text);
