#include "../../fuzz/fuzzinput.h"
#include "../../fuzz/heldcharacters.h"
#include "text/characters.h"
#include "text/emoticonemoji.h"
#include "text/emoticons.h"
#include "text/formreader.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"
#include "text/styledletters.h"

#include <QTest>

#include <ctime>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(OutputForm)
Q_DECLARE_METATYPE(std::optional<OutputForm>)

namespace {

QStringList paletteCodes()
{
    QStringList codes;
    for (const Emoticon &emoticon : emoticons())
        codes.append(QString::fromLatin1(emoticon.code));
    return codes;
}

ParsedNickname parse(const QString &nickname)
{
    static const MarkupPreview reader(paletteCodes());
    return reader.parse(nickname);
}

FormReading readBack(const QString &text, const QString &html = {})
{
    return readDecoratedText(text, html, paletteCodes());
}

QStringList shownCharacters(const QString &nickname, OutputForm form)
{
    return heldCharacters(parse(nickname), form);
}

// Nicknames that reach every part of the writers: each style alone and crossed, colours,
// gradients long and short (a half step rounded either way), pictures inside gradients,
// Turkish letters and marks.
const char16_t *const kNicknames[] = {
    u"[b]Ali[/b] [c=#FF0000]Ayşe[/c=#0000FF] :)",
    u"[b][i]Kalın italik[/i][/b] [u]altı[/u] [s]üstü[/s]",
    u"[b]a[i]b[/b]c[/i]d",
    u"[c=#00FF00]yeşil[/c] düz [c=#123456]koyu[/c]",
    u"[c=#000000]abcdefghijklmnopqrstuvwxyz0123456789[/c=#FFFFFF]",
    u"[c=#FF0000]a(L)b:)c[/c=#00FF00]",
    u"[c=#000000]ab[/c=#010101] [c=#000000]abc[/c=#010101]",
    u"[c=#FF0000]dış [c=#00FF00]iç[/c] dış[/c=#0000FF]",
    u"[b]İĞÜŞÖÇ ığüşöç ı[/b] [i]ı İ[/i] 1[b]2[/b][i]3[/i][b][i]4[/i][/b]",
    u"[u][c=#FF8800]turuncu çizgi[/c][/u]",
    u"@everyone @here :) (l) :-) *wwf (}) ({)",
    u"[c=#FF0000]a[/c][c=#FF0000]b[/c]",
    u"[c=#ff0000]küçük harfli[/c=#00ff00]",
    u"  [b]  kenar  [/b]  ",
    u"[i] baş ve son [/i]x",
    u"e\u0301 [b]e\u0301[/b] 👍🏽 🇹🇷 [c=#FF0000]👍🏽🇹🇷[/c=#0000FF]",
    u"[[b]b]a[/b] [c=#FF0000] [/c] [/c]",
    u"[s][u][b][i]hepsi[/i][/b][/u][/s]",
};

// Text that other forms read as their own markup, with the forms that write it so that it
// stays text.
struct EscapedText
{
    const char16_t *nickname;
    std::initializer_list<OutputForm> forms;
};
const EscapedText kEscapedTexts[] = {
    { u"*yıldız* _alt_ ~~çizgi~~ \\kaçış` |a| [b]***[/b] [i]__x__[/i] ~~~ a_b_c",
        { OutputForm::DiscordMarkdown } },
    { u"<b>x</b> &amp; \"q\" <3 [b]<i>[/b]", { OutputForm::Html } },
    { u"R&B &l &#FF0000 & &r &x § [u]§b[/u] &", { OutputForm::MinecraftLegacy, OutputForm::Html } },
    { u"a\\<b>\\ [b]\\[/b] <gradient:#000000:#FFFFFF> </b>",
        { OutputForm::MiniMessage, OutputForm::Html } },
    { u"[b]x[/b] [[/b]] [color=#FF0000]y[/color]", { OutputForm::BBCode } },
};

} // namespace

class TestFormReader : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void handSamples_data();
    void handSamples();
    void readmeExamples_data();
    void readmeExamples();
    void clipboardHtml();
    void hostileInput_data();
    void hostileInput();
    void linearTime();
};

// What every form writes for a nickname reads back as a nickname that the preview shows alike,
// character by character, as far as the form can say it.
void TestFormReader::roundTrip_data()
{
    QTest::addColumn<OutputForm>("form");
    QTest::addColumn<QString>("nickname");
    const auto addRow = [](OutputForm form, const char16_t *nickname) {
        const QString text = QString::fromUtf16(nickname);
        QTest::addRow("%s: %s", qPrintable(outputFormKey(form)), qPrintable(text)) << form << text;
    };
    for (const OutputForm form : outputForms()) {
        for (const char16_t *nickname : kNicknames)
            addRow(form, nickname);
    }
    for (const EscapedText &row : kEscapedTexts) {
        for (const OutputForm form : row.forms)
            addRow(form, row.nickname);
    }
}

