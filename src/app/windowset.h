#pragma once

#include <memory>

class AboutBox;
class AddonDownloadDialog;
class ComposerWindow;
class Form;
class PersonalTextDialog;
class ReadyNicknamesDialog;
class SayingsDialog;
class StyledTextDialog;
class SymbolFinderDialog;
class SymbolGroupDialog;
class SymbolMemory;
class UpdateDialog;
class UsageDialog;

// Sets the application title, icon and fonts. Runs before any window exists.
void prepareApplication();

// Owns the program's windows, each made once and hidden, the composer first so that it is the
// main window. It wires them: the composer's tools open the dialogs modally, and the text a
// dialog hands over is appended to the nickname.
//
// Only the composer is complete at once. The dialogs' controls (and the program's icon in its
// largest size) are made after the composer has drawn its first frame, one step per turn of
// the event loop; a dialog shown or handed out here before that makes its controls first, so
// nobody ever meets an empty dialog.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    ComposerWindow *composer() const { return m_composer.get(); }
    ReadyNicknamesDialog *readyNicknamesDialog() const;
    PersonalTextDialog *personalTextDialog() const;
    SymbolGroupDialog *symbolGroupDialog() const;
    AboutBox *aboutBox() const;
    SayingsDialog *sayingsDialog() const;
    AddonDownloadDialog *addonDownloadDialog() const;
    UsageDialog *usageDialog() const;
    UpdateDialog *updateDialog() const;
    StyledTextDialog *styledTextDialog() const;
    SymbolFinderDialog *symbolFinderDialog() const;
    // What the symbol finder remembers, for the session; its controls are not needed for it.
    SymbolMemory *symbolMemory() const;

private:
    void wire();
    void finishAfterFirstFrame();

    // Declared in the order of creation; destroyed in reverse, so the composer goes last.
    std::unique_ptr<ComposerWindow> m_composer;
    std::unique_ptr<ReadyNicknamesDialog> m_readyNicknames;
    std::unique_ptr<PersonalTextDialog> m_personalText;
    std::unique_ptr<SymbolGroupDialog> m_symbolGroups;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<SayingsDialog> m_sayings;
    std::unique_ptr<AddonDownloadDialog> m_addonDownload;
    std::unique_ptr<UsageDialog> m_usage;
    std::unique_ptr<UpdateDialog> m_update;
    std::unique_ptr<StyledTextDialog> m_styledText;
    std::unique_ptr<SymbolFinderDialog> m_symbolFinder;
};
