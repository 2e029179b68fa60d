#include "sources/gsozler_frm.h"

#include "platform/controls.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

QString SayingsText()
{
    QFile file(QStringLiteral(":/text/sayings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The sayings text is missing from the program.");
    return QString::fromUtf8(file.readAll());
}

} // namespace

Tgsozler_frm::Tgsozler_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("gsozler_frm"));
    SetupFrame(QStringLiteral("Güzel Sözler"), {319, 446}, {614, 114}, Border::Dialog);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 305, 401);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true); // Tab leads on to "Kapat", as in every other field
    Memo1->setPlainText(SayingsText());

    Button1 = NewButton(this, "Button1", QStringLiteral("Kapat"), {232, 416, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &Tgsozler_frm::Button1Click);
}

void Tgsozler_frm::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The dialog is for reading: every opening hands the keyboard to the text, as the first
    // opening does, even when "Kapat" had it last.
    Memo1->setFocus();
}

void Tgsozler_frm::Button1Click()
{
    close();
}
