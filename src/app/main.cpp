#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "platform/application.h"
#include "platform/messagebox.h"

#include <exception>
#include <future>
#include <memory>

int main(int argc, char **argv)
{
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
    windows->composer()->show();
    Application::exec();
    return 0;
}
