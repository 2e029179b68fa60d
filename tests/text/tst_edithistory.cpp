#include "text/edithistory.h"

#include <QTest>

namespace {

// A field as the history sees it: the text with its caret and selection, written with "|"
// for the caret and "[" "]" around a selection ("a[bc|]d": "bc" selected, caret after it).
QString render(const EditState &state)
{
    QString shown = state.text;
    if (state.selectionLength > 0) {
        const int end = state.selectionStart + state.selectionLength;
        shown.insert(end, state.cursor == end ? QStringLiteral("|]") : QStringLiteral("]"));
        shown.insert(
            state.selectionStart, state.cursor == end ? QStringLiteral("[") : QStringLiteral("[|"));
    } else {
        shown.insert(state.cursor, u'|');
    }
    return shown;
}

EditState caretAt(const QString &text, int cursor)
{
    return { text, cursor, -1, 0 };
}

// Shows a step's state in the field as it is.
EditHistory::Show showIn(EditState &field)
{
    return [&field](const EditState &state) {
        field = state;
        return field.text;
    };
}

// Runs one edit of a script on the field and its history. Whatever the history shows is
// what the field then holds; undo and redo add the field as they leave it to `seen`, or "-"
// when there was nothing to take back or do again.
void runEdit(const QString &edit, EditState &field, EditHistory &history, QStringList &seen)
{
    const QString command = edit.section(u' ', 0, 0);
    const QString argument = edit.section(u' ', 1);
    const EditHistory::Show show = showIn(field);
    if (command == QLatin1String("set")) { // the program sets a new text
        field = caretAt(argument, int(argument.size()));
        history.start(field);
    } else if (command == QLatin1String("type")) { // at the caret, over a selection
        const int from = field.selectionLength > 0 ? field.selectionStart : field.cursor;
        field.text.replace(from, qMax(0, field.selectionLength), argument);
        field = caretAt(field.text, from + int(argument.size()));
        history.noteTyping(field);
    } else if (command == QLatin1String("move")) {
        field = caretAt(field.text, argument.toInt());
    } else if (command == QLatin1String("select")) { // "select anchor caret"
        const int anchor = argument.section(u' ', 0, 0).toInt();
        const int caret = argument.section(u' ', 1, 1).toInt();
        field = { field.text, caret, qMin(anchor, caret), qAbs(caret - anchor) };
    } else if (command == QLatin1String("step")) { // a whole new text, caret at its end
        history.push(field, caretAt(argument, int(argument.size())), show);
    } else if (command == QLatin1String("field")) { // the field's own undo of typing
        field = caretAt(argument, int(argument.size()));
    } else if (command == QLatin1String("undo")) {
        seen << (history.undo(field, show) ? render(field) : QStringLiteral("-"));
    } else if (command == QLatin1String("redo")) {
        seen << (history.redo(show) ? render(field) : QStringLiteral("-"));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown edit ") + edit));
    }
}

} // namespace

class EditHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // A script of edits ("; " between them) and what each undo and redo leaves in the field.
    void undoAndRedo_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("whole steps")
            << "set a; step ab; step abc; undo; undo; undo; redo; redo; redo"
            << QStringList { "ab|", "a|", "-", "ab|", "abc|", "-" };
        QTest::newRow("nothing to undo after set")
            << "set a; step ab; set xyz; undo; redo" << QStringList { "-", "-" };
        QTest::newRow("typing before a step is a step of its own")
            << "set ab; type c; step ABC; undo; undo; undo; redo; redo"
            << QStringList { "abc|", "ab|", "-", "abc|", "ABC|" };
        QTest::newRow("typing is undone with the caret where it began")
            << "set ab; move 1; type XY; undo; redo" << QStringList { "a|b", "aXY|b" };
        QTest::newRow("typing ends what could be redone")
            << "set a; step ab; undo; type x; redo; undo; undo; redo"
            << QStringList { "a|", "-", "a|", "-", "ax|" };
        QTest::newRow("typing the field took back can be redone")
            << "set ab; type c; field ab; undo; redo; redo" << QStringList { "-", "abc|", "-" };
        QTest::newRow("typing partly taken back ends where the field stands")
            << "set ab; type c; type d; field abc; step Z; undo; undo; redo"
            << QStringList { "abc|", "ab|", "abc|" };
        QTest::newRow("typing the field took back is dropped by a step")
            << "set ab; type c; field ab; step Z; undo; undo" << QStringList { "ab|", "-" };
        QTest::newRow("the selection a step replaced comes back")
            << "set abcd; select 3 1; step X; undo; select 1 3; step Y; undo"
            << QStringList { "a[|bc]d", "a[bc|]d" };
        QTest::newRow("new step after undo drops the undone ones")
            << "set a; step b; step c; undo; undo; step d; redo; undo; undo"
            << QStringList { "b|", "a|", "-", "a|", "-" };
    }
    void undoAndRedo()
    {
        QFETCH(QString, edits);
        QFETCH(QStringList, seen);
        EditState field;
        EditHistory history;
        QStringList actual;
        for (const QString &edit : edits.split(QStringLiteral("; ")))
            runEdit(edit, field, history, actual);
        QCOMPARE(actual, seen);
    }

    // Whether Undo and Redo have something to do, as a menu would enable them.
    void canUndoAndRedo()
    {
        EditState field;
        EditHistory history;
        QStringList ignored;
        const auto state = [&] {
            return QString::fromLatin1(history.canUndo() ? "undo" : "")
                + QString::fromLatin1(history.canRedo() ? "redo" : "");
        };
        runEdit(QStringLiteral("set a"), field, history, ignored);
        QCOMPARE(state(), QString());
        runEdit(QStringLiteral("type b"), field, history, ignored);
        QCOMPARE(state(), QStringLiteral("undo"));
        runEdit(QStringLiteral("undo"), field, history, ignored);
        QCOMPARE(state(), QStringLiteral("redo"));
        runEdit(QStringLiteral("step c"), field, history, ignored);
        QCOMPARE(state(), QStringLiteral("undo"));
        runEdit(QStringLiteral("undo"), field, history, ignored);
        QCOMPARE(state(), QStringLiteral("redo"));
    }

    // A field that cuts what it is given holds what it kept: typing on it that the field
    // takes back again leaves the step as it was shown.
    void showsWhatTheFieldKept()
    {
        EditState field = caretAt(QStringLiteral("ab"), 2);
        EditHistory history;
        history.start(field);
        const EditHistory::Show cutToThree = [&field](const EditState &state) {
            field = state;
            field.text.truncate(3);
            field.cursor = qMin(field.cursor, 3);
            return field.text;
        };
        history.push(field, caretAt(QStringLiteral("abcdef"), 6), cutToThree);
        QCOMPARE(render(field), QStringLiteral("abc|"));
        field = caretAt(QStringLiteral("abcX"), 4);
        history.noteTyping(field);
        field = caretAt(QStringLiteral("abc"), 3);
        QVERIFY(history.undo(field, cutToThree));
        QCOMPARE(render(field), QStringLiteral("ab|"));
        QVERIFY(history.redo(cutToThree));
        QCOMPARE(field.text, QStringLiteral("abc"));
    }

    // A step of a huge text holds no copy of its own: the new text is the field's, the old
    // one is the only text held beside it.
    void stepsShareTheirTexts()
    {
        const QString old(1024 * 1024, QChar(u'a'));
        EditState field = caretAt(old, 0);
        EditHistory history;
        history.start(field);
        const EditHistory::Show show = showIn(field);
        QString pasted = old + QString(1024 * 1024, QChar(u'b'));
        history.push(field, caretAt(std::move(pasted), 0), show);
        QCOMPARE(history.charactersHeld(field.text), old.size());
        QVERIFY(history.undo(field, show));
        QVERIFY(field.text.constData() == old.constData());
        QCOMPARE(history.charactersHeld(field.text), 2 * old.size());
    }

    // The oldest steps go, the newest stay and undo exactly.
    void historyIsCapped_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<qsizetype>("length"); // of each step's text
        QTest::addColumn<int>("undoable");
        QTest::newRow("many small steps")
            << EditHistory::kHistorySteps + 5 << qsizetype(2) << EditHistory::kHistorySteps;
        // Each text is a third of the limit; four times a text is more than the limit.
        const qsizetype third = EditHistory::kHistoryChars / 3;
        QTest::newRow("a few huge texts") << 8 << third << 4;
    }
    void historyIsCapped()
    {
        QFETCH(int, steps);
        QFETCH(qsizetype, length);
        QFETCH(int, undoable);
        QStringList texts { QString(length, QChar(u'x')) };
        EditState field = caretAt(texts.last(), 0);
        EditHistory history;
        history.start(field);
        const EditHistory::Show show = showIn(field);
        for (int i = 0; i < steps; ++i) {
            texts << QString::number(i % 10) + texts.last().chopped(1);
            history.push(field, caretAt(texts.last(), 0), show);
        }
        int undone = 0;
        while (history.undo(field, show)) {
            ++undone;
            QVERIFY(field.text == texts[texts.size() - 1 - undone]);
        }
        QCOMPARE(undone, undoable);
    }
};

QTEST_APPLESS_MAIN(EditHistoryTest)
#include "tst_edithistory.moc"
