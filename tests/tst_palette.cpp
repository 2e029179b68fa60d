/*
 * Tests the composer's emoticon palette: the name and 19×19 place of each box in a 14-column grid,
 * the code that a click appends to the nick field, which boxes the gradient panel hides, and the
 * picture resource behind each box. Every widget is looked up by object name under `composer()`,
 * so a renamed widget shows up as a null lookup. `initTestCase` builds the windows once. `init`
 * empties the nick field and hides the gradient panel, so every data row starts with no text and
 * with no box covered.
 */
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

// Used for palette boxes and for any other named widget. It returns null when no widget has that
// name, and `exactlyTheListedBoxes` relies on that.
QWidget *emoticonBox(const QString &name)
{
    return composer()->findChild<QWidget *>(name);
}

// What a person's click at the centre of `widget` reaches: the topmost control there.
QWidget *topmostAt(QWidget *widget)
{
    // `childAt` takes coordinates relative to the widget it is called on, so the centre is first
    // mapped into the client area's coordinates.
    QWidget *client = composer()->clientArea();
    const QPoint centre = widget->mapTo(client, widget->rect().center());
    return client->childAt(centre);
}

// One palette position, with 1-based column and row. The name formula gives emoticon1 for row 1
// column 1, emoticon17 for row 2 column 3 (14·1+3) and emoticon75 for the last entry, row 6 column
// 5 (14·5+5).
struct Entry
{
    int column;
    int row;
    const char *code;

    // Boxes and pictures are named after their place in the grid, row by row.
    QString name() const { return QStringLiteral("emoticon%1").arg(14 * (row - 1) + column); }
};

