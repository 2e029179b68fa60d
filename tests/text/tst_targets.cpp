#include "text/emoticons.h"
#include "text/markuppreview.h"
#include "text/targets.h"
#include "text/xcount.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(TargetRemark)
Q_DECLARE_METATYPE(QList<TargetRemark>)

namespace {

// The palette's codes, as the composer reads nicknames with them.
const MarkupPreview &reader()
{
    static const MarkupPreview preview([] {
        QStringList codes;
        for (const Emoticon &emoticon : emoticons())
            codes.append(QString::fromLatin1(emoticon.code));
        return codes;
    }());
    return preview;
}

TargetCheck check(Target target, const QString &typed)
{
    return checkForTarget(target, typed, reader().parse(typed));
}

QString repeated(const QString &piece, int times)
{
    return piece.repeated(times);
}

// What the remarks say, readable in a failure: "Removed U+200B; Empty".
QString described(const QList<TargetRemark> &remarks)
{
    static const char *kKinds[]
        = { "LeftOut", "Refused", "Removed", "EdgeSpacesTrimmed", "InnerSpacesJoined", "Empty" };
    QStringList parts;
    for (const TargetRemark &remark : remarks) {
        QString part = QString::fromLatin1(kKinds[int(remark.kind)]);
        for (const char32_t c : remark.characters)
            part += QStringLiteral(" U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
        parts.append(part);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestTargets : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder()
    {
        QStringList keys;
        for (const Target target : targets()) {
            keys.append(targetKey(target));
            QCOMPARE(targetFromKey(targetKey(target)), target);
        }
        QCOMPARE(keys,
            QStringList({ "messenger", "plain", "readable", "discordName", "discordMessage",
                "minecraftCodes", "minecraftMiniMessage", "x", "forum", "html" }));
        QVERIFY(!targetFromKey(QStringLiteral("discord")));
        QVERIFY(!targetFromKey(QString()));
    }

    // One nickname for every target: what is copied, and the count that place gives it.
    void copiedAndCounted_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qsizetype>("limit");
        // Typed: [b]Ali[/b] [u]Şen[/u] :)
        // clang-format off
        QTest::newRow("messenger") << Target::Messenger
            << QStringLiteral("[b]Ali[/b] [u]Şen[/u] :)") << qsizetype(24) << qsizetype(0);
        QTest::newRow("plain, characters as seen") << Target::PlainUnicode
            << QStringLiteral("𝐀𝐥𝐢 Ş\u0332e\u0332n\u0332 🙂") << qsizetype(9) << qsizetype(0);
        QTest::newRow("readable: plain letters, no lines") << Target::Readable
            << QStringLiteral("Ali Şen 🙂") << qsizetype(9) << qsizetype(0);
        QTest::newRow("Discord name, code points") << Target::DiscordName
            << QStringLiteral("𝐀𝐥𝐢 Ş\u0332e\u0332n\u0332 🙂") << qsizetype(12) << qsizetype(32);
        QTest::newRow("Discord message, code points") << Target::DiscordMessage
            << QStringLiteral("**Ali** __Şen__ 🙂") << qsizetype(17) << qsizetype(2000);
        QTest::newRow("Minecraft codes, units") << Target::MinecraftCodes
            << QStringLiteral("&lAli&r &nŞen&r :)") << qsizetype(18) << qsizetype(256);
        QTest::newRow("MiniMessage, units") << Target::MinecraftMiniMessage
            << QStringLiteral("<b>Ali</b> <u>Şen</u> :)") << qsizetype(24) << qsizetype(256);
        QTest::newRow("X, weighted") << Target::X
            << QStringLiteral("𝐀𝐥𝐢 Ş\u0332e\u0332n\u0332 🙂") << qsizetype(16) << qsizetype(280);
        QTest::newRow("forum, characters as seen") << Target::Forum
            << QStringLiteral("[b]Ali[/b] [u]Şen[/u] 🙂") << qsizetype(23) << qsizetype(0);
        QTest::newRow("web page, characters as seen") << Target::Html
            << QStringLiteral("<b>Ali</b> <u>Şen</u> 🙂") << qsizetype(23) << qsizetype(0);
        // clang-format on
    }

    void copiedAndCounted()
    {
        QFETCH(Target, target);
        QFETCH(QString, copied);
        QFETCH(qsizetype, count);
        QFETCH(qsizetype, limit);
        const QString typed = QStringLiteral("[b]Ali[/b] [u]Şen[/u] :)");
        const TargetCheck result = check(target, typed);
        QCOMPARE(result.copied, copied);
        QCOMPARE(result.count, count);
        QCOMPARE(result.limit, limit);
        QCOMPARE(result.excess(), qsizetype(0));
        QCOMPARE(described(result.remarks), QString());
        QCOMPARE(copiedTextForTarget(target, typed, reader().parse(typed)), copied);
    }

    // Each limit at its edge, counted as the place counts: the last that fits, the first
    // that does not.
    void limits_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qsizetype>("excess");
        const QString ayse = QStringLiteral("Ayşe");
        const QString emoji = QStringLiteral("😀");
        // clang-format off
        QTest::newRow("Discord name 32: emoji are one code point each")
            << Target::DiscordName << repeated(emoji, 32) << qsizetype(32) << qsizetype(0);
        QTest::newRow("Discord name 33")
            << Target::DiscordName << repeated(emoji, 32) + u'a' << qsizetype(33) << qsizetype(1);
        QTest::newRow("Discord name 32 once its spaces are trimmed")
            << Target::DiscordName << "  " + repeated(ayse, 8) + "  " << qsizetype(32) << qsizetype(0);
        QTest::newRow("Discord message 2000")
            << Target::DiscordMessage << repeated(ayse, 500) << qsizetype(2000) << qsizetype(0);
        QTest::newRow("Discord message 2001")
            << Target::DiscordMessage << repeated(ayse, 500) + u'!' << qsizetype(2001) << qsizetype(1);
        QTest::newRow("Minecraft 256 with its codes")
            << Target::MinecraftCodes << "[b]" + QString(254, u'x') + "[/b]" << qsizetype(256) << qsizetype(0);
        QTest::newRow("Minecraft 257 with its codes")
            << Target::MinecraftCodes << "[b]" + QString(255, u'x') + "[/b]" << qsizetype(257) << qsizetype(1);
        QTest::newRow("Minecraft 256: an emoji takes two units")
            << Target::MinecraftCodes << repeated(emoji, 128) << qsizetype(256) << qsizetype(0);
        QTest::newRow("Minecraft 257 with an emoji")
            << Target::MinecraftCodes << repeated(emoji, 128) + u'a' << qsizetype(257) << qsizetype(1);
        QTest::newRow("MiniMessage 256 with its tags")
            << Target::MinecraftMiniMessage << "[b]" + QString(249, u'x') + "[/b]" << qsizetype(256) << qsizetype(0);
        QTest::newRow("MiniMessage 257 with its tags")
            << Target::MinecraftMiniMessage << "[b]" + QString(250, u'x') + "[/b]" << qsizetype(257) << qsizetype(1);
        QTest::newRow("X 280: CJK weighs 2")
            << Target::X << repeated(QStringLiteral("中"), 140) << qsizetype(280) << qsizetype(0);
        QTest::newRow("X 281")
            << Target::X << repeated(QStringLiteral("中"), 140) + u'a' << qsizetype(281) << qsizetype(1);
        QTest::newRow("X 280: bold letters weigh 2")
            << Target::X << "[b]" + QString(140, u'a') + "[/b]" << qsizetype(280) << qsizetype(0);
        QTest::newRow("X 281: an emoji with a skin tone weighs 2")
            << Target::X << repeated(QStringLiteral("👍🏽"), 140) + u' ' << qsizetype(281) << qsizetype(1);
        QTest::newRow("forum: no limit")
            << Target::Forum << repeated(ayse, 5000) << qsizetype(20000) << qsizetype(0);
        // clang-format on
    }

    void limits()
    {
        QFETCH(Target, target);
        QFETCH(QString, typed);
        QFETCH(qsizetype, count);
        QFETCH(qsizetype, excess);
        const TargetCheck result = check(target, typed);
        QCOMPARE(result.count, count);
        QCOMPARE(result.excess(), excess);
        QVERIFY(!result.tooShort());
    }

    // What each place refuses or changes, with the characters themselves.
    void remarks_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<qsizetype>("count");
        // clang-format off
        QTest::newRow("Minecraft leaves § out")
            << Target::MinecraftCodes << QStringLiteral("A§B") << "LeftOut U+00A7" << qsizetype(2);
        QTest::newRow("Minecraft refuses controls and DEL")
            << Target::MinecraftMiniMessage << QStringLiteral("a\tb\x7F§\t")
            << "LeftOut U+00A7; Refused U+0009 U+007F" << qsizetype(5);
        QTest::newRow("Minecraft takes other letters")
            << Target::MinecraftCodes << QStringLiteral("Çağrı ∞ \u0085") << "" << qsizetype(9);
        QTest::newRow("the messenger takes §")
            << Target::Messenger << QStringLiteral("A§B") << "" << qsizetype(3);
        QTest::newRow("Discord trims the ends and joins inner spaces")
            << Target::DiscordName << QStringLiteral("  Ali \t Veli ")
            << "EdgeSpacesTrimmed U+0020; InnerSpacesJoined U+0009 U+0020" << qsizetype(8);
        QTest::newRow("Discord trims full-width spaces")
            << Target::DiscordName << QStringLiteral("\u3000Ali\u3000") << "EdgeSpacesTrimmed U+3000"
            << qsizetype(3);
        QTest::newRow("Discord removes zero-width characters")
            << Target::DiscordName << QStringLiteral("\u200BA\u200Ei\u2060\u200D")
            << "Removed U+200B U+200E U+2060 U+200D" << qsizetype(2);
        QTest::newRow("spaces met once the invisible are out")
            << Target::DiscordName << QStringLiteral("A \u200B B") << "Removed U+200B; InnerSpacesJoined U+0020"
            << qsizetype(3);
        QTest::newRow("Discord keeps the joiners of an emoji sequence")
            << Target::DiscordName << QStringLiteral("👨\u200D👩\u200D👧 🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F") << "" << qsizetype(13);
        QTest::newRow("Discord refuses a name of nothing that shows")
            << Target::DiscordName << QStringLiteral(" \u3164 \u200B ")
            << "Removed U+3164 U+200B; EdgeSpacesTrimmed U+0020; Empty" << qsizetype(0);
        QTest::newRow("X refuses the byte order mark")
            << Target::X << QStringLiteral("a\uFEFFb") << "Refused U+FEFF" << qsizetype(4);
        // clang-format on
    }

