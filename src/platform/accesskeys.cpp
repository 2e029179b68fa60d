/*
 * Gives each item of one menu level its own access key. chooseAccessKeys picks a character index
 * for each caption, and withAccessKey writes the caption back with an ampersand before that
 * character and every literal ampersand doubled.
 */
#include "platform/accesskeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

bool canServe(QChar c)
{
    // Accented letters are refused, so in "Düzen" the ü is passed over.
    return c.unicode() < 128 && (c.isDigit() || c.isLetter());
}

QString withAccessKey(const QString &caption, int index)
{
    QString result;
    for (int i = 0; i < caption.size(); ++i) {
        // With an index of -1 no marker is added, but ampersands are still doubled.
        if (i == index)
            result += QLatin1Char('&');
        if (caption[i] == QLatin1Char('&'))
            result += QLatin1Char('&'); // a literal ampersand, not a key
        result += caption[i];
    }
    return result;
}

} // namespace

// For "Dosya", "Düzen" and "Yardım": D is chosen at 0; in Düzen the D is taken and the ü refused,
// so z is chosen at 2; Y is chosen at 0.
QList<int> chooseAccessKeys(const QStringList &captions)
{
    QSet<QChar> taken;
    QList<int> chosen;
    for (const QString &caption : captions) {
        int index = -1;
        for (int i = 0; i < caption.size(); ++i) {
            const QChar key = caption[i].toUpper();
            if (canServe(caption[i]) && !taken.contains(key)) {
                taken.insert(key);
                index = i;
                break;
            }
        }
        chosen.append(index);
    }
    return chosen;
}

void assignAccessKeys(const QList<QAction *> &level)
{
    QList<QAction *> items;
    QStringList captions;
    for (QAction *action : level) {
        if (action->isSeparator())
            continue;
        items.append(action);
        captions.append(action->text());
    }
    const QList<int> keys = chooseAccessKeys(captions);
    for (int i = 0; i < items.size(); ++i)
        items[i]->setText(withAccessKey(captions[i], keys[i]));
}

void assignAccessKeys(QMenuBar *bar)
{
    assignAccessKeys(bar->actions());
}

void assignAccessKeys(QMenu *menu)
{
    assignAccessKeys(menu->actions());
}
