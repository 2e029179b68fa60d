#include "sources/sayingsdialog.h"

#include "platform/controls.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

QString sayingsText()
{
    QFile file(QStringLiteral(":/text/sayings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The sayings text is missing from the program.");
    return QString::fromUtf8(file.readAll());
}

} // namespace

SayingsDialog::SayingsDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("sayingsDialog"));
    setupFrame(QStringLiteral("Güzel Sözler"), { 319, 446 }, { 614, 114 }, Border::Dialog);

    // Read now, so that a program without its text stops at start-up as it always did; laying
    // it out waits until after start-up with the other controls nobody sees yet.
    makeContentsLater([this, text = sayingsText()] { makeContents(text); });
}

void SayingsDialog::makeContents(const QString &text)
{
    m_sayingsText = new QPlainTextEdit(this);
    m_sayingsText->setObjectName(QStringLiteral("sayingsText"));
    m_sayingsText->setAccessibleName(QStringLiteral("Güzel sözler"));
    m_sayingsText->setGeometry(8, 8, 305, 401);
    m_sayingsText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_sayingsText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_sayingsText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sayingsText->setTabChangesFocus(true); // Tab leads on to "Kapat", as in every other field
    m_sayingsText->setPlainText(text);

    m_closeButton = newButton(this, "closeButton", QStringLiteral("Kapat"), { 232, 416, 75, 25 });
    connect(m_closeButton, &QPushButton::clicked, this, &SayingsDialog::dismiss);
}

void SayingsDialog::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The dialog is for reading: every opening hands the keyboard to the text, as the first
    // opening does, even when "Kapat" had it last.
    m_sayingsText->setFocus();
}

void SayingsDialog::dismiss()
{
    close();
}
