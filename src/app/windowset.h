#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class Tana_frm;
class Thazirnick_frm;
class Tkyazi_frm;
class Thazirk_frm;
class Thakkinda_frm;
class Tgsozler_frm;
class Tanlam_frm;
class Tkullanim_frm;
class Tguncelle_frm;

// The program-wide references: each window exists once, from start to end.
extern Tana_frm *ana_frm;
extern Thazirnick_frm *hazirnick_frm;
extern Tkyazi_frm *kyazi_frm;
extern Thazirk_frm *hazirk_frm;
extern Thakkinda_frm *hakkinda_frm;
extern Tgsozler_frm *gsozler_frm;
extern Tanlam_frm *anlam_frm;
extern Tkullanim_frm *kullanim_frm;
extern Tguncelle_frm *guncelle_frm;

// Sets the application title, icon and fonts. Runs before any window exists.
void PrepareApplication();

// Owns the nine windows: creates them hidden, composer first, and sets the references.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

private:
    template<typename Window>
    Window *Create();

    std::vector<std::unique_ptr<QWidget>> m_windows;
};
