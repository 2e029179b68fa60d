#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// Modal windows run nested event loops, so a test that opens one must arrange beforehand
// what to do with it. Each helper waits for the next modal window to appear (one that was
// not already the active modal window when the helper was called) and then acts on it.
void whenModal(std::function<void(QWidget *modal)> action, int timeoutMs = 5000);

// Drops every action still waiting for a modal window (call it between tests).
void cancelModalActions();

// Presses the button with this exact text (mnemonic ampersands included) in the next modal.
void pressInModal(const QString &buttonText);
// Sends one key to the next modal window.
void keyInModal(int key);
// Closes the next modal window as its title-bar box would.
void closeModal();

// The text of the message box shown last, and how many have been shown since Reset.
struct MessageLog
{
    static void reset();
    static int count();
    static QString lastText();
    static QString lastCaption();
};

// Presses the named button of a message box and logs what the box said.
void answerMessage(const QString &buttonText);

QAbstractButton *findButton(QWidget *root, const QString &text);

// Types as a keyboard or an input method would: one key event per code point. (QTest's
// keyClicks takes ASCII only.)
void typeText(QWidget *widget, const QString &text);

// The object name of the widget with the keyboard focus, or "(none)".
QString focusName();

// Opens a dialog as the user does, by clicking the composer's Tools button `button`, and
// runs `body` in it once it is active; closes it by its close box if `body` left it open.
// True when `dialog` opened modally and `body` closed it itself.
bool inToolDialog(const char *button, const char *dialog, std::function<void(QWidget *)> body);

// Shows the composer and waits until it has the keyboard, as it does after start-up.
bool showComposer();

// A window's frame in one line, to compare whole: caption, screen position, client size,
// whether the user can resize it, and the boxes of its title bar.
QString describeFrame(const QWidget *window);

// What a control shows as its caption: a group box's title, a button's, label's or edit's
// text; empty for anything else.
QString captionOf(const QWidget *control);

// True once `condition` holds, processing events meanwhile; false after the timeout.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

// The processor time this program has used so far, in milliseconds: what a piece of work
// costs, however busy the machine.
double processorMilliseconds();
