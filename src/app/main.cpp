#include "app/commandline.h"
#include "app/windowset.h"
#include "composer/ana_frm.h"
#include "platform/application.h"
#include "platform/messagebox.h"

#include <exception>
#include <memory>

int main(int argc, char **argv)
{
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv))
        return *exitCode;
    Application app(argc, argv);
    PrepareApplication();

    std::unique_ptr<WindowSet> windows;
    try {
        windows = std::make_unique<WindowSet>();
    } catch (const std::exception &error) {
        // Without its windows the program cannot run: say why and end.
        ShowError(QString::fromUtf8(error.what()));
        return 1;
    }
    ana_frm->show();
    Application::exec();
    return 0;
}
