#include "modal.h"
#include "testmain.h"

#include "composer/nicknamepreview.h"
#include "text/markuppreview.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QScrollBar>

#include <optional>

namespace {

// The preview's size in the composer.
constexpr QSize kPreviewSize(337, 64);

// "(b)" comes before "(brb)" so that the longest match cannot be an accident of the order.
const QStringList kCodes = { QStringLiteral(":)"), QStringLiteral("(L)"), QStringLiteral("(b)"),
    QStringLiteral("(brb)"), QStringLiteral(":["), QStringLiteral("8-)"), QStringLiteral("8o|") };

// One run per part, parts joined by "|": the text, then after "/" its styles (b, i, u, s) and
// colour; a picture as <code>.
QString describe(const QList<PreviewRun> &runs)
{
    QStringList parts;
    for (const PreviewRun &run : runs) {
        if (run.isPicture()) {
            parts << u'<' + run.text + u'>';
            continue;
        }
        QString look;
        if (run.bold)
            look += u'b';
        if (run.italic)
            look += u'i';
        if (run.underline)
            look += u'u';
        if (run.strikeOut)
            look += u's';
        if (run.color.isValid())
            look += run.color.name();
        parts << (look.isEmpty() ? run.text : run.text + u'/' + look);
    }
    return parts.join(u'|');
}

// What every parse must satisfy, whatever the input: the characters tile the visible text
// without gaps, each lies in its run, and the runs spell the visible text.
void verifyConsistent(const ParsedNickname &parsed, const QStringList &codes)
{
    qsizetype expectedStart = 0;
    QString spelled;
    for (const PreviewRun &run : parsed.runs) {
        spelled += run.text;
        QVERIFY(!run.text.isEmpty());
        if (run.isPicture()) {
            QVERIFY(MarkupPreview::acceptedForms(codes.value(run.emoticon))
                        .contains(run.text, Qt::CaseInsensitive));
            QVERIFY(!run.bold && !run.italic && !run.underline && !run.strikeOut);
            QVERIFY(!run.color.isValid());
        }
    }
    for (const PreviewCharacter &character : parsed.characters) {
        QCOMPARE(character.start, expectedStart);
        QVERIFY(character.length > 0);
        QVERIFY(character.run >= 0 && character.run < parsed.runs.size());
        expectedStart += character.length;
    }
    QCOMPARE(spelled, parsed.visibleText.left(expectedStart));
    QVERIFY(parsed.characters.size() <= parsed.visibleLength);
    QCOMPARE(parsed.truncated, parsed.characters.size() < parsed.visibleLength);
    if (!parsed.truncated)
        QCOMPARE(expectedStart, parsed.visibleText.size());
}

QPixmap solidPixmap(const QColor &color, int size = 16)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

QList<PreviewEmoticon> testEmoticons()
{
    QList<PreviewEmoticon> emoticons;
    const QColor colors[] = { Qt::green, Qt::yellow, Qt::cyan };
    for (int index = 0; index < kCodes.size(); ++index)
        emoticons.append({ kCodes[index], solidPixmap(colors[index % 3]) });
    return emoticons;
}

QAbstractScrollArea *textView(NicknamePreview &preview)
{
    return preview.findChild<QAbstractScrollArea *>(QStringLiteral("preview"));
}

QLabel *lengthLabel(NicknamePreview &preview)
{
    return preview.findChild<QLabel *>(QStringLiteral("lengthLabel"));
}

// The smallest rectangle holding every pixel of exactly this colour within `area`.
QRect pixelsOf(const QImage &image, QRgb color, const QRect &area)
{
    QRect found;
    const QRect bounded = area.intersected(image.rect());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        for (int x = bounded.left(); x <= bounded.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

bool hasInk(const QImage &image, const QRect &area)
{
    const QRect bounded = area.intersected(image.rect());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        for (int x = bounded.left(); x <= bounded.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

// A nickname of every kind of part, repeated: tags, Turkish text and emoticon codes.
QString mixedNickname(qsizetype size)
{
    const QString piece = QStringLiteral(
        "[b]Çağrı[/b] [c=#FF0000]şeker[/c] [c=#0000ff]gözlük ışığı[/c=#00FF00] (L) :) "
        "[i][u]İyi günler[/u][/i] 8-) (brb) ");
    QString text;
    while (text.size() + piece.size() <= size)
        text += piece;
    return text + QString(size - text.size(), QChar(u'ş'));
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void runs_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("runs");

        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("plain Turkish") << "Çağrı Şükrü"
                                       << "Çağrı Şükrü";
        QTest::newRow("bold") << "a[b]x[/b]"
                              << "a|x/b";
        QTest::newRow("italic") << "[i]x[/i]"
                                << "x/i";
        QTest::newRow("underline") << "[u]x[/u]"
                                   << "x/u";
        QTest::newRow("strike-out") << "[s]x[/s]"
                                    << "x/s";
        QTest::newRow("colour") << "[c=#0000FF]mavi[/c]"
                                << "mavi/#0000ff";
        QTest::newRow("either case") << "[B][C=#ff8000]x[/C][/b]"
                                     << "x/b#ff8000";
        QTest::newRow("all styles nested") << "[b][i][u][s]x[/s][/u][/i][/b]y"
                                           << "x/bius|y";
        QTest::newRow("crossing pairs of different kinds") << "a[b]b[i]c[/b]d[/i]e"
                                                           << "a|b/b|c/bi|d/i|e";
        QTest::newRow("inner colour wins") << "[c=#FF0000]a[c=#00FF00]b[/c]c[/c]"
                                           << "a/#ff0000|b/#00ff00|c/#ff0000";
        QTest::newRow("style inside colour") << "[c=#FF0000]a[b]b[/b][/c]"
                                             << "a/#ff0000|b/b#ff0000";

        QTest::newRow("opening without closing") << "[b]x"
                                                 << "[b]x";
        QTest::newRow("closing without opening") << "x[/b]"
                                                 << "x[/b]";
        QTest::newRow("closing pairs with the nearest opening") << "[b][b]x[/b]"
                                                                << "[b]|x/b";
        QTest::newRow("closing once too often") << "[b]x[/b][/b]"
                                                << "x/b|[/b]";
        QTest::newRow("unknown tag") << "[q]x[/q]"
                                     << "[q]x[/q]";
        QTest::newRow("closing of another kind") << "[b]x[/i]"
                                                 << "[b]x[/i]";
        QTest::newRow("short colour") << "[c=#12345]x[/c]"
                                      << "[c=#12345]x[/c]";
        QTest::newRow("colour with a non-hex digit") << "[c=#12345G]x[/c]"
                                                     << "[c=#12345G]x[/c]";
        QTest::newRow("colour without #") << "[c=0000FF]x[/c]"
                                          << "[c=0000FF]x[/c]";
        QTest::newRow("colour too long") << "[c=#0000FF0]x[/c]"
                                         << "[c=#0000FF0]x[/c]";
        QTest::newRow("colour opened without colour") << "[c]x[/c]"
                                                      << "[c]x[/c]";
        QTest::newRow("malformed gradient end is text") << "[c=#FF0000]x[/c=#00FF]"
                                                        << "[c=#FF0000]x[/c=#00FF]";
        QTest::newRow("Turkish capital dotted I is no tag") << "[İ]x[/İ]"
                                                            << "[İ]x[/İ]";
        QTest::newRow("tag cut off at the end") << "abc[c="
                                                << "abc[c=";
        QTest::newRow("bracket before a tag") << "[[b]x[/b]]"
                                              << "[|x/b|]";

        QTest::newRow("gradient") << "[c=#000000]abc[/c=#FF0000]"
                                  << "a/#000000|b/#800000|c/#ff0000";
        QTest::newRow("gradient of one character") << "[c=#102030]a[/c=#FFFFFF]"
                                                   << "a/#102030";
        QTest::newRow("gradient over clusters of several code points")
            << QString::fromUtf8("[c=#000000]ae\u0301🇹🇷x[/c=#0000FF]")
            << QString::fromUtf8("a/#000000|e\u0301/#000055|🇹🇷/#0000aa|x/#0000ff");
        QTest::newRow("gradient, each component on its own")
            << "[C=#FF0080]abcde[/C=#00ff00]"
            << "a/#ff0080|b/#bf4060|c/#7f8040|d/#40bf20|e/#00ff00";
        QTest::newRow("gradient under an inner colour keeps its steps")
            << "[c=#000000]a[c=#00FF00]b[/c]cd[/c=#0000FF]"
            << "a/#000000|b/#00ff00|c/#0000aa|d/#0000ff";
        QTest::newRow("inner gradient in an outer colour")
            << "[c=#FF0000]x[c=#000000]ab[/c=#0000FF]y[/c]"
            << "x/#ff0000|a/#000000|b/#0000ff|y/#ff0000";
        QTest::newRow("gradient across styles") << "[c=#000000][b]ab[/b]c[/c=#0000FF]"
                                                << "a/b#000000|b/b#000080|c/#0000ff";
        QTest::newRow("gradient ends at its closing tag") << "[c=#000000]ab[/c=#0000FF]c"
                                                          << "a/#000000|b/#0000ff|c";
        QTest::newRow("a picture takes a gradient step and no colour")
            << "[c=#000000]a:)bc[/c=#0000FF]"
            << "a/#000000|<:)>|b/#0000aa|c/#0000ff";

        QTest::newRow("emoticon") << "Çağrı (L)"
                                  << "Çağrı |<(L)>";
        QTest::newRow("styles do not change pictures") << "[b]x(L)y[/b]"
                                                       << "x/b|<(L)>|y/b";
        QTest::newRow("longest code first") << "(brb)(b)"
                                            << "<(brb)>|<(b)>";
        QTest::newRow("codes sharing a first character") << "8o|8-)"
                                                         << "<8o|>|<8-)>";
        QTest::newRow("codes in either case") << "(l)(B)"
                                              << "<(l)>|<(B)>";
        QTest::newRow("tags are read before codes") << ":[b]x[/b]"
                                                    << ":|x/b";
        QTest::newRow("a bracket left as text can end a code") << ":[b]x"
                                                               << "<:[>|b]x";
        QTest::newRow("a code may span a tag the contact does not see") << "[b]:[/b])"
                                                                        << "<:)>";
        QTest::newRow("a code is not cut from a character")
            << QString::fromUtf8(":)\u0301") << QString::fromUtf8(":)\u0301");
        QTest::newRow("a character across a tag keeps its first style")
            << QString::fromUtf8("[b]e[/b]\u0301x") << QString::fromUtf8("e\u0301/b|x");
    }
    void runs()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, runs);
        const ParsedNickname parsed = MarkupPreview(kCodes).parse(nickname);
        QCOMPARE(describe(parsed.runs), runs);
        verifyConsistent(parsed, kCodes);
        QVERIFY(!parsed.truncated);
    }

    // The forms the messenger accepted for a code: letters in either case, faces of a colon
    // or semicolon with or without the nose; other codes only as they are.
    void emoticonFormsAsTheMessengerRead_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<qsizetype>("visible");
        QTest::newRow("heart") << "(l)(L)"
                               << "<(l)>|<(L)>" << qsizetype(2);
        QTest::newRow("sunglasses") << "(h)(H)"
                                    << "<(h)>|<(H)>" << qsizetype(2);
        QTest::newRow("grin") << ":d:D:-d:-D"
                              << "<:d>|<:D>|<:-d>|<:-D>" << qsizetype(4);
        QTest::newRow("smile") << ":-):)"
                               << "<:-)>|<:)>" << qsizetype(2);
        QTest::newRow("surprise") << ":-O:o:-o:O"
                                  << "<:-O>|<:o>|<:-o>|<:O>" << qsizetype(4);
        QTest::newRow("wink") << ";-);)"
                              << "<;-)>|<;)>" << qsizetype(2);
        QTest::newRow("zipped mouth without nose") << ":#:-#"
                                                   << "<:#>|<:-#>" << qsizetype(2);
        QTest::newRow("longer codes in either case") << "(BRB)(Brb)"
                                                     << "<(BRB)>|<(Brb)>" << qsizetype(2);
        QTest::newRow("no nose left out elsewhere") << "8-)8)"
                                                    << "<8-)>|8)" << qsizetype(3);
        QTest::newRow("a nose alone is text") << ":-x:-"
                                              << ":-x:-" << qsizetype(5);
        QTest::newRow("no Turkish case mapping") << "(\u0130)(\u0131)"
                                                 << "(İ)(ı)" << qsizetype(6);
    }
    void emoticonFormsAsTheMessengerRead()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, runs);
        QFETCH(qsizetype, visible);
        const QStringList codes = { QStringLiteral(":)"), QStringLiteral(":D"),
            QStringLiteral(";)"), QStringLiteral(":-O"), QStringLiteral("(H)"),
            QStringLiteral("(L)"), QStringLiteral(":-#"), QStringLiteral("8-)"),
            QStringLiteral("(brb)"), QStringLiteral("(I)") };
        const ParsedNickname parsed = MarkupPreview(codes).parse(nickname);
        QCOMPARE(describe(parsed.runs), runs);
        QCOMPARE(parsed.visibleLength, visible);
        QCOMPARE(parsed.visibleText, nickname);
        verifyConsistent(parsed, codes);
    }

    void pictureIndexes()
    {
        const ParsedNickname parsed = MarkupPreview(kCodes).parse(QStringLiteral("(L)x(brb)"));
        QCOMPARE(parsed.runs.size(), 3);
        QCOMPARE(parsed.runs[0].emoticon, kCodes.indexOf(QStringLiteral("(L)")));
        QCOMPARE(parsed.runs[1].emoticon, -1);
        QCOMPARE(parsed.runs[2].emoticon, kCodes.indexOf(QStringLiteral("(brb)")));
        QCOMPARE(parsed.visibleText, QStringLiteral("(L)x(brb)"));
    }

    void counts_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<qsizetype>("written");
        QTest::addColumn<qsizetype>("visible");

        QTest::newRow("empty") << "" << qsizetype(0) << qsizetype(0);
        QTest::newRow("the composer's example")
            << "[c=#0000FF][b]Çağrı (L)[/b][/c=#00FF00]" << qsizetype(39) << qsizetype(7);
        QTest::newRow("letters with combining marks count once")
            << QString::fromUtf8("C\u0327ag\u0306r\u0131") << qsizetype(5) << qsizetype(5);
        QTest::newRow("emoji sequences count once")
            << QString::fromUtf8("👨‍👩‍👧 🇹🇷👍🏽") << qsizetype(4)
            << qsizetype(4);
        QTest::newRow("tags shown as text count as text") << "[b]x" << qsizetype(4) << qsizetype(4);
        QTest::newRow("each emoticon counts once") << "(brb)(b):)" << qsizetype(10) << qsizetype(3);
        QTest::newRow("a character across a tag")
            << QString::fromUtf8("[b]e[/b]\u0301") << qsizetype(8) << qsizetype(1);
    }
    void counts()
    {
        QFETCH(QString, nickname);
        QFETCH(qsizetype, written);
        QFETCH(qsizetype, visible);
        const ParsedNickname parsed = MarkupPreview(kCodes).parse(nickname);
        QCOMPARE(parsed.writtenLength, written);
        QCOMPARE(parsed.visibleLength, visible);

        NicknamePreview preview;
        preview.setEmoticons(testEmoticons());
        preview.setNickname(nickname);
        QCOMPARE(lengthLabel(preview)->text(),
            QStringLiteral("Uzunluk: %1 karakter, görünen %2").arg(written).arg(visible));
    }

    void limitStopsRunsButNotCounts()
    {
        const QString nickname = QStringLiteral("[c=#000000]abcdef[/c=#0000FF](L)");
        const ParsedNickname parsed = MarkupPreview(kCodes).parse(nickname, 3);
        QVERIFY(parsed.truncated);
        QCOMPARE(parsed.characters.size(), 3);
        // The steps are those of the whole gradient, not of the part kept.
        QCOMPARE(describe(parsed.runs), QStringLiteral("a/#000000|b/#000033|c/#000066"));
        QCOMPARE(parsed.visibleLength, 7);
        QCOMPARE(parsed.visibleText, QStringLiteral("abcdef(L)"));
        verifyConsistent(parsed, kCodes);
    }

    void hostileInputs_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<qsizetype>("visible");

        const QString bold = QStringLiteral("[b]");
        QTest::newRow("10,000 nested opening tags") << bold.repeated(10000) << qsizetype(30000);
        QTest::newRow("200,000 nested opening tags") << bold.repeated(200000) << qsizetype(600000);
        QTest::newRow("200,000 closing tags")
            << QStringLiteral("[/c=#00FF00]").repeated(200000) << qsizetype(2400000);
        QTest::newRow("deeply nested gradients, all closed")
            << QStringLiteral("[c=#FF0000]x").repeated(50000)
                + QStringLiteral("[/c=#0000FF]").repeated(50000)
            << qsizetype(50000);
        QTest::newRow("thousands of unclosed tags among closed ones")
            << QStringLiteral("[i][c=#123456][b]x[/b]").repeated(20000) << qsizetype(300000);
        QTest::newRow("colour tag cut off at the end")
            << QStringLiteral("[b]x[/b][c=") << qsizetype(4);
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QStringLiteral("[b]x")
                + QChar(0xDC00) + QChar(0xDFFF) + QStringLiteral("[/b]")
                + QChar(0xD83D) << qsizetype(5);
        QTest::newRow("NUL characters") << QString(QChar(0)) + QStringLiteral("[b]") + QChar(0)
                + QStringLiteral("(L)[/b]")
                + QChar(0) << qsizetype(4);
        QTest::newRow("line breaks") << QStringLiteral("a\n").repeated(100000) << qsizetype(200000);
        QTest::newRow("brackets only") << QStringLiteral("[").repeated(300000) << qsizetype(300000);
        QTest::newRow("almost-codes")
            << QStringLiteral("(br(b(L").repeated(100000) << qsizetype(700000);
        QTest::newRow("1 MiB of tag fragments") << QString() << qsizetype(-1);
    }
    void hostileInputs()
    {
        QFETCH(QString, nickname);
        QFETCH(qsizetype, visible);
        if (nickname.isEmpty()) {
            // Fragments that come close to tags and codes, in a fixed pseudo-random order.
            const QStringList fragments = { QStringLiteral("["), QStringLiteral("]"),
                QStringLiteral("[/"), QStringLiteral("[c=#"), QStringLiteral("FF00"),
                QStringLiteral("[b]"), QStringLiteral("[/b]"), QStringLiteral("[c=#00ff00]"),
                QStringLiteral("[/c]"), QStringLiteral("[/c=#0000FF]"), QStringLiteral(":"),
                QStringLiteral(")"), QStringLiteral("(L"), QStringLiteral("ş"),
                QString(QChar(0xD800)), QString(QChar(0)), QString::fromUtf8("\u0301"),
                QStringLiteral("[i]"), QStringLiteral("[/s]") };
            QRandomGenerator random(20240611);
            while (nickname.size() < (1 << 20))
                nickname += fragments[random.bounded(int(fragments.size()))];
        }

        // Processor time: a busy machine must not make a quick reading look slow.
        const double started = processorMilliseconds();
        const ParsedNickname parsed = MarkupPreview(kCodes).parse(nickname);
        verifyConsistent(parsed, kCodes);
        if (visible >= 0)
            QCOMPARE(parsed.visibleLength, visible);

        NicknamePreview preview;
        preview.setEmoticons(testEmoticons());
        preview.resize(kPreviewSize);
        preview.setNickname(nickname);
        QVERIFY(!preview.grab().isNull());
        preview.selectAll();
        QCOMPARE(preview.selectedText(), parsed.visibleText);
        const double took = processorMilliseconds() - started;
        QVERIFY2(took < 5000, qPrintable(QString::number(took) + " ms"));
    }

    void layout()
    {
        NicknamePreview preview;
        preview.setGeometry(QRect(QPoint(8, 16), kPreviewSize));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QAbstractScrollArea *view = textView(preview);
        QLabel *label = lengthLabel(preview);
        QVERIFY(view);
        QVERIFY(label);
        QCOMPARE(view->viewport()->backgroundRole(), QPalette::Base);
        QCOMPARE(view->viewport()->palette().color(QPalette::Base), QColor(Qt::white));
        // The text view above, the count line below it and the remarks line at the bottom,
        // all across the whole width.
        const auto *remarks = preview.findChild<QLabel *>(QStringLiteral("remarksLabel"));
        QVERIFY(remarks);
        QCOMPARE(view->geometry().top(), 0);
        QCOMPARE(view->geometry().width(), 337);
        QCOMPARE(remarks->geometry().bottom(), kPreviewSize.height() - 1);
        QCOMPARE(label->geometry().bottom(), remarks->geometry().top() - 1);
        QCOMPARE(label->geometry().top(), view->geometry().bottom() + 1);
        QCOMPARE(label->height(), label->fontMetrics().height());
        QCOMPARE(remarks->height(), remarks->fontMetrics().height());
        // Room for two lines of text in the view.
        QVERIFY(view->viewport()->height() >= 2 * view->fontMetrics().height() + 4);
        QCOMPARE(label->text(), QStringLiteral("Uzunluk: 0 karakter, görünen 0"));

        preview.setGeometry(0, 0, 200, 120);
        QTRY_COMPARE(view->geometry().width(), 200);
        QCOMPARE(remarks->geometry().bottom(), 119);
    }

    void wrapsAtWordsAndScrolls()
    {
        NicknamePreview preview;
        preview.resize(kPreviewSize);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QAbstractScrollArea *view = textView(preview);
        const QFontMetricsF metrics(view->font());
        const qreal wide = metrics.horizontalAdvance(u'W');
        const int width = view->viewport()->width() - 4;

        // The second word does not fit behind the first, so it starts the second line whole.
        const QString first(int(width * 0.7 / wide), u'W');
        const QString second(int(width * 0.4 / wide), u'W');
        preview.setNickname(first + u' ' + second);
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        const QImage image = view->viewport()->grab().toImage();
        const int line = view->fontMetrics().height();
        const int firstEnd = 2 + qCeil(metrics.horizontalAdvance(first));
        QVERIFY(hasInk(image, QRect(2, 2, firstEnd - 2, line)));
        QVERIFY(!hasInk(image, QRect(firstEnd + qCeil(wide), 2, width, line)));
        QVERIFY(hasInk(image, QRect(2, 2 + line, qCeil(3 * wide), line)));

        // A third line does not fit: the view scrolls.
        preview.setNickname(first + u' ' + second + u' ' + first);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        // A word longer than a line is broken between characters rather than cut off.
        preview.setNickname(QString(qsizetype(3 * width / wide), u'W'));
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        preview.setNickname(QStringLiteral("kısa"));
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        QTRY_VERIFY(!view->verticalScrollBar()->isVisible());
    }

    void gradientAndPictureAsDrawn()
    {
        NicknamePreview preview;
        QFont font = preview.font();
        font.setPixelSize(24);
        preview.setFont(font);
        preview.setEmoticons({ { QStringLiteral(":)"), solidPixmap(Qt::green) } });
        preview.resize(400, 120);
        preview.setNickname(QStringLiteral("[c=#FF0000]HHHHH[/c=#0000FF]:)"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        QAbstractScrollArea *view = textView(preview);
        const QImage image = preview.grab().toImage();
        // Where the first line of text begins: inside the frame, past the margin.
        const QPoint origin = view->viewport()->mapTo(&preview, QPoint(2, 2));
        const QFontMetricsF metrics(view->font());
        const qreal advance = metrics.horizontalAdvance(u'H');
        const int line = view->fontMetrics().height();
        const auto glyphBox = [&](int index) {
            return QRect(origin.x() + qFloor(index * advance), origin.y(), qCeil(advance), line);
        };
        const auto expectOnlyIn = [&](QRgb color, int index) {
            const QRect found = pixelsOf(image, color, image.rect());
            QVERIFY2(!found.isEmpty(), qPrintable(QColor(color).name()));
            QVERIFY2(glyphBox(index).contains(found), qPrintable(QColor(color).name()));
        };
        expectOnlyIn(qRgb(255, 0, 0), 0);
        expectOnlyIn(qRgb(127, 0, 128), 2);
        expectOnlyIn(qRgb(0, 0, 255), 4);

        // The picture stands where ":)" was written, scaled to the height of the line.
        const QRect picture = pixelsOf(image, qRgb(0, 255, 0), image.rect());
        QVERIFY(!picture.isEmpty());
        QVERIFY(qAbs(picture.left() - (origin.x() + 5 * advance)) <= 1);
        QVERIFY(qAbs(picture.top() - origin.y()) <= 1);
        QVERIFY(qAbs(picture.height() - line) <= 1);
        QVERIFY(qAbs(picture.width() - line) <= 1);
    }

    void selectAndCopyWithKeyboard()
    {
        NicknamePreview preview;
        preview.setEmoticons(testEmoticons());
        preview.resize(kPreviewSize);
        preview.setNickname(QStringLiteral("[c=#0000FF][b]Çağrı (L)[/b][/c=#00FF00] x"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QAbstractScrollArea *view = textView(preview);
        view->setFocus();

        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Çağrı (L) x"));

        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Right);
        for (int step = 0; step < 6; ++step)
            QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(preview.selectedText(), QStringLiteral("ağrı (L)"));
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(preview.selectedText(), QStringLiteral("ağrı "));
        QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ağrı "));
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(preview.selectedText(), QStringLiteral("ağrı (L) x"));

        // A new nickname drops the selection.
        preview.setNickname(QStringLiteral("yeni"));
        QCOMPARE(preview.selectedText(), QString());
    }

    void selectAndCopyWithMouse()
    {
        NicknamePreview preview;
        preview.setEmoticons(testEmoticons());
        preview.resize(kPreviewSize);
        preview.setNickname(QStringLiteral("[b]ABC[/b]DEF(L)GH"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QAbstractScrollArea *view = textView(preview);
        QWidget *viewport = view->viewport();
        QFont boldFont = view->font();
        boldFont.setBold(true);
        // The view places each character by its own advance.
        const QFontMetricsF bold(boldFont);
        const QFontMetricsF plain(view->font());
        const qreal boldWidth = bold.horizontalAdvance(u'A') + bold.horizontalAdvance(u'B')
            + bold.horizontalAdvance(u'C');
        const int y = 2 + view->fontMetrics().height() / 2;

        // From just after the start of "B" to just short of the middle of "E".
        const QPoint from(2 + qCeil(bold.horizontalAdvance(u'A')) + 1, y);
        const QPoint to(2
                + qFloor(
                    boldWidth + plain.horizontalAdvance(u'D') + plain.horizontalAdvance(u'E') / 4),
            y);
        sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCOMPARE(preview.selectedText(), QStringLiteral("BCD"));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("BCD"));

        // Shift-click extends to the far end; the picture is copied as its code.
        sendMouse(viewport, QEvent::MouseButtonPress, QPoint(viewport->width() - 3, y),
            Qt::LeftButton, Qt::ShiftModifier);
        sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(viewport->width() - 3, y),
            Qt::NoButton, Qt::ShiftModifier);
        QCOMPARE(preview.selectedText(), QStringLiteral("BCDEF(L)GH"));

        // A double click takes the word under the pointer, which ends at the picture.
        sendMouse(viewport, QEvent::MouseButtonDblClick, to, Qt::LeftButton);
        QCOMPARE(preview.selectedText(), QStringLiteral("ABCDEF"));
    }

    void hugeNicknameIsCountedWhole()
    {
        NicknamePreview preview;
        preview.setEmoticons(testEmoticons());
        preview.resize(kPreviewSize);
        const QString nickname = mixedNickname(1 << 20);
        QElapsedTimer timer;
        timer.start();
        preview.setNickname(nickname);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed()) + " ms"));

        const ParsedNickname parsed = MarkupPreview(kCodes).parse(nickname);
        QCOMPARE(lengthLabel(preview)->text(),
            QStringLiteral("Uzunluk: %1 karakter, görünen %2")
                .arg(parsed.writtenLength)
                .arg(parsed.visibleLength));
        QVERIFY(parsed.visibleLength > NicknamePreview::kDrawnCharacterLimit);
        // What is not drawn is still copied whole.
        preview.selectAll();
        QCOMPARE(preview.selectedText(), parsed.visibleText);

        // Scrolled to the end, the view shows the ellipsis that stands for the rest.
        QAbstractScrollArea *view = textView(preview);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(preview.selectedText(), QString());
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(preview.selectedText(),
            parsed.visibleText.sliced(parsed.visibleText.size() - preview.selectedText().size()));
        QVERIFY(preview.selectedText().size() > parsed.visibleText.size() / 2);
    }
};

QUORVEL_TEST_MAIN(TestPreview)
#include "tst_preview.moc"
