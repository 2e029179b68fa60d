#include "composer/composerwindow.h"

#include "platform/accesskeys.h"
#include "platform/longtextedit.h"
#include "platform/messagebox.h"
#include "text/characters.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int kShownCharacters = 60;

const char16_t kReplaceQuestion[] = u"Şimdiki nick silinsin ve seçtiğiniz nick yüklensin mi?";

} // namespace

QStringList withRecentCopy(QStringList copies, const QString &nickname, int limit)
{
    copies.removeAll(nickname);
    copies.prepend(nickname);
    while (copies.size() > limit)
        copies.removeLast();
    return copies;
}

QString recentCopyCaption(const QString &nickname)
{
    // Counted as a person reads: an accented letter or an emoji sequence is never cut apart.
    const CharacterBoundaries boundaries(nickname);
    int characters = 0;
    qsizetype end = 0;
    while (characters < kShownCharacters && (end = boundaries.next(end)) != -1)
        ++characters;
    if (end == -1 || end >= nickname.size())
        return nickname;
    return nickname.left(end) + QChar(u'…');
}

void ComposerWindow::createRecentMenu(QMenu *fileMenu)
{
    QAction *first = fileMenu->actions().value(0);
    m_recentMenu = new QMenu(QStringLiteral("Son kopyalananlar"), fileMenu);
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    m_recentMenu->menuAction()->setObjectName(QStringLiteral("recentMenu"));
    fileMenu->insertMenu(first, m_recentMenu);
    fileMenu->insertSeparator(first)->setObjectName(QStringLiteral("fileSeparator"));
    fillRecentMenu();
}

void ComposerWindow::fillRecentMenu()
{
    // Built anew on every change, so access keys are chosen from plain captions each time.
    m_recentMenu->clear();
    if (m_recentCopies.isEmpty()) {
        QAction *empty = m_recentMenu->addAction(QStringLiteral("(boş)"));
        empty->setObjectName(QStringLiteral("recentEmpty"));
        empty->setEnabled(false);
        return;
    }
    for (int i = 0; i < m_recentCopies.size(); ++i) {
        QAction *entry = m_recentMenu->addAction(recentCopyCaption(m_recentCopies[i]));
        entry->setObjectName(QStringLiteral("recentCopy%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, i] { loadRecentCopy(i); });
    }
    m_recentMenu->addSeparator();
    QAction *clear = m_recentMenu->addAction(QStringLiteral("Listeyi temizle"));
    clear->setObjectName(QStringLiteral("clearRecentAction"));
    connect(clear, &QAction::triggered, this, &ComposerWindow::clearRecentCopies);
    assignAccessKeys(m_recentMenu);
}

void ComposerWindow::setRecentCopies(const QStringList &copies)
{
    if (copies == m_recentCopies)
        return;
    m_recentCopies = copies;
    fillRecentMenu();
    emit recentCopiesChanged(m_recentCopies);
}

void ComposerWindow::rememberCopy(const QString &nickname)
{
    setRecentCopies(withRecentCopy(m_recentCopies, nickname));
}

void ComposerWindow::clearRecentCopies()
{
    setRecentCopies({});
}

void ComposerWindow::loadRecentCopy(int index)
{
    if (index < 0 || index >= m_recentCopies.size())
        return;
    const QString chosen = m_recentCopies[index];
    const QString current = m_nickEdit->text();
    // Work in the field is only replaced when the user says so.
    if (!current.isEmpty() && current != chosen
        && askYesNo(QString::fromUtf16(kReplaceQuestion)) != Answer::Yes)
        return;
    m_nickEdit->replaceText(chosen);
}
