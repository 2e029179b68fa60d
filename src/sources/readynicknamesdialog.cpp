#include "sources/readynicknamesdialog.h"

#include "platform/controls.h"
#include "platform/simplecombobox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (ReadyNicknamesDialog::*handler)();
};

// In tab order.
static constexpr ButtonRow kButtons[] = {
    { "addButton", u"Seçiliyi ekle", { 160, 352, 81, 17 }, &ReadyNicknamesDialog::addSelected },
    { "cancelButton", u"İptal", { 72, 352, 81, 17 }, &ReadyNicknamesDialog::dismiss },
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

ReadyNicknamesDialog::ReadyNicknamesDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("readyNicknamesDialog"));
    setupFrame(QStringLiteral("Hazır nickler"), { 249, 374 }, { 585, 109 }, Border::Dialog);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void ReadyNicknamesDialog::makeContents()
{
    // Created in tab order; the buttons overlap the list's bottom pixel and lie in front of it.
    m_nicknameList = new SimpleComboBox(this);
    m_nicknameList->setObjectName(QStringLiteral("nicknameList"));
    m_nicknameList->setGeometry(8, 8, 233, 345);
    m_nicknameList->edit()->setAccessibleName(QStringLiteral("Hazır nickler"));
    m_nicknameList->list()->setAccessibleName(QStringLiteral("Hazır nickler"));
    for (const ReadyNick &entry : kReadyNicks)
        m_nicknameList->addItem(QString::fromUtf16(entry.text));

    QPushButton **members[] = { &m_addButton, &m_cancelButton };
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = newButton(this, row.name, QString::fromUtf16(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }
    m_nicknameList->setFocus();
}

void ReadyNicknamesDialog::addSelected()
{
    emit textChosen(m_nicknameList->text());
    close();
}

void ReadyNicknamesDialog::dismiss()
{
    close();
}
