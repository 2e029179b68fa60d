// Every form the nickname can be copied in reads back, by that form's own rules, as the text
// the preview shows. The first byte picks the form; bit 3 of it reads the rest as raw UTF-16
// (so lone surrogates are reached), otherwise as UTF-8.

#include "text/characters.h"
#include "text/emoticonemoji.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what, const QString &output)
{
    if (condition)
        return;
    std::fprintf(stderr, "copyas: %s\noutput: %s\n", what, qPrintable(output.left(400)));
    std::abort();
}

// Codes that overlap, start alike or hold the characters the forms escape.
const QStringList kCodes = { QStringLiteral(":)"), QStringLiteral(":|"), QStringLiteral("(||)"),
    QStringLiteral("<:o)"), QStringLiteral("(&)"), QStringLiteral(":-*"), QStringLiteral("*-)"),
    QStringLiteral("*wwf"), QStringLiteral("(L)"), QStringLiteral("8o|") };

QString inputText(const uint8_t *data, size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    return text;
}

// The text with what matches `markup` taken out and what `escape` matches replaced by its
// first capture, reading left to right as the form's reader does.
QString withoutMarkup(const QString &text, const QRegularExpression &markup)
{
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &m : markup.globalMatch(text)) {
        result += QStringView(text).sliced(copied, m.capturedStart() - copied);
        result += m.captured(1);
        copied = m.capturedEnd();
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QString readBack(OutputForm form, const QString &output)
{
    static const QRegularExpression bbcode(
        QStringLiteral(R"re(\[/?(?:b|i|u|s|color=#[0-9A-F]{6}|color)\])re"));
    static const QRegularExpression html(
        QStringLiteral(R"re(</?(?:b|i|u|s|span style="color:#[0-9A-F]{6}"|span)>)re"));
    static const QRegularExpression markdown(QStringLiteral(R"re(\\([^0-9A-Za-z\s])|[*_~]+)re"));
    static const QRegularExpression minecraft(QStringLiteral(R"re(&(?:#[0-9A-F]{6}|[lonmr]))re"));
    static const QRegularExpression miniMessage(QStringLiteral(
        R"re(\\([<\\])|</?(?:b|i|u|st|color:#[0-9A-F]{6}|color|gradient:#[0-9A-F]{6}:#[0-9A-F]{6}|gradient)>)re"));
    switch (form) {
    case OutputForm::PlainUnicode:
        return output;
    case OutputForm::BBCode:
        return withoutMarkup(output, bbcode);
    case OutputForm::Html: {
        QString text = withoutMarkup(output, html);
        check(!text.contains(u'<') && !text.contains(u'>') && !text.contains(u'"'),
            "HTML text not escaped", output);
        // Every & of the text is written &amp;, so it is the last to go back.
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    case OutputForm::DiscordMarkdown:
        return withoutMarkup(output, markdown);
    case OutputForm::MinecraftLegacy:
        return withoutMarkup(output, minecraft);
    case OutputForm::MiniMessage:
        return withoutMarkup(output, miniMessage);
    }
    return {};
}

// Styled letters back to plain ones, the lines the form adds left out, composed alike.
QString plainLetters(const QString &text)
{
    struct Alphabet
    {
        char32_t first;
        char32_t letter;
        char32_t count;
    };
    static const Alphabet alphabets[] = { { 0x1D400, u'A', 26 }, { 0x1D41A, u'a', 26 },
        { 0x1D7CE, u'0', 10 }, { 0x1D434, u'A', 26 }, { 0x1D44E, u'a', 26 }, { 0x1D468, u'A', 26 },
        { 0x1D482, u'a', 26 }, { 0x210E, u'h', 1 }, { 0x1D6A4, u'ı', 1 } };
    QList<uint> points = text.toUcs4();
    points.removeIf([](uint c) { return c == 0x0332 || c == 0x0336; });
    for (uint &c : points) {
        for (const Alphabet &alphabet : alphabets) {
            if (c >= alphabet.first && c < alphabet.first + alphabet.count)
                c = alphabet.letter + (c - alphabet.first);
        }
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size())
        .normalized(QString::NormalizationForm_C);
}

// Lone surrogates as a clipboard passes them on, so that patterns can read the text.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The invisible characters the writers put between characters left out; one that took over
// a mark of the text (the character after it begins with one) stays, and shows the fault.
QString withoutSeparators(const QString &text)
{
    const QList<QStringView> characters = splitCharacters(text);
    QString result;
    result.reserve(text.size());
    for (qsizetype c = 0; c < characters.size(); ++c) {
        const bool beforeMark
            = c + 1 < characters.size() && QChar::isMark(characters[c + 1].toUcs4().constFirst());
        if (characters[c] != u"\u200B" || beforeMark)
            result += characters[c];
    }
    return result;
}

// What the preview shows of `run`, as `form` can show it: emoticons as the emoji of their
// picture (but in the game), and no character that holds a § in the game's forms.
QString shownText(const ParsedNickname &parsed, const PreviewRun &run, OutputForm form)
{
    if (isMinecraftForm(form) && !run.isPicture()) {
        QString kept;
        for (const QStringView character : splitCharacters(run.text)) {
            if (!character.contains(u'\u00A7'))
                kept += character;
        }
        return kept;
    }
    const QString emoji = run.isPicture() && !isMinecraftForm(form)
        ? emojiForEmoticon(parsed.pictureCode(run))
        : QString();
    return emoji.isEmpty() ? run.text : emoji;
}

// What would reach more than the text: a mention in Discord, a formatting code in the game.
void checkNothingActive(OutputForm form, const QString &output)
{
    static const QRegularExpression mention(QStringLiteral(R"re(@(?!\p{M}*\x{200B})|(?<!\\)<)re"));
    if (form == OutputForm::DiscordMarkdown)
        check(!mention.match(output).hasMatch(), "a mention Discord would notify", output);
    if (isMinecraftForm(form))
        check(!output.contains(u'\u00A7'), "a § the game reads as a code", output);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const OutputForm form = outputForms()[data[0] % 6];
    const QString nickname = inputText(data + 1, size - 1, data[0] & 8);
    const MarkupPreview reader(kCodes);
    const ParsedNickname parsed = reader.parse(nickname);
    const QString output = convertNickname(parsed, form);

    checkNothingActive(form, output);
    QString expected;
    for (const PreviewRun &run : parsed.runs)
        expected += shownText(parsed, run, form);
    QString read = withoutSeparators(readBack(form, withoutLoneSurrogates(output)));
    expected = withoutSeparators(withoutLoneSurrogates(expected));
    if (form == OutputForm::PlainUnicode) {
        read = plainLetters(read);
        expected = plainLetters(expected);
    }
    check(read == expected, "output does not read back as the preview's text", output);
    return 0;
}
