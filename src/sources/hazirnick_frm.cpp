#include "sources/hazirnick_frm.h"

#include "app/windowset.h"
#include "composer/ana_frm.h"
#include "platform/controls.h"
#include "platform/simplecombobox.h"

#include <QPushButton>

namespace {

struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (Thazirnick_frm::*handler)();
};

// In tab order.
static constexpr ButtonRow kButtons[] = {
    {"Button1", u"Seçiliyi ekle", {160, 352, 81, 17}, &Thazirnick_frm::Button1Click},
    {"Button2", u"İptal", {72, 352, 81, 17}, &Thazirnick_frm::Button2Click},
};

struct ReadyNick
{
    const char16_t *text;
};

// clang-format off
static constexpr ReadyNick kReadyNicks[] = {
    {u"Oº°‘¨ §wâ$hßµ¢k£êr ¨‘°ºO"},
    {u"—(•·÷[ Hâ¢kêd ßÿ hâ¢kêr ]÷·•)—"},
    {u"v~ÃfRåiD ¤f L¤\\/é~"},
    {u"ßê$îKTâ$"},
    {u"Vë£ßµKø ° 9 °"},
    {u"Rë@LL¥ LøVë"},
    {u"Pø££îC€ ²°°¹"},
    {u"ÑîKë___®"},
    {u"M€Tå££îCå"},
    {u"']['ø£V€Ñâ"},
    {u"L@Cø§Të___®"},
    {u"Kâ®íZmÃ']['íK"},
    {u"ßôR}-{ë]\\["},
    {u"G£âd¥â']['ö®"},
    {u"Vë']['nÂ"},
    {u"£€mVÃ ']['ø®îZ"},
    {u"Díë§È)_"},
    {u"''DéVi£ of ¥Oú® héå®''"},
    {u"Dëãt]-[ WøM@ñ / ßø¥"},
    {u"Dâ£Gı¢"},
    {u"D®âgØÑ"},
    {u"Çâ®$ı"},
    {u"C£µBbë®"},
    {u"æ¤º{Gµ€§T}°²ºæ"},
    {u"Ã§)_ı"},
    {u"ØLµZ"},
    {u"{ §@Ñ@L ßø¥ }"},
    {u"*´¯`*ßøZKµ®T*´¯`*"},
    {u"{ PLâ¥ ± ßØ& }"},
    {u"{{ UncONscıOUS }}"},
    {u"{{{ Gë¢ë Kµ§µ }}}"},
    {u"¦~° Pî§KøpÂT °~¦"},
    {u"¦¦¦-}-{øKkÃßãZ-¦¦¦"},
    {u"¯`° ¢åPkIÑ° `¯"},
    {u"¯°¯ `§T@® W@®§` _°_"},
    {u"¯°²¤ ]-[îPî ØñLîÑ€ ¤²°¯"},
    {u"¯°²¤ DëLî ¥ü®ëK ¤²°¯"},
    {u"± A§L@ñ ¥ü®ëK£î ±"},
};
// clang-format on

} // namespace

Thazirnick_frm::Thazirnick_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("hazirnick_frm"));
    SetupFrame(QStringLiteral("Hazır nickler"), {249, 374}, {585, 109}, Border::Dialog);

    // Created in tab order; the buttons overlap the list's bottom pixel and lie in front of it.
    ComboBox1 = new SimpleComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 8, 233, 345);
    for (const ReadyNick &entry : kReadyNicks)
        ComboBox1->AddItem(QString::fromUtf16(entry.text));

    QPushButton **members[] = {&Button1, &Button2};
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = NewButton(this, row.name, QString::fromUtf16(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }
    ComboBox1->setFocus();
}

void Thazirnick_frm::Button1Click()
{
    ana_frm->AppendToNick(ComboBox1->Text());
    close();
}

void Thazirnick_frm::Button2Click()
{
    close();
}
