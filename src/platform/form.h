#pragma once

#include <QWidget>

#include <functional>

class QEventLoop;

// A top-level window of fixed client size that opens at its designed screen position.
// Closing it only hides it, so whatever the user left in it is there at the next opening.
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

    void setVisible(bool visible) override;

protected:
    void setupFrame(const QString &caption, QSize clientSize, QPoint screenPos, Border border);
    // A window nobody sees at start-up hands the making of its controls over here; they are
    // made before the window is first shown, or earlier through ensureContents().
    void makeContentsLater(std::function<void()> make);
    void hideEvent(QHideEvent *event) override;

private:
    QEventLoop *m_modalLoop = nullptr;
    std::function<void()> m_makeContents;
};
