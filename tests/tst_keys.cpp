/*
 * Checks keyboard handling across the composer and its dialogs: letters and Enter on a yes/no box,
 * letters on a plain notice, Enter and keypad Enter on whichever push button has focus, and Enter
 * in a line edit. The windows under test are held in m_windows, built once in initTestCase and
 * released in cleanupTestCase, while init and cleanup run around every test row. Tests that raise
 * a modal box hand a lambda to whenModal; the lambda receives the box, sends keys and closes it if
 * it is still up. During a sweep over many buttons, ModalCloser instead closes any modal that a
 * press brings up.
 */
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "help/addondownloaddialog.h"
#include "platform/messagebox.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/symbolgroupdialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {


// While it lives, closes every modal window that comes up (a message box, a colour dialog, a
// tool window), as its title-bar box would, so that pressing any button cannot hang a test.
class ModalCloser
{
public:
    // A timer is used rather than a signal because a modal window runs its own event loop; timers
    // still fire inside it, so the lambda runs while the key press that opened the modal has not
    // yet returned.
    ModalCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            // activeModalWidget is null between modals, so such ticks do nothing; only the topmost
            // modal closes per tick, so stacked modals close over successive ticks.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start();
    }

private:
    // Held by value, so destroying the closer destroys the timer and ends the polling; callers
    // keep it as a local for exactly the span that needs it.
    QTimer m_timer;
};

// Returns whether the window became active within ten seconds; callers wrap it in QVERIFY so keys
// are never sent while another window is active.
bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 10000); // slow on a busy machine
}

