#include "text/characters.h"
#include "text/mirror.h"

#include <QTest>

namespace {

QString units(std::initializer_list<char16_t> list)
{
    QString text;
    for (char16_t unit : list)
        text += QChar(unit);
    return text;
}

QString joined(QStringView text)
{
    QStringList parts;
    for (QStringView character : splitCharacters(text))
        parts << character.toString();
    return parts.join(u'|');
}

bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

class CharactersTest : public QObject
{
    Q_OBJECT
private slots:
    // Each text as its characters, joined by "|".
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("characters");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("latin with marks") << QStringLiteral(u"s\u0327e\u0301x") << QStringLiteral(u"s\u0327|e\u0301|x");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a|\r\n|b");
        QTest::newRow("family") << QStringLiteral(u"👨\u200D👩\u200D👧!") << QStringLiteral(u"👨\u200D👩\u200D👧|!");
        QTest::newRow("flags") << QStringLiteral(u"🇹🇷🇩🇪") << QStringLiteral(u"🇹🇷|🇩🇪");
        QTest::newRow("flag after an emoji") << QStringLiteral(u"😀🇹🇷") << QStringLiteral(u"😀|🇹🇷");
        QTest::newRow("odd row of indicators") << QStringLiteral(u"🇹🇷🇹") << QStringLiteral(u"🇹🇷|🇹");
        // Tailored scripts keep their syllables but no longer cut what stands around them.
        QTest::newRow("Thai then a space") << QStringLiteral(u"a ก") << QStringLiteral(u"a| |ก");
        QTest::newRow("Tamil before a thumb") << QStringLiteral(u"ஜ 👍") << QStringLiteral(u"ஜ| |👍");
        QTest::newRow("Thai digit before a styled letter") << QStringLiteral(u"๑𝐀") << QStringLiteral(u"๑|𝐀");
        QTest::newRow("Devanagari before a flag half") << QStringLiteral(u"\u091f\U0001F1F7") << QStringLiteral(u"\u091f|\U0001F1F7");
        QTest::newRow("Tamil decoration, flag, skin tone")
            << QStringLiteral(u"ஜ۩۞۩ஜ 🇹🇷 👍🏽") << QStringLiteral(u"ஜ|۩|۞|۩|ஜ| |🇹🇷| |👍🏽");
        QTest::newRow("Tamil conjunct") << QStringLiteral(u"\u0B95\u0BCD\u0BB7a") << QStringLiteral(u"\u0B95\u0BCD\u0BB7|a");
        QTest::newRow("Tamil supplement letter") << QStringLiteral(u"\U00011FCF") << QStringLiteral(u"\U00011FCF");
        QTest::newRow("Sinhala archaic number") << QStringLiteral(u"x\U000111E1y") << QStringLiteral(u"x|\U000111E1|y");
        // A mark with no letter before it stays with what follows.
        QTest::newRow("leading mark") << QStringLiteral(u"\u0336à") << QStringLiteral(u"\u0336à");
        QTest::newRow("leading mark, then more") << QStringLiteral(u"\u0336à a") << QStringLiteral(u"\u0336à| |a");
        QTest::newRow("mark after a line break") << QStringLiteral(u"a\n\u0301b") << QStringLiteral(u"a|\n|\u0301b");
        QTest::newRow("mark alone") << QStringLiteral(u"\u0301") << QStringLiteral(u"\u0301");
        QTest::newRow("lone surrogates") << units({ u'a', 0xD83D, u'b', 0xDC00 }) << units({ u'a', u'|', 0xD83D, u'|', u'b', u'|', 0xDC00 });
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, characters);
        QCOMPARE(joined(text), characters);
        QCOMPARE(countCharacters(text), characters.isEmpty() ? 0 : characters.count(u'|') + 1);
    }

    // Walking forwards and backwards meets the same boundaries.
    void nextAndPrevious()
    {
        const QString text = QStringLiteral(u"ஜ 👍🏽🇹🇷x\u0301");
        const CharacterBoundaries bounds(text);
        QList<qsizetype> forwards { 0 };
        for (qsizetype at = bounds.next(0); at != -1; at = bounds.next(at))
            forwards << at;
        QList<qsizetype> backwards { text.size() };
        for (qsizetype at = bounds.previous(text.size()); at != -1; at = bounds.previous(at))
            backwards.prepend(at);
        QCOMPARE(forwards, (QList<qsizetype> { 0, 1, 2, 6, 10, 12 }));
        QCOMPARE(backwards, forwards);
        QCOMPARE(bounds.count(), 5);
    }

    // In a long text the boundaries found around a position alone are those of the whole:
    // rows of flags and runs of a script longer than the stretch looked at included.
    void aroundAPositionAsInTheWhole_data()
    {
        QTest::addColumn<QString>("text");
        const QString decorated = QStringLiteral(u"ஜ۩۞۩ஜ Çağrı 👍🏽 a ก 🇹🇷🇹 x\u0301 \u091f\U0001F1F7\n\u0301b ");
        QTest::newRow("decorated") << decorated.repeated(40);
        QTest::newRow("long row of flags") << QStringLiteral(u"a") + QStringLiteral(u"🇹🇷").repeated(300) + QStringLiteral(u"🇹 b");
        QTest::newRow("long Tamil run") << QStringLiteral(u"\u0B95\u0BCD\u0BB7").repeated(400) + QStringLiteral(u"👍");
    }
    void aroundAPositionAsInTheWhole()
    {
        QFETCH(QString, text);
        const CharacterBoundaries bounds(text);
        for (qsizetype at = 0; at <= text.size(); ++at) {
            QCOMPARE(isCharacterBoundary(text, at), bounds.isBoundary(at));
            QCOMPARE(nextCharacterBoundary(text, at), bounds.next(at));
            QCOMPARE(previousCharacterBoundary(text, at), bounds.previous(at));
        }
    }

    // Reversal keeps the characters whole and gives the text back when done twice, also where
    // moving a piece would change how it groups.
    void reverseTwice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reversed");
        QTest::newRow("Tamil before a thumb") << QStringLiteral(u"ஜ 👍") << QStringLiteral(u"👍 ஜ");
        QTest::newRow("leading mark") << QStringLiteral(u"\u0336à") << QStringLiteral(u"\u0336à");
        QTest::newRow("odd row of indicators") << QStringLiteral(u"🇹🇷🇹") << QStringLiteral(u"🇹🇷🇹");
        QTest::newRow("odd row between letters") << QStringLiteral(u"a🇹🇷🇩🇪🇹b") << QStringLiteral(u"b🇩🇪🇹🇷🇹a");
        QTest::newRow("Tamil supplement letter") << QStringLiteral(u"\U00011FCF(") << QStringLiteral(u"(\U00011FCF");
        QTest::newRow("leading mark before more") << QStringLiteral(u"\u0336à b") << QStringLiteral(u"\u0336àb ");
        QTest::newRow("joiner after a control") << QStringLiteral(u"x\u0001\u200D👩\u200D👧\u200D\U0001F7D1y")
                                                << QStringLiteral(u"y\U0001F7D1\u0001\u200D👩\u200D👧\u200Dx");
        QTest::newRow("mark after a line break") << QStringLiteral(u"a\n\u0301b c") << QStringLiteral(u"c \n\u0301ba");
        QTest::newRow("leading marks after a format character") << QStringLiteral(u"\u0301\u2063\u0302 ab") << QStringLiteral(u"\u0301\u2063\u0302 ba");
    }
    void reverseTwice()
    {
        QFETCH(QString, text);
        QFETCH(QString, reversed);
        const auto same = [](QStringView c) { return c.toString(); };
        QCOMPARE(reversedCharacters(text, same), reversed);
        QCOMPARE(reversedCharacters(reversed, same), text);
        QVERIFY(!hasLoneSurrogate(mirrorGroup(text)));
        QCOMPARE(mirrorGroup(mirrorGroup(text)), text);
    }
};

QTEST_APPLESS_MAIN(CharactersTest)
#include "tst_characters.moc"
