/*
 * Builds the composer window and handles its menu, Tools group, copy and clear commands. The
 * constructor makes the menu bar first, sizes the window around it, then adds the client-area
 * groups; their builders live partly in the markup and palette sources. Each menu entry and tool
 * button is described by a table row and connected to a member handler, so changing a command
 * means editing its row. Tools and Help commands open the dialogs modally, and closing the window
 * quits the application.
 */
#include "composer/ana_frm.h"

#include "app/windowset.h"
#include "help/anlam_frm.h"
#include "help/guncelle_frm.h"
#include "help/hakkinda_frm.h"
#include "help/kullanim_frm.h"
#include "platform/accesskeys.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "sources/gsozler_frm.h"
#include "sources/hazirk_frm.h"
#include "sources/hazirnick_frm.h"
#include "sources/kyazi_frm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <limits>

namespace {

// Size of the client area below the menu bar; the constructor adds the menu's height to get the
// window size.
constexpr QSize kClientSize(370, 458);
constexpr QPoint kScreenPos(229, 134);

const char16_t kCopiedNotice[] =
        u"Oluşturduğunuz nick başarıyla panoya kopyalandı. Artık Msn Messengerdaki nick bölümüne "
        u"ctrl+v tuş kombinasyonu ile yapıştırabilirsiniz. Bu nicki kişisel ileti bölümünde de "
        u"kullanabilirsiniz.";
const char16_t kCopyFailedNotice[] =
        u"Nick panoya kopyalanamadı. Pano şu anda başka bir program tarafından kullanılıyor "
        u"olabilir; lütfen biraz sonra yeniden deneyin.";
const char16_t kClearQuestion[] = u"Şimdiye kadar oluşturduğunuz nicki silmek istiyor musunuz?";

// One table row per tool button: object name, caption, position inside its group, and the handler
// its clicked signal is connected to.
struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (Tana_frm::*handler)();
};

// The Tools group, in tab order.
const ButtonRow kToolButtons[] = {
    {"Button11", u"Hazır nickler", {16, 24, 153, 25}, &Tana_frm::Button11Click},
    {"Button12", u"Kişiselleştirilmiş yazı", {176, 24, 153, 25}, &Tana_frm::Button12Click},
    {"Button13", u"Güzel sözler", {16, 56, 153, 25}, &Tana_frm::Button13Click},
    {"Button14", u"Hazır karakter grupları", {176, 56, 153, 25}, &Tana_frm::Button14Click},
};

// One menu entry. A null caption makes a separator, which still takes the name; a null handler
// leaves the action unconnected and an empty shortcut sets none.
struct MenuItemRow
{
    const char *name; // empty for a separator
    const char16_t *caption;
    QKeySequence shortcut;
    void (Tana_frm::*handler)();
};

struct MenuRow
{
    const char *name;
    const char16_t *caption;
    std::initializer_list<MenuItemRow> items;
};

// Menus in menu-bar order, items in display order; CreateMenu reads this table and nothing else.
const MenuRow kMenus[] = {
    {"Progran1", u"Dosya", {{"k1", u"Çıkış", QKeySequence(Qt::CTRL | Qt::Key_Q), &Tana_frm::k1Click}}},
    {"Aralar1",
     u"Araçlar",
     {
         {"Hazrnickler1", u"Hazır nickler", {}, &Tana_frm::Hazrnickler1Click},
         {"Kiiselletirilmi1", u"Kişiselleştirilmiş yazı", {}, &Tana_frm::Kiiselletirilmi1Click},
         {"GzelSzler1", u"Güzel Sözler", {}, &Tana_frm::GzelSzler1Click},
         {"Hazrkaraktergruplar1", u"Hazır karakter grupları", {}, &Tana_frm::Hazrkaraktergruplar1Click},
     }},
    {"Yardm1",
     u"Yardım",
     {
         {"Gncelle1", u"Güncelle", QKeySequence(Qt::Key_F5), &Tana_frm::Gncelle1Click},
         {"N3", nullptr, {}, nullptr},
         {"Nickleranlamszgrnyor1", u"Nickler anlamsız görünüyor", {}, &Tana_frm::Nickleranlamszgrnyor1Click},
         {"Kullanm1", u"Kullanım", {}, &Tana_frm::Kullanm1Click},
         {"N1", nullptr, {}, nullptr},
         {"Hakknda1", u"Hakkında", QKeySequence(Qt::Key_F1), &Tana_frm::Hakknda1Click},
     }},
};

