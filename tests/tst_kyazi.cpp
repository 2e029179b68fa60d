/*
 * Tests the dialog kyazi_frm, opened from the composer ana_frm: its frame, widget geometry and
 * captions, a label Panel1 lying over the four fields and three buttons, the Tab order beneath it,
 * typing and adding from the keyboard, clearing and closing. Helpers look controls up by object
 * name inside kyazi_frm and click through the window handle, so a click lands on whatever is on
 * top rather than on the named widget. Each test opens the dialog through InDialog, records what
 * it sees into locals inside the body, and compares them only after the body returns. init resets
 * the composer's nick field to "nick" and the four fields to empty before every test.
 */
#include "modal.h"
#include "testmain.h"

#include "composer/ana_frm.h"
#include "sources/kyazi_frm.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <limits>
#include <memory>

namespace {

// Order matters: SetFieldTexts pairs these with texts by index and FieldTexts returns in this
// order.
const char *const kEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
// Everything the notice panel lies over.
const char *const kCovered[] = {"Edit1", "GroupBox1", "Edit2", "Button1", "Edit3",
                                "Edit4", "Button2", "Button3"};

QLineEdit *Nick()
{
    return ana_frm->findChild<QLineEdit *>(QStringLiteral("nick"));
}

// findChild searches all descendants, so controls inside GroupBox1 are found too; it returns null
// when the name or type does not match.
template<typename T = QWidget>
T *Control(const char *name)
{
    return kyazi_frm->findChild<T *>(QString::fromLatin1(name));
}

// Gives dialog coordinates, which both childAt and the window-level click expect; e.g. Button1 at
// (224,24,49,22) has rect centre (24,10), which is (248,34) in GroupBox1 and, with the group box
// at (8,40), (256,74) in the dialog.
QPoint CentreInDialog(const char *name)
{
    const QWidget *widget = Control(name);
    return widget->mapTo(kyazi_frm, widget->rect().center());
}

// A click that the window system delivers: it reaches whatever lies on top at that point.
void ClickAt(const char *name)
{
    QTest::mouseClick(kyazi_frm->windowHandle(), Qt::LeftButton, {}, CentreInDialog(name));
}

// Moves the focus with Tab from where it is to `name`; false when the chain never gets there.
bool TabTo(const char *name)
{
    // Capped at 12 presses, more than the nine stops of the chain, so a name outside the chain
    // ends the loop instead of spinning.
    for (int i = 0; i < 12 && FocusName() != QLatin1String(name); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return FocusName() == QLatin1String(name);
}

// Runs `body` in the dialog opened from the composer, closing it afterwards if still open;
// the body may close it itself.
void InDialog(const std::function<void(QWidget *dialog)> &body)
{
    InToolDialog("Button12", "kyazi_frm", body);
}

QStringList FieldTexts()
{
    QStringList texts;
    for (const char *name : kEdits)
        texts << Control<QLineEdit>(name)->text();
    return texts;
}

void SetFieldTexts(const QStringList &texts)
{
    // Needs at least four texts, one per field in kEdits order.
    for (int i = 0; i < 4; ++i)
        Control<QLineEdit>(kEdits[i])->setText(texts[i]);
}

// Mixes non-ASCII letters, tag text and a character outside the Basic Multilingual Plane, so
// stored text is compared exactly; closingKeepsTheFields types the first three characters of each.
const QStringList kSomeTexts = {QStringLiteral("bir"), QStringLiteral("İki ş"), QStringLiteral("[b]üç[/b]"),
                                QStringLiteral("dört 😀")};

} // namespace

class TestKyazi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        ana_frm->show();
        QVERIFY(QTest::qWaitForWindowActive(ana_frm));
    }
    void init()
    {
        QVERIFY(ShowComposer());
        Nick()->setText(QStringLiteral("nick"));
        // Cleared so an appended nick or field text from one test does not carry into the next.
        SetFieldTexts({"", "", "", ""});
    }
    void cleanup() { CancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void frame()
    {
        QCOMPARE(DescribeFrame(kyazi_frm), QStringLiteral("Kişiselleştirilmiş Yazı | 272,254 | 297x200 | fixed | close"));
        // Each field accepts text up to int's maximum length.
        for (const char *name : kEdits)
            QCOMPARE(Control<QLineEdit>(name)->maxLength(), std::numeric_limits<int>::max());
        // Neither default nor autoDefault, so Enter in a field cannot press any of them, as
        // addFromTheKeyboard checks.
        for (QPushButton *button : kyazi_frm->findChildren<QPushButton *>())
            QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        // Rects are relative to the parent column, so GroupBox1's children are placed in the group
        // box, not the dialog.
        QTest::newRow("Edit1") << "Edit1" << "kyazi_frm" << QRect(8, 8, 281, 21) << "";
        QTest::newRow("GroupBox1") << "GroupBox1" << "kyazi_frm" << QRect(8, 40, 281, 129) << "Kişisel karakterler ile olan nickler";
        QTest::newRow("Edit2") << "Edit2" << "GroupBox1" << QRect(8, 24, 209, 21) << "";
        QTest::newRow("Button1") << "Button1" << "GroupBox1" << QRect(224, 24, 49, 22) << "Ekle";
        QTest::newRow("Edit3") << "Edit3" << "GroupBox1" << QRect(8, 56, 209, 21) << "";
        QTest::newRow("Edit4") << "Edit4" << "GroupBox1" << QRect(8, 88, 209, 21) << "";
        QTest::newRow("Button2") << "Button2" << "GroupBox1" << QRect(224, 56, 49, 22) << "Ekle";
        QTest::newRow("Button3") << "Button3" << "GroupBox1" << QRect(224, 88, 49, 22) << "Ekle";
        QTest::newRow("Button4") << "Button4" << "kyazi_frm" << QRect(208, 176, 81, 17) << "Kapat";
        QTest::newRow("Button5") << "Button5" << "kyazi_frm" << QRect(120, 176, 81, 17) << "Temizle";
        // Panel1 runs from y 8 to 169 (8 + 161), the same bottom as GroupBox1 (40 + 129), so
        // Button4 and Button5 at y 176 stay uncovered.
        QTest::newRow("Panel1") << "Panel1" << "kyazi_frm" << QRect(8, 8, 281, 161) << "Bu özellik henüz deneme aşamasındadır";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = kyazi_frm->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(CaptionOf(widget), caption);
    }

    void panelCoversTheFieldsButNothingElse()
    {
        auto *panel = Control<QLabel>("Panel1");
        // alignment is a flag set, so each bit is tested on its own.
        QVERIFY(panel->alignment() & Qt::AlignHCenter);
        QVERIFY(panel->alignment() & Qt::AlignVCenter);
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
        SetFieldTexts(kSomeTexts);
        QStringList reached;
        QString focusAfterClicks;
        InDialog([&](QWidget *dialog) {
            // Focus starts on Button5, outside the panel, so any click that reached a covered
            // field would move it.
            Control("Button5")->setFocus();
            for (const char *name : kCovered) {
                QWidget *widget = Control(name);
                // The covered controls are visible and enabled, so only the panel keeps clicks off
                // them.
                QVERIFY2(widget->isVisible() && widget->isEnabled(), name);
                // childAt returns the topmost child at the point, which should be Panel1 for every
                // covered name.
                reached << dialog->childAt(CentreInDialog(name))->objectName();
                ClickAt(name);
            }
            focusAfterClicks = FocusName();
            reached << dialog->childAt(CentreInDialog("Button4"))->objectName()
                    << dialog->childAt(CentreInDialog("Button5"))->objectName();
        });
        // Eight Panel1 entries, one per kCovered name, followed by the two uncovered buttons.
        QCOMPARE(reached, QStringList(std::size(kCovered), QStringLiteral("Panel1")) << "Button4" << "Button5");
        // The clicks went to the panel: no field took the focus and no "Ekle" was pressed.
        QCOMPARE(focusAfterClicks, QStringLiteral("Button5"));
        QCOMPARE(Nick()->text(), QStringLiteral("nick"));
        QCOMPARE(FieldTexts(), kSomeTexts);
    }

    void coveredControlsKeepTheTabOrder()
    {
        QStringList visited;
        InDialog([&](QWidget *) {
            Control("Edit1")->setFocus();
            visited << FocusName();
            for (int i = 0; i < 9; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << FocusName();
            }
        });
        // The covered controls stay in the chain in creation order, Tab after Button5 wraps to
        // Edit1, and Panel1 never appears.
        QCOMPARE(visited, QStringList({"Edit1", "Edit2", "Button1", "Edit3", "Edit4", "Button2",
                                       "Button3", "Button4", "Button5", "Edit1"}));
    }

    void addFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        // Texts mix tags, non-ASCII letters and leading or trailing spaces that must reach the
        // nick unchanged; the empty row checks that adding nothing leaves the nick as it was.
        QTest::newRow("Edit2, Button1") << "Edit2" << "Button1" << "ş[b]İ x";
        QTest::newRow("Edit3, Button2") << "Edit3" << "Button2" << "Ğüzel »«";
        QTest::newRow("Edit4, Button3") << "Edit4" << "Button3" << " (H) ";
        QTest::newRow("empty field") << "Edit3" << "Button2" << "";
    }
    void addFromTheKeyboard()
    {
        QFETCH(QString, edit);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QString fieldAfter;
        bool openAfter = false;
        QString nickAfterEnter;
        InDialog([&](QWidget *dialog) {
            Control("Edit1")->setFocus();
            QVERIFY(TabTo(qPrintable(edit)));
            TypeText(QApplication::focusWidget(), typed);
            // Enter and Escape in the field press no button and close nothing.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Read before any button press, so the nick must still be unchanged here.
            nickAfterEnter = Nick()->text();
            QVERIFY(TabTo(qPrintable(button)));
            // Space presses the focused button once; the Return and Escape after it must neither
            // press again nor close the dialog, so the nick gains typed exactly once.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            fieldAfter = kyazi_frm->findChild<QLineEdit *>(edit)->text();
            // Requires the dialog to still be the active modal widget, not merely visible.
            openAfter = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        });
        QCOMPARE(nickAfterEnter, QStringLiteral("nick"));
        // The button appends the field's text to the nick, e.g. "nick" + " (H) " gives "nick (H)
        // ".
        QCOMPARE(Nick()->text(), QStringLiteral("nick") + typed);
        QCOMPARE(fieldAfter, typed);
        QVERIFY(openAfter);
    }

    void clearEmptiesTheFourFields_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("filled") << kSomeTexts;
        QTest::newRow("already empty") << QStringList{"", "", "", ""};
    }
    void clearEmptiesTheFourFields()
    {
        QFETCH(QStringList, texts);
        SetFieldTexts(texts);
        QStringList afterClear;
        bool openAfter = false;
        InDialog([&](QWidget *dialog) {
            // A window-level click reaches Button5 because the panel does not cover it.
            ClickAt("Button5");
            afterClear = FieldTexts();
            openAfter = dialog->isVisible();
        });
        QCOMPARE(afterClear, QStringList({"", "", "", ""}));
        QVERIFY(openAfter);
        QCOMPARE(Nick()->text(), QStringLiteral("nick"));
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
        InDialog([&](QWidget *dialog) {
            for (int i = 0; i < 4; ++i) {
                Control(kEdits[i])->setFocus();
                // Typing only three characters makes the reopened fields differ from what init
                // left, so kept typing is visible.
                TypeText(QApplication::focusWidget(), kSomeTexts[i].left(3));
            }
            if (byButton)
                ClickAt("Button4");
            else
                dialog->close();
            closed = !dialog->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!kyazi_frm->isVisible());
        QCOMPARE(Nick()->text(), QStringLiteral("nick"));
        QStringList atReopening;
        InDialog([&](QWidget *) { atReopening = FieldTexts(); });
        // The expected values are the typed prefixes of kSomeTexts, e.g. "dört 😀" cut to three
        // characters is "dör".
        QCOMPARE(atReopening, QStringList({"bir", "İki", "[b]", "dör"}));
    }

private:
    std::unique_ptr<WindowSet> m_windows;
};

QUORVEL_TEST_MAIN(TestKyazi)
#include "tst_kyazi.moc"
