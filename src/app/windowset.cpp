#include "app/windowset.h"

#include "composer/composerwindow.h"
#include "help/aboutbox.h"
#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "help/usagedialog.h"
#include "platform/application.h"
#include "platform/designstyle.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/styledtextdialog.h"
#include "sources/symbolgroupdialog.h"

#include <QIcon>

namespace {

constexpr int kIconSizes[] = { 16, 32, 48, 256 };

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void prepareApplication()
{
    QApplication::setWindowIcon(applicationIcon());
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    setApplicationTitle(QStringLiteral("Quorvel v1.2"));
    loadToolkitTranslations();
#ifndef Q_OS_WIN
    // The windows are designed for the classic desktop look: group captions on the frame line.
    QApplication::setStyle(new DesignStyle);
#endif
    loadDesignFonts();
    QApplication::setFont(designFont());
}

WindowSet::WindowSet()
    : m_composer(std::make_unique<ComposerWindow>()),
      m_readyNicknames(std::make_unique<ReadyNicknamesDialog>()),
      m_personalText(std::make_unique<PersonalTextDialog>()),
      m_symbolGroups(std::make_unique<SymbolGroupDialog>()), m_about(std::make_unique<AboutBox>()),
      m_sayings(std::make_unique<SayingsDialog>()),
      m_addonDownload(std::make_unique<AddonDownloadDialog>()),
      m_usage(std::make_unique<UsageDialog>()), m_update(std::make_unique<UpdateDialog>()),
      m_styledText(std::make_unique<StyledTextDialog>())
{
    wire();
}

WindowSet::~WindowSet() = default;

void WindowSet::wire()
{
    using Tool = ComposerWindow::Tool;
    const std::pair<Tool, Form *> tools[] = {
        { Tool::ReadyNicknames, m_readyNicknames.get() },
        { Tool::PersonalText, m_personalText.get() },
        { Tool::Sayings, m_sayings.get() },
        { Tool::SymbolGroups, m_symbolGroups.get() },
        { Tool::Update, m_update.get() },
        { Tool::AddonDownload, m_addonDownload.get() },
        { Tool::Usage, m_usage.get() },
        { Tool::About, m_about.get() },
        { Tool::StyledText, m_styledText.get() },
    };
    for (const auto &[tool, window] : tools) {
        QObject::connect(m_composer.get(), &ComposerWindow::toolRequested, window,
            [tool, window](Tool requested) {
                if (requested == tool)
                    window->showModal();
            });
    }

    ComposerWindow *composer = m_composer.get();
    const auto append = [composer](const QString &text) { composer->appendToNick(text); };
    QObject::connect(m_readyNicknames.get(), &ReadyNicknamesDialog::textChosen, composer, append);
    QObject::connect(m_personalText.get(), &PersonalTextDialog::textChosen, composer, append);
    QObject::connect(m_symbolGroups.get(), &SymbolGroupDialog::textChosen, composer, append);
    QObject::connect(m_styledText.get(), &StyledTextDialog::textChosen, composer, append);
}