void TestFormReader::roundTrip()
{
    QFETCH(OutputForm, form);
    QFETCH(QString, nickname);
    const QString written = convertNickname(parse(nickname), form);
    const FormReading reading = readBack(written);
    // <b> alone is both HTML and MiniMessage.
    const bool ambiguous = reading.form == OutputForm::Html && form == OutputForm::MiniMessage;
    QVERIFY2(!reading.form || *reading.form == form || ambiguous,
        qPrintable(outputFormKey(*reading.form)));
    if (shownCharacters(reading.nickname, form) != shownCharacters(nickname, form))
        qWarning() << "written" << written << "read" << reading.nickname;
    QCOMPARE(shownCharacters(reading.nickname, form).join(u'|'),
        shownCharacters(nickname, form).join(u'|'));
}

// Samples written by hand from each form's published grammar (and checked with the places'
// own readers: @bbob/parser, html5lib, discord-markdown, prismarine-chat, MiniMessage).
void TestFormReader::handSamples_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<OutputForm>>("form");
    QTest::addColumn<QString>("nickname");
    using F = OutputForm;
    const auto row
        = [](const char *name, const QString &text, std::optional<OutputForm> form,
              const QString &nickname) { QTest::newRow(name) << text << form << nickname; };
    row("plain text", "Ayşe ve Ali", std::nullopt, "Ayşe ve Ali");
    row("plain text with a lone ampersand", "Tom & Jerry", std::nullopt, "Tom & Jerry");
    row("bbcode nested, any case", "[B]a[I]b[/I][/B]", F::BBCode, "[b]a[i]b[/i][/b]");
    row("bbcode named and short colours", "[color=red]a[/color][color=#0F0]b[/color]", F::BBCode,
        "[c=#FF0000]a[/c][c=#00FF00]b[/c]");
    row("bbcode quoted colour", "[color=\"#ABCDEF\"]x[/color]", F::BBCode, "[c=#ABCDEF]x[/c]");
    row("bbcode unknown tag and unpaired tag stay", "[url]x[/url] [b]y", std::nullopt,
        "[url]x[/url] [b]y");
    row("bbcode bad colour stays", "[color=nope]x[/color] [b]y[/b]", F::BBCode,
        "[color=nope]x[/color] [b]y[/b]");
    row("html strong em del", "<strong>a</strong><em>b</em><del>c</del>", F::Html,
        "[b]a[/b][i]b[/i][s]c[/s]");
    row("html font and rgb",
        "<font color=\"#00ff00\">a</font><span style=\"color: rgb(0, 0, 255)\">b</span>", F::Html,
        "[c=#00FF00]a[/c][c=#0000FF]b[/c]");
    row("html entities", "<b>&lt;3 &amp; &#x1F642;</b>", F::Html, "[b]<3 & :)[/b]");
    row("html unclosed tag is bold to the end", "<b>a", F::Html, "[b]a[/b]");
    row("html unknown element stays text", "<blink>a</blink> <b>b</b>", F::Html,
        "<blink>a</blink> [b]b[/b]");
    row("discord bold italic", "***a*** **b** *c* _d_ __e__ ~~f~~", F::DiscordMarkdown,
        "[b][i]a[/i][/b] [b]b[/b] [i]c[/i] [i]d[/i] [u]e[/u] [s]f[/s]");
    row("discord escapes", "\\*a\\* \\_b\\_ \\\\", F::DiscordMarkdown, "*a* _b_ \\");
    row("discord snake_case is text", "snake_case_name **x**", F::DiscordMarkdown,
        "snake_case_name [b]x[/b]");
    row("minecraft section codes", "\u00A7cKırmızı \u00A7lkalın\u00A7r düz", F::MinecraftLegacy,
        "[c=#FF5555]Kırmızı [b]kalın[/b][/c] düz");
    row("minecraft long hex", "&x&1&2&3&4&5&6a&#ABCDEFb", F::MinecraftLegacy,
        "[c=#123456]a[/c][c=#ABCDEF]b[/c]");
    row("minecraft obfuscated stays", "&kgizli &lx", F::MinecraftLegacy, "&kgizli [b]x[/b]");
    row("minimessage names", "<red>a</red><color:dark_blue>b</color><#00FF00>c", F::MiniMessage,
        "[c=#FF5555]a[/c][c=#0000AA]b[/c][c=#00FF00]c[/c]");
    row("minimessage styles auto-close", "<bold>a<italic>b</bold>c", F::MiniMessage,
        "[b]a[i]b[/i][/b]c");
    row("minimessage reset", "<st><u>a<reset>b", F::MiniMessage, "[u][s]a[/s][/u]b");
    row("minimessage escapes", "\\<b>x\\\\ <b>y</b>", F::MiniMessage, "<b>x\\ [b]y[/b]");
    row("minimessage three-colour gradient", "<gradient:#FF0000:#00FF00:#0000FF>abcde</gradient>",
        F::MiniMessage,
        "[c=#FF0000]a[/c][c=#808000]b[/c][c=#00FF00]c[/c][c=#008080]d[/c][c=#0000FF]e[/c]");
    row("minimessage unknown tag stays", "<rainbow>x</rainbow> <st>y</st>", F::MiniMessage,
        "<rainbow>x</rainbow> [s]y[/s]");
    row("styled letters", "𝐀𝐥𝐢 𝐴𝑦𝑠\u0327𝑒 𝑨𝒍𝒊 a̲b̲ c̶", F::PlainUnicode,
        "[b]Ali[/b] [i]Ayşe[/i] [b][i]Ali[/i][/b] [u]ab[/u] [s]c[/s]");
    row("styled letters keep other styles", "𝔄𝔩𝔦 𝐱", F::PlainUnicode, "𝔄𝔩𝔦 [b]x[/b]");
}