// Written out independently of the palette's own table.
// clang-format off
const Entry kEntries[] = {
    {1, 1, ":)"}, {2, 1, ":D"}, {3, 1, ";)"}, {4, 1, ":-O"}, {5, 1, ":P"},
    {6, 1, "(H)"}, {7, 1, ":@"}, {8, 1, ":$"}, {9, 1, ":S"}, {10, 1, ":("},
    {11, 1, ":|"}, {12, 1, "(6)"}, {13, 1, "(A)"}, {14, 1, "(L)"},
    {1, 2, "(U)"}, {2, 2, "(M)"}, {3, 2, "(@)"}, {4, 2, "(&)"}, {5, 2, "(S)"},
    {6, 2, "(*)"}, {7, 2, "(~)"}, {8, 2, "(8)"}, {9, 2, "(E)"}, {10, 2, "(F)"},
    {11, 2, "(W)"}, {12, 2, "(O)"}, {13, 2, "(K)"}, {14, 2, "(G)"},
    {1, 3, "(^)"}, {2, 3, "(P)"}, {3, 3, "(I)"}, {4, 3, "(C)"}, {5, 3, "(T)"},
    {6, 3, "({)"}, {7, 3, "(})"}, {8, 3, "(B)"}, {9, 3, "(D)"}, {10, 3, "(Z)"},
    {11, 3, "(X)"}, {12, 3, "(Y)"}, {13, 3, "(N)"}, {14, 3, ":["},
    {1, 4, "(nah)"}, {2, 4, "(#)"}, {3, 4, "(R)"}, {4, 4, ":-#"}, {5, 4, "8o|"},
    {6, 4, "8-|"}, {7, 4, "^o)"}, {8, 4, ":-*"}, {9, 4, "+o("}, {10, 4, "(sn)"},
    {11, 4, "(tu)"}, {12, 4, "(pl)"}, {13, 4, "(||)"}, {14, 4, "(pi)"},
    {1, 5, "(so)"}, {2, 5, "(au)"}, {3, 5, "(ap)"}, {4, 5, "(um)"}, {5, 5, "(ip)"},
    {6, 5, "(co)"}, {7, 5, "(mp)"}, {8, 5, "(brb)"}, {9, 5, "(st)"}, {10, 5, "(h5)"},
    {11, 5, "(mo)"}, {12, 5, "(bah)"}, {13, 5, ":^)"}, {14, 5, "*-)"},
    {1, 6, "(li)"}, {2, 6, "<:o)"}, {3, 6, "8-)"}, {4, 6, "|-)"}, {5, 6, "*wwf"},
};
// clang-format on

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    // Waits until the composer is exposed, so that box geometry and clicks refer to a mapped
    // window.
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        composer()->show();
        QVERIFY(QTest::qWaitForWindowExposed(composer()));
    }
    // Runs before every data row, so that the appended codes and the covered state do not carry
    // over from earlier rows.
    void init()
    {
        nickField()->clear();
        hidePanel();
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    // Each box's expected rectangle is derived from its grid place: x = 8 + 24·(column−1), y = 16
    // + 24·(row−1), size 19×19. For example, row 1 column 14 gives (320, 16) and row 6 column 5
    // gives (104, 136).
    void entries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("code");
        for (const Entry &entry : kEntries) {
            const QString name = entry.name();
            QTest::newRow(qPrintable(name))
                    << name
                    << QRect(8 + 24 * (entry.column - 1), 16 + 24 * (entry.row - 1), 19, 19)
                    << QString::fromLatin1(entry.code);
        }
    }
    void entries()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, code);
        QWidget *box = emoticonBox(name);
        QVERIFY(box);
        QCOMPARE(box->parentWidget()->objectName(), QStringLiteral("emoticonPalette"));
        QCOMPARE(box->geometry(), geometry);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(box->toolTip().isEmpty());
        // The accessible name must be the code, a space, and then some text. The next check
        // requires more than three characters after the code: for ":)", the name is longer than 5
        // characters.
        QVERIFY(box->accessibleName().startsWith(code + QLatin1Char(' ')));
        QVERIFY(box->accessibleName().size() > code.size() + 3);

        // The second click must append rather than replace, so two clicks give the code twice in a
        // field that `init` emptied.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(nickField()->text(), code);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(nickField()->text(), code + code);
    }

    void exactlyTheListedBoxes()
    {
        const auto boxes = composer()->findChild<QGroupBox *>(QStringLiteral("emoticonPalette"))
                                   ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        // Only direct QLabel children of the group box are counted, which must equal the 75 table
        // entries.
        QCOMPARE(boxes.size(), int(std::size(kEntries)));
        // emoticon0 and emoticon76 lie just outside the numbers 1..75 that the grid formula
        // yields.
        QVERIFY(!emoticonBox(QStringLiteral("emoticon0")));
        QVERIFY(!emoticonBox(QStringLiteral("emoticon76")));
        QVERIFY(emoticonBox(QStringLiteral("gradientSample")) != nullptr); // the gradient sample, not a palette box
        QCOMPARE(emoticonBox(QStringLiteral("gradientSample"))->parentWidget()->objectName(), QStringLiteral("gradientPanel"));
    }

    // The expected text shows the bold button wrapping "abc" in [b]…[/b]. The selection and cursor
    // are then set inside the text, yet each code still lands after the last character, and the
    // selection is not replaced.
    void codesLandAtTheEndWhateverIsSelected()
    {
        nickField()->setText(QStringLiteral("abc"));
        composer()->findChild<QPushButton *>(QStringLiteral("boldButton"))->click();
        nickField()->setSelection(0, 3);
        nickField()->setCursorPosition(1);
        QTest::mouseClick(emoticonBox(QStringLiteral("emoticon1")), Qt::LeftButton);
        QCOMPARE(nickField()->text(), QStringLiteral("[b]abc[/b]:)"));
        QTest::mouseClick(emoticonBox(QStringLiteral("emoticon3")), Qt::LeftButton);
        QCOMPARE(nickField()->text(), QStringLiteral("[b]abc[/b]:);)"));
    }

    // The names follow the grid formula: row 2 column 6 is 14+6 = emoticon20, and row 3 column 6
    // is 28+6 = emoticon34.
    void panelCoversPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("covered");
        QTest::newRow("row 1, column 4") << "emoticon4" << true;
        QTest::newRow("row 1, column 10") << "emoticon10" << true;
        QTest::newRow("row 2, column 6") << "emoticon20" << true;
        QTest::newRow("row 1, column 3") << "emoticon3" << false;
        QTest::newRow("row 1, column 11") << "emoticon11" << false;
        QTest::newRow("row 3, column 6") << "emoticon34" << false;
    }
    void panelCoversPictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, covered);
        showPanel();
        QWidget *reached = topmostAt(emoticonBox(name));
        // A covered box is not the topmost widget at its own centre.
        QCOMPARE(reached == emoticonBox(name), !covered);
        // Click the window where the picture is, so the panel gets the click when it is on top.
        const QPoint centre = emoticonBox(name)->mapTo(composer(), emoticonBox(name)->rect().center());
        // With the panel on top, the panel gets the click and the nick field stays empty. Without
        // it, the box appends its code.
        QTest::mouseClick(composer()->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(nickField()->text().isEmpty(), covered);
    }

    void picturesLoadAndFit()
    {
        for (const Entry &entry : kEntries) {
            // Pictures are resources named like their boxes, for example
            // ":/emoticons/emoticon17.png".
            const QString path = QStringLiteral(":/emoticons/%1.png").arg(entry.name());
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path));
            // Each picture must fit inside its 19×19 box and carry an alpha channel.
            QVERIFY2(picture.width() <= 19 && picture.height() <= 19, qPrintable(path));
            QVERIFY2(picture.hasAlphaChannel(), qPrintable(path));
        }
    }

private:
    static QPushButton *panelButton()
    {
        return composer()->findChild<QPushButton *>(QStringLiteral("gradientToggle"));
    }
    // The button toggles the panel, so it is clicked only when the state differs. An unconditional
    // click would flip an already shown panel back off.
    static void showPanel()
    {
        if (!composer()->findChild<QWidget *>(QStringLiteral("gradientPanel"))->isVisible())
            panelButton()->click();
    }
    static void hidePanel()
    {
        if (composer()->findChild<QWidget *>(QStringLiteral("gradientPanel"))->isVisible())
            panelButton()->click();
    }

    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
