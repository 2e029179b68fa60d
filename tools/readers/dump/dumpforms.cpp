// Reads one nickname per line (a JSON string, so that any text can be given) and writes, for
// each, what the preview shows of it character by character and every copy form of it.
#include "text/emoticonemoji.h"
#include "text/emoticons.h"
#include "text/markuppreview.h"
#include "text/outputforms.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

QJsonObject previewCharacter(const ParsedNickname &parsed, const PreviewCharacter &character)
{
    const PreviewRun &run = parsed.runs[character.run];
    QJsonObject shown { { "text", parsed.visibleText.mid(character.start, character.length) } };
    if (run.isPicture()) {
        shown["emoji"] = emojiForEmoticon(parsed.pictureCode(run));
        return shown;
    }
    shown["bold"] = run.bold;
    shown["italic"] = run.italic;
    shown["underline"] = run.underline;
    shown["strike"] = run.strikeOut;
    shown["color"]
        = run.color.isValid() ? QJsonValue(int(run.color.rgb() & 0xFFFFFFu)) : QJsonValue();
    return shown;
}

} // namespace

int main()
{
    QStringList codes;
    for (const Emoticon &emoticon : emoticons())
        codes.append(QString::fromLatin1(emoticon.code));
    const MarkupPreview reader(codes);
    QTextStream in(stdin);
    QJsonArray cases;
    for (QString line; in.readLineInto(&line);) {
        const QJsonDocument document = QJsonDocument::fromJson(("[" + line + "]").toUtf8());
        if (!document.isArray())
            continue;
        const QString nickname = document.array().first().toString();
        const ParsedNickname parsed = reader.parse(nickname);
        QJsonArray preview;
        for (const PreviewCharacter &character : parsed.characters)
            preview.append(previewCharacter(parsed, character));
        QJsonObject forms;
        QJsonObject leftOut;
        for (const OutputForm form : outputForms()) {
            forms[outputFormKey(form)] = convertNickname(parsed, form);
            leftOut[outputFormKey(form)] = leavesOutCharacters(parsed, form);
        }
        cases.append(QJsonObject { { "nickname", nickname }, { "preview", preview },
            { "forms", forms }, { "leftOut", leftOut } });
    }
    QTextStream(stdout) << QJsonDocument(cases).toJson(QJsonDocument::Compact);
    return 0;
}
