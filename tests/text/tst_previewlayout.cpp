#include "text/markuppreview.h"
#include "text/previewlayout.h"

#include <QTest>

namespace {

// Round widths, so that a table can say where lines end: a letter is 10 wide (12 in bold), a
// space 5, a picture 30.
qreal testWidth(const PreviewRun &run, QStringView character)
{
    if (run.isPicture())
        return 30;
    if (character.size() == 1 && character.front().isSpace())
        return 5;
    return run.bold ? 12 : 10;
}

// The lines as the cells spell them, "|" between lines; a picture shows as its code.
QString spellLines(const ParsedNickname &content, const PreviewLayout &layout)
{
    QStringList lines;
    for (qsizetype line = 0; line < layout.lineStarts.size(); ++line) {
        QString spelled;
        for (qsizetype cell = layout.lineStarts[line]; cell < layout.lineEnd(line); ++cell) {
            if (cell >= content.characters.size()) {
                spelled += QChar(kPreviewEllipsis);
                continue;
            }
            const PreviewCharacter &character = content.characters[cell];
            const PreviewRun &run = content.runs[character.run];
            spelled += run.isPicture()
                ? run.text
                : content.visibleText.sliced(character.start, character.length);
        }
        lines << spelled;
    }
    return lines.join(u'|');
}

// Every line starts at 0, each cell follows the one before it, and only spaces reach past
// the width, unless a single cell is wider than it.
void verifyPlaced(const PreviewLayout &layout, qreal width)
{
    for (qsizetype line = 0; line < layout.lineStarts.size(); ++line) {
        qreal x = 0;
        for (qsizetype cell = layout.lineStarts[line]; cell < layout.lineEnd(line); ++cell) {
            const PreviewCell &placed = layout.cells[cell];
            QCOMPARE(placed.x, x);
            QCOMPARE(layout.lineOf(cell), line);
            QCOMPARE(layout.xOf(cell), x);
            if (!placed.space && cell > layout.lineStarts[line])
                QVERIFY(x + placed.width <= width);
            x += placed.width;
        }
    }
    QCOMPARE(layout.xOf(layout.cells.size()),
        layout.cells.isEmpty() ? 0 : layout.cells.last().x + layout.cells.last().width);
}

} // namespace

class PreviewLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void wrapsLines_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<qsizetype>("limit"); // characters drawn
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("lines");
        const qsizetype all = MarkupPreview::kNoLimit;
        QTest::newRow("empty") << QString() << all << 100.0 << QString();
        QTest::newRow("fits") << "ab cd" << all << 45.0 << "ab cd";
        QTest::newRow("word moves down") << "ab cd" << all << 44.0 << "ab |cd";
        QTest::newRow("spaces hang past the edge") << "ab     cd" << all << 30.0 << "ab     |cd";
        QTest::newRow("long word breaks between characters")
            << "abcdefg" << all << 25.0 << "ab|cd|ef|g";
        QTest::newRow("long word after a short one") << "a bcdefg" << all << 35.0 << "a |bcd|efg";
        QTest::newRow("narrower than a character") << "abc" << all << 5.0 << "a|b|c";
        QTest::newRow("bold is wider") << "[b]ab[/b] cd" << all << 46.0 << "ab |cd";
        QTest::newRow("line feed breaks") << "ab\ncd ef" << all << 100.0 << "ab\n|cd ef";
        QTest::newRow("picture between words") << "ab (L) cd" << all << 50.0 << "ab |(L) |cd";
        QTest::newRow("cut short") << "abc def" << qsizetype(5) << 100.0 << "abc d…";
        QTest::newRow("ellipsis wraps as a character")
            << "abcdef" << qsizetype(3) << 35.0 << "abc|…";
        QTest::newRow("accents stay with their letter")
            << QStringLiteral("ab c\u0301d") << all << 35.0 << QStringLiteral("ab |c\u0301d");
    }
    void wrapsLines()
    {
        QFETCH(QString, nickname);
        QFETCH(qsizetype, limit);
        QFETCH(qreal, width);
        QFETCH(QString, lines);
        const ParsedNickname content
            = MarkupPreview({ QStringLiteral("(L)") }).parse(nickname, limit);
        PreviewLayout layout = measurePreview(content, testWidth);
        QCOMPARE(
            spellLines(content, layout), QString(lines).remove(u'|')); // one line until wrapped
        wrapPreview(layout, width);
        QCOMPARE(spellLines(content, layout), lines);
        verifyPlaced(layout, width);
    }

    // Laid out again at another width, the cells land as if laid out there first.
    void rewrapsFromAnyWidth()
    {
        const ParsedNickname content = MarkupPreview().parse(QStringLiteral("ab cd efgh ij k"));
        const PreviewLayout measured = measurePreview(content, testWidth);
        PreviewLayout rewrapped = measured;
        for (qreal width : { 20.0, 200.0, 35.0, 61.0 }) {
            wrapPreview(rewrapped, width);
            PreviewLayout fresh = measured;
            wrapPreview(fresh, width);
            QCOMPARE(rewrapped.lineStarts, fresh.lineStarts);
            for (qsizetype cell = 0; cell < fresh.cells.size(); ++cell)
                QCOMPARE(rewrapped.cells[cell].x, fresh.cells[cell].x);
        }
    }

    // Control characters take no room and show nothing; pictures are measured as pictures.
    void measuresCells()
    {
        const ParsedNickname content
            = MarkupPreview({ QStringLiteral(":)") }).parse(QStringLiteral("a\u0007 :)[b]b[/b]"));
        const PreviewLayout layout = measurePreview(content, testWidth);
        QList<qreal> widths;
        QList<bool> drawn;
        for (const PreviewCell &cell : layout.cells) {
            widths << cell.width;
            drawn << cell.drawn;
        }
        QCOMPARE(widths, QList<qreal>({ 10, 0, 5, 30, 12 }));
        QCOMPARE(drawn, QList<bool>({ true, false, true, true, true }));
    }
};

QTEST_APPLESS_MAIN(PreviewLayoutTest)
#include "tst_previewlayout.moc"
