#include "text/emoticons.h"
#include "text/symbolcatalogue.h"
#include "text/symbolsearch.h"
#include "text/symboltable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

const SymbolCatalogue &catalogue()
{
    return SymbolCatalogue::instance();
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The texts of the first `count` results, in order.
QStringList firstResults(const QString &query, int count)
{
    QStringList texts;
    for (const int id : catalogue().search(query).mid(0, count))
        texts << catalogue().textOf(id);
    return texts;
}

QStringList allResults(const QString &query)
{
    return firstResults(query, catalogue().size());
}

// Where the build read Unicode's data: QUORVEL_UNICODE_DIR, as the build is told, or the
// Debian packages' folder.
QString unicodeDir()
{
    const QString dir = qEnvironmentVariable("QUORVEL_UNICODE_DIR");
    return dir.isEmpty() ? QStringLiteral("/usr/share/unicode") : dir;
}

} // namespace

Q_DECLARE_METATYPE(SymbolSet)

class TestSymbolSearch : public QObject
{
    Q_OBJECT

private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("dotless and dotted, both cases") << "ıIiİ"
                                                        << "iiii";
        QTest::newRow("capitals, Turkish rules") << "YILDIZ İSTANBUL"
                                                 << "yildiz istanbul";
        QTest::newRow("Turkish letters") << "Çiğdem Şükrü Öz"
                                         << "cigdem sukru oz";
        QTest::newRow("marks typed apart") << "s\u0327u\u0308 a\u0302"
                                           << "su a";
        QTest::newRow("circumflex") << "Kâğıt"
                                    << "kagit";
        QTest::newRow("punctuation splits words") << "bayrak: Türkiye, tire-eksi"
                                                  << "bayrak turkiye tire eksi";
        QTest::newRow("digits are words") << "tip 1–2"
                                          << "tip 1 2";
        QTest::newRow("no words") << "★ — 👑 !?"
                                  << "";
        QTest::newRow("letters beyond the BMP") << "𐐀𐐨"
                                                << "𐐨𐐨";
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForSearch(text), folded);
    }

    // The table's words were folded when it was made, by the build's script; what is typed is
    // folded here. Both must agree on every entry, or an entry could never be found.
    void tableFoldedAsQueriesAre()
    {
        int disagreeing = 0;
        for (int index = 0; index < symbolCount(); ++index) {
            const SymbolRecord record = symbolAt(index);
            const QString expected = foldForSearch(fromUtf8(record.name)) + u'\t'
                + foldForSearch(fromUtf8(record.keywords)) + u'\t'
                + foldForSearch(fromUtf8(record.english));
            if (expected != fromUtf8(record.folded) && ++disagreeing <= 5)
                qWarning() << fromUtf8(record.text) << fromUtf8(record.folded) << expected;
        }
        QCOMPARE(disagreeing, 0);
    }

    void knownEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("english");
        QTest::newRow("crown") << "👑"
                               << "taç"
                               << "giyim"
                               << "crown";
        QTest::newRow("red heart") << "❤️"
                                   << "kırmızı kalp"
                                   << "kalp"
                                   << "red heart";
        QTest::newRow("flag of Türkiye") << "🇹🇷"
                                         << "bayrak: Türkiye"
                                         << "bayrak"
                                         << "flag: Turkey";
        QTest::newRow("star") << "⭐"
                              << "yıldız"
                              << "beyaz orta yıldız"
                              << "star";
        QTest::newRow("black star") << "★"
                                    << ""
                                    << ""
                                    << "BLACK STAR";
        QTest::newRow("infinity") << "∞"
                                  << "sonsuzluk işareti"
                                  << "sonsuzluk"
                                  << "INFINITY";
        QTest::newRow("palette's heart") << "(L)"
                                         << "kırmızı kalp"
                                         << "(L)"
                                         << "";
    }
    void knownEntries()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, keywords);
        QFETCH(QString, english);
        const int id = catalogue().idOf(text);
        QVERIFY(id >= 0);
        const SymbolCatalogue::Entry entry = catalogue().entry(id);
        QCOMPARE(entry.text, text);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.keywords, keywords);
        QCOMPARE(entry.english, english);
    }

    void captionsAndSpokenNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Turkish name and keyword") << "👑"
                                                  << "taç — giyim"
                                                  << "taç";
        QTest::newRow("English name only") << "★"
                                           << "BLACK STAR"
                                           << "BLACK STAR";
        QTest::newRow("emoticon") << "(L)"
                                  << "kırmızı kalp — (L)"
                                  << "(L) kırmızı kalp";
    }
    void captionsAndSpokenNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        const int id = catalogue().idOf(text);
        QCOMPARE(catalogue().caption(id), caption);
        QCOMPARE(catalogue().spokenName(id), spoken);
    }

    void sets_data()
    {
        QTest::addColumn<SymbolSet>("set");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("member");
        QTest::newRow("Emoji") << SymbolSet::Emoji << "😀"
                               << "👑";
        QTest::newRow("Semboller") << SymbolSet::Symbols << "☀"
                                   << "☾";
        QTest::newRow("Süslemeler") << SymbolSet::Dingbats << "✀"
                                    << "✿";
        QTest::newRow("Yıldız ve şekiller") << SymbolSet::StarsAndShapes << "■"
                                            << "✦";
        QTest::newRow("Oklar") << SymbolSet::Arrows << "←"
                               << "⤴";
        QTest::newRow("Çerçeveler") << SymbolSet::Frames << "❨"
                                    << "【";
        QTest::newRow("Harf benzeri") << SymbolSet::LetterLike << "ღ"
                                      << "™";
    }
    void sets()
    {
        QFETCH(SymbolSet, set);
        QFETCH(QString, first);
        QFETCH(QString, member);
        const QList<int> ids = catalogue().members(set);
        QVERIFY(!ids.isEmpty());
        QCOMPARE(catalogue().textOf(ids.first()), first);
        QVERIFY(ids.contains(catalogue().idOf(member)));
        if (set == SymbolSet::Emoji)
            return;
        // The other sets are Unicode ranges, in Unicode's order.
        for (int i = 1; i < ids.size(); ++i) {
            QVERIFY2(catalogue().textOf(ids[i - 1]).toUcs4() < catalogue().textOf(ids[i]).toUcs4(),
                qPrintable(catalogue().textOf(ids[i])));
        }
    }

    // Unicode's own list of emoji, read here apart from the build's script: every emoji in a
    // skin tone is an entry under its emoji without tones, and the Emoji set lists each emoji
    // once, in no tone. The counts before and after are printed.
    void oneEntryPerEmojiOnUnicodesList()
    {
        QFile file(unicodeDir() + QStringLiteral("/emoji/emoji-test.txt"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("Unicode's emoji list is not where the build read it");
        const QList<int> cells = catalogue().members(SymbolSet::Emoji);
        int listed = 0, toned = 0, tonedHere = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (!line.contains("; fully-qualified"))
                continue;
            ++listed;
            QList<char32_t> points;
            for (const QByteArray &point : line.left(line.indexOf(';')).simplified().split(' '))
                points << char32_t(point.toUInt(nullptr, 16));
            const auto isTone = [](char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; };
            if (std::none_of(points.begin(), points.end(), isTone))
                continue;
            const QString text = QString::fromUcs4(points.constData(), points.size());
            ++toned;
            const int id = catalogue().idOf(text);
            if (id < 0)
                continue; // newer than CLDR's Turkish names
            ++tonedHere;
            const int base = catalogue().baseOf(id);
            QVERIFY2(base != id && catalogue().skinToneOf(base) == 0, qPrintable(text));
            QVERIFY2(cells.contains(base), qPrintable(text));
        }
        const SymbolTableCounts counts = symbolTableCounts();
        qInfo("Unicode's list: %d emoji, %d of them in skin tones. Named in Turkish: %d emoji, "
              "%d in skin tones; cells in \"Emoji\": %lld",
            listed, toned, counts.emoji, counts.emojiToneVariants,
            static_cast<long long>(cells.size()));
        QCOMPARE(tonedHere, counts.emojiToneVariants);
        QVERIFY(toned - tonedHere <= counts.emojiWithoutTurkishName);
        QVERIFY(counts.emoji > 3000 && counts.emojiToneVariants > 1500);
        QCOMPARE(cells.size(), counts.emoji - counts.emojiToneVariants);
        for (const int id : cells)
            QCOMPARE(catalogue().skinToneOf(id), 0);
    }

    void variants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("inFirstTone");
        QTest::addColumn<QStringList>("genderForms");
        QTest::newRow("emoji without tones") << "👍"
                                             << "👍" << 0 << "👍🏻" << QStringList {};
        QTest::newRow("in a tone") << "👍🏽"
                                   << "👍" << 3 << "👍🏻" << QStringList {};
        QTest::newRow("needs U+FE0F without a tone")
            << "☝🏿"
            << "☝️" << 5 << "☝🏻" << QStringList {};
        QTest::newRow("gender forms") << "🙋‍♀️"
                                      << "🙋‍♀️" << 0 << "🙋🏻‍♀️"
                                      << QStringList { "🙋", "🙋‍♂️", "🙋‍♀️" };
        QTest::newRow("hair, in a tone")
            << "👩🏽‍🦰"
            << "👩‍🦰" << 3 << "👩🏻‍🦰"
            << QStringList { "👨‍🦰", "👩‍🦰", "🧑‍🦰" };
        QTest::newRow("job") << "🧑‍⚕️"
                             << "🧑‍⚕️" << 0 << "🧑🏻‍⚕️"
                             << QStringList { "🧑‍⚕️", "👨‍⚕️", "👩‍⚕️" };
        QTest::newRow("two tones, under the emoji of one")
            << "🫱🏻‍🫲🏼"
            << "🤝" << kMixedSkinTones << "🤝🏻" << QStringList {};
        QTest::newRow("no tones, gender forms")
            << "👯"
            << "👯" << 0 << "" << QStringList { "👯", "👯‍♂️", "👯‍♀️" };
        QTest::newRow("a family is no gender form")
            << "👨‍👩‍👦"
            << "👨‍👩‍👦" << 0 << "" << QStringList {};
        QTest::newRow("symbol") << "★"
                                << "★" << 0 << "" << QStringList {};
    }
    void variants()
    {
        QFETCH(QString, text);
        QFETCH(QString, base);
        QFETCH(int, tone);
        QFETCH(QString, inFirstTone);
        QFETCH(QStringList, genderForms);
        const int id = catalogue().idOf(text);
        QVERIFY(id >= 0);
        QCOMPARE(catalogue().textOf(catalogue().baseOf(id)), base);
        QCOMPARE(catalogue().skinToneOf(id), tone);
        const int toned = catalogue().inSkinTone(id, 1);
        QCOMPARE(toned < 0 ? QString() : catalogue().textOf(toned), inFirstTone);
        QCOMPARE(catalogue().inSkinTone(id, 0), catalogue().baseOf(id));
        QStringList forms;
        for (const int form : catalogue().genderForms(id))
            forms << catalogue().textOf(form);
        QCOMPARE(forms, genderForms);
        QCOMPARE(catalogue().hasVariants(id), toned >= 0 || !forms.isEmpty());
    }

    // Words find an emoji once, never its tones; CLDR names those after it ("… : orta cilt tonu").
    void wordsFindNoSkinTones_data()
    {
        QTest::addColumn<QString>("query");
        for (const char *query : { "ta", "el", "kadın", "baş parmak", "cilt tonu" })
            QTest::newRow(query) << QString::fromUtf8(query);
    }
    void wordsFindNoSkinTones()
    {
        QFETCH(QString, query);
        for (const int id : catalogue().search(query))
            QVERIFY2(catalogue().baseOf(id) == id, qPrintable(catalogue().textOf(id)));
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("first");
        // Whole names first: the Turkish one, then in a tie the table's order.
        QTest::newRow("missing diacritics") << "tac" << QStringList { "👑" };
        QTest::newRow("Turkish capitals") << "TAÇ" << QStringList { "👑" };
        QTest::newRow("dotless i typed as i") << "yildiz" << QStringList { "⭐" };
        QTest::newRow("dotless i") << "yıldız" << QStringList { "⭐" };
        QTest::newRow("capital I") << "YILDIZ" << QStringList { "⭐" };
        QTest::newRow("dotted capital İ") << "İNSAN" << firstResults(QStringLiteral("insan"), 3);
        QTest::newRow("whole English name") << "black star" << QStringList { "★" };
        QTest::newRow("English name, Turkish capitals") << "BLACK STAR" << QStringList { "★" };
        QTest::newRow("whole name, both words")
            << "kırmızı kalp" << QStringList { "(L)", "❤️", "❤" };
        QTest::newRow("words in any order")
            << "kalp kırmızı" << QStringList { "(L)", "(U)", "❤️" };
        QTest::newRow("a description from the palette") << "hediye paketi" << QStringList { "(G)" };
        QTest::newRow("word beginnings, no diacritics") << "sonsuz isaret" << QStringList { "∞" };
        QTest::newRow("no match") << "qxzqxz" << QStringList {};
        QTest::newRow("only a prefix of a longer query word") << "kalpkalp" << QStringList {};
        // A symbol pasted finds itself first, then what the query's words find.
        QTest::newRow("pasted symbol") << "★" << QStringList { "★" };
        QTest::newRow("pasted emoji in a tone") << "👍🏽" << QStringList { "👍🏽" };
        QTest::newRow("pasted flag, not its letters") << " 🇹🇷 " << QStringList { "🇹🇷" };
        QTest::newRow("pasted keycap") << "#️⃣" << QStringList { "#️⃣" };
        QTest::newRow("symbols among signs") << "★ ?! ☆★" << QStringList { "★", "☆" };
        QTest::newRow("symbol and a word")
            << "👑 kalp" << QStringList { "👑" } + firstResults(QStringLiteral("kalp"), 2);
        QTest::newRow("nothing but signs") << "?! -" << QStringList {};
        QTest::newRow("1000 characters, one word") << QString(1000, u'a') << QStringList {};
        QTest::newRow("1000 characters, 500 words") << QStringLiteral("a ").repeated(250)
                + QStringLiteral("b ").repeated(250) << firstResults(QStringLiteral("a b"), 5);
        QTest::newRow("1000 characters, many different words")
            << QStringLiteral("ab cd ef gh ij kl mn op rs tu ").repeated(34).left(1000)
            << QStringList {};
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, first);
        QCOMPARE(firstResults(query, int(first.size()) + (first.isEmpty() ? 1 : 0)), first);
    }

    void everyQueryWordMustMatch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("among");
        QTest::addColumn<QStringList>("notAmong");
        QTest::newRow("English word")
            << "star" << QStringList { "★", "☆", "✦", "⭐" } << QStringList { "👑", "♛" };
        QTest::newRow("keyword only") << "lol" << QStringList { "😀" } << QStringList { "👑" };
        QTest::newRow("palette's descriptions")
            << "kalp" << QStringList { "(L)", "(U)", "❤️" } << QStringList { "(K)" };
        QTest::newRow("two words")
            << "kalp kırık" << QStringList { "(U)", "💔" } << QStringList { "(L)", "❤️" };
        QTest::newRow("word starts only") << "ildiz" << QStringList {} << QStringList { "⭐" };
    }
    void everyQueryWordMustMatch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, among);
        QFETCH(QStringList, notAmong);
        const QStringList results = allResults(query);
        for (const QString &text : among)
            QVERIFY2(results.contains(text), qPrintable(text));
        for (const QString &text : notAmong)
            QVERIFY2(!results.contains(text), qPrintable(text));
    }

    void ranking_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("better");
        QTest::addColumn<QString>("worse");
        // Each time against the table's order: the better one comes later in the table.
        QTest::newRow("whole name before a word of a name") << "yildiz"
                                                            << "⭐"
                                                            << "🤩";
        QTest::newRow("name before keyword") << "yuz"
                                             << "🌚"
                                             << "🤩";
        QTest::newRow("keyword before English name") << "ok"
                                                     << "▶️"
                                                     << "👌";
        QTest::newRow("whole word before prefix") << "ay"
                                                  << "🌑"
                                                  << "🦶";
    }
    void ranking()
    {
        QFETCH(QString, query);
        QFETCH(QString, better);
        QFETCH(QString, worse);
        const QStringList results = allResults(query);
        QVERIFY(results.contains(better) && results.contains(worse));
        QVERIFY(results.indexOf(better) < results.indexOf(worse));
        QVERIFY(catalogue().idOf(better) > catalogue().idOf(worse));
    }

    void resultsAreSortedByRank()
    {
        for (const char *query : { "a", "k", "star", "yuz gul", "kalp" }) {
            const QList<SymbolSearch::Match> matches
                = catalogue().searcher().find(QString::fromUtf8(query));
            QVERIFY(!matches.isEmpty());
            for (int i = 1; i < matches.size(); ++i)
                QVERIFY(matches[i - 1].rank < matches[i].rank);
        }
    }

    // Typing must never stall: a pasted page of text is answered as fast as a word.
    void longQueriesAreQuick()
    {
        const QString words = QStringLiteral("kalp yıldız taç ay güneş çiçek ");
        for (const QString &query : { words.repeated(40), QString(100000, u'k'),
                 QStringLiteral("k ka kal kalp ").repeated(100) }) {
            QElapsedTimer timer;
            timer.start();
            catalogue().search(query);
            QVERIFY2(timer.elapsed() < 200, qPrintable(QString::number(timer.elapsed())));
        }
    }
};

QTEST_APPLESS_MAIN(TestSymbolSearch)
#include "tst_symbolsearch.moc"