    void remarks()
    {
        QFETCH(Target, target);
        QFETCH(QString, typed);
        QFETCH(QString, remarks);
        QFETCH(qsizetype, count);
        const TargetCheck result = check(target, typed);
        QCOMPARE(described(result.remarks), remarks);
        QCOMPARE(result.count, count);
        QCOMPARE(result.tooShort(), remarks.endsWith(u"Empty"));
    }

    void discordNameCleanUp()
    {
        const DiscordName cleaned
            = cleanUpDiscordName(u"\u200B  Ayşe \u3000 \u2764\uFE0F\u200D\U0001F525  ");
        QCOMPARE(cleaned.name, QStringLiteral("Ayşe \u2764\uFE0F\u200D\U0001F525"));
        QCOMPARE(cleanUpDiscordName(u"Ali").remarks, QList<TargetRemark>());
    }

    // X's count on the table the library itself is checked against (tools/readers/check-x).
    void xCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("weight");
        QFile table(QStringLiteral(QUORVEL_SOURCE_DIR "/tools/readers/xcount.jsonl"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        while (!table.atEnd()) {
            const QByteArray line = table.readLine();
            if (line.startsWith("//") || line.trimmed().isEmpty())
                continue;
            const QJsonObject row = QJsonDocument::fromJson(line).object();
            QTest::newRow(qPrintable(row[u"what"].toString()))
                << row[u"text"].toString() << qsizetype(row[u"weight"].toInteger());
        }
    }

    void xCount()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, weight);
        QCOMPARE(xWeightedLength(text), weight);
    }

    // The count normalises stretch by stretch; every text of three pieces that compose,
    // reorder or decompose weighs what its whole normalised form weighs.
    void xCountNormalisesFirst()
    {
        const QStringList pieces = { "s", "\u0327", "\u0301", "ı", "\u0307", "\u1100", "\u1161",
            "\u11A8", "\uAC00", "\u0915", "\u093C", "\u0BC6", "\u0BBE", "\u212B", "\u0344", " ",
            "A", "\u030A", "\u0958", "\u0323", "\u3099", "\u304B", "\u0CBF", "\u0CD5" };
        for (const QString &a : pieces) {
            for (const QString &b : pieces) {
                for (const QString &c : pieces) {
                    const QString text = a + b + c;
                    QCOMPARE(xWeightedLength(text),
                        xWeightedLength(text.normalized(QString::NormalizationForm_C)));
                }
            }
        }
    }

    // Nothing in the count or the clean-up looks back or ahead more than a step: a megabyte of
    // what defeats a careless scan still takes moments.
    void longTextsStayLinear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one long label") << QString(1 << 20, u'a') + QStringLiteral(".com");
        QTest::newRow("dots") << repeated(QStringLiteral("a."), 1 << 19);
        QTest::newRow("a long path") << QStringLiteral("x.com/") + QString(1 << 20, u'.');
        QTest::newRow("joiners") << repeated(QStringLiteral("👍\u200D"), 1 << 18);
        QTest::newRow("spaces") << QString(1 << 20, u' ') + u'a';
    }

    void longTextsStayLinear()
    {
        QFETCH(QString, text);
        for (const Target target : { Target::X, Target::DiscordName }) {
            QElapsedTimer timer;
            timer.start();
            const TargetCheck result = check(target, text);
            QVERIFY(result.count > 0);
            QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        }
    }
};

QTEST_APPLESS_MAIN(TestTargets)
#include "tst_targets.moc"
