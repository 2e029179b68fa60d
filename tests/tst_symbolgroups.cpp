/*
 * Drives the symbol-group dialog from the composer and checks its layout, its 25 list entries and
 * mirrorGroup, which reverses a group for its closing side. The helpers at the top find the
 * dialog's controls by object name each time they are called, and act on them with simulated mouse
 * and key events. inDialog opens the dialog from the composer's button, runs the given steps while
 * it is shown, and reports whether those steps closed it. Every test starts from a shown composer
 * with an empty nick field. The dialog keeps its group and working texts between openings, and
 * several tests read them back after reopening it.
 */
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "platform/simplecombobox.h"
#include "sources/symbolgroupdialog.h"
#include "text/mirror.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

#include <limits>
#include <memory>

namespace {

// The composer's nick field. Only Ekle writes into it, so tests set it to a known value and
// compare it afterwards.
QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

// The group chooser: an editable field with a list below it, reached through edit() and list().
SimpleComboBox *comboBox()
{
    return symbolGroupDialog()->findChild<SimpleComboBox *>(QStringLiteral("groupList"));
}

// The working text. The open and close buttons add to it, and Ekle appends it to the nick.
QLineEdit *workingEdit()
{
    return symbolGroupDialog()->findChild<QLineEdit *>(QStringLiteral("workingText"));
}

QPushButton *buttonNamed(const char *name)
{
    return symbolGroupDialog()->findChild<QPushButton *>(QString::fromLatin1(name));
}

// With no position given, QTest clicks at the widget's centre.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Entries are numbered from 1, as the list reads.
void clickEntry(int entry)
{
    // Entry n is row n-1. Scrolling first brings the row's rectangle into the viewport, so the
    // click at its centre lands on that item.
    QListWidget *list = comboBox()->list();
    QListWidgetItem *item = list->item(entry - 1);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Types as a keyboard or an input method would: one key event per code point.
void retype(QLineEdit *edit, const QString &text)
{
    // Clearing first means the field ends up holding exactly `text`, whatever it held before.
    edit->clear();
    // toUcs4 splits the text by code point. An emoji's surrogate pair therefore arrives as one key
    // event carrying both units, never as two halves.
    for (char32_t codePoint : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1),
                            Qt::NoModifier);
}

// Runs `steps` in the dialog opened from the composer; true when the steps closed it.
bool inDialog(const std::function<void()> &steps)
{
    // The lambda ignores the widget that inToolDialog passes, because every helper reaches the
    // dialog through symbolGroupDialog().
    return inToolDialog("symbolGroupsButton", "symbolGroupDialog", [steps](QWidget *) { steps(); });
}

// One step of a flow: "S" or "E" (Grubu başlat / Grubu bitir) followed by the group, which
// is "#n" to click entry n of the list or else a text typed into the combo box.
void runStep(const QString &step)
{
    // Examples: "S#8" gives "#8" and clicks entry 8; "SA(" types "A(" into the group field. A bare
    // "S" gives an empty group, which clears the field and types nothing.
    const QString group = step.mid(1);
    if (group.startsWith(u'#'))
        clickEntry(group.mid(1).toInt());
    else
        retype(comboBox()->edit(), group);
    // Any step that does not start with S, E included, presses the close button.
    click(buttonNamed(step.startsWith(u'S') ? "openGroupButton" : "closeGroupButton"));
}

// Exactly these UTF-16 units, unpaired surrogates included.
QString Units(std::initializer_list<char16_t> units)
{
    // QChar has the same 16-bit layout as char16_t, so the units are taken as they are. No
    // validation runs over them, and unpaired surrogates arrive unchanged.
    return QString(reinterpret_cast<const QChar *>(std::data(units)), qsizetype(units.size()));
}

// True when the mirror takes the code point for a character of its own between two letters: no
// mark, joiner or prepended sign. Hangul jamo and regional indicators, which join one another,
// are left out too.
bool standsAlone(char32_t c)
{
    // Three blocks of conjoining Hangul jamo: U+1100–11FF, U+A960–A97F and U+D7B0–D7FF.
    const bool jamo = (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
    const bool regionalIndicator = c >= 0x1F1E6 && c <= 0x1F1FF;
    const QString one = QString::fromUcs4(&c, 1);
    return !jamo && !regionalIndicator && mirrorGroup(u'a' + one + u'b') == u'b' + one + u'a';
}

// Whole characters that stay whole in any order: single code points that stand alone, and
// sequences a reader sees as one (a flag, a family, a skin-toned hand, letters with marks).
QString randomText(QRandomGenerator &random)
{
    // Whole clusters, one per entry: a flag (two regional indicators), a family joined by
    // zero-width joiners, a thumb with a skin-tone modifier, letters with one and with two
    // combining marks, and a parenthesis with an enclosing mark.
    static const QStringList sequences = {QStringLiteral(u"🇹🇷"), QStringLiteral(u"👨\u200D👩\u200D👧"),
                                          QStringLiteral(u"👍🏽"), QStringLiteral(u"s\u0327"),
                                          QStringLiteral(u"e\u0301\u0302"), QStringLiteral(u"(\u20DD")};
    QString text;
    // 0 to 11 pieces. A piece may be one of the sequences, so the text can hold more code points
    // than pieces.
    const int length = random.bounded(0, 12);
    for (int i = 0; i < length; ++i) {
        // About one piece in five is a whole sequence.
        if (random.bounded(5) == 0) {
            text += sequences[random.bounded(int(sequences.size()))];
            continue;
        }
        char32_t c = 0;
        do {
            // Each of the four ranges has equal chance: U+0020–007E, U+00A0–20FF, U+1F300–1FAFE,
            // or anywhere in U+10000–10FFFF. Unassigned code points can be drawn, and they are
            // kept as long as the mirror leaves them alone.
            switch (random.bounded(4)) {
            case 0: c = random.bounded(0x20, 0x7F); break;
            case 1: c = random.bounded(0xA0, 0x2100); break;
            case 2: c = random.bounded(0x1F300, 0x1FAFF); break;
            default: c = random.bounded(0x10000, 0x110000); break;
            }
        } while (!standsAlone(c));
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

} // namespace

class TestSymbolGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One set of program windows for the whole test case, released in cleanupTestCase.
        m_windows = std::make_unique<TestWindows>();
        composer()->show();
    }
    void init()
    {
        QVERIFY(showComposer());
        // Emptied so that each test's check of the nick starts from a known value.
        nickField()->clear();
    }
    // Runs after every test, whether it passed or failed.
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    // Declared first, so QtTest runs it before any other test has opened the dialog or typed into
    // it.
    void startsEmptyWithNothingSelected()
    {
        QCOMPARE(comboBox()->text(), QString());
        QCOMPARE(workingEdit()->text(), QString());
        QCOMPARE(comboBox()->list()->currentRow(), -1);
        QVERIFY(comboBox()->list()->selectedItems().isEmpty());
    }

    void frame()
    {
        QCOMPARE(describeFrame(symbolGroupDialog()), QStringLiteral("Hazır karakter grupları | 590,117 | 305x273 | fixed | close"));
        // No length limit on either field. longTextsAreNeverCut puts 40002 units into both.
        QCOMPARE(comboBox()->edit()->maxLength(), std::numeric_limits<int>::max());
        QCOMPARE(workingEdit()->maxLength(), std::numeric_limits<int>::max());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        // Rectangles are in the dialog's own coordinates. The caption column is checked only for
        // push buttons, so it is empty for the two fields.
        QTest::newRow("groupList") << "groupList" << QRect(8, 8, 289, 161) << "";
        QTest::newRow("openGroupButton") << "openGroupButton" << QRect(8, 176, 73, 25) << "Grubu başlat";
        QTest::newRow("workingText") << "workingText" << QRect(8, 208, 289, 21) << "";
        QTest::newRow("closeGroupButton") << "closeGroupButton" << QRect(88, 176, 73, 25) << "Grubu bitir";
        QTest::newRow("clearButton") << "clearButton" << QRect(168, 176, 73, 25) << "Temizle";
        QTest::newRow("addButton") << "addButton" << QRect(224, 240, 73, 25) << "Ekle";
        QTest::newRow("closeButton") << "closeButton" << QRect(144, 240, 73, 25) << "Kapat";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = symbolGroupDialog()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), symbolGroupDialog());
        QCOMPARE(widget->geometry(), rect);
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), caption);
            // Neither button is default nor autoDefault, so Enter in a field has no button to
            // press.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void listFillsTheBoxBelowTheEdit()
    {
        QRect edit, list;
        // Geometry is read while the dialog is shown, and it is relative to the combo box.
        inDialog([&] {
            edit = comboBox()->edit()->geometry();
            list = comboBox()->list()->geometry();
        });
        // The edit takes the top 21 pixels of the 289x161 box, and the list takes the remaining
        // 140.
        QCOMPARE(edit, QRect(0, 0, 289, 21));
        QCOMPARE(list, QRect(0, 21, 289, 161 - 21));
    }

    void tabOrder()
    {
        // The chain ends where it starts, so the last step checks that Tab wraps from the close
        // button back to the group field.
        QWidget *const chain[] = {comboBox()->edit(), buttonNamed("openGroupButton"), workingEdit(), buttonNamed("closeGroupButton"),
                                  buttonNamed("clearButton"), buttonNamed("addButton"), buttonNamed("closeButton"),
                                  comboBox()->edit()};
        for (size_t i = 0; i + 1 < std::size(chain); ++i) {
            QWidget *next = chain[i]->nextInFocusChain();
            // Skips widgets that take no Tab focus or are hidden in the dialog, which leaves the
            // next stop Tab would reach.
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(symbolGroupDialog()))
                next = next->nextInFocusChain();
            QCOMPARE(next, chain[i + 1]);
        }
    }

    void groups_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("utf8");
        // Row values are zero-based, while the row names count from 1 as the list reads. Each text
        // is compared byte for byte after toUtf8.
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
        // Exactly 25 entries, checked on every row.
        QCOMPARE(comboBox()->list()->count(), 25);
        QCOMPARE(comboBox()->list()->item(row)->text().toUtf8(), utf8);
    }

    void mirror_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("mirrored");
        // mirrorGroup reverses the text by character and swaps (↔), k↔m and U+2030↔U+2039. Every
        // other character keeps itself, including the other brackets, as the "only the three
        // pairs" row shows.
        QTest::newRow("entries 8 and 11") << "((¯`»._.«¦¤¦" << "¦¤¦«._.»`¯))";
        QTest::newRow("entry 1") << "(_.·°·._.·°·._." << "._.·°·._.·°·._)";
        QTest::newRow("entry 16") << "«§»}¦{«(" << ")«{¦}»§«";
        QTest::newRow("entry 25") << "°¤*(¯`°(F)(" << ")(F)°`¯)*¤°";
        QTest::newRow("entry 4") << "(\\__/)" << "(/__\\)";
        // Reversed "k(" becomes "m)": both characters are exchanged.
        QTest::newRow("(k") << "(k" << "m)";
        QTest::newRow("per mille") << QStringLiteral(u"\u2030(") << QStringLiteral(u")\u2039");
        // Reversed "›‹", where only ‹ is exchanged, giving "›‰"; › has no partner.
        QTest::newRow("single angle") << QStringLiteral(u"\u2039\u203A") << QStringLiteral(u"\u203A\u2030");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("abc") << "abc" << "cba";
        QTest::newRow("entry 3") << "(='.'=)" << "(='.'=)";
        QTest::newRow("(F)") << "(F)" << "(F)";
        QTest::newRow("kim") << "kim" << "kim";
        QTest::newRow("only the three pairs") << "«{[</\\´KM" << "MK´\\/<[{«";
        // A surrogate pair counts as one character, so the emoji move whole while ( and k are
        // exchanged.
        QTest::newRow("emoji") << "(😀k🎉" << "🎉m😀)";
        // The two surrogates are not next to each other, so neither forms a pair. Each moves as a
        // single unit, in the reversed order.
        QTest::newRow("lone surrogates kept") << Units({u'a', 0xD83D, u'(', 0xDC00}) << Units({0xDC00, u')', 0xD83D, u'a'});
        // What a reader sees as one character stays whole, its code points in their order.
        QTest::newRow("flag") << QStringLiteral(u"(🇹🇷") << QStringLiteral(u"🇹🇷)");
        // Four regional indicators split into two flags, each kept in its own order.
        QTest::newRow("two flags") << QStringLiteral(u"🇹🇷🇩🇪") << QStringLiteral(u"🇩🇪🇹🇷");
        QTest::newRow("flag after an emoji") << QStringLiteral(u"😀🇹🇷(") << QStringLiteral(u")🇹🇷😀");
        QTest::newRow("flags after an emoji") << QStringLiteral(u"🏹🇹🇷🇩🇪") << QStringLiteral(u"🇩🇪🇹🇷🏹");
        QTest::newRow("family") << QStringLiteral(u"(👨\u200D👩\u200D👧k") << QStringLiteral(u"m👨\u200D👩\u200D👧)");
        QTest::newRow("skin tone") << QStringLiteral(u"👍🏽(👋🏿") << QStringLiteral(u"👋🏿)👍🏽");
        QTest::newRow("combining marks") << QStringLiteral(u"(s\u0327e\u0301\u0302") << QStringLiteral(u"e\u0301\u0302s\u0327)");
        // The base k is exchanged to m, and its dot-above mark stays on it.
        QTest::newRow("mark on an exchanged letter") << QStringLiteral(u"k\u0307(") << QStringLiteral(u")m\u0307");
        // Ka, virama and ssa form one cluster: the parenthesis moves to the end and the three code
        // points keep their order.
        QTest::newRow("Indic conjunct") << QStringLiteral(u"(\u0B95\u0BCD\u0BB7") << QStringLiteral(u"\u0B95\u0BCD\u0BB7)");
        QTest::newRow("Indic letter before an emoji") << QStringLiteral(u"\u0B92😀(") << QStringLiteral(u")😀\u0B92");
        QTest::newRow("Indic letter before a family") << QStringLiteral(u"\u0B92👨\u200D👩\u200D👧") << QStringLiteral(u"👨\u200D👩\u200D👧\u0B92");
        // The one pair the 8-bit character set can hold goes character by character, as before.
        QTest::newRow("CR LF") << QStringLiteral(u"a\r\n(") << QStringLiteral(u")\n\ra");
    }
    void mirror()
    {
        QFETCH(QString, group);
        QFETCH(QString, mirrored);
        // For every row the mirrored text has exactly as many UTF-16 units as the group; each
        // exchange swaps one single unit for another.
        QCOMPARE(mirrorGroup(group), mirrored);
        QCOMPARE(mirrorGroup(group).size(), group.size());
    }

    void mirrorTwiceGivesTheTextBack()
    {
        QStringList texts;
        for (int row = 0; row < comboBox()->list()->count(); ++row)
            texts << comboBox()->list()->item(row)->text();
        // A fixed seed gives the same 500 texts on every run, so a failure repeats.
        QRandomGenerator random(1254);
        for (int i = 0; i < 500; ++i)
            texts << randomText(random);
        // Mirroring twice must restore every list entry and every random text exactly: clusters
        // kept whole come back in order, and each exchange undoes itself.
        for (const QString &text : texts)
            QCOMPARE(mirrorGroup(mirrorGroup(text)), text);
    }

    // Text the 8-bit Turkish character set can hold mirrors character by character, as it
    // always has: reversed, with the three pairs exchanged.
    void eightBitTextMirrorsCharacterByCharacter()
    {
        // Tab, CR, LF, printable ASCII, the signs of the set's upper half, U+00A0–00FF and the six
        // letters ĞİŞğış. The set's own repertoire is not checked here.
        QString repertoire = QStringLiteral("\t\r\n");
        for (char16_t c = 0x20; c < 0x7F; ++c)
            repertoire += QChar(c);
        repertoire += QStringLiteral(u"€‚ƒ„…†‡ˆ‰Š‹Œ‘’“”•–—˜™š›œŸ");
        for (char16_t c = 0xA0; c <= 0xFF; ++c)
            repertoire += QChar(c);
        repertoire += QStringLiteral(u"ĞİŞğış");
        // The same exchange as mirrorGroup, applied to a single character; any character not in
        // the table maps to itself.
        const auto exchanged = [](QChar c) {
            const std::pair<QChar, QChar> pairs[] = {{u'(', u')'}, {u')', u'('}, {u'k', u'm'}, {u'm', u'k'}, {u'‰', u'‹'}, {u'‹', u'‰'}};
            for (const auto &[from, to] : pairs) {
                if (c == from)
                    return to;
            }
            return c;
        };
        QRandomGenerator random(1254);
        for (int i = 0; i < 2000; ++i) {
            QString text;
            QString expected;
            // Up to 15 characters. The input is built forwards and the expectation backwards with
            // each character exchanged, so "(ğk" expects "mğ)".
            const int length = random.bounded(0, 16);
            for (int j = 0; j < length; ++j) {
                const QChar c = repertoire.at(random.bounded(int(repertoire.size())));
                text += c;
                expected.prepend(exchanged(c));
            }
            QCOMPARE(mirrorGroup(text), expected);
        }
    }

    void flows_data()
    {
        QTest::addColumn<QString>("working");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // Opening puts the group and a space before the working text, and closing puts a space and
        // the mirrored group after it.
        QTest::newRow("entry 8 around abc") << "abc" << QStringList{"S#8", "E#8"} << "((¯`»._.«¦¤¦ abc ¦¤¦«._.»`¯))";
        // Entry 11 holds the same bytes as entry 8, so it gives the same frame.
        QTest::newRow("entry 11 the same") << "abc" << QStringList{"S#11", "E#11"} << "((¯`»._.«¦¤¦ abc ¦¤¦«._.»`¯))";
        // An empty group still adds the separating space.
        QTest::newRow("empty group opens") << "abc" << QStringList{"S"} << " abc";
        QTest::newRow("empty group closes") << "abc" << QStringList{"E"} << "abc ";
        // With no working text, the space still follows the group.
        QTest::newRow("empty text opened") << "" << QStringList{"S#6"} << "-=( ";
        QTest::newRow("empty text closed") << "" << QStringList{"E#6"} << " )=-";
        // Trace: SA( gives "A( x", then SB(k gives "B(k A( x". EB(k appends " m)B" and EA( appends
        // " )A". Openings go in front and closings go behind, so B ends up outside A on the left
        // but inside it on the right.
        QTest::newRow("nested A then B") << "x" << QStringList{"SA(", "SB(k", "EB(k", "EA("} << "B(k A( x m)B )A";
        // Each close appends again; nothing records whether a group was opened.
        QTest::newRow("closed twice") << "x" << QStringList{"E#6", "E#6"} << "x )=- )=-";
        // Closing mirrors whichever entry is selected at that moment, not the one that was opened.
        QTest::newRow("group changed before closing") << "x" << QStringList{"S#8", "E#2"} << "((¯`»._.«¦¤¦ x «¦»";
        QTest::newRow("typed groups") << "x" << QStringList{"S(k", QStringLiteral(u"E\u2030(")} << QStringLiteral(u"(k x )\u2039");
        QTest::newRow("emoji") << "😀" << QStringList{"S(😀", "E(😀"} << "(😀 😀 😀)";
    }
    void flows()
    {
        QFETCH(QString, working);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        // None of these flows presses Ekle, so this value must come back unchanged.
        nickField()->setText(QStringLiteral("nickEdit"));
        const bool closed = inDialog([&] {
            retype(workingEdit(), working);
            for (const QString &step : steps)
                runStep(step);
        });
        // The open and close buttons leave the dialog open.
        QVERIFY(!closed);
        QCOMPARE(workingEdit()->text(), expected);
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit"));
    }

    void completeUseAppendsAndKeepsBothTexts()
    {
        const QString framed = QStringLiteral("((¯`»._.«¦¤¦ abc ¦¤¦«._.»`¯))");
        // A nick that is not empty, to show that Ekle appends rather than replaces.
        nickField()->setText(QStringLiteral("[b]"));
        QVERIFY(inDialog([] {
            retype(workingEdit(), QStringLiteral("abc"));
            clickEntry(8);
            click(buttonNamed("openGroupButton"));
            click(buttonNamed("closeGroupButton"));
            click(buttonNamed("addButton"));
        }));
        // Ekle closed the dialog and appended the framed working text to "[b]".
        QCOMPARE(nickField()->text(), QStringLiteral("[b]") + framed);
        // Shown again as left; "Ekle" appends the same text a second time.
        QString group, working;
        QVERIFY(inDialog([&] {
            group = comboBox()->text();
            working = workingEdit()->text();
            click(buttonNamed("addButton"));
        }));
        // The selected entry's text is still in the group field.
        QCOMPARE(group, QStringLiteral("((¯`»._.«¦¤¦"));
        QCOMPARE(working, framed);
        QCOMPARE(nickField()->text(), QStringLiteral("[b]") + framed + framed);
    }

    void addingAnEmptyTextStillCloses()
    {
        nickField()->setText(QStringLiteral("abc"));
        // Clearing the working text and pressing Ekle must still report the dialog as closed.
        QVERIFY(inDialog([] {
            workingEdit()->clear();
            click(buttonNamed("addButton"));
        }));
        // An empty working text appends nothing.
        QCOMPARE(nickField()->text(), QStringLiteral("abc"));
    }

    void clearEmptiesOnlyTheWorkingText()
    {
        nickField()->setText(QStringLiteral("abc"));
        QString group, working;
        // Temizle leaves the dialog open.
        QVERIFY(!inDialog([&] {
            clickEntry(13);
            retype(workingEdit(), QStringLiteral("yazı"));
            click(buttonNamed("clearButton"));
            group = comboBox()->text();
            working = workingEdit()->text();
        }));
        QCOMPARE(working, QString());
        // The group field keeps entry 13's text after Temizle.
        QCOMPARE(group, QStringLiteral("((¯`»¦«´¯))"));
        QCOMPARE(nickField()->text(), QStringLiteral("abc"));
    }

    void closingKeepsBothTexts_data()
    {
        QTest::addColumn<QString>("how");
        // Both ways of closing, the Kapat button and the window's own close, keep the typed texts
        // for the next opening and write nothing to the nick.
        QTest::newRow("Kapat") << "Kapat";
        QTest::newRow("close box") << "close";
    }
    void closingKeepsBothTexts()
    {
        QFETCH(QString, how);
        nickField()->setText(QStringLiteral("abc"));
        QVERIFY(inDialog([&how] {
            retype(comboBox()->edit(), QStringLiteral("grup 😀"));
            retype(workingEdit(), QStringLiteral("yazı 😀"));
            if (how == QLatin1String("Kapat"))
                click(buttonNamed("closeButton"));
            else
                symbolGroupDialog()->close();
        }));
        QCOMPARE(nickField()->text(), QStringLiteral("abc"));
        QString group, working;
        // Reopened only to read back what the dialog kept.
        inDialog([&] {
            group = comboBox()->text();
            working = workingEdit()->text();
        });
        QCOMPARE(group, QStringLiteral("grup 😀"));
        QCOMPARE(working, QStringLiteral("yazı 😀"));
    }

    void longTextsAreNeverCut()
    {
        // 40000 ğ and one emoji make 40002 UTF-16 units, more than QLineEdit's default maxLength
        // of 32767, so a default limit would cut the text.
        const QString big = QString(40000, QChar(u'ğ')) + QStringLiteral("😀");
        QVERIFY(inDialog([&big] {
            comboBox()->setText(big);
            workingEdit()->setText(big);
            // Opening with the same text as group and as working text gives group + " " + working,
            // 80005 units, which Ekle then appends to the empty nick.
            click(buttonNamed("openGroupButton"));
            click(buttonNamed("addButton"));
        }));
        QCOMPARE(nickField()->text(), big + u' ' + big);
    }

    void enterInFieldsAndEscapePressNothing_data()
    {
        QTest::addColumn<QString>("focus");
        // The group field is reached through the list's name; the rows for the two fields get
        // Enter keys, the button rows do not.
        const char *names[] = {"groupList", "workingText", "openGroupButton", "closeGroupButton", "clearButton", "addButton", "closeButton"};
        for (const char *name : names)
            QTest::newRow(name) << name;
    }
    void enterInFieldsAndEscapePressNothing()
    {
        QFETCH(QString, focus);
        nickField()->setText(QStringLiteral("abc"));
        QString working;
        bool stayedOpen = false;
        const bool closedByKeys = inDialog([&] {
            retype(comboBox()->edit(), QStringLiteral("("));
            retype(workingEdit(), QStringLiteral("x"));
            QWidget *target = symbolGroupDialog()->findChild<QWidget *>(focus);
            target->setFocus();
            // Enter presses a focused button, as Space does; in the fields it presses nothing.
            const bool onButton = qobject_cast<QPushButton *>(target);
            // Buttons get only Escape. The fields get Return, keypad Enter and Escape, and none of
            // these may close the dialog or change the text.
            const QList<Qt::Key> keys = onButton ? QList<Qt::Key>{Qt::Key_Escape} : QList<Qt::Key>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
            for (Qt::Key key : keys)
                QTest::keyClick(QApplication::focusWidget(), key);
            // A short wait, so that any queued close has happened before visibility is read.
            QTest::qWait(20);
            // Read from inside the steps, where a dialog closed by the keys would already show as
            // hidden.
            stayedOpen = symbolGroupDialog()->isVisible();
            working = workingEdit()->text();
        });
        QVERIFY(!closedByKeys);
        QVERIFY(stayedOpen);
        QCOMPARE(working, QStringLiteral("x"));
        QCOMPARE(nickField()->text(), QStringLiteral("abc"));
    }

private:
    // Created in initTestCase and reset in cleanupTestCase, so the windows outlive every test.
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestSymbolGroups)
#include "tst_symbolgroups.moc"
