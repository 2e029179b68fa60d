#include "platform/shell.h"

#include "platform/clipboard.h"
#include "platform/messagebox.h"

#include <QDesktopServices>
#include <QUrl>

bool shellOpen(const QUrl &target)
{
    return QDesktopServices::openUrl(target);
}

void openWebPage(const QUrl &address)
{
    if (shellOpen(address))
        return;
    const QString text = address.toString();
    const bool copied = copyToClipboard(text);
    showNotice(QStringLiteral("Web sayfası açılamadı: %1\n\n").arg(text)
        + (copied ? QStringLiteral("Adres panoya kopyalandı; tarayıcınızın adres çubuğuna "
                                   "yapıştırabilirsiniz.")
                  : QStringLiteral("Adresi tarayıcınızın adres çubuğuna yazabilirsiniz.")));
}
