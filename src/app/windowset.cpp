#include "app/windowset.h"

#include "composer/ana_frm.h"
#include "help/anlam_frm.h"
#include "help/guncelle_frm.h"
#include "help/hakkinda_frm.h"
#include "help/kullanim_frm.h"
#include "platform/application.h"
#include "platform/designstyle.h"
#include "sources/gsozler_frm.h"
#include "sources/hazirk_frm.h"
#include "sources/hazirnick_frm.h"
#include "sources/kyazi_frm.h"

#include <QIcon>

Tana_frm *ana_frm = nullptr;
Thazirnick_frm *hazirnick_frm = nullptr;
Tkyazi_frm *kyazi_frm = nullptr;
Thazirk_frm *hazirk_frm = nullptr;
Thakkinda_frm *hakkinda_frm = nullptr;
Tgsozler_frm *gsozler_frm = nullptr;
Tanlam_frm *anlam_frm = nullptr;
Tkullanim_frm *kullanim_frm = nullptr;
Tguncelle_frm *guncelle_frm = nullptr;

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 256};

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/quorvel-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void PrepareApplication()
{
    QApplication::setWindowIcon(ApplicationIcon());
    SetApplicationTitle(QStringLiteral("Quorvel v1.2"));
    LoadToolkitTranslations();
#ifndef Q_OS_WIN
    // The windows are designed for the classic desktop look: group captions on the frame line.
    QApplication::setStyle(new DesignStyle);
#endif
    LoadDesignFonts();
    QApplication::setFont(DesignFont());
}

template<typename Window>
Window *WindowSet::Create()
{
    auto window = std::make_unique<Window>();
    Window *raw = window.get();
    m_windows.push_back(std::move(window));
    return raw;
}

WindowSet::WindowSet()
{
    ana_frm = Create<Tana_frm>();
    hazirnick_frm = Create<Thazirnick_frm>();
    kyazi_frm = Create<Tkyazi_frm>();
    hazirk_frm = Create<Thazirk_frm>();
    hakkinda_frm = Create<Thakkinda_frm>();
    gsozler_frm = Create<Tgsozler_frm>();
    anlam_frm = Create<Tanlam_frm>();
    kullanim_frm = Create<Tkullanim_frm>();
    guncelle_frm = Create<Tguncelle_frm>();
}

WindowSet::~WindowSet()
{
    // Dialogs go first, the main window last, so no reference outlives its window.
    while (!m_windows.empty())
        m_windows.pop_back();
    ana_frm = nullptr;
    hazirnick_frm = nullptr;
    kyazi_frm = nullptr;
    hazirk_frm = nullptr;
    hakkinda_frm = nullptr;
    gsozler_frm = nullptr;
    anlam_frm = nullptr;
    kullanim_frm = nullptr;
    guncelle_frm = nullptr;
}
