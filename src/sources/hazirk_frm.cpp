#include "sources/hazirk_frm.h"

#include "app/windowset.h"
#include "composer/ana_frm.h"
#include "platform/controls.h"
#include "platform/simplecombobox.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (Thazirk_frm::*handler)();
};

static constexpr ButtonRow kButtons[] = {
    {"Button1", u"Grubu başlat", {8, 176, 73, 25}, &Thazirk_frm::Button1Click},
    {"Button2", u"Grubu bitir", {88, 176, 73, 25}, &Thazirk_frm::Button2Click},
    {"Button3", u"Ekle", {224, 240, 73, 25}, &Thazirk_frm::Button3Click},
    {"Button4", u"Temizle", {168, 176, 73, 25}, &Thazirk_frm::Button4Click},
    {"Button5", u"Kapat", {144, 240, 73, 25}, &Thazirk_frm::Button5Click},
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

struct MirrorPair
{
    char16_t from;
    char16_t to;
};

// The whole exchange table: every other character keeps its identity.
static constexpr MirrorPair kMirrorPairs[] = {
    {u'(', u')'},
    {u')', u'('},
    {u'k', u'm'},
    {u'm', u'k'},
    {u'\u2030', u'\u2039'}, // per mille sign and single left-pointing angle quotation mark
    {u'\u2039', u'\u2030'},
};

QChar MirrorChar(QChar c)
{
    for (const MirrorPair &pair : kMirrorPairs) {
        if (c == QChar(pair.from))
            return QChar(pair.to);
    }
    return c;
}

// The single space that joins a group and the working text, also when either is empty.
constexpr QChar kJoin = u' ';

} // namespace

QString MirrorGroup(const QString &group)
{
    // Reversed by code points: a surrogate pair is copied whole, in its own order. A lone
    // surrogate is kept as it is, so nothing the user typed is lost.
    QString result;
    result.reserve(group.size());
    qsizetype i = group.size();
    while (i > 0) {
        const QChar last = group.at(i - 1);
        if (last.isLowSurrogate() && i >= 2 && group.at(i - 2).isHighSurrogate()) {
            result.append(group.at(i - 2));
            result.append(last);
            i -= 2;
        } else {
            result.append(MirrorChar(last));
            --i;
        }
    }
    return result;
}

Thazirk_frm::Thazirk_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("hazirk_frm"));
    SetupFrame(QStringLiteral("Hazır karakter grupları"), {305, 273}, {590, 117}, Border::Dialog);

    combobox1 = new SimpleComboBox(this);
    combobox1->setObjectName(QStringLiteral("combobox1"));
    combobox1->setGeometry(8, 8, 289, 161);
    for (const SymbolGroup &group : kSymbolGroups)
        combobox1->AddItem(QString::fromUtf16(group.text));

    QPushButton **members[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = NewButton(this, row.name, QString::fromUtf16(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }

    edit1 = NewEdit(this, "edit1", {8, 208, 289, 21});

    // The working text follows "Grubu başlat"; "Ekle" comes before "Kapat" though it stands
    // to its right.
    QWidget *const tabOrder[] = {combobox1, Button1, edit1, Button2, Button4, Button3, Button5};
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    combobox1->setFocus();
}

void Thazirk_frm::Button1Click()
{
    edit1->setText(combobox1->Text() + kJoin + edit1->text());
}

void Thazirk_frm::Button2Click()
{
    edit1->setText(edit1->text() + kJoin + MirrorGroup(combobox1->Text()));
}

void Thazirk_frm::Button3Click()
{
    ana_frm->AppendToNick(edit1->text());
    close();
}

void Thazirk_frm::Button4Click()
{
    edit1->setText(QString());
}

void Thazirk_frm::Button5Click()
{
    close();
}