// Puts the caret and selection of an edit back as they were when it goes out of scope:
// a message box in between would otherwise drop them.
class KeptSelection
{
public:
    // Captures the selection and caret at once, before anything can move focus away from the edit.
    explicit KeptSelection(QLineEdit *edit)
        : m_edit(edit),
          m_start(edit->selectionStart()),
          m_length(edit->selectionLength()),
          m_cursor(edit->cursorPosition())
    {
    }
    ~KeptSelection()
    {
        // A selection made backwards has the caret at its start, so it is rebuilt from its end
        // with a negative length. Example: start 3, length 4, caret 3 gives setSelection(7, -4),
        // which selects 3 to 7 again with the caret back at 3.
        if (m_length <= 0)
            m_edit->setCursorPosition(m_cursor);
        else if (m_cursor == m_start)
            m_edit->setSelection(m_start + m_length, -m_length);
        else
            m_edit->setSelection(m_start, m_length);
    }

private:
    QLineEdit *m_edit;
    int m_start;
    int m_length;
    int m_cursor;
};

QString Text(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

// The order matters: the menu must exist before its height can be read, and the frame must be
// sized before the client area is placed under the menu.
Tana_frm::Tana_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("ana_frm"));
    CreateMenu();
    const int menuHeight = MainMenu1->sizeHint().height();
    // The client size is kept exactly 370 by 458; with a menu bar 20 high the frame is asked for
    // 370 by 478.
    SetupFrame(QStringLiteral("Quorvel 1.2"), kClientSize + QSize(0, menuHeight), kScreenPos,
               Border::Single);
    MainMenu1->setGeometry(0, 0, kClientSize.width(), menuHeight);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setGeometry(QRect(QPoint(0, menuHeight), kClientSize));

    // Created from back to front: a later control lies in front and follows in the tab order.
    CreateMarkupGroup();
    CreatePalette();
    CreateGradientPanel();
    CreateNickField();
    CreateToolsGroup();
    CreateCopyAndClear();
    // Button1 is the first markup button, made by CreateMarkupGroup, so it takes focus when the
    // window opens.
    if (Button1)
        Button1->setFocus();
}

Tana_frm::~Tana_frm() = default;

void Tana_frm::CreateMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Kept inside the window so its geometry, set in the constructor, applies on every platform.
    MainMenu1->setNativeMenuBar(false);
    for (const MenuRow &menuRow : kMenus) {
        QMenu *menu = MainMenu1->addMenu(Text(menuRow.caption));
        menu->setObjectName(QString::fromLatin1(menuRow.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(menuRow.name));
        for (const MenuItemRow &item : menuRow.items) {
            // For a separator the action returned by addSeparator takes the row's name, so
            // separators also carry object names.
            QAction *action = item.caption ? menu->addAction(Text(item.caption)) : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            if (!item.shortcut.isEmpty())
                action->setShortcut(item.shortcut);
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
        }
        // Runs after the menu's items exist, and the menu bar's call runs only once every menu is
        // added.
        AssignAccessKeys(menu);
    }
    AssignAccessKeys(MainMenu1);
}

void Tana_frm::CreateNickField()
{
    nick = new SelectionKeepingEdit(m_client);
    nick->setObjectName(QStringLiteral("nick"));
    nick->setGeometry(8, 408, 353, 21);
    // QLineEdit otherwise limits text to 32767 characters, which a long stack of markup could
    // reach.
    nick->setMaxLength(std::numeric_limits<int>::max()); // never cut what the user built

    nickLabel = new QLabel(QStringLiteral("Nick'inizin Kodları"), m_client);
    nickLabel->setObjectName(QStringLiteral("nickLabel"));
    nickLabel->setGeometry(8, 392, 79, 13);
    nickLabel->setTextFormat(Qt::PlainText);
    // The buddy lets the label's mnemonic, if any, move focus to the field.
    nickLabel->setBuddy(nick);
}

