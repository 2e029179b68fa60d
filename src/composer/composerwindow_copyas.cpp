#include "composer/composerwindow.h"
#include "composer/targettexts.h"

#include "platform/accesskeys.h"
#include "text/nicknamemodel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {

const QKeySequence kCopyForTargetKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

QString actionName(Target target)
{
    QString key = targetKey(target);
    key[0] = key[0].toUpper();
    return QStringLiteral("copyFor%1Action").arg(key);
}

} // namespace

void ComposerWindow::createCopyAsMenu(QMenu *fileMenu)
{
    // Right after the recent copies, before the separator above Çıkış.
    QAction *recent = m_recentMenu->menuAction();
    QAction *next = fileMenu->actions().value(fileMenu->actions().indexOf(recent) + 1);
    m_copyAsMenu = new QMenu(QStringLiteral("Farklı kopyala"), fileMenu);
    m_copyAsMenu->setObjectName(QStringLiteral("copyAsMenu"));
    m_copyAsMenu->menuAction()->setObjectName(QStringLiteral("copyAsMenu"));
    fileMenu->insertMenu(next, m_copyAsMenu);
    for (const Target target : targets()) {
        QAction *entry = m_copyAsMenu->addAction(targetCaption(target));
        entry->setObjectName(actionName(target));
        entry->setData(int(target));
        connect(entry, &QAction::triggered, this, [this, target] { copyFor(target); });
    }
    assignAccessKeys(m_copyAsMenu);
}

// "Hedef", at the top of the preview's group, lists the same places in the same order.
void ComposerWindow::createTargetBox()
{
    auto *label = new QLabel(QStringLiteral("Hedef:"), m_previewGroup);
    label->setObjectName(QStringLiteral("targetLabel"));
    label->setGeometry(8, 19, 33, 17);
    m_targetBox = new QComboBox(m_previewGroup);
    m_targetBox->setObjectName(QStringLiteral("targetBox"));
    m_targetBox->setAccessibleName(QStringLiteral("Hedef"));
    m_targetBox->view()->setAccessibleName(QStringLiteral("Hedef"));
    m_targetBox->setGeometry(48, 16, 297, 21);
    for (const Target target : targets())
        m_targetBox->addItem(targetCaption(target), int(target));
    label->setBuddy(m_targetBox);
    connect(m_targetBox, &QComboBox::activated, this,
        [this](int index) { setTarget(Target(m_targetBox->itemData(index).toInt())); });
    setTarget(Target::Messenger);
}

Target ComposerWindow::target() const
{
    return m_nickname->target();
}

void ComposerWindow::setTarget(Target target)
{
    // The key sits on the entry it copies for, so the menu shows what Ctrl+Shift+C does.
    for (QAction *entry : m_copyAsMenu->actions())
        entry->setShortcut(
            entry->data().toInt() == int(target) ? kCopyForTargetKey : QKeySequence());
    m_targetBox->setCurrentIndex(m_targetBox->findData(int(target)));
    if (target == m_nickname->target())
        return;
    m_nickname->setTarget(target);
    emit targetChanged(target);
}

void ComposerWindow::copyFor(Target target)
{
    setTarget(target);
    const TargetCheck &check = m_nickname->check();
    copyNickname(check.copied, copiedForTargetNotice(target, check));
}
