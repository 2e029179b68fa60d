#include "modal.h"
#include "testmain.h"

#include "app/session.h"
#include "composer/composerwindow.h"
#include "sources/symbolcells.h"
#include "sources/symbolfinderdialog.h"
#include "sources/symbolfinderfonts.h"
#include "sources/symbolmemory.h"
#include "text/symbolcatalogue.h"
#include "text/symboltable.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// How the user inserts the current symbol.
enum class InsertBy { DownAndEnter, TabAndReturn, DoubleClick, AddButton };
// How the user opens a cell's variants.
enum class OpenBy { ShiftEnter, MenuKey, RightClick };

// The text without skin tones: what two cells that differ only by tone have in common.
QString withoutTones(const QString &text)
{
    QList<uint> points = text.toUcs4();
    points.removeIf([](uint c) { return c >= 0x1F3FB && c <= 0x1F3FF; });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
}

const QStringList kSetCaptions = { "Son kullanılanlar", "Sık kullanılanlar", "Gülücükler", "Emoji",
    "Semboller", "Süslemeler", "Yıldız ve şekiller", "Oklar", "Çerçeveler", "Harf benzeri" };

int setRow(const char *caption)
{
    return int(kSetCaptions.indexOf(QString::fromUtf8(caption)));
}

} // namespace

