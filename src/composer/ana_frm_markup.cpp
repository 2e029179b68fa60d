#include "composer/ana_frm.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace {

struct MarkupButton
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (Tana_frm::*handler)();
    void (*style)(QFont &);
};

// The markup group, in tab order. Each style button shows its caption in its own style.
const MarkupButton kMarkupButtons[] = {
    {"Button1", u"Kalın", {208, 24, 65, 25}, &Tana_frm::Button1Click, [](QFont &f) { f.setBold(true); }},
    {"Button2", u"İtalik", {272, 24, 65, 25}, &Tana_frm::Button2Click, [](QFont &f) { f.setItalic(true); }},
    {"Button3", u"Altı çizili", {208, 48, 65, 25}, &Tana_frm::Button3Click, [](QFont &f) { f.setUnderline(true); }},
    {"Button4", u"Üstü çizili", {272, 48, 65, 25}, &Tana_frm::Button4Click, [](QFont &f) { f.setStrikeOut(true); }},
    {"Button5", u"Renk Seç", {16, 24, 57, 25}, &Tana_frm::Button5Click, nullptr},
};

QPushButton *MakeButton(const MarkupButton &spec, QWidget *parent, Tana_frm *window)
{
    auto *button = new QPushButton(QString::fromUtf16(spec.caption), parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(spec.geometry);
    button->setAutoDefault(false);
    if (spec.style) {
        QFont font = button->font();
        spec.style(font);
        button->setFont(font);
    }
    QObject::connect(button, &QPushButton::clicked, window, spec.handler);
    return button;
}

} // namespace

void Tana_frm::CreateMarkupGroup()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Messenger Plus! Live Özellikleri"), m_client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 353, 97);
    QPushButton **members[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    for (size_t i = 0; i < std::size(kMarkupButtons); ++i)
        *members[i] = MakeButton(kMarkupButtons[i], GroupBox1, this);

    Button8 = MakeButton({"Button8", u"Geçişli renk", {88, 24, 105, 17}, &Tana_frm::Button8Click, nullptr},
                         GroupBox1, this);
}

void Tana_frm::CreateGradientPanel()
{
    Panel1 = new QFrame(m_client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(96, 48, 155, 121);
    Panel1->hide();
}

void Tana_frm::Button1Click() { }
void Tana_frm::Button2Click() { }
void Tana_frm::Button3Click() { }
void Tana_frm::Button4Click() { }
void Tana_frm::Button5Click() { }
void Tana_frm::Button6Click() { }
void Tana_frm::Button7Click() { }
void Tana_frm::Button8Click() { }
void Tana_frm::Button9Click() { }
void Tana_frm::Button10Click() { }
