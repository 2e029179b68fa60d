// The first opening of "Simge bul" beside the first opening of "Hazır nickler", in one run of
// the program as a user meets it: the composer up, the dialogs' controls made after its first
// frame, then each dialog shown and drawn whole for the first time. Prints both in
// milliseconds and their ratio; bench/finder_open.sh runs it several times and takes medians.
// Whichever opens first pays for what both need once (the X window's first mapping, the
// style's first polish), so the script has them take turns: "finder-first" opens it first.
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
    const bool finderFirst = argc > 1 && qstrcmp(argv[1], "finder-first") == 0;
    const double early
        = firstOpeningMs(finderFirst ? static_cast<Form *>(windows.symbolFinderDialog())
                                     : windows.readyNicknamesDialog());
    const double late
        = firstOpeningMs(finderFirst ? static_cast<Form *>(windows.readyNicknamesDialog())
                                     : windows.symbolFinderDialog());
    const double ready = finderFirst ? late : early;
    const double finder = finderFirst ? early : late;
    std::printf("%.2f %.2f %.2f\n", ready, finder, finder / ready);
    return 0;
}
