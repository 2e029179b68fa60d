#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellOpen(const QUrl &target)
{
    return QDesktopServices::openUrl(target);
}
