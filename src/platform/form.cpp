#include "platform/form.h"

#include "platform/application.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

// What the window manager's frame adds to a window's size; nothing until it has framed it.
QSize frameExtent(const QWidget *window)
{
    return window->frameGeometry().size() - window->size();
}

// The available area of the screen that `pos` lies on; off every screen, of the window's.
QRect availableAreaAt(const QWidget *window, QPoint pos)
{
    const QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Off the far edge is mended first, so a window longer than the area ends at the near edge.
int placeAlong(int pos, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(pos, areaStart + areaLength - length));
}

QAccessibleInterface *formAccessible(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    auto *form = qobject_cast<Form *>(object);
    if (!form || !form->isWindow())
        return nullptr;
    const bool dialog = form->windowType() == Qt::Dialog || form->windowType() == Qt::Tool;
    return new QAccessibleWidget(form, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void installFormAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(formAccessible);
}

QPoint placeInside(QPoint pos, QSize framedSize, const QRect &area)
{
    if (area.isEmpty())
        return pos;
    return { placeAlong(pos.x(), framedSize.width(), area.x(), area.width()),
        placeAlong(pos.y(), framedSize.height(), area.y(), area.height()) };
}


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

void Form::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    if (visible)
        ensureContents();
    if (opening) {
        // Placed before it is shown, so that it does not appear off the screen first; with the
        // frames of the other windows if the window manager has not framed this one yet.
        m_awaitingFrame = true;
        const QPoint placed
            = placeInside(pos(), size() + expectedFrameExtent(), availableAreaAt(this, pos()));
        if (placed != pos())
            move(placed);
    }
    QWidget::setVisible(visible);
    if (opening)
        keepFrameInside();
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    keepFrameInside();
}

void Form::keepFrameInside()
{
    // Once the window is framed, it is checked with its real frame; only then, so that the
    // user can drag it anywhere afterwards.
    if (!m_awaitingFrame || !isVisible() || frameExtent(this).isNull())
        return;
    m_awaitingFrame = false;
    const QRect frame = frameGeometry();
    const QPoint placed
        = placeInside(frame.topLeft(), frame.size(), availableAreaAt(this, frame.topLeft()));
    if (placed != frame.topLeft())
        move(pos() + placed - frame.topLeft());
}

QSize Form::expectedFrameExtent() const
{
    // The window manager keeps a window's frame while it is hidden.
    const QSize own = frameExtent(this);
    if (!own.isNull())
        return own;
    // Before that, the frames it put round the other windows, of the same kind if it can be.
    QSize anyKind(0, 0);
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible())
            continue;
        const QSize extent = frameExtent(window);
        if (extent.isNull())
            continue;
        if (window->windowType() == windowType())
            return extent;
        if (anyKind.isNull())
            anyKind = extent;
    }
    return anyKind;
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

void Form::showModal()
{
    if (m_modalLoop)
        return;
    // Give the keyboard back to the window that had it, as a desktop does for a dialog.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    // Modal for this run only: shown again some other way, the window must not block the rest
    // of the program with no loop of its own to end it.
    const Qt::WindowModality modality = windowModality();
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    setWindowModality(modality);
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
}
