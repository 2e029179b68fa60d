#include "modal.h"
#include "testmain.h"

#include "composer/ana_frm.h"
#include "platform/simplecombobox.h"
#include "sources/hazirk_frm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

#include <limits>
#include <memory>

namespace {

QLineEdit *Nick()
{
    return ana_frm->findChild<QLineEdit *>(QStringLiteral("nick"));
}

SimpleComboBox *Combo()
{
    return hazirk_frm->findChild<SimpleComboBox *>(QStringLiteral("combobox1"));
}

QLineEdit *Working()
{
    return hazirk_frm->findChild<QLineEdit *>(QStringLiteral("edit1"));
}

QPushButton *Button(const char *name)
{
    return hazirk_frm->findChild<QPushButton *>(QString::fromLatin1(name));
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Entries are numbered from 1, as the list reads.
void ClickEntry(int entry)
{
    QListWidget *list = Combo()->List();
    QListWidgetItem *item = list->item(entry - 1);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Types as a keyboard or an input method would: one key event per code point.
void Retype(QLineEdit *edit, const QString &text)
{
    edit->clear();
    for (char32_t codePoint : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1),
                            Qt::NoModifier);
}

// Runs `steps` in the dialog opened from the composer; true when the steps closed it.
bool InDialog(const std::function<void()> &steps)
{
    return InToolDialog("Button14", "hazirk_frm", [steps](QWidget *) { steps(); });
}

// One step of a flow: "S" or "E" (Grubu başlat / Grubu bitir) followed by the group, which
// is "#n" to click entry n of the list or else a text typed into the combo box.
void RunStep(const QString &step)
{
    const QString group = step.mid(1);
    if (group.startsWith(u'#'))
        ClickEntry(group.mid(1).toInt());
    else
        Retype(Combo()->Edit(), group);
    Click(Button(step.startsWith(u'S') ? "Button1" : "Button2"));
}

// Exactly these UTF-16 units, unpaired surrogates included.
QString Units(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar *>(std::data(units)), qsizetype(units.size()));
}

QString RandomText(QRandomGenerator &random)
{
    QList<char32_t> codePoints;
    const int length = random.bounded(0, 12);
    for (int i = 0; i < length; ++i) {
        char32_t c = 0;
        switch (random.bounded(4)) {
        case 0: c = random.bounded(0x20, 0x7F); break;
        case 1: c = random.bounded(0xA0, 0x2100); break;
        case 2: c = random.bounded(0x1F300, 0x1FAFF); break;
        default: c = random.bounded(0x10000, 0x110000); break;
        }
        codePoints << c;
    }
    return QString::fromUcs4(codePoints.constData(), codePoints.size());
}

} // namespace

