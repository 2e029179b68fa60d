#include "app/commandline.h"
#include "app/session.h"
#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "platform/application.h"
#include "platform/messagebox.h"

#include <exception>
#include <future>
#include <memory>

int main(int argc, char **argv)
{
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv))
        return *exitCode;
    // Started before anything else, so that it is done by the time the composer needs fonts.
    const std::future<void> fontConfiguration = startReadingFontConfiguration();
    Application app(argc, argv);
    // Qt's own first use would read the configuration a second time rather than wait for it.
    if (fontConfiguration.valid())
        fontConfiguration.wait();
    prepareApplication();

    std::unique_ptr<WindowSet> windows;
    try {
        windows = std::make_unique<WindowSet>();
    } catch (const std::exception &error) {
        // Without its windows the program cannot run: say why and end.
        showError(QString::fromUtf8(error.what()));
        return 1;
    }
    ComposerWindow *composer = windows->composer();
    // Declared after the windows, so it is gone before them and saves while they still exist.
    Session session(composer, QString(), windows->symbolMemory());
    QObject::connect(&session, &Session::cannotSave, composer,
                     [] { showNotice(cannotSaveNotice()); }, Qt::QueuedConnection);
    composer->show();
    Application::exec();
    return 0;
}
