#include "platform/form.h"

#include "platform/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QPointer>

#include <utility>

Form::Form(QWidget *parent) : QWidget(parent)
{
    setFont(designFont());
    // The window role is the button face in the desktop's palette; keeping it (rather than the
    // button role) lets labels draw in window text, so links stay blue.
    setAutoFillBackground(true);
}

void Form::setupFrame(const QString &caption, QSize clientSize, QPoint screenPos, Border border)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    switch (border) {
    case Border::Single:
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
        break;
    case Border::Dialog:
        flags |= Qt::Dialog;
        break;
    case Border::ToolWindow:
        flags |= Qt::Tool;
        break;
    }
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    move(screenPos);
}

void Form::makeContentsLater(std::function<void()> make)
{
    m_makeContents = std::move(make);
}

void Form::ensureContents()
{
    if (!m_makeContents)
        return;
    // Cleared first, so that controls asking for their window's contents while being made
    // find them under way rather than starting over.
    const std::function<void()> make = std::exchange(m_makeContents, nullptr);
    make();
}

void Form::setVisible(bool visible)
{
    if (visible)
        ensureContents();
    QWidget::setVisible(visible);
}

void Form::showModal()
{
    if (m_modalLoop)
        return;
    // Give the keyboard back to the window that had it, as a desktop does for a dialog.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
}