class TestHazirk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        ana_frm->show();
    }
    void init()
    {
        QVERIFY(ShowComposer());
        Nick()->clear();
    }
    void cleanup() { CancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void startsEmptyWithNothingSelected()
    {
        QCOMPARE(Combo()->Text(), QString());
        QCOMPARE(Working()->text(), QString());
        QCOMPARE(Combo()->List()->currentRow(), -1);
        QVERIFY(Combo()->List()->selectedItems().isEmpty());
    }

    void frame()
    {
        QCOMPARE(DescribeFrame(hazirk_frm), QStringLiteral("Hazır karakter grupları | 590,117 | 305x273 | fixed | close"));
        QCOMPARE(Combo()->Edit()->maxLength(), std::numeric_limits<int>::max());
        QCOMPARE(Working()->maxLength(), std::numeric_limits<int>::max());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("combobox1") << "combobox1" << QRect(8, 8, 289, 161) << "";
        QTest::newRow("Button1") << "Button1" << QRect(8, 176, 73, 25) << "Grubu başlat";
        QTest::newRow("edit1") << "edit1" << QRect(8, 208, 289, 21) << "";
        QTest::newRow("Button2") << "Button2" << QRect(88, 176, 73, 25) << "Grubu bitir";
        QTest::newRow("Button4") << "Button4" << QRect(168, 176, 73, 25) << "Temizle";
        QTest::newRow("Button3") << "Button3" << QRect(224, 240, 73, 25) << "Ekle";
        QTest::newRow("Button5") << "Button5" << QRect(144, 240, 73, 25) << "Kapat";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = hazirk_frm->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), hazirk_frm);
        QCOMPARE(widget->geometry(), rect);
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void listFillsTheBoxBelowTheEdit()
    {
        QRect edit, list;
        InDialog([&] {
            edit = Combo()->Edit()->geometry();
            list = Combo()->List()->geometry();
        });
        QCOMPARE(edit, QRect(0, 0, 289, 21));
        QCOMPARE(list, QRect(0, 21, 289, 161 - 21));
    }

    void tabOrder()
    {
        QWidget *const chain[] = {Combo()->Edit(), Button("Button1"), Working(), Button("Button2"),
                                  Button("Button4"), Button("Button3"), Button("Button5"),
                                  Combo()->Edit()};
        for (size_t i = 0; i + 1 < std::size(chain); ++i) {
            QWidget *next = chain[i]->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(hazirk_frm))
                next = next->nextInFocusChain();
            QCOMPARE(next, chain[i + 1]);
        }
    }

    void groups_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("1") << 0 << QByteArray("(_.\xC2\xB7\xC2\xB0\xC2\xB7._.\xC2\xB7\xC2\xB0\xC2\xB7._.");
        QTest::newRow("2") << 1 << QByteArray("\xC2\xBB\xC2\xA6\xC2\xAB");
        QTest::newRow("3") << 2 << QByteArray("(='.'=)");
        QTest::newRow("4") << 3 << QByteArray("(\\__/)");
        QTest::newRow("5") << 4 << QByteArray("(\")_(\")");
        QTest::newRow("6") << 5 << QByteArray("-=(");
        QTest::newRow("7") << 6 << QByteArray("((\xC2\xAF\xC2\xA8\xC2\xA4\xC2\xBB");
        QTest::newRow("8") << 7 << QByteArray("((\xC2\xAF`\xC2\xBB._.\xC2\xAB\xC2\xA6\xC2\xA4\xC2\xA6");
        QTest::newRow("9") << 8 << QByteArray("\xC2\xBA\xC2\xBA\xC2\xBB\xC2\xAB\xC2\xBA\xC2\xBA");
        QTest::newRow("10") << 9 << QByteArray("(\xC2\xAF\\_/\xC2\xAF`\xC2\xA4\xC2\xB4\xC2\xAF\xC3\x97\\<");
        QTest::newRow("11") << 10 << QByteArray("((\xC2\xAF`\xC2\xBB._.\xC2\xAB\xC2\xA6\xC2\xA4\xC2\xA6");
        QTest::newRow("12") << 11 << QByteArray("(\xC2\xAF`\xC2\xB7.(\xC2\xAF`\xC2\xB7.");
        QTest::newRow("13") << 12 << QByteArray("((\xC2\xAF`\xC2\xBB\xC2\xA6\xC2\xAB\xC2\xB4\xC2\xAF))");
        QTest::newRow("14") << 13 << QByteArray("_(\xC2\xAF`\xC2\xB7.____(\xC2\xAF`");
        QTest::newRow("15") << 14 << QByteArray("(_.\xC2\xA4\xC2\xB4\xC2\xAF`\xC2\xB7");
        QTest::newRow("16") << 15 << QByteArray("\xC2\xAB\xC2\xA7\xC2\xBB}\xC2\xA6{\xC2\xAB(");
        QTest::newRow("17") << 16 << QByteArray("((\xC2\xAF`\xC2\xB7.\xC2\xA4\xC2\xA5\xC2\xA7\xC2\xA6\xC2\xA7\xC2\xA5\xC2\xA4.\xC2\xB7\xC2\xB4\xC2\xAF");
        QTest::newRow("18") << 17 << QByteArray("\xC2\xBA\xC2\xA4\xC2\xA6\xC2\xA6");
        QTest::newRow("19") << 18 << QByteArray(".\xC2\xB7\xC2\xB4\xC2\xAF`\xC2\xB7\xC2\xBB\xC2\xAB*");
        QTest::newRow("20") << 19 << QByteArray("\xC2\xA5\xC2\xA5");
        QTest::newRow("21") << 20 << QByteArray("\xC2\xB7 \xC2\xB7\xC2\xB7^v\xC2\xB4\xC2\xAF`\xC3\x97)");
        QTest::newRow("22") << 21 << QByteArray("\xE2\x80\xA2\xC2\xB7.\xC2\xB7\xC2\xB4\xC2\xAF`\xC2\xB7.\xC2\xB7\xE2\x80\xA2");
        QTest::newRow("23") << 22 << QByteArray("\xC3\x97\xC2\xBA\xC2\xB0\xE2\x80\x9D\xCB\x9C`\xE2\x80\x9D\xC2\xB0\xC2\xBA\xC3\x97");
        QTest::newRow("24") << 23 << QByteArray("(\xC2\xAF`\xC2\xB7._.\xE2\x80\xA2");
        QTest::newRow("25") << 24 << QByteArray("\xC2\xB0\xC2\xA4*(\xC2\xAF`\xC2\xB0(F)(");
    }
    void groups()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, utf8);
        QCOMPARE(Combo()->List()->count(), 25);
        QCOMPARE(Combo()->List()->item(row)->text().toUtf8(), utf8);
    }

    void mirror_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("mirrored");
        QTest::newRow("entries 8 and 11") << "((¯`»._.«¦¤¦" << "¦¤¦«._.»`¯))";
        QTest::newRow("entry 1") << "(_.·°·._.·°·._." << "._.·°·._.·°·._)";
        QTest::newRow("entry 16") << "«§»}¦{«(" << ")«{¦}»§«";
        QTest::newRow("entry 25") << "°¤*(¯`°(F)(" << ")(F)°`¯)*¤°";
        QTest::newRow("entry 4") << "(\\__/)" << "(/__\\)";
        QTest::newRow("(k") << "(k" << "m)";
        QTest::newRow("per mille") << QStringLiteral(u"\u2030(") << QStringLiteral(u")\u2039");
        QTest::newRow("single angle") << QStringLiteral(u"\u2039\u203A") << QStringLiteral(u"\u203A\u2030");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("abc") << "abc" << "cba";
        QTest::newRow("entry 3") << "(='.'=)" << "(='.'=)";
        QTest::newRow("(F)") << "(F)" << "(F)";
        QTest::newRow("kim") << "kim" << "kim";
        QTest::newRow("only the three pairs") << "«{[</\\´KM" << "MK´\\/<[{«";
        QTest::newRow("emoji") << "(😀k🎉" << "🎉m😀)";
        QTest::newRow("lone surrogates kept") << Units({u'a', 0xD83D, u'(', 0xDC00}) << Units({0xDC00, u')', 0xD83D, u'a'});
    }
    void mirror()
    {
        QFETCH(QString, group);
        QFETCH(QString, mirrored);
        QCOMPARE(MirrorGroup(group), mirrored);
        QCOMPARE(MirrorGroup(group).size(), group.size());
    }

    void mirrorTwiceGivesTheTextBack()
    {
        QStringList texts;
        for (int row = 0; row < Combo()->List()->count(); ++row)
            texts << Combo()->List()->item(row)->text();
        QRandomGenerator random(1254);
        for (int i = 0; i < 500; ++i)
            texts << RandomText(random);
        for (const QString &text : texts)
            QCOMPARE(MirrorGroup(MirrorGroup(text)), text);
    }

    void flows_data()
    {
        QTest::addColumn<QString>("working");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("entry 8 around abc") << "abc" << QStringList{"S#8", "E#8"} << "((¯`»._.«¦¤¦ abc ¦¤¦«._.»`¯))";
        QTest::newRow("entry 11 the same") << "abc" << QStringList{"S#11", "E#11"} << "((¯`»._.«¦¤¦ abc ¦¤¦«._.»`¯))";
        QTest::newRow("empty group opens") << "abc" << QStringList{"S"} << " abc";
        QTest::newRow("empty group closes") << "abc" << QStringList{"E"} << "abc ";
        QTest::newRow("empty text opened") << "" << QStringList{"S#6"} << "-=( ";
        QTest::newRow("empty text closed") << "" << QStringList{"E#6"} << " )=-";
        QTest::newRow("nested A then B") << "x" << QStringList{"SA(", "SB(k", "EB(k", "EA("} << "B(k A( x m)B )A";
        QTest::newRow("closed twice") << "x" << QStringList{"E#6", "E#6"} << "x )=- )=-";
        QTest::newRow("group changed before closing") << "x" << QStringList{"S#8", "E#2"} << "((¯`»._.«¦¤¦ x «¦»";
        QTest::newRow("typed groups") << "x" << QStringList{"S(k", QStringLiteral(u"E\u2030(")} << QStringLiteral(u"(k x )\u2039");
        QTest::newRow("emoji") << "😀" << QStringList{"S(😀", "E(😀"} << "(😀 😀 😀)";
    }
    void flows()
    {
        QFETCH(QString, working);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        Nick()->setText(QStringLiteral("nick"));
        const bool closed = InDialog([&] {
            Retype(Working(), working);
            for (const QString &step : steps)
                RunStep(step);
        });
        QVERIFY(!closed);
        QCOMPARE(Working()->text(), expected);
        QCOMPARE(Nick()->text(), QStringLiteral("nick"));
    }

    void completeUseAppendsAndKeepsBothTexts()
    {
        const QString framed = QStringLiteral("((¯`»._.«¦¤¦ abc ¦¤¦«._.»`¯))");
        Nick()->setText(QStringLiteral("[b]"));
        QVERIFY(InDialog([] {
            Retype(Working(), QStringLiteral("abc"));
            ClickEntry(8);
            Click(Button("Button1"));
            Click(Button("Button2"));
            Click(Button("Button3"));
        }));
        QCOMPARE(Nick()->text(), QStringLiteral("[b]") + framed);
        // Shown again as left; "Ekle" appends the same text a second time.
        QString group, working;
        QVERIFY(InDialog([&] {
            group = Combo()->Text();
            working = Working()->text();
            Click(Button("Button3"));
        }));
        QCOMPARE(group, QStringLiteral("((¯`»._.«¦¤¦"));
        QCOMPARE(working, framed);
        QCOMPARE(Nick()->text(), QStringLiteral("[b]") + framed + framed);
    }

    void addingAnEmptyTextStillCloses()
    {
        Nick()->setText(QStringLiteral("abc"));
        QVERIFY(InDialog([] {
            Working()->clear();
            Click(Button("Button3"));
        }));
        QCOMPARE(Nick()->text(), QStringLiteral("abc"));
    }

    void clearEmptiesOnlyTheWorkingText()
    {
        Nick()->setText(QStringLiteral("abc"));
        QString group, working;
        QVERIFY(!InDialog([&] {
            ClickEntry(13);
            Retype(Working(), QStringLiteral("yazı"));
            Click(Button("Button4"));
            group = Combo()->Text();
            working = Working()->text();
        }));
        QCOMPARE(working, QString());
        QCOMPARE(group, QStringLiteral("((¯`»¦«´¯))"));
        QCOMPARE(Nick()->text(), QStringLiteral("abc"));
    }

    void closingKeepsBothTexts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Kapat") << "Kapat";
        QTest::newRow("close box") << "close";
    }
    void closingKeepsBothTexts()
    {
        QFETCH(QString, how);
        Nick()->setText(QStringLiteral("abc"));
        QVERIFY(InDialog([&how] {
            Retype(Combo()->Edit(), QStringLiteral("grup 😀"));
            Retype(Working(), QStringLiteral("yazı 😀"));
            if (how == QLatin1String("Kapat"))
                Click(Button("Button5"));
            else
                hazirk_frm->close();
        }));
        QCOMPARE(Nick()->text(), QStringLiteral("abc"));
        QString group, working;
        InDialog([&] {
            group = Combo()->Text();
            working = Working()->text();
        });
        QCOMPARE(group, QStringLiteral("grup 😀"));
        QCOMPARE(working, QStringLiteral("yazı 😀"));
    }

    void longTextsAreNeverCut()
    {
        const QString big = QString(40000, QChar(u'ğ')) + QStringLiteral("😀");
        QVERIFY(InDialog([&big] {
            Combo()->SetText(big);
            Working()->setText(big);
            Click(Button("Button1"));
            Click(Button("Button3"));
        }));
        QCOMPARE(Nick()->text(), big + u' ' + big);
    }

    void enterAndEscapePressNothing_data()
    {
        QTest::addColumn<QString>("focus");
        const char *names[] = {"combobox1", "edit1", "Button1", "Button2", "Button4", "Button3", "Button5"};
        for (const char *name : names)
            QTest::newRow(name) << name;
    }
    void enterAndEscapePressNothing()
    {
        QFETCH(QString, focus);
        Nick()->setText(QStringLiteral("abc"));
        QString working;
        bool stayedOpen = false;
        const bool closedByKeys = InDialog([&] {
            Retype(Combo()->Edit(), QStringLiteral("("));
            Retype(Working(), QStringLiteral("x"));
            QWidget *target = hazirk_frm->findChild<QWidget *>(focus);
            target->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(QApplication::focusWidget(), key);
            QTest::qWait(20);
            stayedOpen = hazirk_frm->isVisible();
            working = Working()->text();
        });
        QVERIFY(!closedByKeys);
        QVERIFY(stayedOpen);
        QCOMPARE(working, QStringLiteral("x"));
        QCOMPARE(Nick()->text(), QStringLiteral("abc"));
    }

private:
    std::unique_ptr<WindowSet> m_windows;
};

QUORVEL_TEST_MAIN(TestHazirk)
#include "tst_hazirk.moc"
