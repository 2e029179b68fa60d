#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "platform/application.h"
#include "platform/longtextedit.h"
#include "text/characters.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Long enough for the edit to draw the text itself, and for bulk edits.
constexpr int kLong = LongTextEdit::kLongTextLength * 3;
constexpr int kBulk = LongTextEdit::kBulkEditLength;
// What the plain QLineEdit beside it holds: the end (or the start) of the same text, more
// than the field shows.
constexpr int kReferenceLength = 600;

QString repeated(const QString &pattern, qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

// Steps the user takes, sent alike to both edits.
using Steps = std::function<void(QLineEdit *)>;

struct PaintCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void pressKeys(QLineEdit *edit, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(edit, key, modifiers);
}

// Opens the edit's context menu and chooses the entry of QLineEdit's caption `caption`, in
// the language the program runs in.
void chooseFromContextMenu(QLineEdit *edit, const QString &caption)
{
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(20, 10), edit->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr(qPrintable(caption)))
            chosen = action;
    }
    QVERIFY(chosen);
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    menu->close();
}

} // namespace

class TestLongText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
    }
    void init()
    {
        cancelModalActions();
        nickField()->clear();
        // New edits each time: where QLineEdit scrolls to depends on where it stood before.
        // Both are windows of their own beside the composer, never active: neither has the
        // keyboard, so neither draws a blinking caret, and the composer keeps the keyboard for
        // the tests of its field.
        m_edit = std::make_unique<LongTextEdit>();
        m_reference = std::make_unique<QLineEdit>();
        // Glyphs on whole pixels: where a stretch of text begins then changes nothing in how
        // it is drawn, so the pictures can be compared pixel for pixel.
        QFont font = designFont();
        font.setHintingPreference(QFont::PreferFullHinting);
        int top = 0;
        for (QLineEdit *edit : bothEdits()) {
            edit->setFont(font);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setAttribute(Qt::WA_ShowWithoutActivating);
            edit->setGeometry(420, top += 40, 353, 21);
            edit->show();
            QVERIFY(QTest::qWaitForWindowExposed(edit));
        }
        QVERIFY(showComposer());
    }
    void cleanupTestCase()
    {
        m_edit.reset();
        m_reference.reset();
        m_windows.reset();
    }

    // The long text drawn by the edit itself looks as QLineEdit draws it: compared with a
    // QLineEdit holding only the part around the caret, after the same keys.
    void drawsAsQLineEdit_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("fromStart"); // the reference holds the start, not the end
        QTest::addColumn<Steps>("steps");

        const QString patterns[] = { QStringLiteral("ş"), QStringLiteral("[b]Şeker İçin[/b] "),
            QStringLiteral("abc déf, "), QStringLiteral("(¯`·._.·İ·._.·´¯) ") };
        for (const QString &pattern : patterns) {
            const QByteArray name = pattern.toUtf8();
            QTest::newRow(name + " at the end") << pattern << false << Steps([](QLineEdit *) {});
            QTest::newRow(name + " caret moved within the view")
                << pattern << false << Steps([](QLineEdit *e) { pressKeys(e, Qt::Key_Left, 12); });
            QTest::newRow(name + " caret moved past the left edge")
                << pattern << false << Steps([](QLineEdit *e) { pressKeys(e, Qt::Key_Left, 140); });
            QTest::newRow(name + " back to the right")
                << pattern << false << Steps([](QLineEdit *e) {
                       pressKeys(e, Qt::Key_Left, 140);
                       pressKeys(e, Qt::Key_Right, 100);
                   });
            QTest::newRow(name + " typing in the middle")
                << pattern << false << Steps([](QLineEdit *e) {
                       pressKeys(e, Qt::Key_Left, 30);
                       QTest::keyClicks(e, QStringLiteral("xyzw"));
                       pressKeys(e, Qt::Key_Backspace, 2);
                   });
            QTest::newRow(name + " selection") << pattern << false << Steps([](QLineEdit *e) {
                pressKeys(e, Qt::Key_Left, 5);
                pressKeys(e, Qt::Key_Left, 17, Qt::ShiftModifier);
            });
            QTest::newRow(name + " home")
                << pattern << true << Steps([](QLineEdit *e) { QTest::keyClick(e, Qt::Key_Home); });
            QTest::newRow(name + " home, then right past the edge")
                << pattern << true << Steps([](QLineEdit *e) {
                       QTest::keyClick(e, Qt::Key_Home);
                       pressKeys(e, Qt::Key_Right, 120);
                   });
        }
    }
    void drawsAsQLineEdit()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, fromStart);
        QFETCH(Steps, steps);
        const QString text = repeated(pattern, kLong);
        m_edit->setText(text);
        m_reference->setText(
            fromStart ? text.left(kReferenceLength) : text.right(kReferenceLength));
        QVERIFY(m_edit->drawsTextItself());

        for (QLineEdit *edit : bothEdits()) {
            edit->grab(); // drawn once with the caret at the end, as after setText
            steps(edit);
            edit->grab();
        }
        const int offset = fromStart ? 0 : int(text.size()) - kReferenceLength;
        QCOMPARE(m_edit->cursorPosition() - offset, m_reference->cursorPosition());
        QCOMPARE(m_edit->selectedText(), m_reference->selectedText());
        QCOMPARE(m_edit->grab().toImage(), m_reference->grab().toImage());
        // The caret stands where QLineEdit would place it (input methods ask for it).
        const QRect caret = m_edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect expected = m_reference->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(caret, expected);
    }

    // When typing makes the text long, the view stays where QLineEdit had it.
    void growingLongKeepsTheView()
    {
        const QString text
            = repeated(QStringLiteral("abc déf, "), LongTextEdit::kLongTextLength - 1);
        for (QLineEdit *edit : bothEdits()) {
            edit->setText(text);
            edit->grab();
            pressKeys(edit, Qt::Key_Left, 25);
            edit->grab();
            QTest::keyClicks(edit, QStringLiteral("x"));
        }
        QVERIFY(m_edit->drawsTextItself());
        QCOMPARE(m_edit->grab().toImage(), m_reference->grab().toImage());
    }

    // The mouse finds the character QLineEdit would find at the same place.
    void mouseActsAsOnQLineEdit_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Steps>("steps");
        const auto click = [](int x) {
            return Steps([x](QLineEdit *e) {
                QTest::mouseClick(e, Qt::LeftButton, {}, { x, 10 });
            });
        };
        QTest::newRow("click near the right") << QStringLiteral("ş") << click(330);
        QTest::newRow("click in the middle") << QStringLiteral("[b]Şeker İçin[/b] ") << click(171);
        QTest::newRow("click near the left") << QStringLiteral("abc déf, ") << click(7);
        QTest::newRow("shift-click extends")
            << QStringLiteral("abc déf, ") << Steps([](QLineEdit *e) {
                   QTest::mouseClick(e, Qt::LeftButton, {}, { 300, 10 });
                   QTest::mouseClick(e, Qt::LeftButton, Qt::ShiftModifier, { 100, 10 });
               });
        QTest::newRow("drag selects")
            << QStringLiteral("[b]Şeker İçin[/b] ") << Steps([](QLineEdit *e) {
                   QTest::mousePress(e, Qt::LeftButton, {}, { 60, 10 });
                   QMouseEvent move(QEvent::MouseMove, QPointF(250, 10),
                       e->mapToGlobal(QPointF(250, 10)), Qt::NoButton, Qt::LeftButton, {});
                   QApplication::sendEvent(e, &move);
                   QTest::mouseRelease(e, Qt::LeftButton, {}, { 250, 10 });
               });
        QTest::newRow("double click selects a word")
            << QStringLiteral("abc déf, ") << Steps([](QLineEdit *e) {
                   QTest::mouseDClick(e, Qt::LeftButton, {}, { 200, 10 });
               });
    }
    void mouseActsAsOnQLineEdit()
    {
        QFETCH(QString, pattern);
        QFETCH(Steps, steps);
        const QString text = repeated(pattern, kLong);
        m_edit->setText(text);
        m_reference->setText(text.right(kReferenceLength));
        for (QLineEdit *edit : bothEdits()) {
            edit->grab();
            steps(edit);
        }
        const int offset = int(text.size()) - kReferenceLength;
        QCOMPARE(m_edit->cursorPosition() - offset, m_reference->cursorPosition());
        QCOMPARE(m_edit->selectionStart() - (m_edit->hasSelectedText() ? offset : 0),
            m_reference->selectionStart());
        QCOMPARE(m_edit->selectedText(), m_reference->selectedText());
    }

    // Waiting with the keyboard in a field of a million characters costs next to nothing,
    // and the caret still blinks.
    void idleIsCheap()
    {
        QLineEdit *field = nickField();
        field->setText(repeated(QStringLiteral("ş"), 1 << 20));
        field->setFocus();
        QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }));
        QTest::qWait(200);

        PaintCounter paints;
        field->installEventFilter(&paints);
        const double before = processorMilliseconds();
        QTest::qWait(1600);
        const double milliseconds = processorMilliseconds() - before;
        field->removeEventFilter(&paints);

        if (QGuiApplication::styleHints()->cursorFlashTime() >= 2)
            QVERIFY2(paints.count >= 2, qPrintable(QStringLiteral("%1 paints").arg(paints.count)));
        // Laying out the whole text once takes over a hundred milliseconds here.
        QVERIFY2(
            milliseconds < 80, qPrintable(QStringLiteral("%1 ms of processor").arg(milliseconds)));
    }

    // A paste of many characters arrives whole, as one edit, and one Undo takes it back
    // with the selection it replaced.
    void largePasteIsOneEdit()
    {
        LongTextEdit *edit = m_edit.get();
        edit->setText(QStringLiteral("Önce [b]kalın[/b] sonra"));
        edit->setSelection(5, 12); // "[b]kalın[/b]", caret at its end
        edit->setModified(false);
        const QString pasted = repeated(QStringLiteral("ğü"), kBulk + 3);
        QApplication::clipboard()->setText(pasted);
        QSignalSpy edited(edit, &QLineEdit::textEdited);

        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QString expected = QStringLiteral("Önce ") + pasted + QStringLiteral(" sonra");
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), 5 + pasted.size());
        QVERIFY(!edit->hasSelectedText());
        QVERIFY(edit->isModified());
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().first().toString(), expected);

        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("Önce [b]kalın[/b] sonra"));
        QCOMPARE(edit->selectedText(), QStringLiteral("[b]kalın[/b]"));
        QCOMPARE(edit->cursorPosition(), 17);

        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), 5 + pasted.size());
        QCOMPARE(edited.size(), 1); // undo and redo are not edits of the user's own
    }

    // Deleting or overtyping a large selection is one edit, undone in one step; a change
    // made meanwhile ends what Undo can take back.
    void largeDeletionIsOneEdit_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("delete") << Qt::Key_Delete << QString() << QStringLiteral("ab");
        QTest::newRow("backspace") << Qt::Key_Backspace << QString() << QStringLiteral("ab");
        QTest::newRow("typing") << Qt::Key_X << QStringLiteral("x") << QStringLiteral("axb");
    }
    void largeDeletionIsOneEdit()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        const QString middle = repeated(QStringLiteral("ıİ"), kBulk);
        const QString text = QStringLiteral("a") + middle + QStringLiteral("b");
        m_edit->setText(text);
        m_edit->setSelection(1, middle.size());

        QTest::keyClick(m_edit.get(), key);
        QCOMPARE(m_edit->text(), left);
        QCOMPARE(m_edit->cursorPosition(), 1 + typed.size());

        QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_edit->text(), text);
        QCOMPARE(m_edit->selectionStart(), 1);
        QCOMPARE(m_edit->selectedText(), middle);

        // Typing after the bulk edit ends it: Undo then takes back only what was typed.
        QTest::keyClick(m_edit.get(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClicks(m_edit.get(), QStringLiteral("q"));
        QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_edit->text(), left);
    }

    // The context menu's Undo and Paste know of bulk edits too.
    void contextMenuHandlesLargeEdits()
    {
        m_edit->setText(QStringLiteral("küçük"));
        m_edit->setCursorPosition(2);
        const QString pasted = repeated(QStringLiteral("ş"), kBulk);
        QApplication::clipboard()->setText(pasted);

        const auto chooseFromMenu
            = [this](const QString &caption) { chooseFromContextMenu(m_edit.get(), caption); };
        chooseFromMenu(QStringLiteral("&Paste"));
        QCOMPARE(m_edit->text(), QStringLiteral("kü") + pasted + QStringLiteral("çük"));
        chooseFromMenu(QStringLiteral("&Undo"));
        QCOMPARE(m_edit->text(), QStringLiteral("küçük"));
        QCOMPARE(m_edit->cursorPosition(), 2);
        chooseFromMenu(QStringLiteral("&Redo"));
        QCOMPARE(m_edit->text(), QStringLiteral("kü") + pasted + QStringLiteral("çük"));

        m_edit->setSelection(2, pasted.size());
        chooseFromMenu(QStringLiteral("Delete"));
        QCOMPARE(m_edit->text(), QStringLiteral("küçük"));
        chooseFromMenu(QStringLiteral("&Undo"));
        QCOMPARE(m_edit->text(), QStringLiteral("kü") + pasted + QStringLiteral("çük"));
        QCOMPARE(m_edit->selectedText(), pasted);
    }

    // A whole replaced text is one step for the context menu too, typing before it another.
    void contextMenuUndoesWholeSteps()
    {
        m_edit->setText(QStringLiteral("ab"));
        m_edit->end(false);
        QTest::keyClicks(m_edit.get(), QStringLiteral("c"));
        m_edit->replaceText(QStringLiteral("[b]abc[/b]"));
        chooseFromContextMenu(m_edit.get(), QStringLiteral("&Undo"));
        QCOMPARE(m_edit->text(), QStringLiteral("abc"));
        chooseFromContextMenu(m_edit.get(), QStringLiteral("&Undo"));
        QCOMPARE(m_edit->text(), QStringLiteral("ab"));
        QVERIFY(!m_edit->canUndo());
        chooseFromContextMenu(m_edit.get(), QStringLiteral("&Redo"));
        chooseFromContextMenu(m_edit.get(), QStringLiteral("&Redo"));
        QCOMPARE(m_edit->text(), QStringLiteral("[b]abc[/b]"));
        QVERIFY(!m_edit->canRedo());
    }

    // Steps of a huge text are kept only while the history holds a few copies of it; the
    // newest are kept, and undo exactly.
    void historyOfHugeTextsIsCapped()
    {
        const qsizetype huge = 3 * 1024 * 1024;
        const qsizetype limit = qMax(LongTextEdit::kHistoryChars, 4 * huge);
        QStringList texts{ repeated(QStringLiteral("ab"), huge) };
        m_edit->setText(texts.last());
        for (int i = 0; i < 8; ++i) {
            texts << QString::number(i) + texts.last().chopped(1);
            m_edit->replaceText(texts.last());
        }
        int undone = 0;
        while (m_edit->canUndo() && undone < texts.size()) {
            m_edit->undoStep();
            ++undone;
            QVERIFY(m_edit->text() == texts[texts.size() - 1 - undone]);
        }
        QVERIFY2(undone >= 1 && undone <= limit / huge,
            qPrintable(QStringLiteral("%1 steps undone").arg(undone)));
        QVERIFY(undone < 8);
    }

    // Text dropped on the field lands where QLineEdit would put it; a large drop is one edit.
    void dropsLandAsOnQLineEdit_data()
    {
        QTest::addColumn<int>("longText"); // characters already in the field
        QTest::addColumn<int>("dropped"); // characters dropped
        QTest::addColumn<int>("x");
        QTest::newRow("small drop on a long text") << kLong << 7 << 150;
        QTest::newRow("large drop on a long text") << kLong << kBulk << 40;
        QTest::newRow("large drop on a short text") << 20 << kBulk << 60;
    }
    void dropsLandAsOnQLineEdit()
    {
        QFETCH(int, longText);
        QFETCH(int, dropped);
        QFETCH(int, x);
        const QString text = repeated(QStringLiteral("abc déf, "), longText);
        const QString drop = repeated(QStringLiteral("XY"), dropped);
        const int kept = qMin(longText, kReferenceLength);
        m_edit->setText(text);
        m_reference->setText(text.right(kept));
        QMimeData data;
        data.setText(drop);
        for (QLineEdit *edit : bothEdits()) {
            edit->grab();
            const QPointF point(x, 10);
            QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &move);
            QDropEvent dropEvent(point, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &dropEvent);
            QVERIFY(dropEvent.isAccepted());
        }
        const int offset = longText - kept;
        QCOMPARE(m_edit->text().size(), text.size() + drop.size());
        QCOMPARE(m_edit->text().sliced(offset), m_reference->text());
        QCOMPARE(m_edit->cursorPosition() - offset, m_reference->cursorPosition());
        if (dropped >= kBulk) {
            QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(m_edit->text(), text);
        }
    }

    // Small edits stay QLineEdit's own, with its undo by steps.
    void smallPasteKeepsQLineEditUndo()
    {
        m_edit->setText(QStringLiteral("abc"));
        m_edit->setCursorPosition(3);
        QTest::keyClicks(m_edit.get(), QStringLiteral("d"));
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
        QTest::keyClick(m_edit.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_edit->text(), QStringLiteral("abcdXYZ"));
        QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_edit->text(), QStringLiteral("abcd"));
        QVERIFY(m_edit->isUndoAvailable());
    }

    // The composer's nickname field is such an edit, and keeps the selection as before.
    // Qt's own caret steps fall inside emoji after Thai, Tamil or Devanagari letters, and
    // inside flags; the field's never do, short or long.
    void keysKeepCharactersWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("steps"); // how many characters to walk from each end
        const QString decorated = QStringLiteral(
            "a ก 👍🏽 ஜ 👍 ๑۩ 🇹🇷🇹 x\u0301 \u091f\U0001F1F7 ");
        QTest::newRow("short") << decorated << int(countCharacters(decorated));
        QTest::newRow("long") << repeated(decorated, kLong) << 60;
    }
    void keysKeepCharactersWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, steps);
        const CharacterBoundaries bounds(text);
        LongTextEdit *edit = m_edit.get();
        edit->setText(text);
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(edit, Qt::Key_Left);
            QVERIFY2(bounds.isBoundary(edit->cursorPosition()), "Left");
        }
        QTest::keyClick(edit, Qt::Key_Home);
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
            QVERIFY2(bounds.isBoundary(edit->selectionEnd()), "Shift+Right");
        }
        // Backspace and Delete take one whole character each.
        const auto lengths = [](const QString &text) {
            QList<qsizetype> sizes;
            for (QStringView character : splitCharacters(text))
                sizes.append(character.size());
            return sizes;
        };
        QList<qsizetype> sizes = lengths(text);
        for (int i = 0; i < steps; ++i) {
            edit->setCursorPosition(int(edit->text().size()));
            QTest::keyClick(edit, Qt::Key_Backspace);
            text.chop(sizes.takeLast());
            QCOMPARE(edit->text().size(), text.size());
        }
        QCOMPARE(edit->text(), text);
        sizes = lengths(text);
        edit->setCursorPosition(0);
        for (int i = 0; i < steps && !sizes.isEmpty(); ++i) {
            QTest::keyClick(edit, Qt::Key_Delete);
            text.remove(0, sizes.takeFirst());
        }
        QCOMPARE(edit->text(), text);
    }

    void nickFieldIsLongTextEdit()
    {
        auto *field = qobject_cast<LongTextEdit *>(nickField());
        QVERIFY(field);
        const QString text = repeated(QStringLiteral("ab"), kLong);
        field->setText(text);
        field->setSelection(10, 20);
        field->setFocus();
        QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }));
        composer()->findChild<QWidget *>(QStringLiteral("boldButton"))->setFocus();
        QVERIFY(QTest::qWaitFor([field] { return !field->hasFocus(); }));
        QCOMPARE(field->selectionStart(), 10);
        QCOMPARE(field->selectedText(), text.mid(10, 20));
        composer()->wrapInBold();
        QCOMPARE(field->text(), QStringLiteral("[b]") + text + QStringLiteral("[/b]"));
    }

private:
    std::unique_ptr<TestWindows> m_windows;
    QList<QLineEdit *> bothEdits() const { return { m_edit.get(), m_reference.get() }; }

    std::unique_ptr<LongTextEdit> m_edit;
    std::unique_ptr<QLineEdit> m_reference;
};

QUORVEL_TEST_MAIN(TestLongText)
#include "tst_longtext.moc"
