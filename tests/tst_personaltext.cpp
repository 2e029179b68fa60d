/*
 * Tests the personal-text dialog that the composer opens: its frame and control layout, the notice
 * panel that lies over the fields and their Ekle buttons, the tab order, adding field text to the
 * nick field from the keyboard, and the Temizle and closing behaviour. `init` sets the nick field
 * to the sentinel "nickEdit" and empties the four fields before each test, so any Ekle press shows
 * up as text appended to that sentinel. `inDialog` opens the dialog from the composer and runs a
 * body inside it. Positions are computed in dialog coordinates, and clicks are sent to the
 * dialog's window, so they reach whatever widget is topmost at that point.
 */
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "sources/personaltextdialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <limits>
#include <memory>

namespace {

// The order here is the index order used by `setFieldTexts`, `fieldTexts` and `kSomeTexts`.
const char *const kEdits[] = {"topEdit", "firstEdit", "secondEdit", "thirdEdit"};
// Everything the notice panel lies over.
const char *const kCovered[] = {"topEdit", "personalGroup", "firstEdit", "firstAddButton", "secondEdit",
                                "thirdEdit", "secondAddButton", "thirdAddButton"};

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

// Looks up a named child of the dialog. The result is null when no child has that name.
template<typename T = QWidget>
T *control(const char *name)
{
    return personalTextDialog()->findChild<T *>(QString::fromLatin1(name));
}

// Both `childAt` on the dialog and the window-handle click take positions relative to the dialog,
// so centres are mapped there.
QPoint centreInDialog(const char *name)
{
    const QWidget *widget = control(name);
    return widget->mapTo(personalTextDialog(), widget->rect().center());
}

// A click that the window system delivers: it reaches whatever lies on top at that point.
void clickAt(const char *name)
{
    // Sent to the window rather than to the named widget, so a widget lying over it, such as the
    // notice panel, receives the click.
    QTest::mouseClick(personalTextDialog()->windowHandle(), Qt::LeftButton, {}, centreInDialog(name));
}

// Moves the focus with Tab from where it is to `name`; false when the chain never gets there.
bool tabTo(const char *name)
{
    // Gives up after 12 Tab presses. The tab chain has 9 stops, so any stop is reached within 8
    // presses.
    for (int i = 0; i < 12 && focusName() != QLatin1String(name); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusName() == QLatin1String(name);
}

// Runs `body` in the dialog opened from the composer, closing it afterwards if still open;
// the body may close it itself.
void inDialog(const std::function<void(QWidget *dialog)> &body)
{
    inToolDialog("personalTextButton", "personalTextDialog", body);
}

QStringList fieldTexts()
{
    QStringList texts;
    for (const char *name : kEdits)
        texts << control<QLineEdit>(name)->text();
    return texts;
}

// `texts` must hold at least four entries; indexes 0 to 3 are read.
void setFieldTexts(const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        control<QLineEdit>(kEdits[i])->setText(texts[i]);
}

// These texts mix non-ASCII letters, bracket markup and a character outside the Basic Multilingual
// Plane. `closingKeepsTheFields` types the first three characters of each.
const QStringList kSomeTexts = {QStringLiteral("bir"), QStringLiteral("İki ş"), QStringLiteral("[b]üç[/b]"),
                                QStringLiteral("dört 😀")};

} // namespace

class TestPersonalText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        composer()->show();
        // Waits for the composer to be active, not just exposed, so keyboard focus can land in it.
        QVERIFY(QTest::qWaitForWindowActive(composer()));
    }
    void init()
    {
        QVERIFY(showComposer());
        // A known nick text, so that any text appended by an Ekle button can be detected.
        nickField()->setText(QStringLiteral("nickEdit"));
        setFieldTexts({"", "", "", ""});
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void frame()
    {
        QCOMPARE(describeFrame(personalTextDialog()), QStringLiteral("Kişiselleştirilmiş Yazı | 272,254 | 297x200 | fixed | close"));
        for (const char *name : kEdits)
            QCOMPARE(control<QLineEdit>(name)->maxLength(), std::numeric_limits<int>::max());
        for (QPushButton *button : personalTextDialog()->findChildren<QPushButton *>())
            QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
    }

    // Rectangles are in parent coordinates: firstEdit at (8, 24) inside personalGroup at (8, 40)
    // lies at (16, 64) in the dialog. The notice panel spans y 8 to 169, which is topEdit's top
    // down to the group's bottom (40+129). It stops above the two buttons at y 176.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("topEdit") << "topEdit" << "personalTextDialog" << QRect(8, 8, 281, 21) << "";
        QTest::newRow("personalGroup") << "personalGroup" << "personalTextDialog" << QRect(8, 40, 281, 129) << "Kişisel karakterler ile olan nickler";
        QTest::newRow("firstEdit") << "firstEdit" << "personalGroup" << QRect(8, 24, 209, 21) << "";
        QTest::newRow("firstAddButton") << "firstAddButton" << "personalGroup" << QRect(224, 24, 49, 22) << "Ekle";
        QTest::newRow("secondEdit") << "secondEdit" << "personalGroup" << QRect(8, 56, 209, 21) << "";
        QTest::newRow("thirdEdit") << "thirdEdit" << "personalGroup" << QRect(8, 88, 209, 21) << "";
        QTest::newRow("secondAddButton") << "secondAddButton" << "personalGroup" << QRect(224, 56, 49, 22) << "Ekle";
        QTest::newRow("thirdAddButton") << "thirdAddButton" << "personalGroup" << QRect(224, 88, 49, 22) << "Ekle";
        QTest::newRow("closeButton") << "closeButton" << "personalTextDialog" << QRect(208, 176, 81, 17) << "Kapat";
        QTest::newRow("clearButton") << "clearButton" << "personalTextDialog" << QRect(120, 176, 81, 17) << "Temizle";
        QTest::newRow("noticePanel") << "noticePanel" << "personalTextDialog" << QRect(8, 8, 281, 161) << "Bu özellik henüz deneme aşamasındadır";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = personalTextDialog()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(captionOf(widget), caption);
    }

    void panelCoversTheFieldsButNothingElse()
    {
        auto *panel = control<QLabel>("noticePanel");
        QVERIFY(panel->alignment() & Qt::AlignHCenter);
        QVERIFY(panel->alignment() & Qt::AlignVCenter);
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
        setFieldTexts(kSomeTexts);
        QStringList reached;
        QString focusAfterClicks;
        inDialog([&](QWidget *dialog) {
            // The focus starts on clearButton, so a click that reached a covered field or button
            // would move the focus away.
            control("clearButton")->setFocus();
            for (const char *name : kCovered) {
                QWidget *widget = control(name);
                // Every covered control is visible and enabled. Only the panel on top keeps clicks
                // from reaching it.
                QVERIFY2(widget->isVisible() && widget->isEnabled(), name);
                reached << dialog->childAt(centreInDialog(name))->objectName();
                clickAt(name);
            }
            focusAfterClicks = focusName();
            reached << dialog->childAt(centreInDialog("closeButton"))->objectName()
                    << dialog->childAt(centreInDialog("clearButton"))->objectName();
        });
        // The eight covered controls all resolve to the panel, while the two bottom buttons stay
        // uncovered.
        QCOMPARE(reached, QStringList(std::size(kCovered), QStringLiteral("noticePanel")) << "closeButton" << "clearButton");
        // The clicks went to the panel: no field took the focus and no "Ekle" was pressed.
        QCOMPARE(focusAfterClicks, QStringLiteral("clearButton"));
        // An unchanged nick shows that no Ekle button was pressed, and an unchanged field list
        // shows that no field was edited.
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit"));
        QCOMPARE(fieldTexts(), kSomeTexts);
    }

    void coveredControlsKeepTheTabOrder()
    {
        QStringList visited;
        inDialog([&](QWidget *) {
            control("topEdit")->setFocus();
            visited << focusName();
            // Nine presses from topEdit pass every stop once and wrap back to topEdit. The
            // panel-covered controls stay in the chain, and personalGroup is not in it. The chain
            // takes secondEdit and thirdEdit before secondAddButton, which is not the on-screen
            // order.
            for (int i = 0; i < 9; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << focusName();
            }
        });
        QCOMPARE(visited, QStringList({"topEdit", "firstEdit", "firstAddButton", "secondEdit", "thirdEdit", "secondAddButton",
                                       "thirdAddButton", "closeButton", "clearButton", "topEdit"}));
    }

    // The empty row checks that pressing Ekle with an empty field leaves the nick at "nickEdit".
    void addFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::newRow("first field") << "firstEdit" << "firstAddButton" << "ş[b]İ x";
        QTest::newRow("second field") << "secondEdit" << "secondAddButton" << "Ğüzel »«";
        QTest::newRow("third field") << "thirdEdit" << "thirdAddButton" << " (H) ";
        QTest::newRow("empty field") << "secondEdit" << "secondAddButton" << "";
    }
    void addFromTheKeyboard()
    {
        QFETCH(QString, edit);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QString fieldAfter;
        bool openAfter = false;
        QString nickAfterEnter;
        inDialog([&](QWidget *dialog) {
            control("topEdit")->setFocus();
            QVERIFY(tabTo(qPrintable(edit)));
            typeText(QApplication::focusWidget(), typed);
            // Enter and Escape in the field press no button and close nothing.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            nickAfterEnter = nickField()->text();
            QVERIFY(tabTo(qPrintable(button)));
            // Space and Enter press the focused button, once each; Escape presses nothing.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // Space and Return each press the button once, so the nick gains the typed text twice.
            // For example, " (H) " gives "nickEdit (H)  (H) ".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            fieldAfter = personalTextDialog()->findChild<QLineEdit *>(edit)->text();
            // The dialog must still be shown and still be the active modal widget after Escape on
            // the button.
            openAfter = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        });
        QCOMPARE(nickAfterEnter, QStringLiteral("nickEdit"));
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit") + typed + typed);
        QCOMPARE(fieldAfter, typed);
        QVERIFY(openAfter);
    }

    void clearEmptiesTheFourFields_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("filled") << kSomeTexts;
        // Clearing fields that are already empty must also leave four empty strings.
        QTest::newRow("already empty") << QStringList{"", "", "", ""};
    }
    void clearEmptiesTheFourFields()
    {
        QFETCH(QStringList, texts);
        setFieldTexts(texts);
        QStringList afterClear;
        bool openAfter = false;
        inDialog([&](QWidget *dialog) {
            // Clearing leaves the dialog open and does not touch the nick field.
            clickAt("clearButton");
            afterClear = fieldTexts();
            openAfter = dialog->isVisible();
        });
        QCOMPARE(afterClear, QStringList({"", "", "", ""}));
        QVERIFY(openAfter);
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit"));
    }

    void closingKeepsTheFields_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Kapat") << true;
        QTest::newRow("close box") << false;
    }
    void closingKeepsTheFields()
    {
        QFETCH(bool, byButton);
        bool closed = false;
        inDialog([&](QWidget *dialog) {
            for (int i = 0; i < 4; ++i) {
                control(kEdits[i])->setFocus();
                // Each field gets the first three characters of its sample text, in the order of
                // `kEdits`.
                typeText(QApplication::focusWidget(), kSomeTexts[i].left(3));
            }
            if (byButton)
                clickAt("closeButton");
            else
                dialog->close();
            closed = !dialog->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!personalTextDialog()->isVisible());
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit"));
        QStringList atReopening;
        inDialog([&](QWidget *) { atReopening = fieldTexts(); });
        // The typed text is still present after reopening: "dört 😀" was typed as its first three
        // characters, "dör".
        QCOMPARE(atReopening, QStringList({"bir", "İki", "[b]", "dör"}));
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestPersonalText)
#include "tst_personaltext.moc"
