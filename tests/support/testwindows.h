#pragma once

#include "app/windowset.h"

#include <QList>

class Form;
class QString;

// The program's windows for a test: the set made last is the one the helpers below reach, so
// helpers outside the test class find the windows the test drives.
class TestWindows : public WindowSet
{
public:
    TestWindows();
    ~TestWindows();
    static TestWindows *current();
};

ComposerWindow *composer();
ReadyNicknamesDialog *readyNicknamesDialog();
PersonalTextDialog *personalTextDialog();
SymbolGroupDialog *symbolGroupDialog();
AboutBox *aboutBox();
SayingsDialog *sayingsDialog();
AddonDownloadDialog *addonDownloadDialog();
UsageDialog *usageDialog();
UpdateDialog *updateDialog();
StyledTextDialog *styledTextDialog();
SymbolFinderDialog *symbolFinderDialog();

// Every window of the set, the composer first, each with its controls made.
QList<Form *> allWindows();
// The window of the set with this object name, or null.
Form *windowNamed(const QString &objectName);
