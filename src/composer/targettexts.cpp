#include "composer/targettexts.h"

#include "text/characters.h"

#include <QStringList>

namespace {

struct TargetWords
{
    Target target;
    const char16_t *caption;
    const char16_t *place; // before the count in the length line
    const char16_t *owner; // who refuses or changes: "Minecraft kabul etmez: §"
    const char16_t *texts; // what the limit is for: "… karakterden uzun iletileri kabul etmez"
};

// clang-format off
constexpr TargetWords kWords[] = {
    {Target::Messenger, u"Messenger (Plus! etiketleri)", u"Uzunluk", u"Messenger", u"metinleri"},
    {Target::PlainUnicode, u"Düz yazı (Unicode harfler)", u"Düz yazı", u"", u"metinleri"},
    {Target::Readable, u"Sade yazı (okunur harfler)", u"Sade yazı", u"", u"metinleri"},
    {Target::DiscordName, u"Discord takma adı", u"Discord takma adı", u"Discord", u"takma adları"},
    {Target::DiscordMessage, u"Discord mesajı (Markdown)", u"Discord mesajı", u"Discord", u"iletileri"},
    {Target::MinecraftCodes, u"Minecraft sohbeti (&#RRGGBB kodları)", u"Minecraft sohbeti", u"Minecraft", u"iletileri"},
    {Target::MinecraftMiniMessage, u"Minecraft sohbeti (MiniMessage)", u"Minecraft sohbeti", u"Minecraft", u"iletileri"},
    {Target::X, u"X gönderisi", u"X gönderisi", u"X", u"gönderileri"},
    {Target::Forum, u"Forum (BBCode)", u"Forum (BBCode)", u"", u"metinleri"},
    {Target::Html, u"Web sayfası (HTML)", u"Web sayfası (HTML)", u"", u"metinleri"},
};
// clang-format on

const TargetWords &wordsFor(Target target)
{
    for (const TargetWords &row : kWords) {
        if (row.target == target)
            return row;
    }
    return kWords[0];
}

QString text(const char16_t *words)
{
    return QString::fromUtf16(words);
}

// A character as the user can see it in a sentence: itself, or its code point where it shows
// nothing (spaces, controls, joiners).
QString shownCharacter(char32_t c)
{
    const bool invisible = QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control
        || QChar::category(c) == QChar::Other_Format || !QChar::isPrint(c);
    if (invisible)
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&c, 1);
}

QString shownCharacters(const QList<char32_t> &characters)
{
    QStringList shown;
    for (char32_t c : characters)
        shown << shownCharacter(c);
    return shown.join(u' ');
}

// What the place does to this nickname, said after its name.
QString remarkPhrase(const TargetRemark &remark)
{
    switch (remark.kind) {
    case RemarkKind::LeftOut:
    case RemarkKind::Refused:
        return QStringLiteral("kabul etmez: %1").arg(shownCharacters(remark.characters));
    case RemarkKind::Removed:
        return QStringLiteral("silebilir: %1").arg(shownCharacters(remark.characters));
    case RemarkKind::EdgeSpacesTrimmed:
        return QStringLiteral("baştaki ve sondaki boşlukları siler");
    case RemarkKind::InnerSpacesJoined:
        return QStringLiteral("art arda boşlukları teke indirir");
    case RemarkKind::Empty:
        return QStringLiteral("boş takma adı kabul etmez");
    }
    return {};
}

} // namespace

QString targetCaption(Target target)
{
    return text(wordsFor(target).caption);
}

LengthLine lengthLine(Target target, const ParsedNickname &reading, const TargetCheck &check)
{
    const TargetWords &words = wordsFor(target);
    if (target == Target::Messenger) {
        const QString line = QStringLiteral("Uzunluk: %1 karakter, görünen %2")
                                 .arg(reading.writtenLength)
                                 .arg(reading.visibleLength);
        return { line, line.toHtmlEscaped() };
    }
    const QString place = text(words.place);
    if (check.limit == 0) {
        const QString line = QStringLiteral("%1: %2 karakter").arg(place).arg(check.count);
        return { line, line.toHtmlEscaped() };
    }
    QString figures = QStringLiteral("%1 / %2 karakter").arg(check.count).arg(check.limit);
    QString rich = figures;
    if (check.excess() > 0) {
        figures += QStringLiteral(" — %1 karakter fazla").arg(check.excess());
        rich = QStringLiteral("<span style=\"color:#C00000\">%1</span> / %2 karakter — %3 "
                              "karakter fazla")
                   .arg(check.count)
                   .arg(check.limit)
                   .arg(check.excess());
    }
    return { place + QStringLiteral(": ") + figures,
        place.toHtmlEscaped() + QStringLiteral(": ") + rich };
}

QString remarksLine(Target target, const TargetCheck &check)
{
    // What the place refuses is said once, whether the copy leaves it out or not.
    TargetRemark refused { RemarkKind::Refused, {} };
    QStringList phrases;
    for (const TargetRemark &remark : check.remarks) {
        if (remark.kind == RemarkKind::LeftOut || remark.kind == RemarkKind::Refused)
            refused.characters += remark.characters;
        else
            phrases << remarkPhrase(remark);
    }
    if (!refused.characters.isEmpty())
        phrases.prepend(remarkPhrase(refused));
    if (phrases.isEmpty())
        return {};
    return text(wordsFor(target).owner) + u' ' + phrases.join(QStringLiteral(", "));
}

QString copiedForTargetNotice(Target target, const TargetCheck &check)
{
    const TargetWords &words = wordsFor(target);
    const qsizetype seen = countCharacters(check.copied);
    QString notice = QStringLiteral("%1 olarak panoya kopyalandı (%2 karakter).")
                         .arg(text(words.caption))
                         .arg(seen);
    for (const TargetRemark &remark : check.remarks) {
        if (remark.kind == RemarkKind::LeftOut && remark.characters.contains(U'§'))
            notice += QStringLiteral(" Minecraft § işaretini biçim kodu olarak okuduğu için "
                                     "nickteki § işaretleri çıkarıldı.");
        if (remark.kind == RemarkKind::Empty)
            notice += QStringLiteral(" %1 boş takma adları kabul etmez.").arg(text(words.owner));
    }
    if (check.excess() == 0)
        return notice;
    const QString who = isMinecraftForm(targetRules(target).form)
        ? QStringLiteral("Minecraft sohbeti")
        : text(words.owner);
    // Said in the place's own count where that differs from the characters a person sees.
    notice += check.count == seen
        ? QStringLiteral(" %1 %2 karakterden uzun %3 kabul etmez.")
              .arg(who)
              .arg(check.limit)
              .arg(text(words.texts))
        : QStringLiteral(" %1, emoji gibi bazı karakterleri birden çok saydığı için bu metni %2 "
                         "karakter sayar ve %3 karakterden uzun %4 kabul etmez.")
              .arg(who)
              .arg(check.count)
              .arg(check.limit)
              .arg(text(words.texts));
    return notice;
}
