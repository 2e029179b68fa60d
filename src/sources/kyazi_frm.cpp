#include "sources/kyazi_frm.h"

#include "app/windowset.h"
#include "composer/ana_frm.h"
#include "platform/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tkyazi_frm::Tkyazi_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("kyazi_frm"));
    SetupFrame(QStringLiteral("Kişiselleştirilmiş Yazı"), {297, 200}, {272, 254}, Border::Dialog);

    // The order of creation is the tab order, and the panel, created last, lies on top.
    Edit1 = NewEdit(this, "Edit1", {8, 8, 281, 21});
    GroupBox1 = new QGroupBox(QStringLiteral("Kişisel karakterler ile olan nickler"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 40, 281, 129);
    Edit2 = NewEdit(GroupBox1, "Edit2", {8, 24, 209, 21});
    Button1 = NewButton(GroupBox1, "Button1", QStringLiteral("Ekle"), {224, 24, 49, 22});
    Edit3 = NewEdit(GroupBox1, "Edit3", {8, 56, 209, 21});
    Edit4 = NewEdit(GroupBox1, "Edit4", {8, 88, 209, 21});
    Button2 = NewButton(GroupBox1, "Button2", QStringLiteral("Ekle"), {224, 56, 49, 22});
    Button3 = NewButton(GroupBox1, "Button3", QStringLiteral("Ekle"), {224, 88, 49, 22});
    Button4 = NewButton(this, "Button4", QStringLiteral("Kapat"), {208, 176, 81, 17});
    Button5 = NewButton(this, "Button5", QStringLiteral("Temizle"), {120, 176, 81, 17});

    Panel1 = new QLabel(QStringLiteral("Bu özellik henüz deneme aşamasındadır"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setTextFormat(Qt::PlainText);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true); // paints over what lies beneath

    connect(Button1, &QPushButton::clicked, this, &Tkyazi_frm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tkyazi_frm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tkyazi_frm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tkyazi_frm::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tkyazi_frm::Button5Click);
}

void Tkyazi_frm::Button1Click()
{
    ana_frm->AppendToNick(Edit2->text());
}

void Tkyazi_frm::Button2Click()
{
    ana_frm->AppendToNick(Edit3->text());
}

void Tkyazi_frm::Button3Click()
{
    ana_frm->AppendToNick(Edit4->text());
}

void Tkyazi_frm::Button4Click()
{
    close();
}

void Tkyazi_frm::Button5Click()
{
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        edit->clear();
}