// Joins the top-level window's object name and the widget's own, e.g. a widget boldButton in a
// window named composerWindow gives "composerWindow/boldButton", so failure lists show where each
// widget lives.
QString nameOf(const QWidget *widget)
{
    return widget->window()->objectName() + u'/' + widget->objectName();
}

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
    }
    void init() { QVERIFY(showComposer()); }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    // The underlined letters of "&Yes" and "&No" answer by themselves, as Alt with them does.
    void yesNoAnswersByLetter_data()
    {
        // key and modifiers are stored as int and cast back to Qt::Key and Qt::KeyboardModifiers
        // in the test; focus is the caption of the button focused first, and answer is an Answer
        // value compared as int.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("answer");
        QTest::newRow("Y") << int(Qt::Key_Y) << int(Qt::NoModifier) << "&Yes" << int(Answer::Yes);
        QTest::newRow("N") << int(Qt::Key_N) << int(Qt::NoModifier) << "&Yes" << int(Answer::No);
        // For a letter the focused button does not matter: Y with &No focused still answers Yes.
        QTest::newRow("Y on No") << int(Qt::Key_Y) << int(Qt::NoModifier) << "&No"
                                 << int(Answer::Yes);
        QTest::newRow("N on No") << int(Qt::Key_N) << int(Qt::NoModifier) << "&No"
                                 << int(Answer::No);
        QTest::newRow("Shift+N") << int(Qt::Key_N) << int(Qt::ShiftModifier) << "&Yes"
                                 << int(Answer::No);
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(Qt::AltModifier) << "&No"
                               << int(Answer::Yes);
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << "&Yes"
                               << int(Answer::No);
        // Enter answers with the focused button, so these two rows differ by focus while the
        // letter rows do not.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "&Yes"
                               << int(Answer::Yes);
        QTest::newRow("Enter on No")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << "&No" << int(Answer::No);
        // Other letters, and the letters with Ctrl, answer nothing: the box waits.
        QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << "&Yes"
                           << int(Answer::Closed);
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "&Yes"
                                << int(Answer::Closed);
    }
    void yesNoAnswersByLetter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(int, answer);
        // Closing a box that no key answered is what gives Answer::Closed in the A and Ctrl+Y
        // rows.
        whenModal([=](QWidget *box) {
            QVERIFY(QTest::qWaitForWindowActive(box));
            QAbstractButton *button = findButton(box, focus);
            QVERIFY(button);
            button->setFocus();
            QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // Alt with a letter presses its button as a mnemonic does, after a short flash.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 500))
                box->close();
        });
        QCOMPARE(int(askYesNo(QStringLiteral("Silinsin mi?"))), answer);
    }

    void lettersDoNotCloseANotice()
    {
        bool stayedOpen = false;
        whenModal([&stayedOpen](QWidget *box) {
            for (Qt::Key key : { Qt::Key_Y, Qt::Key_N, Qt::Key_O })
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
            QTest::qWait(20);
            // Visibility is read after a 20 ms wait, then the lambda closes the box itself so
            // showNotice can return and stayedOpen be checked.
            stayedOpen = box->isVisible();
            box->close();
        });
        showNotice(QStringLiteral("Bilgi"));
        QVERIFY(stayedOpen);
    }

    // Enter presses a push button that has the focus, in every window, as Space does.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : { "composerWindow", "readyNicknamesDialog", "personalTextDialog",
                 "symbolGroupDialog", "sayingsDialog", "addonDownloadDialog" })
            QTest::newRow(name) << name;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        Form *form = windowNamed(window);
        QVERIFY(form);
        // Without it, a button that opens a modal would block inside keyClick and the sweep would
        // hang.
        const ModalCloser closer;
        QStringList pressed;
        QStringList unpressed;
        for (QPushButton *button : form->findChildren<QPushButton *>()) {
            for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
                // Re-shown and re-activated before every key because the previous press may have
                // hidden the form or moved activation elsewhere.
                QVERIFY(showActive(form));
                if (!button->isVisible())
                    continue; // the gradient panel's buttons, while it is closed
                button->setFocus();
                QTRY_VERIFY(button->hasFocus());
                QSignalSpy clicks(button, &QPushButton::clicked);
                QTest::keyClick(
                    button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                (clicks.count() == 1 ? pressed : unpressed) << nameOf(button);
            }
        }
        // Hidden before the checks so that a failing QCOMPARE, which returns at once, does not
        // leave the dialog open for later tests; the composer stays shown.
        if (form != composer())
            form->hide();
        QCOMPARE(unpressed, QStringList());
        // Guards against a vacuous pass when the form had no visible buttons.
        QVERIFY(!pressed.isEmpty());
    }

    void enterOnBoldWrapsTheNickname()
    {
        auto *nick = composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
        nick->setText(QStringLiteral("abc"));
        QPushButton *bold = composer()->findChild<QPushButton *>(QStringLiteral("boldButton"));
        bold->setFocus();
        QTRY_VERIFY(bold->hasFocus());
        QTest::keyClick(bold, Qt::Key_Return);
        // Return on the bold button wraps the whole nick text in tags, e.g. "abc" becomes
        // "[b]abc[/b]", and the focus stays on the button.
        QCOMPARE(nick->text(), QStringLiteral("[b]abc[/b]"));
        QVERIFY(bold->hasFocus());
    }

    // No button is a default one: Enter in a field presses nothing and closes nothing.
    void enterInAFieldPressesNothing_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name :
            { "composerWindow", "readyNicknamesDialog", "personalTextDialog", "symbolGroupDialog" })
            QTest::newRow(name) << name;
    }
    void enterInAFieldPressesNothing()
    {
        QFETCH(QString, window);
        Form *form = windowNamed(window);
        QVERIFY(form);
        QVERIFY(showActive(form));
        const auto buttons = form->findChildren<QPushButton *>();
        // QSignalSpy cannot be copied, so each is held through unique_ptr; spies are attached
        // before any key so clicks from every field are counted.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QPushButton *button : buttons)
            spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        QStringList fields;
        QStringList changed;
        for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
            // Skips fields that could not take the keys at all.
            if (!edit->isVisible() || !edit->isEnabled() || edit->focusPolicy() == Qt::NoFocus)
                continue;
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            edit->setText(QStringLiteral("yazı"));
            for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter })
                QTest::keyClick(
                    edit, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            fields << nameOf(edit);
            // A changed text or a hidden form both mean Enter did something.
            if (edit->text() != QStringLiteral("yazı") || !form->isVisible())
                changed << nameOf(edit);
            edit->clear();
        }
        QStringList pressed;
        // spies and buttons share indices because both come from the one buttons list.
        for (size_t i = 0; i < spies.size(); ++i) {
            if (spies[i]->count() > 0)
                pressed << nameOf(buttons[qsizetype(i)]);
        }
        if (form != composer())
            form->hide();
        QVERIFY(!fields.isEmpty());
        QCOMPARE(pressed, QStringList());
        QCOMPARE(changed, QStringList());
    }

private:
    // Owns the windows for the whole run; released in cleanupTestCase.
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
