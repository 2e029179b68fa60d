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
class SymbolGroupDialog;
class UpdateDialog;
class UsageDialog;

// Sets the application title, icon and fonts. Runs before any window exists.
void prepareApplication();

// Owns the program's windows, each made once and hidden, the composer first so that it is the
// main window. It wires them: the composer's tools open the dialogs modally, and the text a
// dialog hands over is appended to the nickname.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    ComposerWindow *composer() const { return m_composer.get(); }
    ReadyNicknamesDialog *readyNicknamesDialog() const { return m_readyNicknames.get(); }
    PersonalTextDialog *personalTextDialog() const { return m_personalText.get(); }
    SymbolGroupDialog *symbolGroupDialog() const { return m_symbolGroups.get(); }
    AboutBox *aboutBox() const { return m_about.get(); }
    SayingsDialog *sayingsDialog() const { return m_sayings.get(); }
    AddonDownloadDialog *addonDownloadDialog() const { return m_addonDownload.get(); }
    UsageDialog *usageDialog() const { return m_usage.get(); }
    UpdateDialog *updateDialog() const { return m_update.get(); }
    StyledTextDialog *styledTextDialog() const { return m_styledText.get(); }

private:
    void wire();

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
};