Q_DECLARE_METATYPE(InsertBy)
Q_DECLARE_METATYPE(OpenBy)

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
    bool currentHasVariants() const
    {
        return grid()->currentIndex().data(SymbolHasVariantsRole).toBool();
    }
    // The row of variants open over the dialog, or null.
    QListView *variantRow() const
    {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QListView *>(QStringLiteral("variantRow")) : nullptr;
    }
    QStringList rowTexts(QListView *row) const
    {
        QStringList texts;
        for (int i = 0; row && i < row->model()->rowCount(); ++i)
            texts << row->model()->index(i, 0).data().toString();
        return texts;
    }
    // Opens the current cell's variants as the user would.
    void openVariants(OpenBy openBy)
    {
        switch (openBy) {
        case OpenBy::ShiftEnter:
            QTest::keyClick(grid(), Qt::Key_Return, Qt::ShiftModifier);
            break;
        case OpenBy::MenuKey:
            QTest::keyClick(grid(), Qt::Key_Menu);
            break;
        case OpenBy::RightClick:
            // What a right click on the cell gives the grid.
            emit grid()->customContextMenuRequested(cellCentre(grid()->currentIndex().row()));
            break;
        }
    }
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

    // One cell per emoji: no two that differ only by skin tone, with or without a tone
    // chosen; those with variants are marked.
    void oneCellPerEmoji_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("marked");
        QTest::newRow("ta") << "ta" << 0 << "👌";
        QTest::newRow("el") << "el" << 0 << "👋";
        QTest::newRow("kadın") << "kadın" << 0 << "👩";
        QTest::newRow("kadın, a tone chosen") << "kadın" << 4 << "👩🏾";
        QTest::newRow("the Emoji set") << "" << 0 << "👍";
        QTest::newRow("the Emoji set, a tone chosen") << "" << 2 << "👍🏼";
    }
    void oneCellPerEmoji()
    {
        QFETCH(QString, query);
        QFETCH(int, tone);
        QFETCH(QString, marked);
        dialog()->memory()->setSkinTone(tone);
        QStringList cells;
        QList<int> ids;
        bool markShown = false;
        inDialog([&] {
            typeText(searchEdit(), query);
            cells = cellTexts();
            const QAbstractItemModel *model = grid()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                ids << model->index(row, 0).data(SymbolIdRole).toInt();
            const int row = int(cells.indexOf(marked));
            markShown = row >= 0 && model->index(row, 0).data(SymbolHasVariantsRole).toBool();
        });
        QVERIFY(cells.size() > 20);
        QStringList emoji;
        for (const QString &cell : cells)
            emoji << withoutTones(cell);
        emoji.removeDuplicates();
        QCOMPARE(emoji.size(), cells.size());
        QVERIFY2(markShown, qPrintable(marked));
        // Every emoji that has the tone chosen shows in it.
        for (const int id : ids)
            QVERIFY(tone == 0 || catalogue().inSkinTone(id, tone) < 0
                || catalogue().skinToneOf(id) == tone);
    }

    // The keyboard's way through the variants: Shift+Enter or the context menu key opens them
    // on the tone in use, the arrows move, Enter inserts and keeps the tone; Escape closes the
    // row alone. A right click opens the same row.
    void variantsFromTheKeyboard_data()
    {
        QTest::addColumn<OpenBy>("openBy");
        QTest::newRow("Shift+Enter") << OpenBy::ShiftEnter;
        QTest::newRow("context menu key") << OpenBy::MenuKey;
        QTest::newRow("right click") << OpenBy::RightClick;
    }
    void variantsFromTheKeyboard()
    {
        QFETCH(OpenBy, openBy);
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        QStringList texts, names;
        QString firstCurrent, afterEscape, focusAfterEscape;
        bool dialogOpenAfterEscape = false;
        const bool closed = inDialog([&] {
            typeText(searchEdit(), QStringLiteral("baş parmak yukarıda"));
            QCOMPARE(currentText(), QStringLiteral("👍"));
            QVERIFY(currentHasVariants());
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            openVariants(openBy);
            QVERIFY(variantRow());
            QTest::keyClick(variantRow(), Qt::Key_Escape);
            dialogOpenAfterEscape = dialog()->isVisible() && !variantRow();
            focusAfterEscape = focusName();
            openVariants(openBy);
            QListView *row = variantRow();
            QVERIFY(row);
            texts = rowTexts(row);
            // As a screen reader reads them.
            QAccessibleInterface *view = QAccessible::queryAccessibleInterface(row);
            for (int i = 0; view && i < view->childCount(); ++i)
                names << view->child(i)->text(QAccessible::Name);
            firstCurrent = row->currentIndex().data().toString();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(row, Qt::Key_Right);
            QTest::keyClick(row, Qt::Key_Return);
        });
        QCOMPARE(texts,
            QStringList({ "👍", "👍🏻", "👍🏼", "👍🏽", "👍🏾", "👍🏿" }));
        QCOMPARE(names,
            QStringList({ "Varsayılan ten rengi: baş parmak yukarıda",
                "baş parmak yukarıda: açık cilt tonu", "baş parmak yukarıda: orta açık cilt tonu",
                "baş parmak yukarıda: orta cilt tonu", "baş parmak yukarıda: orta koyu cilt tonu",
                "baş parmak yukarıda: koyu cilt tonu" }));
        QCOMPARE(firstCurrent, QStringLiteral("👍"));
        QVERIFY(dialogOpenAfterEscape);
        QCOMPARE(focusAfterEscape, QStringLiteral("symbolGrid"));
        QVERIFY(closed);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("👍🏽"));
        QCOMPARE(dialog()->memory()->skinTone(), 3);

        // From then on the emoji shows in that tone, the row opens on it, and "Varsayılan ten
        // rengi" goes back.
        QString shown, current;
        inDialog([&] {
            typeText(searchEdit(), QStringLiteral("baş parmak yukarıda"));
            shown = currentText();
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            openVariants(openBy);
            QVERIFY(variantRow());
            current = variantRow()->currentIndex().data().toString();
            QTest::keyClick(variantRow(), Qt::Key_Home);
            QTest::keyClick(variantRow(), Qt::Key_Enter);
        });
        QCOMPARE(shown, QStringLiteral("👍🏽"));
        QCOMPARE(current, QStringLiteral("👍🏽"));
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).toString(), QStringLiteral("👍"));
        QCOMPARE(dialog()->memory()->skinTone(), 0);
    }

    // Gender forms join the tones, in the tone in use; a click inserts.
    void genderFormsByMouse()
    {
        dialog()->memory()->setSkinTone(5);
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        QStringList texts;
        inDialog([&] {
            typeText(searchEdit(), QStringLiteral("🙋"));
            emit grid()->customContextMenuRequested(cellCentre(0));
            QListView *row = variantRow();
            QVERIFY(row);
            texts = rowTexts(row);
            const QModelIndex last = row->model()->index(row->model()->rowCount() - 1, 0);
            QTest::mouseClick(row->viewport(), Qt::LeftButton, {}, row->visualRect(last).center());
        });
        QCOMPARE(texts,
            QStringList({ "🙋", "🙋🏻", "🙋🏼", "🙋🏽", "🙋🏾", "🙋🏿",
                "🙋🏿‍♂️", "🙋🏿‍♀️" }));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("🙋🏿‍♀️"));
        QCOMPARE(dialog()->memory()->skinTone(), 5);
    }

    // A cell without variants: Shift+Enter inserts, as Enter does; no mark.
    void shiftEnterWithoutVariantsInserts()
    {
        QSignalSpy chosen(dialog(), &SymbolFinderDialog::textChosen);
        bool marked = true;
        QVERIFY(inDialog([&] {
            typeText(searchEdit(), QStringLiteral("tac"));
            marked = currentHasVariants();
            QTest::keyClick(searchEdit(), Qt::Key_Down);
            QTest::keyClick(grid(), Qt::Key_Return, Qt::ShiftModifier);
        }));
        QVERIFY(!marked);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("👑"));
    }

    // A symbol pasted into "Ara" comes first, named, so that a user can learn its name.
    void pastedSymbolFindsItself_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("caption");
        QTest::newRow("emoji in a tone")
            << "👍🏽"
            << "baş parmak yukarıda: orta cilt tonu — baş parmak, baş parmak yukarıda, el, "
               "işaret, orta cilt tonu, yukarı";
        QTest::newRow("symbol") << "★"
                                << "BLACK STAR";
        QTest::newRow("with spaces") << " ❤️ "
                                     << "kırmızı kalp — kalp";
    }
    void pastedSymbolFindsItself()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, caption);
        inDialog([&] {
            searchEdit()->setFocus();
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(searchEdit(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(currentText(), pasted.trimmed());
            QCOMPARE(captionLabel()->text(),
                QFontMetrics(captionLabel()->font())
                    .elidedText(caption, Qt::ElideRight, 2 * captionLabel()->width() - 60));
        });
    }

    // The chosen cell's symbol is drawn in the ink of the colours the style fills the cell
    // with. Windows gives an inactive window's selection the window's grey and dark text:
    // white ink there left the symbol all but invisible.
    void chosenCellInkFollowsTheWindow_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("active window") << true << QColor(Qt::white);
        QTest::newRow("inactive window") << false << QColor(Qt::black);
    }
    void chosenCellInkFollowsTheWindow()
    {
        QFETCH(bool, active);
        QFETCH(QColor, ink);
        SymbolGridModel model;
        model.setIds({ SymbolCatalogue::instance().idOf(QStringLiteral("★")) });
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::Highlight, Qt::darkBlue);
        palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
        // As a list view hands it to its delegate, whatever the window's state.
        palette.setCurrentColorGroup(QPalette::Active);
        QStyleOptionViewItem option;
        option.palette = palette;
        option.rect = QRect(0, 0, kSymbolCellSize, kSymbolCellSize);
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        if (active)
            option.state |= QStyle::State_Active;
        QImage cell(option.rect.size(), QImage::Format_RGB32);
        cell.fill(Qt::magenta);
        QPainter painter(&cell);
        SymbolCellDelegate().paint(&painter, option, model.index(0, 0));
        painter.end();
        int inked = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x)
                inked += cell.pixelColor(x, y) == ink ? 1 : 0;
        }
        QVERIFY2(inked >= 10, qPrintable(QStringLiteral("%1 pixels of ink").arg(inked)));
    }

    // What this machine's fonts cannot draw is left out when the finder opens; here, with the
    // fonts the build's packages install, hardly anything.
    void fontsOfThisMachine()
    {
        const SymbolFinderFonts &fonts = SymbolFinderFonts::instance();
        qInfo("fonts: %s; left out: %d of %d", qPrintable(fonts.families().join(u", ")),
            fonts.leftOut(), symbolCount());
        QVERIFY(fonts.families().contains(QStringLiteral("Noto Color Emoji")));
        QVERIFY(fonts.leftOut() * 50 <= symbolCount());
    }

    // The tone chosen last is kept in the settings file and shown after a restart.
    void skinToneAcrossARestart()
    {
        const QString file = m_dir.filePath(QStringLiteral("tone.ini"));
        m_dialog.reset();
        {
            TestWindows windows;
            Session session(composer(), file, windows.symbolMemory());
            QVERIFY(inDialog([this] {
                typeText(searchEdit(), QStringLiteral("baş parmak yukarıda"));
                QTest::keyClick(searchEdit(), Qt::Key_Down);
                QTest::keyClick(grid(), Qt::Key_Return, Qt::ShiftModifier);
                QVERIFY(variantRow());
                QTest::keyClick(variantRow(), Qt::Key_End);
                QTest::keyClick(variantRow(), Qt::Key_Return);
            }));
            QVERIFY(session.save());
        }
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("symbolSkinTone=5"));
        TestWindows windows;
        Session session(composer(), file, windows.symbolMemory());
        QCOMPARE(windows.symbolMemory()->skinTone(), 5);
        QString shown;
        inDialog([&] {
            typeText(searchEdit(), QStringLiteral("el sallama"));
            shown = currentText();
        });
        QCOMPARE(shown, QStringLiteral("👋🏿"));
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
