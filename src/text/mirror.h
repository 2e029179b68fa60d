#pragma once

#include <QString>

// The mirror image of a symbol group: the group reversed, with "(" and ")", "k" and "m",
// "‰" and "‹" exchanged. Works on what a reader sees as one character, so a flag, an emoji
// sequence or a letter with combining marks stays whole.
QString mirrorGroup(const QString &group);