void Tana_frm::CreateToolsGroup()
{
    GroupBox3 = new QGroupBox(QStringLiteral("Araçlar"), m_client);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(8, 288, 353, 97);
    // Indexed in step with kToolButtons, so the table and this list must keep the same four
    // entries in the same order.
    QPushButton **members[] = {&Button11, &Button12, &Button13, &Button14};
    for (size_t i = 0; i < std::size(kToolButtons); ++i) {
        const ButtonRow &row = kToolButtons[i];
        auto *button = NewButton(GroupBox3, row.name, Text(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }
}

void Tana_frm::CreateCopyAndClear()
{
    // Placed right of Clear but created first, so Copy comes before Clear in the tab order.
    Button15 = NewButton(m_client, "Button15", QStringLiteral("Panoya Kopyala"), {264, 432, 97, 17});
    connect(Button15, &QPushButton::clicked, this, &Tana_frm::Button15Click);

    Button16 = NewButton(m_client, "Button16", QStringLiteral("Temizle"), {160, 432, 97, 17});
    connect(Button16, &QPushButton::clicked, this, &Tana_frm::Button16Click);
}

void Tana_frm::AppendToNick(const QString &text)
{
    // Replacing the whole text drops the caret and selection; the copy command keeps them with
    // KeptSelection instead.
    nick->setText(nick->text() + text);
}

void Tana_frm::WrapNick(const QString &prefix, const QString &suffix)
{
    nick->setText(prefix + nick->text() + suffix);
}

void Tana_frm::Button11Click()
{
    hazirnick_frm->ShowModal();
}

void Tana_frm::Button12Click()
{
    kyazi_frm->ShowModal();
}

void Tana_frm::Button13Click()
{
    gsozler_frm->ShowModal();
}

void Tana_frm::Button14Click()
{
    hazirk_frm->ShowModal();
}

// The menu commands go through their tool button's click, which does nothing while the button is
// disabled.
void Tana_frm::Hazrnickler1Click()
{
    Button11->click();
}

void Tana_frm::Kiiselletirilmi1Click()
{
    Button12->click();
}

void Tana_frm::GzelSzler1Click()
{
    Button13->click();
}

void Tana_frm::Hazrkaraktergruplar1Click()
{
    // Opens the dialog directly rather than through Button14.
    hazirk_frm->ShowModal();
}

void Tana_frm::Gncelle1Click()
{
    guncelle_frm->ShowModal();
}

void Tana_frm::Nickleranlamszgrnyor1Click()
{
    anlam_frm->ShowModal();
}

void Tana_frm::Kullanm1Click()
{
    kullanim_frm->ShowModal();
}

void Tana_frm::Hakknda1Click()
{
    hakkinda_frm->ShowModal();
}

void Tana_frm::Button15Click()
{
    // Success is claimed only when the clipboard really holds the nickname.
    const KeptSelection keep(nick);
    // The text goes to the clipboard unchanged, markup and emoticon codes included.
    const bool copied = CopyToClipboard(nick->text());
    ShowNotice(Text(copied ? kCopiedNotice : kCopyFailedNotice));
}

void Tana_frm::Button16Click()
{
    // Only a Yes answer clears; any other answer leaves the nickname as it is.
    if (AskYesNo(Text(kClearQuestion)) == Answer::Yes)
        nick->setText(QString());
}

void Tana_frm::k1Click()
{
    // Goes through closeEvent, so exiting from the menu also quits the application.
    close();
}

void Tana_frm::closeEvent(QCloseEvent *event)
{
    // Closing the composer ends the event loop, so the program stops even though the hidden
    // dialogs still exist.
    event->accept();
    QCoreApplication::quit();
}
