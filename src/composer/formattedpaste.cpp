#include "composer/formattedpaste.h"

#include "composer/composerwindow.h"
#include "composer/formcaptions.h"
#include "platform/longtextedit.h"
#include "platform/messagebox.h"
#include "text/emoticons.h"
#include "text/formreader.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace {

const QKeySequence kShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_V);

bool isShortcut(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return QKeySequence(key->keyCombination()) == kShortcut;
}

} // namespace

FormattedPaste::FormattedPaste(LongTextEdit *edit)
    : QObject(edit), m_edit(edit), m_action(new QAction(QStringLiteral("&Biçimli yapıştır"), this))
{
    m_action->setObjectName(QStringLiteral("formattedPasteAction"));
    // Shown beside the entry; the key itself is taken by the field, whatever the window binds.
    m_action->setShortcut(kShortcut);
    m_action->setShortcutContext(Qt::WidgetShortcut);
    connect(m_action, &QAction::triggered, this, &FormattedPaste::paste);
    edit->addPasteAction(m_action);
    edit->installEventFilter(this);
}

bool FormattedPaste::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit || !isShortcut(event) || m_edit->isReadOnly())
        return QObject::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        paste();
    return true;
}

void FormattedPaste::paste()
{
    if (m_edit->isReadOnly())
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const QString html = data->hasHtml() ? data->html() : QString();
    const QString text = data->text();
    if (text.isEmpty() && html.isEmpty())
        return;
    const FormReading reading = readDecoratedText(text, html, paletteEmoticonCodes());
    m_edit->insertAsStep(reading.nickname);
    const QString notice = formattedPasteNotice(reading);
    if (!notice.isEmpty())
        showNotice(notice);
}

QString formattedPasteNotice(const FormReading &reading)
{
    QStringList parts;
    if (reading.form)
        parts << QStringLiteral("%1 olarak okundu.").arg(outputFormCaption(*reading.form));
    if (reading.invalidUtf16) {
        parts << QStringLiteral("Panodaki yazıda karakter olmayan bozuk parçalar vardı; "
                                "olduğu gibi bırakıldı.");
    }
    return parts.join(u' ');
}
