#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QAction;

// Picks an access key for each caption of one menu level, in order: the first character
// that is an ASCII digit or letter (small letters count as capitals) not taken by an earlier
// caption. Returns the index of the chosen character in each caption, or -1 for none.
QList<int> chooseAccessKeys(const QStringList &captions);

// Writes the chosen keys into the captions of one menu level; separators are skipped.
void assignAccessKeys(const QList<QAction *> &level);
void assignAccessKeys(QMenuBar *bar);
void assignAccessKeys(QMenu *menu);