void TestFormReader::handSamples()
{
    QFETCH(QString, text);
    QFETCH(std::optional<OutputForm>, form);
    QFETCH(QString, nickname);
    const FormReading reading = readBack(text);
    QCOMPARE(reading.form, form);
    QCOMPARE(reading.nickname, nickname);
}

// The README's worked examples, as other tools would paste them.
void TestFormReader::readmeExamples_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nickname");
    const QString gradient = QStringLiteral("[b]Ali[/b] [c=#FF0000]Ayşe[/c=#0000FF] :)");
    QTest::newRow("plain") << QStringLiteral("𝐀𝐥𝐢 Ayşe 🙂")
                           << QStringLiteral("[b]Ali[/b] Ayşe :)");
    QTest::newRow("bbcode") << QStringLiteral(
        "[b]Ali[/b] [color=#FF0000]A[/color][color=#AA0055]y[/color]"
        "[color=#5500AA]ş[/color][color=#0000FF]e[/color] 🙂")
                            << gradient;
    QTest::newRow("html") << QStringLiteral(
        "<b>Ali</b> <span style=\"color:#FF0000\">A</span><span "
        "style=\"color:#AA0055\">y</span><span style=\"color:#5500AA\">ş</span>"
        "<span style=\"color:#0000FF\">e</span> 🙂")
                          << gradient;
    QTest::newRow("discord") << QStringLiteral("**Ali** Ayşe 🙂")
                             << QStringLiteral("[b]Ali[/b] Ayşe :)");
    QTest::newRow("minecraft") << QStringLiteral(
        "&lAli&r &#FF0000A&#AA0055y&#5500AAş&#0000FFe&r :)")
                               << gradient;
    QTest::newRow("minimessage") << QStringLiteral(
        "<b>Ali</b> <gradient:#FF0000:#0000FF>Ayşe</gradient> :)")
                                 << gradient;
    // The examples of "Biçimli yapıştır".
    QTest::newRow("paste: styled letters") << QStringLiteral("𝐀𝐥𝐢 A̲y̲ş̲e̲ 🙂")
                                           << QStringLiteral("[b]Ali[/b] [u]Ayşe[/u] :)");
    QTest::newRow("paste: bbcode")
        << QStringLiteral("[b]Ali[/b] [color=#FF0000]A[/color][color=#AA0055]y[/color]"
                          "[color=#5500AA]ş[/color][color=#0000FF]e[/color]")
        << QStringLiteral("[b]Ali[/b] [c=#FF0000]Ayşe[/c=#0000FF]");
    QTest::newRow("paste: html") << QStringLiteral(
        "<strong>Ali</strong> <font color=\"red\">Ayşe</font> &lt;3")
                                 << QStringLiteral("[b]Ali[/b] [c=#FF0000]Ayşe[/c] <3");
    QTest::newRow("paste: discord") << QStringLiteral("***Ali*** __Ayşe__ ~~x~~ \\*")
                                    << QStringLiteral("[b][i]Ali[/i][/b] [u]Ayşe[/u] [s]x[/s] *");
    QTest::newRow("paste: minecraft")
        << QStringLiteral("&lAli&r §cAyşe &x&1&2&3&4&5&6x")
        << QStringLiteral("[b]Ali[/b] [c=#FF5555]Ayşe[/c] [c=#123456]x[/c]");
    QTest::newRow("paste: minimessage")
        << QStringLiteral("<b>Ali</b> <gradient:#FF0000:#0000FF>Ayşe</gradient> <red>\\<3")
        << QStringLiteral("[b]Ali[/b] [c=#FF0000]Ayşe[/c=#0000FF] [c=#FF5555]<3[/c]");
}

