#include "testwindows.h"

#include "composer/composerwindow.h"
#include "help/aboutbox.h"
#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "help/usagedialog.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/styledtextdialog.h"
#include "sources/symbolfinderdialog.h"
#include "sources/symbolgroupdialog.h"

namespace {
TestWindows *g_current = nullptr;
} // namespace

TestWindows::TestWindows()
{
    g_current = this;
}

TestWindows::~TestWindows()
{
    if (g_current == this)
        g_current = nullptr;
}

TestWindows *TestWindows::current()
{
    return g_current;
}

ComposerWindow *composer()
{
    return g_current ? g_current->composer() : nullptr;
}

ReadyNicknamesDialog *readyNicknamesDialog()
{
    return g_current ? g_current->readyNicknamesDialog() : nullptr;
}

PersonalTextDialog *personalTextDialog()
{
    return g_current ? g_current->personalTextDialog() : nullptr;
}

SymbolGroupDialog *symbolGroupDialog()
{
    return g_current ? g_current->symbolGroupDialog() : nullptr;
}

AboutBox *aboutBox()
{
    return g_current ? g_current->aboutBox() : nullptr;
}

SayingsDialog *sayingsDialog()
{
    return g_current ? g_current->sayingsDialog() : nullptr;
}

AddonDownloadDialog *addonDownloadDialog()
{
    return g_current ? g_current->addonDownloadDialog() : nullptr;
}

UsageDialog *usageDialog()
{
    return g_current ? g_current->usageDialog() : nullptr;
}

UpdateDialog *updateDialog()
{
    return g_current ? g_current->updateDialog() : nullptr;
}

StyledTextDialog *styledTextDialog()
{
    return g_current ? g_current->styledTextDialog() : nullptr;
}

SymbolFinderDialog *symbolFinderDialog()
{
    return g_current ? g_current->symbolFinderDialog() : nullptr;
}

QList<Form *> allWindows()
{
    return { composer(), readyNicknamesDialog(), personalTextDialog(), symbolGroupDialog(),
        aboutBox(), sayingsDialog(), addonDownloadDialog(), usageDialog(), updateDialog(),
        styledTextDialog(), symbolFinderDialog() };
}

Form *windowNamed(const QString &objectName)
{
    for (Form *window : allWindows()) {
        if (window->objectName() == objectName)
            return window;
    }
    return nullptr;
}
