#include "composer/composerwindow.h"
#include "composer/formcaptions.h"

#include "platform/accesskeys.h"
#include "platform/longtextedit.h"
#include "text/characters.h"
#include "text/nicknamemodel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

const QKeySequence kCopyAgainKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

QString actionName(OutputForm form)
{
    QString key = outputFormKey(form);
    key[0] = key[0].toUpper();
    return QStringLiteral("copyAs%1Action").arg(key);
}

} // namespace

QString copiedAsNotice(OutputForm form, const QString &copied, bool leftOutCharacters)
{
    const qsizetype seen = countCharacters(copied);
    QString notice = QStringLiteral("%1 olarak panoya kopyalandı (%2 karakter).")
                         .arg(outputFormCaption(form))
                         .arg(seen);
    if (leftOutCharacters)
        notice += QStringLiteral(" Minecraft § işaretini biçim kodu olarak okuduğu için nickteki § "
                                 "işaretleri çıkarıldı.");
    // The game counts its limit in UTF-16 units, where an emoji or a letter with an accent of
    // its own takes more than one: said in its own count where that differs from the one above.
    if (isMinecraftForm(form) && copied.size() > kMinecraftChatLimit) {
        notice += copied.size() == seen
            ? QStringLiteral(" Minecraft sohbeti %1 karakterden uzun iletileri kabul etmez.")
                  .arg(kMinecraftChatLimit)
            : QStringLiteral(" Minecraft sohbeti, emoji gibi bazı karakterleri birden çok "
                             "saydığı için bu metni %1 karakter sayar ve %2 karakterden uzun "
                             "iletileri kabul etmez.")
                  .arg(copied.size())
                  .arg(kMinecraftChatLimit);
    }
    return notice;
}

void ComposerWindow::createCopyAsMenu(QMenu *fileMenu)
{
    // Right after the recent copies, before the separator above Çıkış.
    QAction *recent = m_recentMenu->menuAction();
    QAction *next = fileMenu->actions().value(fileMenu->actions().indexOf(recent) + 1);
    m_copyAsMenu = new QMenu(QStringLiteral("Farklı kopyala"), fileMenu);
    m_copyAsMenu->setObjectName(QStringLiteral("copyAsMenu"));
    m_copyAsMenu->menuAction()->setObjectName(QStringLiteral("copyAsMenu"));
    fileMenu->insertMenu(next, m_copyAsMenu);
    for (const OutputForm form : outputForms()) {
        QAction *entry = m_copyAsMenu->addAction(outputFormCaption(form));
        entry->setObjectName(actionName(form));
        entry->setData(int(form));
        connect(entry, &QAction::triggered, this, [this, form] { copyAs(form); });
    }
    assignAccessKeys(m_copyAsMenu);
    setLastCopyForm(m_lastCopyForm);
}

void ComposerWindow::setLastCopyForm(OutputForm form)
{
    // The key sits on the entry it repeats, so the menu shows what Ctrl+Shift+C does.
    for (QAction *entry : m_copyAsMenu->actions())
        entry->setShortcut(entry->data().toInt() == int(form) ? kCopyAgainKey : QKeySequence());
    if (form == m_lastCopyForm)
        return;
    m_lastCopyForm = form;
    emit lastCopyFormChanged(form);
}

void ComposerWindow::copyAs(OutputForm form)
{
    setLastCopyForm(form);
    const ParsedNickname &nickname = m_nickname->wholeReading();
    const QString converted = convertNickname(nickname, form);
    copyNickname(converted, copiedAsNotice(form, converted, leavesOutCharacters(nickname, form)));
}