void TestFormReader::readmeExamples()
{
    QFETCH(QString, text);
    QFETCH(QString, nickname);
    QCOMPARE(readBack(text).nickname, nickname);
}

// The clipboard's HTML flavour is read before its text, as a browser shows it; without
// decoration the text is read instead.
void TestFormReader::clipboardHtml()
{
    const QString page = QStringLiteral(
        "<html><head><style>b { color: red }</style></head><body>\n<!--StartFragment-->"
        "<span style=\"font-weight:700;color:#00AA00\">Ali</span>   <i>veli</i>&nbsp;!"
        "<!--EndFragment-->\n</body></html>");
    const FormReading reading = readBack(QStringLiteral("Ali veli !"), page);
    QCOMPARE(reading.form, std::optional(OutputForm::Html));
    QCOMPARE(reading.nickname, QStringLiteral("[c=#00AA00][b]Ali[/b][/c] [i]veli[/i]\u00A0!"));

    const FormReading plainPage = readBack(QStringLiteral("**x**"), QStringLiteral("<p>**x**</p>"));
    QCOMPARE(plainPage.form, std::optional(OutputForm::DiscordMarkdown));
    QCOMPARE(plainPage.nickname, QStringLiteral("[b]x[/b]"));
}

// Hostile pastes end in a reading, quickly: nothing recurses, nothing is lost.
void TestFormReader::hostileInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("startsWith");
    const int depth = 100000;
    QTest::newRow("bbcode nested")
        << QStringLiteral("[b]").repeated(depth) + u'x' + QStringLiteral("[/b]").repeated(depth)
        << QStringLiteral("[b]x[/b]");
    QTest::newRow("html nested") << QStringLiteral("<span style=\"color:red\">").repeated(depth)
            + u'x' << QStringLiteral("[c=#FF0000]x[/c]");
    QTest::newRow("html closing nothing")
        << QStringLiteral("<b>").repeated(depth) + QStringLiteral("</i>").repeated(depth)
        << QString();
    QTest::newRow("minimessage nested") << QStringLiteral("<gradient:red:blue>").repeated(depth)
            + QStringLiteral("xy") << QStringLiteral("[c=#FF5555]x");
    QTest::newRow("discord markers")
        << QStringLiteral("*_~").repeated(depth) << QStringLiteral("[i]");
    QTest::newRow("unterminated tags")
        << QStringLiteral("<a ").repeated(depth) + QStringLiteral("[b") << QStringLiteral("<a <a ");
    QTest::newRow("ten mebibytes")
        << QStringLiteral("[b]a[/b] [color=red]xyz[/color] ").repeated(10 * 1024 * 1024 / 32)
        << QStringLiteral("[b]a[/b] [c=#FF0000]xyz[/c] [b]a[/b]");
    QTest::newRow("lone surrogates")
        << QStringLiteral("[b]x") + QChar(0xD800) + QStringLiteral("[/b]") + QChar(0xDC00)
        << QStringLiteral("[b]x") + QChar(0xD800);
}

void TestFormReader::hostileInput()
{
    QFETCH(QString, text);
    QFETCH(QString, startsWith);
    const FormReading reading = readBack(text);
    QVERIFY2(reading.nickname.startsWith(startsWith), qPrintable(reading.nickname.left(40)));
    QCOMPARE(reading.invalidUtf16, fuzz::hasLoneSurrogate(text));
}

// Eight times the text costs about eight times the time, in every form: the best of three
// runs in processor time, which a busy machine disturbs less than the clock.
void TestFormReader::linearTime()
{
    const QString nickname
        = QStringLiteral("[b]Ali[/b] [c=#FF0000]Ayşe[/c=#0000FF] :) [u][i]x & <y> *z*[/i][/u] ");
    const auto cpuNanoseconds = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    for (const OutputForm form : outputForms()) {
        const QString unit = convertNickname(parse(nickname), form);
        const auto timeFor = [&](int copies) {
            const QString text = unit.repeated(copies);
            qint64 best = std::numeric_limits<qint64>::max();
            for (int run = 0; run < 3; ++run) {
                const qint64 start = cpuNanoseconds();
                readBack(text);
                best = std::min(best, cpuNanoseconds() - start);
            }
            return best;
        };
        const qint64 small = timeFor(2000);
        const qint64 large = timeFor(16000);
        QVERIFY2(large < small * 8 * 4, qPrintable(outputFormKey(form)));
    }
}

QTEST_GUILESS_MAIN(TestFormReader)
#include "tst_formreader.moc"
