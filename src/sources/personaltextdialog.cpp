#include "sources/personaltextdialog.h"

#include "platform/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PersonalTextDialog::PersonalTextDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("personalTextDialog"));
    setupFrame(
        QStringLiteral("Kişiselleştirilmiş Yazı"), { 297, 200 }, { 272, 254 }, Border::Dialog);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void PersonalTextDialog::makeContents()
{
    // The order of creation is the tab order, and the panel, created last, lies on top.
    m_topEdit = newEdit(this, "topEdit", { 8, 8, 281, 21 });
    m_topEdit->setAccessibleName(QStringLiteral("Kişiselleştirilmiş yazı"));
    m_personalGroup = new QGroupBox(QStringLiteral("Kişisel karakterler ile olan nickler"), this);
    m_personalGroup->setObjectName(QStringLiteral("personalGroup"));
    m_personalGroup->setGeometry(8, 40, 281, 129);
    m_firstEdit = newEdit(m_personalGroup, "firstEdit", { 8, 24, 209, 21 });
    m_firstAddButton
        = newButton(m_personalGroup, "firstAddButton", QStringLiteral("Ekle"), { 224, 24, 49, 22 });
    m_secondEdit = newEdit(m_personalGroup, "secondEdit", { 8, 56, 209, 21 });
    m_thirdEdit = newEdit(m_personalGroup, "thirdEdit", { 8, 88, 209, 21 });
    m_secondAddButton = newButton(
        m_personalGroup, "secondAddButton", QStringLiteral("Ekle"), { 224, 56, 49, 22 });
    m_thirdAddButton
        = newButton(m_personalGroup, "thirdAddButton", QStringLiteral("Ekle"), { 224, 88, 49, 22 });
    m_closeButton = newButton(this, "closeButton", QStringLiteral("Kapat"), { 208, 176, 81, 17 });
    m_clearButton = newButton(this, "clearButton", QStringLiteral("Temizle"), { 120, 176, 81, 17 });

    m_noticePanel = new QLabel(QStringLiteral("Bu özellik henüz deneme aşamasındadır"), this);
    m_noticePanel->setObjectName(QStringLiteral("noticePanel"));
    m_noticePanel->setGeometry(8, 8, 281, 161);
    m_noticePanel->setTextFormat(Qt::PlainText);
    m_noticePanel->setAlignment(Qt::AlignCenter);
    m_noticePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_noticePanel->setAutoFillBackground(true); // paints over what lies beneath

    connect(m_firstAddButton, &QPushButton::clicked, this, &PersonalTextDialog::addFirst);
    connect(m_secondAddButton, &QPushButton::clicked, this, &PersonalTextDialog::addSecond);
    connect(m_thirdAddButton, &QPushButton::clicked, this, &PersonalTextDialog::addThird);
    connect(m_closeButton, &QPushButton::clicked, this, &PersonalTextDialog::dismiss);
    connect(m_clearButton, &QPushButton::clicked, this, &PersonalTextDialog::clearFields);
}

void PersonalTextDialog::addFirst()
{
    emit textChosen(m_firstEdit->text());
}

void PersonalTextDialog::addSecond()
{
    emit textChosen(m_secondEdit->text());
}

void PersonalTextDialog::addThird()
{
    emit textChosen(m_thirdEdit->text());
}

void PersonalTextDialog::dismiss()
{
    close();
}

void PersonalTextDialog::clearFields()
{
    for (QLineEdit *edit : { m_topEdit, m_firstEdit, m_secondEdit, m_thirdEdit })
        edit->clear();
}
