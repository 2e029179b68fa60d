#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "platform/simplecombobox.h"
#include "sources/readynicknamesdialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>
#include <memory>

namespace {

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

SimpleComboBox *comboBox()
{
    return readyNicknamesDialog()->findChild<SimpleComboBox *>(QStringLiteral("nicknameList"));
}

QPushButton *buttonNamed(const char *name)
{
    return readyNicknamesDialog()->findChild<QPushButton *>(QString::fromLatin1(name));
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickEntry(int row)
{
    QListWidget *list = comboBox()->list();
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}


void retype(const QString &text)
{
    comboBox()->edit()->clear();
    typeText(comboBox()->edit(), text);
}

// Runs `steps` in the dialog opened from the composer; true when the steps closed it.
bool inDialog(const std::function<void()> &steps)
{
    return inToolDialog("readyNicknamesButton", "readyNicknamesDialog", [steps](QWidget *) { steps(); });
}

} // namespace

class TestReadyNicknames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        composer()->show();
    }
    void init()
    {
        QVERIFY(showComposer());
        nickField()->clear();
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void startsEmptyWithNothingSelected()
    {
        QCOMPARE(comboBox()->text(), QString());
        QCOMPARE(comboBox()->list()->currentRow(), -1);
        QVERIFY(comboBox()->list()->selectedItems().isEmpty());
    }

    void frame()
    {
        QCOMPARE(describeFrame(readyNicknamesDialog()), QStringLiteral("Hazır nickler | 585,109 | 249x374 | fixed | close"));
        QCOMPARE(comboBox()->edit()->maxLength(), std::numeric_limits<int>::max());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("nicknameList") << "nicknameList" << QRect(8, 8, 233, 345) << "";
        QTest::newRow("addButton") << "addButton" << QRect(160, 352, 81, 17) << "Seçiliyi ekle";
        QTest::newRow("cancelButton") << "cancelButton" << QRect(72, 352, 81, 17) << "İptal";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = readyNicknamesDialog()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), readyNicknamesDialog());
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
        inDialog([&] {
            edit = comboBox()->edit()->geometry();
            list = comboBox()->list()->geometry();
        });
        QCOMPARE(edit, QRect(0, 0, 233, 21));
        QCOMPARE(list, QRect(0, 21, 233, 345 - 21));
    }

    void rowsHoldAccentsAndCedillas()
    {
        // The text is centred in its row; the marks above capitals and below "Ç" must fit.
        QStringList cut;
        inDialog([&cut] {
            QListWidget *list = comboBox()->list();
            const QFontMetrics metrics(list->font());
            for (int row = 0; row < list->count(); ++row) {
                const QString text = list->item(row)->text();
                const QRect ink = metrics.tightBoundingRect(text);
                const int height = list->visualItemRect(list->item(row)).height();
                const int baseline = (height - metrics.height()) / 2 + metrics.ascent();
                if (baseline + ink.top() < 0 || baseline + ink.bottom() >= height)
                    cut << text;
            }
        });
        QCOMPARE(cut, QStringList());
    }

    void tabOrder()
    {
        QWidget *const chain[] = {comboBox()->edit(), buttonNamed("addButton"), buttonNamed("cancelButton"), comboBox()->edit()};
        for (size_t i = 0; i + 1 < std::size(chain); ++i) {
            QWidget *next = chain[i]->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(readyNicknamesDialog()))
                next = next->nextInFocusChain();
            QCOMPARE(next, chain[i + 1]);
        }
    }

    void entries_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("1") << 0 << QByteArray("O\xC2\xBA\xC2\xB0\xE2\x80\x98\xC2\xA8 \xC2\xA7w\xC3\xA2$h\xC3\x9F\xC2\xB5\xC2\xA2k\xC2\xA3\xC3\xAAr \xC2\xA8\xE2\x80\x98\xC2\xB0\xC2\xBAO");
        QTest::newRow("2") << 1 << QByteArray("\xE2\x80\x94(\xE2\x80\xA2\xC2\xB7\xC3\xB7[ H\xC3\xA2\xC2\xA2k\xC3\xAA" "d \xC3\x9F\xC3\xBF h\xC3\xA2\xC2\xA2k\xC3\xAAr ]\xC3\xB7\xC2\xB7\xE2\x80\xA2)\xE2\x80\x94");
        QTest::newRow("3") << 2 << QByteArray("v~\xC3\x83" "fR\xC3\xA5iD \xC2\xA4" "f L\xC2\xA4\\/\xC3\xA9~");
        QTest::newRow("4") << 3 << QByteArray("\xC3\x9F\xC3\xAA$\xC3\xAEKT\xC3\xA2$");
        QTest::newRow("5") << 4 << QByteArray("V\xC3\xAB\xC2\xA3\xC3\x9F\xC2\xB5K\xC3\xB8 \xC2\xB0 9 \xC2\xB0");
        QTest::newRow("6") << 5 << QByteArray("R\xC3\xAB@LL\xC2\xA5 L\xC3\xB8V\xC3\xAB");
        QTest::newRow("7") << 6 << QByteArray("P\xC3\xB8\xC2\xA3\xC2\xA3\xC3\xAE" "C\xE2\x82\xAC \xC2\xB2\xC2\xB0\xC2\xB0\xC2\xB9");
        QTest::newRow("8") << 7 << QByteArray("\xC3\x91\xC3\xAEK\xC3\xAB___\xC2\xAE");
        QTest::newRow("9") << 8 << QByteArray("M\xE2\x82\xACT\xC3\xA5\xC2\xA3\xC2\xA3\xC3\xAE" "C\xC3\xA5");
        QTest::newRow("10") << 9 << QByteArray("']['\xC3\xB8\xC2\xA3V\xE2\x82\xAC\xC3\x91\xC3\xA2");
        QTest::newRow("11") << 10 << QByteArray("L@C\xC3\xB8\xC2\xA7T\xC3\xAB___\xC2\xAE");
        QTest::newRow("12") << 11 << QByteArray("K\xC3\xA2\xC2\xAE\xC3\xADZm\xC3\x83']['\xC3\xADK");
        QTest::newRow("13") << 12 << QByteArray("\xC3\x9F\xC3\xB4R}-{\xC3\xAB]\\[");
        QTest::newRow("14") << 13 << QByteArray("G\xC2\xA3\xC3\xA2" "d\xC2\xA5\xC3\xA2']['\xC3\xB6\xC2\xAE");
        QTest::newRow("15") << 14 << QByteArray("V\xC3\xAB']['n\xC3\x82");
        QTest::newRow("16") << 15 << QByteArray("\xC2\xA3\xE2\x82\xACmV\xC3\x83 ']['\xC3\xB8\xC2\xAE\xC3\xAEZ");
        QTest::newRow("17") << 16 << QByteArray("D\xC3\xAD\xC3\xAB\xC2\xA7\xC3\x88)_");
        QTest::newRow("18") << 17 << QByteArray("''D\xC3\xA9Vi\xC2\xA3 of \xC2\xA5O\xC3\xBA\xC2\xAE h\xC3\xA9\xC3\xA5\xC2\xAE''");
        QTest::newRow("19") << 18 << QByteArray("D\xC3\xAB\xC3\xA3t]-[ W\xC3\xB8M@\xC3\xB1 / \xC3\x9F\xC3\xB8\xC2\xA5");
        QTest::newRow("20") << 19 << QByteArray("D\xC3\xA2\xC2\xA3G\xC4\xB1\xC2\xA2");
        QTest::newRow("21") << 20 << QByteArray("D\xC2\xAE\xC3\xA2g\xC3\x98\xC3\x91");
        QTest::newRow("22") << 21 << QByteArray("\xC3\x87\xC3\xA2\xC2\xAE$\xC4\xB1");
        QTest::newRow("23") << 22 << QByteArray("C\xC2\xA3\xC2\xB5" "Bb\xC3\xAB\xC2\xAE");
        QTest::newRow("24") << 23 << QByteArray("\xC3\xA6\xC2\xA4\xC2\xBA{G\xC2\xB5\xE2\x82\xAC\xC2\xA7T}\xC2\xB0\xC2\xB2\xC2\xBA\xC3\xA6");
        QTest::newRow("25") << 24 << QByteArray("\xC3\x83\xC2\xA7)_\xC4\xB1");
        QTest::newRow("26") << 25 << QByteArray("\xC3\x98L\xC2\xB5Z");
        QTest::newRow("27") << 26 << QByteArray("{ \xC2\xA7@\xC3\x91@L \xC3\x9F\xC3\xB8\xC2\xA5 }");
        QTest::newRow("28") << 27 << QByteArray("*\xC2\xB4\xC2\xAF`*\xC3\x9F\xC3\xB8ZK\xC2\xB5\xC2\xAET*\xC2\xB4\xC2\xAF`*");
        QTest::newRow("29") << 28 << QByteArray("{ PL\xC3\xA2\xC2\xA5 \xC2\xB1 \xC3\x9F\xC3\x98& }");
        QTest::newRow("30") << 29 << QByteArray("{{ UncONsc\xC4\xB1OUS }}");
        QTest::newRow("31") << 30 << QByteArray("{{{ G\xC3\xAB\xC2\xA2\xC3\xAB K\xC2\xB5\xC2\xA7\xC2\xB5 }}}");
        QTest::newRow("32") << 31 << QByteArray("\xC2\xA6~\xC2\xB0 P\xC3\xAE\xC2\xA7K\xC3\xB8p\xC3\x82T \xC2\xB0~\xC2\xA6");
        QTest::newRow("33") << 32 << QByteArray("\xC2\xA6\xC2\xA6\xC2\xA6-}-{\xC3\xB8Kk\xC3\x83\xC3\x9F\xC3\xA3Z-\xC2\xA6\xC2\xA6\xC2\xA6");
        QTest::newRow("34") << 33 << QByteArray("\xC2\xAF`\xC2\xB0 \xC2\xA2\xC3\xA5PkI\xC3\x91\xC2\xB0 `\xC2\xAF");
        QTest::newRow("35") << 34 << QByteArray("\xC2\xAF\xC2\xB0\xC2\xAF `\xC2\xA7T@\xC2\xAE W@\xC2\xAE\xC2\xA7` _\xC2\xB0_");
        QTest::newRow("36") << 35 << QByteArray("\xC2\xAF\xC2\xB0\xC2\xB2\xC2\xA4 ]-[\xC3\xAEP\xC3\xAE \xC3\x98\xC3\xB1L\xC3\xAE\xC3\x91\xE2\x82\xAC \xC2\xA4\xC2\xB2\xC2\xB0\xC2\xAF");
        QTest::newRow("37") << 36 << QByteArray("\xC2\xAF\xC2\xB0\xC2\xB2\xC2\xA4 D\xC3\xABL\xC3\xAE \xC2\xA5\xC3\xBC\xC2\xAE\xC3\xABK \xC2\xA4\xC2\xB2\xC2\xB0\xC2\xAF");
        QTest::newRow("38") << 37 << QByteArray("\xC2\xB1 A\xC2\xA7L@\xC3\xB1 \xC2\xA5\xC3\xBC\xC2\xAE\xC3\xABK\xC2\xA3\xC3\xAE \xC2\xB1");
    }
    void entries()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, utf8);
        QCOMPARE(comboBox()->list()->count(), 38);
        QCOMPARE(comboBox()->list()->item(row)->text().toUtf8(), utf8);
    }

    void clickedEntryIsAppendedAndTheDialogCloses()
    {
        nickField()->setText(QStringLiteral("abc"));
        QVERIFY(inDialog([] {
            clickEntry(29);
            click(buttonNamed("addButton"));
        }));
        QVERIFY(!readyNicknamesDialog()->isVisible());
        QCOMPARE(nickField()->text(), QStringLiteral("abc{{ UncONscıOUS }}"));
        // Shown again as left; appended a second time.
        QString shown;
        QVERIFY(inDialog([&shown] {
            shown = comboBox()->text();
            click(buttonNamed("addButton"));
        }));
        QCOMPARE(shown, QStringLiteral("{{ UncONscıOUS }}"));
        QCOMPARE(nickField()->text(), QStringLiteral("abc{{ UncONscıOUS }}{{ UncONscıOUS }}"));
    }

    void chosenTextIsReadAtTheClick_data()
    {
        QTest::addColumn<int>("entry"); // -1: none clicked
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("appended");
        QTest::newRow("nothing chosen") << -1 << "" << "";
        QTest::newRow("typed, not in the list") << -1 << "ş—😀x" << "ş—😀x";
        QTest::newRow("typed, same as an entry") << -1 << "ØLµZ" << "ØLµZ";
        QTest::newRow("entry, then typed over") << 0 << "kendi" << "kendi";
    }
    void chosenTextIsReadAtTheClick()
    {
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, appended);
        nickField()->setText(QStringLiteral("[b]"));
        QVERIFY(inDialog([&] {
            if (entry >= 0)
                clickEntry(entry);
            retype(typed);
            click(buttonNamed("addButton"));
        }));
        QCOMPARE(nickField()->text(), QStringLiteral("[b]") + appended);
    }

    void clickedEntryReplacesTypedText()
    {
        QVERIFY(!inDialog([] {
            retype(QStringLiteral("yazı"));
            clickEntry(1);
            clickEntry(37);
        }));
        QCOMPARE(comboBox()->text(), comboBox()->list()->item(37)->text());
    }

    void arrowKeysWalkTheList()
    {
        QStringList seen;
        QVERIFY(!inDialog([&seen] {
            clickEntry(1);
            QTest::keyClick(comboBox()->edit(), Qt::Key_Down);
            seen << comboBox()->text();
            QTest::keyClick(comboBox()->edit(), Qt::Key_Up);
            QTest::keyClick(comboBox()->edit(), Qt::Key_Up);
            seen << comboBox()->text();
        }));
        QCOMPARE(seen, QStringList({comboBox()->list()->item(2)->text(), comboBox()->list()->item(0)->text()}));
    }

    void longTextIsNeverCut()
    {
        const QString big = QString(40000, QChar(u'ğ')) + QStringLiteral("😀");
        QVERIFY(inDialog([&big] {
            comboBox()->setText(big);
            click(buttonNamed("addButton"));
        }));
        QCOMPARE(nickField()->text(), big);
    }

    void cancelAndCloseBoxKeepEverything_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("İptal") << "cancel";
        QTest::newRow("close box") << "close";
    }
    void cancelAndCloseBoxKeepEverything()
    {
        QFETCH(QString, how);
        nickField()->setText(QStringLiteral("abc"));
        QVERIFY(inDialog([&how] {
            retype(QStringLiteral("saklı 😀"));
            if (how == QLatin1String("cancel"))
                click(buttonNamed("cancelButton"));
            else
                readyNicknamesDialog()->close();
        }));
        QCOMPARE(nickField()->text(), QStringLiteral("abc"));
        QString shown;
        inDialog([&shown] { shown = comboBox()->text(); });
        QCOMPARE(shown, QStringLiteral("saklı 😀"));
    }

    void enterInTheFieldAndEscapePressNothing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("edit") << "edit";
        QTest::newRow("addButton") << "addButton";
        QTest::newRow("cancelButton") << "cancelButton";
    }
    void enterInTheFieldAndEscapePressNothing()
    {
        QFETCH(QString, focus);
        nickField()->setText(QStringLiteral("abc"));
        bool stayedOpen = false;
        const bool closedByKeys = inDialog([&] {
            retype(QStringLiteral("x"));
            QWidget *target = focus == QLatin1String("edit")
                    ? comboBox()->edit()
                    : readyNicknamesDialog()->findChild<QWidget *>(focus);
            target->setFocus();
            // Enter presses a focused button, as Space does; in the field it presses nothing.
            const bool onButton = qobject_cast<QPushButton *>(target);
            const QList<Qt::Key> keys = onButton ? QList<Qt::Key>{Qt::Key_Escape} : QList<Qt::Key>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
            for (Qt::Key key : keys)
                QTest::keyClick(target, key);
            QTest::qWait(20);
            stayedOpen = readyNicknamesDialog()->isVisible();
        });
        QVERIFY(!closedByKeys);
        QVERIFY(stayedOpen);
        QCOMPARE(nickField()->text(), QStringLiteral("abc"));
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestReadyNicknames)
#include "tst_readynicknames.moc"
