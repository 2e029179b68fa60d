#include "modal.h"
#include "testmain.h"

#include "app/session.h"
#include "composer/composerwindow.h"
#include "sources/symbolfinderdialog.h"
#include "sources/symbolmemory.h"
#include "text/symbolcatalogue.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// How the user inserts the current symbol.
enum class InsertBy { DownAndEnter, TabAndReturn, DoubleClick, AddButton };

const QStringList kSetCaptions = { "Son kullanılanlar", "Sık kullanılanlar", "Gülücükler", "Emoji",
    "Semboller", "Süslemeler", "Yıldız ve şekiller", "Oklar", "Çerçeveler", "Harf benzeri" };

int setRow(const char *caption)
{
    return int(kSetCaptions.indexOf(QString::fromUtf8(caption)));
}

} // namespace

Q_DECLARE_METATYPE(InsertBy)

class TestSymbolFinder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SymbolFinderDialog> m_dialog;
    QTemporaryDir m_dir;

    template<typename T> T *child(const char *name) const
    {
        T *found = dialog()->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s in the dialog", name);
        return found;
    }
    // The dialog of the test's own, or the window set's where a test made one.
    SymbolFinderDialog *dialog() const { return m_dialog ? m_dialog.get() : symbolFinderDialog(); }
    QLineEdit *searchEdit() const { return child<QLineEdit>("searchEdit"); }
    QListView *grid() const { return child<QListView>("symbolGrid"); }
    QListWidget *setList() const { return child<QListWidget>("setList"); }
    QLabel *captionLabel() const { return child<QLabel>("captionLabel"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    QStringList cellTexts(int count = -1) const
    {
        QStringList texts;
        const QAbstractItemModel *model = grid()->model();
        const int rows = count < 0 ? model->rowCount() : qMin(count, model->rowCount());
        for (int row = 0; row < rows; ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    QString currentText() const { return grid()->currentIndex().data().toString(); }
    QPoint cellCentre(int row) const
    {
        const QModelIndex index = grid()->model()->index(row, 0);
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }

    // Opens the dialog modally, as the window set does, and runs `body` once it has the
    // keyboard; closes it if `body` left it open. True when `body` closed it.
    bool inDialog(const std::function<void()> &body)
    {
        bool closedByBody = false;
        whenModal([&](QWidget *modal) {
            if (QTest::qWaitForWindowActive(modal))
                body();
            else
                qWarning("the dialog never became active");
            closedByBody = !modal->isVisible();
            if (!closedByBody)
                modal->close();
        });
        dialog()->showModal();
        return closedByBody;
    }

    // Searches, goes into the grid and inserts the first result, all by keyboard.
    void insertByKeyboard(const QString &query)
    {
        inDialog([&] {
            typeText(searchEdit(), query);
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(grid(), Qt::Key_Return);
        });
    }

    void writeSettings(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

private slots:
    void init()
    {
        m_dialog = std::make_unique<SymbolFinderDialog>();
        m_dialog->ensureContents(); // as the window set does before handing a dialog out
    }
    void cleanup()
    {
        cancelModalActions();
        m_dialog.reset();
    }

    void frame()
    {
        QCOMPARE(dialog()->objectName(), QStringLiteral("symbolFinderDialog"));
        QCOMPARE(describeFrame(dialog()),
            QStringLiteral("Simge bul | 585,100 | 440x455 | fixed | close"));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("searchLabel") << "searchLabel" << QRect(8, 11, 28, 15) << "Ara:";
        QTest::newRow("searchEdit") << "searchEdit" << QRect(38, 8, 394, 21) << "";
        QTest::newRow("setList") << "setList" << QRect(8, 36, 424, 46) << "";
        QTest::newRow("symbolGrid") << "symbolGrid" << QRect(8, 88, 424, 292) << "";
        QTest::newRow("captionLabel") << "captionLabel" << QRect(8, 386, 424, 30) << "";
        QTest::newRow("addButton") << "addButton" << QRect(276, 422, 75, 25) << "Ekle";
        QTest::newRow("closeButton") << "closeButton" << QRect(357, 422, 75, 25) << "Kapat";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        const QWidget *control = dialog()->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), rect);
        QCOMPARE(captionOf(control), caption);
        QVERIFY(dialog()->rect().contains(rect));
        const int margin = qobject_cast<const QPushButton *>(control) ? 8 : 0;
        QVERIFY(QFontMetrics(control->font()).horizontalAdvance(caption) <= rect.width() - margin);
    }

    // All ten sets are in view at once, none cut, and the grid's cells are large.
    void layout()
    {
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        QListWidget *sets = setList();
        QStringList captions;
        for (int row = 0; row < sets->count(); ++row) {
            captions << sets->item(row)->text();
            const QRect rect = sets->visualItemRect(sets->item(row));
            QVERIFY2(sets->viewport()->rect().contains(rect), qPrintable(captions.last()));
            QVERIFY(rect.width() >= QFontMetrics(sets->font()).horizontalAdvance(captions.last()));
        }
        QCOMPARE(captions, kSetCaptions);
        const QRect cell = grid()->visualRect(grid()->model()->index(0, 0));
        QVERIFY(cell.width() >= 24 && cell.height() >= 24);
        // Eleven whole columns: nothing cut at the right edge.
        const QAbstractItemModel *model = grid()->model();
        QVERIFY(grid()->visualRect(model->index(10, 0)).right() < grid()->viewport()->width());
        QCOMPARE(grid()->visualRect(model->index(10, 0)).top(), cell.top());
        QVERIFY(grid()->visualRect(model->index(11, 0)).top() > cell.top());
    }

    void everyOpeningStartsAtTheFieldOnRecentOrEmoji()
    {
        QString focus, set, first, text;
        inDialog([&] {
            focus = focusName();
            set = setList()->currentItem()->text();
            first = currentText();
            typeText(searchEdit(), QStringLiteral("kalp"));
            QTest::keyClick(searchEdit(), Qt::Key_Tab);
            QTest::keyClick(grid(), Qt::Key_Escape);
        });
        QCOMPARE(focus, QStringLiteral("searchEdit"));
        QCOMPARE(set, QStringLiteral("Emoji")); // nothing inserted yet
        QCOMPARE(first, QStringLiteral("😀"));

        insertByKeyboard(QStringLiteral("black star"));
        inDialog([&] {
            focus = focusName();
            set = setList()->currentItem()->text();
            first = currentText();
            text = searchEdit()->text();
        });
        QCOMPARE(focus, QStringLiteral("searchEdit"));
        QCOMPARE(set, QStringLiteral("Son kullanılanlar"));
        QCOMPARE(first, QStringLiteral("★"));
        QCOMPARE(text, QString());
    }

    void filtering_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no dotless i") << "yildiz"
                                      << "⭐"
                                      << "yıldız — beyaz orta yıldız";
        QTest::newRow("no cedilla") << "tac"
                                    << "👑"
                                    << "taç — giyim";
        QTest::newRow("Turkish capitals") << "TAÇ"
                                          << "👑"
                                          << "taç — giyim";
        QTest::newRow("English name") << "black star"
                                      << "★"
                                      << "BLACK STAR";
        QTest::newRow("emoticon by its description") << "kalp kırmızı"
                                                     << "(L)"
                                                     << "kırmızı kalp — (L)";
        QTest::newRow("nothing found") << "qxzqxz"
                                       << ""
                                       << "Bulunamadı.";
    }
    void filtering()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        QFETCH(QString, caption);
        inDialog([&] {
            typeText(searchEdit(), query);
            QCOMPARE(currentText(), first);
            QCOMPARE(cellTexts(1), first.isEmpty() ? QStringList() : QStringList { first });
            QCOMPARE(captionLabel()->text(), caption);
            QCOMPARE(button("addButton")->isEnabled(), !first.isEmpty());
            // Searching covers every set: none is marked as the one shown.
            QCOMPARE(setList()->currentRow(), -1);
            // Emptied, the field gives the set back.
            searchEdit()->clear();
            QCOMPARE(setList()->currentItem()->text(), QStringLiteral("Emoji"));
            QCOMPARE(currentText(), QStringLiteral("😀"));
        });
    }

    void insertingTheCurrentSymbol_data()
    {
        QTest::addColumn<InsertBy>("insertBy");
        QTest::newRow("Down, Enter") << InsertBy::DownAndEnter;
        QTest::newRow("Tab, Return") << InsertBy::TabAndReturn;
        QTest::newRow("double-click") << InsertBy::DoubleClick;
        QTest::newRow("Ekle") << InsertBy::AddButton;
    }
    void insertingTheCurrentSymbol()
    {
        QFETCH(InsertBy, insertBy);
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        QString focusInGrid;
        const bool closed = inDialog([&] {
            typeText(searchEdit(), QStringLiteral("star"));
            // The second result, reached as the user would.
            switch (insertBy) {
            case InsertBy::DownAndEnter:
                QTest::keyClick(searchEdit(), Qt::Key_Down);
                focusInGrid = focusName();
                QTest::keyClick(grid(), Qt::Key_Right);
                QTest::keyClick(grid(), Qt::Key_Enter);
                break;
            case InsertBy::TabAndReturn:
                QTest::keyClick(searchEdit(), Qt::Key_Tab);
                focusInGrid = focusName();
                QTest::keyClick(grid(), Qt::Key_Right);
                QTest::keyClick(grid(), Qt::Key_Return);
                break;
            case InsertBy::DoubleClick:
                QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1));
                QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1));
                break;
            case InsertBy::AddButton:
                QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1));
                QTest::mouseClick(button("addButton"), Qt::LeftButton);
                break;
            }
        });
        const QString second = catalogue().textOf(catalogue().search(QStringLiteral("star")).at(1));
        QVERIFY(closed);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), second);
        QCOMPARE(dialog()->memory()->recent(), QStringList { second });
        if (insertBy == InsertBy::DownAndEnter || insertBy == InsertBy::TabAndReturn)
            QCOMPARE(focusInGrid, QStringLiteral("symbolGrid"));
    }

    void tabOrder()
    {
        QStringList order;
        inDialog([&] {
            for (int i = 0; i < 6; ++i) {
                order << focusName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        });
        QCOMPARE(order,
            QStringList({ "searchEdit", "symbolGrid", "setList", "addButton", "closeButton",
                "searchEdit" }));
    }

    void upAndTypingGoBackToTheField()
    {
        QString afterUp, text;
        inDialog([&] {
            typeText(searchEdit(), QStringLiteral("ka"));
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(grid(), Qt::Key_Up);
            afterUp = focusName();
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            typeText(grid(), QStringLiteral("lp"));
            text = searchEdit()->text();
        });
        QCOMPARE(afterUp, QStringLiteral("searchEdit"));
        QCOMPARE(text, QStringLiteral("kalp"));
    }

    void escapeClosesWithoutInserting_data()
    {
        QTest::addColumn<bool>("fromGrid");
        QTest::newRow("from the field") << false;
        QTest::newRow("from the grid") << true;
    }
    void escapeClosesWithoutInserting()
    {
        QFETCH(bool, fromGrid);
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        const bool closed = inDialog([&] {
            typeText(searchEdit(), QStringLiteral("tac"));
            if (fromGrid)
                QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(closed);
        QCOMPARE(chosen.count(), 0);
        QVERIFY(dialog()->memory()->recent().isEmpty());
    }

    void closeButtonInsertsNothing()
    {
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        QVERIFY(inDialog([&] { QTest::mouseClick(button("closeButton"), Qt::LeftButton); }));
        QCOMPARE(chosen.count(), 0);
    }

    void browsingASet()
    {
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        inDialog([&] {
            const QListWidget *sets = setList();
            QTest::mouseClick(sets->viewport(), Qt::LeftButton, {},
                sets->visualItemRect(sets->item(setRow("Süslemeler"))).center());
            const int row = int(cellTexts().indexOf(QStringLiteral("✿")));
            QVERIFY(row > 0);
            QCOMPARE(cellTexts(1), QStringList { "✀" }); // Unicode's order
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(row));
            QCOMPARE(captionLabel()->text(), QStringLiteral("BLACK FLORETTE"));
            QTest::keyClick(grid(), Qt::Key_Return);
        });
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("✿"));
    }

    // The palette's 75 emoticons, from the keyboard: their pictures, their descriptions for
    // screen readers, and their codes when chosen.
    void emoticons()
    {
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        QString spokenFirst, fourteenth;
        int cells = 0;
        inDialog([&] {
            setList()->setCurrentRow(setRow("Gülücükler"));
            cells = grid()->model()->rowCount();
            const QModelIndex first = grid()->model()->index(0, 0);
            QVERIFY(!first.data(Qt::DecorationRole).value<QIcon>().isNull());
            spokenFirst = first.data(Qt::AccessibleTextRole).toString();
            fourteenth = grid()->model()->index(13, 0).data().toString();
            typeText(searchEdit(), QStringLiteral("kırık kırmızı"));
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(grid(), Qt::Key_Return);
        });
        QCOMPARE(cells, 75);
        QCOMPARE(spokenFirst, QStringLiteral(":) gülümseyen sarı yüz"));
        QCOMPARE(fourteenth, QStringLiteral("(L)"));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("(U)"));
    }

    void cellsHaveAccessibleNames_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::newRow("Turkish name") << "tac"
                                      << "taç";
        QTest::newRow("English name only") << "black star"
                                           << "BLACK STAR";
        QTest::newRow("emoticon") << "kırmızı kalp"
                                  << "(L) kırmızı kalp";
    }
    void cellsHaveAccessibleNames()
    {
        QFETCH(QString, query);
        QFETCH(QString, name);
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        typeText(searchEdit(), query);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(grid());
        QVERIFY(view && view->childCount() > 0);
        // The first child of a list view's interface is the first cell.
        QCOMPARE(view->child(0)->text(QAccessible::Name), name);
    }

    void favourites()
    {
        QString menuText, shortcut;
        QStringList favouriteCells;
        inDialog([&] {
            typeText(searchEdit(), QStringLiteral("tac"));
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier); // 👑
            searchEdit()->setText(QStringLiteral("black star"));
            // The context menu's item does the same.
            const auto *action = dialog()->findChild<QAction *>(QStringLiteral("favouriteAction"));
            menuText = action->text();
            shortcut = action->shortcut().toString();
            QTimer::singleShot(0, [] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    QVERIFY(!menu->actions().first()->isChecked());
                    menu->actions().first()->trigger();
                    menu->close();
                }
            });
            emit grid()->customContextMenuRequested(cellCentre(0));
            // As a window manager does once a popup has gone.
            dialog()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog()));
            setList()->setCurrentRow(setRow("Sık kullanılanlar"));
            favouriteCells = cellTexts();
            // Toggled again from the set itself, the favourite goes.
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier);
        });
        QCOMPARE(menuText, QStringLiteral("Sık kullanılanlara ekle/çıkar"));
        QCOMPARE(shortcut, QStringLiteral("Ctrl+D"));
        QCOMPARE(favouriteCells, QStringList({ "👑", "★" }));
        QCOMPARE(dialog()->memory()->favourites(), QStringList { "★" });
    }

    void recentKeepsTheLast24NewestFirst()
    {
        SymbolMemory *memory = dialog()->memory();
        for (int i = 0; i < 30; ++i)
            memory->noteInserted(QString(QChar(0x2600 + i)));
        memory->noteInserted(QString(QChar(0x2610)));
        const QStringList recent = memory->recent();
        QCOMPARE(recent.size(), 24);
        QCOMPARE(recent.first(), QString(QChar(0x2610)));
        QCOMPARE(recent.at(1), QString(QChar(0x2600 + 29)));
        QCOMPARE(recent.count(QString(QChar(0x2610))), 1);
    }

    // The path of a new user, through the real window set: the menu's shortcut, "tac", Down,
    // Enter; the favourite and the recent one are there after a restart.
    void acrossARestart()
    {
        const QString file = m_dir.filePath(QStringLiteral("restart.ini"));
        m_dialog.reset();
        {
            TestWindows windows;
            Session session(composer(), file, windows.symbolMemory());
            QVERIFY(showComposer());
            whenModal([this](QWidget *) {
                typeText(searchEdit(), QStringLiteral("tac"));
                QTest::keyClick(searchEdit(), Qt::Key_Down);
                QTest::keyClick(grid(), Qt::Key_Enter);
            });
            QTest::keyClick(composer(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(composer()->nickname().endsWith(QStringLiteral("👑")));
            QVERIFY(inDialog([this] {
                typeText(searchEdit(), QStringLiteral("yildiz"));
                QCOMPARE(currentText(), QStringLiteral("⭐"));
                QTest::keyClick(searchEdit(), Qt::Key_Down);
                QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier);
                QTest::keyClick(grid(), Qt::Key_Escape);
            }));
            QVERIFY(session.save());
        }
        TestWindows windows;
        Session session(composer(), file, windows.symbolMemory());
        QCOMPARE(windows.symbolMemory()->recent(), QStringList { "👑" });
        QCOMPARE(windows.symbolMemory()->favourites(), QStringList { "⭐" });
        QStringList recentCells, favouriteCells;
        inDialog([&] {
            recentCells = cellTexts();
            setList()->setCurrentRow(setRow("Sık kullanılanlar"));
            favouriteCells = cellTexts();
        });
        QCOMPARE(recentCells, QStringList { "👑" });
        QCOMPARE(favouriteCells, QStringList { "⭐" });
    }

    void savedSymbolsAreChecked_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("what cannot be a symbol is dropped")
            << QByteArray("[General]\nnickname=ok\n[symbolRecent]\n1\\symbol=\\x2605\n2\\symbol=\n"
                          "3\\symbol=\\x2605\n4\\symbol="
                   + QByteArray(80, 'x')
                   + "\n"
                     "5\\symbol=zzz\nsize=5\n")
            << QStringList { "★", "zzz" } << QStringList { "★" } << "ok";
        QTest::newRow("a value of another kind is passed over alone")
            << QByteArray("[General]\nnickname=ok\n[symbolRecent]\n1\\symbol=@ByteArray(x)\n"
                          "2\\symbol=\\x2605\nsize=2\n")
            << QStringList { "★" } << QStringList { "★" } << "ok";
        QTest::newRow("a count far beyond the entries")
            << QByteArray(
                   "[General]\nnickname=ok\n[symbolRecent]\n1\\symbol=\\x2605\nsize=2000000000\n")
            << QStringList { "★" } << QStringList { "★" } << "ok";
    }
    void savedSymbolsAreChecked()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, recent);
        QFETCH(QStringList, shown);
        QFETCH(QString, nickname);
        const QString file = m_dir.filePath(QStringLiteral("checked.ini"));
        QFile::remove(file);
        writeSettings(file, settings);
        m_dialog.reset();
        TestWindows windows;
        Session session(composer(), file, windows.symbolMemory());
        QCOMPARE(windows.symbolMemory()->recent(), recent);
        QCOMPARE(composer()->nickname(), nickname);
        QStringList cells;
        inDialog([&] {
            setList()->setCurrentRow(setRow("Son kullanılanlar"));
            cells = cellTexts();
        });
        QCOMPARE(cells, shown);
    }

private:
    static const SymbolCatalogue &catalogue() { return SymbolCatalogue::instance(); }
};

QUORVEL_TEST_MAIN(TestSymbolFinder)
#include "tst_symbolfinder.moc"
