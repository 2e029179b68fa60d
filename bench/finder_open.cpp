// The first opening of "Simge bul" beside the first opening of "Hazır nickler", in one run of
// the program as a user meets it: the composer up, the dialogs' controls made after its first
// frame, then each dialog shown and drawn whole for the first time. Prints both in
// milliseconds and their ratio; bench/finder_open.sh runs it several times and takes medians.
#include "app/windowset.h"
#include "composer/composerwindow.h"
#include "platform/application.h"
#include "platform/form.h"
#include "sources/readynicknamesdialog.h"
#include "sources/symbolfinderdialog.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shown and drawn, with all it does at its first opening.
double firstOpeningMs(Form *dialog)
{
    QElapsedTimer timer;
    timer.start();
    dialog->show();
    dialog->repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    dialog->hide();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv);
    prepareApplication();
    WindowSet windows;
    windows.composer()->show();
    // Long enough for the steps after the first frame: every dialog has its controls.
    runEventLoop(1500);
    const double ready = firstOpeningMs(windows.readyNicknamesDialog());
    const double finder = firstOpeningMs(windows.symbolFinderDialog());
    std::printf("%.2f %.2f %.2f\n", ready, finder, finder / ready);
    return 0;
}
