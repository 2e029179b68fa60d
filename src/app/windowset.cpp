#include "app/windowset.h"

#include "composer/composerwindow.h"
#include "help/aboutbox.h"
#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "help/usagedialog.h"
#include "platform/application.h"
#include "platform/designstyle.h"
#include "platform/version.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/styledtextdialog.h"
#include "sources/symbolfinderdialog.h"
#include "sources/symbolgroupdialog.h"

#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// The title bar and the task bar show the small sizes; only a task switcher asks for the large
// one, which costs more to decode than the others together and is added after start-up.
constexpr int kSmallIconSizes[] = { 16, 32, 48 };

QIcon smallApplicationIcon()
{
    QIcon icon;
    for (int size : kSmallIconSizes)
        icon.addFile(applicationIconFile(size), QSize(size, size));
    return icon;
}

// Completes the program's icon, unless it is complete or someone has set another one meanwhile.
void addLargeApplicationIcon(qint64 smallIconKey)
{
    QIcon icon = QApplication::windowIcon();
    const QSize large(kLargestIconSize, kLargestIconSize);
    if (icon.cacheKey() != smallIconKey || icon.availableSizes().contains(large))
        return;
    icon.addFile(applicationIconFile(kLargestIconSize), large);
    QApplication::setWindowIcon(icon);
}

// Runs work nobody sees at start-up once `window` has drawn its first frame, one step per turn
// of the event loop, so that input arriving meanwhile is not kept waiting.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget *window, QList<std::function<void()>> steps)
        : QObject(window), m_steps(std::move(steps))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The frame is on screen once this paint and its flush are over.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &AfterFirstFrame::runNext);
        }
        return false;
    }

private:
    void runNext()
    {
        if (!m_steps.isEmpty())
            m_steps.takeFirst()();
        if (m_steps.isEmpty())
            deleteLater();
        else
            QTimer::singleShot(0, this, &AfterFirstFrame::runNext);
    }

    QList<std::function<void()>> m_steps;
};

template<typename Window> Window *withContents(const std::unique_ptr<Window> &window)
{
    window->ensureContents();
    return window.get();
}

} // namespace

void prepareApplication()
{
    QApplication::setWindowIcon(smallApplicationIcon());
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    setApplicationTitle(QStringLiteral("Quorvel v") + programVersion());
    loadToolkitTranslations();
    installFormAccessibility();
    // The windows are designed for the classic desktop look: group captions on the frame line.
    // Windows too: its native style gives the short buttons too little room for their captions.
    QApplication::setStyle(new DesignStyle);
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
      m_styledText(std::make_unique<StyledTextDialog>()),
      m_symbolFinder(std::make_unique<SymbolFinderDialog>())
{
    wire();
    finishAfterFirstFrame();
}

WindowSet::~WindowSet() = default;

ReadyNicknamesDialog *WindowSet::readyNicknamesDialog() const
{
    return withContents(m_readyNicknames);
}

PersonalTextDialog *WindowSet::personalTextDialog() const
{
    return withContents(m_personalText);
}

SymbolGroupDialog *WindowSet::symbolGroupDialog() const
{
    return withContents(m_symbolGroups);
}

AboutBox *WindowSet::aboutBox() const
{
    return withContents(m_about);
}

SayingsDialog *WindowSet::sayingsDialog() const
{
    return withContents(m_sayings);
}

AddonDownloadDialog *WindowSet::addonDownloadDialog() const
{
    return withContents(m_addonDownload);
}

UsageDialog *WindowSet::usageDialog() const
{
    return withContents(m_usage);
}

UpdateDialog *WindowSet::updateDialog() const
{
    return withContents(m_update);
}

StyledTextDialog *WindowSet::styledTextDialog() const
{
    return withContents(m_styledText);
}

SymbolFinderDialog *WindowSet::symbolFinderDialog() const
{
    return withContents(m_symbolFinder);
}

SymbolMemory *WindowSet::symbolMemory() const
{
    return m_symbolFinder->memory();
}

void WindowSet::finishAfterFirstFrame()
{
    QList<std::function<void()>> steps;
    steps.append([key = QApplication::windowIcon().cacheKey()] { addLargeApplicationIcon(key); });
    // The dialogs in the order the Tools group and the menu offer them.
    const QPointer<Form> dialogs[]
        = { m_readyNicknames.get(), m_personalText.get(), m_sayings.get(), m_symbolGroups.get(),
              m_update.get(), m_addonDownload.get(), m_usage.get(), m_about.get(),
              m_styledText.get(), m_symbolFinder.get() };
    for (const QPointer<Form> &dialog : dialogs) {
        steps.append([dialog] {
            if (dialog)
                dialog->ensureContents();
        });
    }
    new AfterFirstFrame(m_composer.get(), std::move(steps));
}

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
        { Tool::SymbolFinder, m_symbolFinder.get() },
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
    QObject::connect(m_symbolFinder.get(), &SymbolFinderDialog::textChosen, composer, append);
}
