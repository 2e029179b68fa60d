#include "testwindows.h"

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
