#pragma once

#include <QWidget>

#include <functional>

class QEventLoop;

// Where a window opens whose frame (title bar included) is `framedSize` and whose frame's
// top-left corner is meant to be at `pos`: moved into `area` as little as needed. A window
// larger than the area along one side starts at the area's edge there, so that its title bar
// and its top-left corner are always within reach.
QPoint placeInside(QPoint pos, QSize framedSize, const QRect &area);

// Lets screen readers meet every Form as a frame or a dialog, named by its caption, rather
// than as an unnamed filler (Qt takes a plain QWidget for a part of a window).
void installFormAccessibility();

// A top-level window of fixed client size that opens at its designed screen position, moved
// inside the screen's available area when it would not fit there (as on a small or
// high-density screen). Closing it only hides it, so whatever the user left in it is there
// at the next opening.
class Form : public QWidget
{
    Q_OBJECT
public:
    enum class Border {
        Single, // fixed frame with minimise and close boxes
        Dialog, // fixed frame with a close box only
        ToolWindow, // small title bar with a close box only
    };

    explicit Form(QWidget *parent = nullptr);

    // Shows the window modally and returns once it is hidden again.
    void showModal();
    bool isShowingModal() const { return m_modalLoop != nullptr; }

    // Makes the controls a window left for later, at once; nothing happens once they exist.
    void ensureContents();
    bool hasContents() const { return !m_makeContents; }

    // Opening, the window is placed inside the available area of its screen.
    void setVisible(bool visible) override;

protected:
    void setupFrame(const QString &caption, QSize clientSize, QPoint screenPos, Border border);
    // A window nobody sees at start-up hands the making of its controls over here; they are
    // made before the window is first shown, or earlier through ensureContents().
    void makeContentsLater(std::function<void()> make);
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void keepFrameInside();
    QSize expectedFrameExtent() const;

    QEventLoop *m_modalLoop = nullptr;
    std::function<void()> m_makeContents;
    // Opened, but not yet checked with the frame the window manager put round it.
    bool m_awaitingFrame = false;
};
