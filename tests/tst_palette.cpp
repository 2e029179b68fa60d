#include "modal.h"
#include "testmain.h"

#include "composer/ana_frm.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

QLineEdit *Nick()
{
    return ana_frm->findChild<QLineEdit *>(QStringLiteral("nick"));
}

QWidget *Box(const QString &name)
{
    return ana_frm->findChild<QWidget *>(name);
}

// What a person's click at the centre of `widget` reaches: the topmost control there.
QWidget *TopmostAt(QWidget *widget)
{
    QWidget *client = ana_frm->ClientArea();
    const QPoint centre = widget->mapTo(client, widget->rect().center());
    return client->childAt(centre);
}

struct Entry
{
    int image;
    int column;
    int row;
    const char *code;
};

// Written out independently of the palette's own table.
// clang-format off
const Entry kEntries[] = {
    {1, 1, 1, ":)"}, {2, 2, 1, ":D"}, {3, 3, 1, ";)"}, {5, 4, 1, ":-O"}, {6, 5, 1, ":P"},
    {7, 6, 1, "(H)"}, {8, 7, 1, ":@"}, {9, 8, 1, ":$"}, {10, 9, 1, ":S"}, {11, 10, 1, ":("},
    {12, 11, 1, ":|"}, {13, 12, 1, "(6)"}, {14, 13, 1, "(A)"}, {15, 14, 1, "(L)"},
    {16, 1, 2, "(U)"}, {17, 2, 2, "(M)"}, {18, 3, 2, "(@)"}, {19, 4, 2, "(&)"}, {20, 5, 2, "(S)"},
    {21, 6, 2, "(*)"}, {22, 7, 2, "(~)"}, {23, 8, 2, "(8)"}, {24, 9, 2, "(E)"}, {25, 10, 2, "(F)"},
    {26, 11, 2, "(W)"}, {27, 12, 2, "(O)"}, {28, 13, 2, "(K)"}, {29, 14, 2, "(G)"},
    {30, 1, 3, "(^)"}, {31, 2, 3, "(P)"}, {32, 3, 3, "(I)"}, {33, 4, 3, "(C)"}, {34, 5, 3, "(T)"},
    {35, 6, 3, "({)"}, {36, 7, 3, "(})"}, {37, 8, 3, "(B)"}, {38, 9, 3, "(D)"}, {39, 10, 3, "(Z)"},
    {40, 11, 3, "(X)"}, {41, 12, 3, "(Y)"}, {42, 13, 3, "(N)"}, {43, 14, 3, ":["},
    {44, 1, 4, "(nah)"}, {45, 2, 4, "(#)"}, {46, 3, 4, "(R)"}, {47, 4, 4, ":-#"}, {48, 5, 4, "8o|"},
    {49, 6, 4, "8-|"}, {50, 7, 4, "^o)"}, {51, 8, 4, ":-*"}, {52, 9, 4, "+o("}, {53, 10, 4, "(sn)"},
    {54, 11, 4, "(tu)"}, {55, 12, 4, "(pl)"}, {56, 13, 4, "(||)"}, {57, 14, 4, "(pi)"},
    {58, 1, 5, "(so)"}, {59, 2, 5, "(au)"}, {60, 3, 5, "(ap)"}, {61, 4, 5, "(um)"}, {62, 5, 5, "(ip)"},
    {63, 6, 5, "(co)"}, {64, 7, 5, "(mp)"}, {65, 8, 5, "(brb)"}, {66, 9, 5, "(st)"}, {67, 10, 5, "(h5)"},
    {68, 11, 5, "(mo)"}, {69, 12, 5, "(bah)"}, {70, 13, 5, ":^)"}, {71, 14, 5, "*-)"},
    {72, 1, 6, "(li)"}, {73, 2, 6, "<:o)"}, {75, 3, 6, "8-)"}, {76, 4, 6, "|-)"}, {77, 5, 6, "*wwf"},
};
// clang-format on

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        ana_frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(ana_frm));
    }
    void init()
    {
        Nick()->clear();
        HidePanel();
    }
    void cleanup() { CancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void entries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("code");
        for (const Entry &entry : kEntries) {
            const QString name = QStringLiteral("Image%1").arg(entry.image);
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
        QWidget *box = Box(name);
        QVERIFY(box);
        QCOMPARE(box->parentWidget()->objectName(), QStringLiteral("GroupBox2"));
        QCOMPARE(box->geometry(), geometry);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(box->toolTip().isEmpty());
        QVERIFY(box->accessibleName().startsWith(code + QLatin1Char(' ')));
        QVERIFY(box->accessibleName().size() > code.size() + 3);

        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(Nick()->text(), code);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(Nick()->text(), code + code);
    }

    void exactlyTheListedBoxes()
    {
        const auto boxes = ana_frm->findChild<QGroupBox *>(QStringLiteral("GroupBox2"))
                                   ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(boxes.size(), int(std::size(kEntries)));
        QVERIFY(!Box(QStringLiteral("Image74")));
        QVERIFY(Box(QStringLiteral("Image4")) != nullptr); // the gradient sample, not a palette box
        QCOMPARE(Box(QStringLiteral("Image4"))->parentWidget()->objectName(), QStringLiteral("Panel1"));
    }

    void codesLandAtTheEndWhateverIsSelected()
    {
        Nick()->setText(QStringLiteral("abc"));
        ana_frm->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        Nick()->setSelection(0, 3);
        Nick()->setCursorPosition(1);
        QTest::mouseClick(Box(QStringLiteral("Image1")), Qt::LeftButton);
        QCOMPARE(Nick()->text(), QStringLiteral("[b]abc[/b]:)"));
        QTest::mouseClick(Box(QStringLiteral("Image3")), Qt::LeftButton);
        QCOMPARE(Nick()->text(), QStringLiteral("[b]abc[/b]:);)"));
    }

    void panelCoversPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("covered");
        QTest::newRow("row 1, column 4") << "Image5" << true;
        QTest::newRow("row 1, column 10") << "Image11" << true;
        QTest::newRow("row 2, column 6") << "Image21" << true;
        QTest::newRow("row 1, column 3") << "Image3" << false;
        QTest::newRow("row 1, column 11") << "Image12" << false;
        QTest::newRow("row 3, column 6") << "Image35" << false;
    }
    void panelCoversPictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, covered);
        ShowPanel();
        QWidget *reached = TopmostAt(Box(name));
        QCOMPARE(reached == Box(name), !covered);
        // Click the window where the picture is, so the panel gets the click when it is on top.
        const QPoint centre = Box(name)->mapTo(ana_frm, Box(name)->rect().center());
        QTest::mouseClick(ana_frm->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(Nick()->text().isEmpty(), covered);
    }

    void picturesLoadAndFit()
    {
        for (const Entry &entry : kEntries) {
            const QString path = QStringLiteral(":/emoticons/Image%1.png").arg(entry.image);
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path));
            QVERIFY2(picture.width() <= 19 && picture.height() <= 19, qPrintable(path));
            QVERIFY2(picture.hasAlphaChannel(), qPrintable(path));
        }
    }

private:
    static QPushButton *PanelButton()
    {
        return ana_frm->findChild<QPushButton *>(QStringLiteral("Button8"));
    }
    static void ShowPanel()
    {
        if (!ana_frm->findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible())
            PanelButton()->click();
    }
    static void HidePanel()
    {
        if (ana_frm->findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible())
            PanelButton()->click();
    }

    std::unique_ptr<WindowSet> m_windows;
};

QUORVEL_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
