#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool copyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    // Where the desktop has a selection (X11), a middle click pastes the nickname too.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    return clipboard->text(QClipboard::Clipboard) == text;
}
