#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

bool shellOpen(const QUrl &target)
{
    return QDesktopServices::openUrl(target);
}
