#include "sources/symbolgroupdialog.h"

#include "platform/controls.h"
#include "platform/simplecombobox.h"
#include "text/mirror.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (SymbolGroupDialog::*handler)();
};

static constexpr ButtonRow kButtons[] = {
    { "openGroupButton", u"Grubu başlat", { 8, 176, 73, 25 }, &SymbolGroupDialog::openGroup },
    { "closeGroupButton", u"Grubu bitir", { 88, 176, 73, 25 }, &SymbolGroupDialog::closeGroup },
    { "addButton", u"Ekle", { 224, 240, 73, 25 }, &SymbolGroupDialog::addToNickname },
    { "clearButton", u"Temizle", { 168, 176, 73, 25 }, &SymbolGroupDialog::clearWorkingText },
    { "closeButton", u"Kapat", { 144, 240, 73, 25 }, &SymbolGroupDialog::dismiss },
};

struct SymbolGroup
{
    const char16_t *text;
};

// Entries 8 and 11 are the same group; the list has always held it twice.
// clang-format off
static constexpr SymbolGroup kSymbolGroups[] = {
    {u"(_.·°·._.·°·._."},
    {u"»¦«"},
    {u"(='.'=)"},
    {u"(\\__/)"},
    {u"(\")_(\")"},
    {u"-=("},
    {u"((¯¨¤»"},
    {u"((¯`»._.«¦¤¦"},
    {u"ºº»«ºº"},
    {u"(¯\\_/¯`¤´¯×\\<"},
    {u"((¯`»._.«¦¤¦"},
    {u"(¯`·.(¯`·."},
    {u"((¯`»¦«´¯))"},
    {u"_(¯`·.____(¯`"},
    {u"(_.¤´¯`·"},
    {u"«§»}¦{«("},
    {u"((¯`·.¤¥§¦§¥¤.·´¯"},
    {u"º¤¦¦"},
    {u".·´¯`·»«*"},
    {u"¥¥"},
    {u"· ··^v´¯`×)"},
    {u"•·.·´¯`·.·•"},
    {u"×º°”˜`”°º×"},
    {u"(¯`·._.•"},
    {u"°¤*(¯`°(F)("},
};
// clang-format on

// The single space that joins a group and the working text, also when either is empty.
constexpr QChar kJoin = u' ';

} // namespace

SymbolGroupDialog::SymbolGroupDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("symbolGroupDialog"));
    setupFrame(
        QStringLiteral("Hazır karakter grupları"), { 305, 273 }, { 590, 117 }, Border::Dialog);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void SymbolGroupDialog::makeContents()
{
    m_groupList = new SimpleComboBox(this);
    m_groupList->setObjectName(QStringLiteral("groupList"));
    m_groupList->setGeometry(8, 8, 289, 161);
    m_groupList->edit()->setAccessibleName(QStringLiteral("Hazır karakter grupları"));
    m_groupList->list()->setAccessibleName(QStringLiteral("Hazır karakter grupları"));
    for (const SymbolGroup &group : kSymbolGroups)
        m_groupList->addItem(QString::fromUtf16(group.text));

    QPushButton **members[]
        = { &m_openGroupButton, &m_closeGroupButton, &m_addButton, &m_clearButton, &m_closeButton };
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = newButton(this, row.name, QString::fromUtf16(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }

    m_workingEdit = newEdit(this, "workingText", { 8, 208, 289, 21 });
    m_workingEdit->setAccessibleName(QStringLiteral("Oluşan yazı"));

    // The working text follows "Grubu başlat"; "Ekle" comes before "Kapat" though it stands
    // to its right.
    QWidget *const tabOrder[] = { m_groupList, m_openGroupButton, m_workingEdit, m_closeGroupButton,
        m_clearButton, m_addButton, m_closeButton };
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    m_groupList->setFocus();
}

void SymbolGroupDialog::openGroup()
{
    m_workingEdit->setText(m_groupList->text() + kJoin + m_workingEdit->text());
}

void SymbolGroupDialog::closeGroup()
{
    m_workingEdit->setText(m_workingEdit->text() + kJoin + mirrorGroup(m_groupList->text()));
}

void SymbolGroupDialog::addToNickname()
{
    emit textChosen(m_workingEdit->text());
    close();
}

void SymbolGroupDialog::clearWorkingText()
{
    m_workingEdit->setText(QString());
}

void SymbolGroupDialog::dismiss()
{
    close();
}
