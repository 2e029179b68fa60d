#include "text/emoticonemoji.h"

#include <QHash>

namespace {

struct EmoticonEmoji
{
    const char16_t *code;
    const char16_t *emoji; // empty where no emoji shows the picture
};

// In the palette's order. Pictures drawn from a Noto emoji give that emoji; those drawn by
// hand give the emoji closest to what they show. Pictures of a face keep their emoji's
// presentation selector, so they show in colour where plain text would show a symbol.
// clang-format off
static constexpr EmoticonEmoji kEmoticonEmoji[] = {
    {u":)",    u"\U0001F642"},       // 🙂
    {u":D",    u"\U0001F603"},       // 😃
    {u";)",    u"\U0001F609"},       // 😉
    {u":-O",   u"\U0001F62E"},       // 😮
    {u":P",    u"\U0001F61B"},       // 😛
    {u"(H)",   u"\U0001F60E"},       // 😎
    {u":@",    u"\U0001F621"},       // 😡
    {u":$",    u"\U0001F633"},       // 😳
    {u":S",    u"\U0001F615"},       // 😕 wavy mouth
    {u":(",    u"\u2639\uFE0F"},     // ☹️
    {u":|",    u"\U0001F610"},       // 😐
    {u"(6)",   u"\U0001F608"},       // 😈
    {u"(A)",   u"\U0001F607"},       // 😇
    {u"(L)",   u"\u2764\uFE0F"},     // ❤️
    {u"(U)",   u"\U0001F494"},       // 💔
    {u"(M)",   u"\U0001F465"},       // 👥 two people side by side
    {u"(@)",   u"\U0001F431"},       // 🐱
    {u"(&)",   u"\U0001F436"},       // 🐶
    {u"(S)",   u"\U0001F319"},       // 🌙
    {u"(*)",   u"\u2B50"},           // ⭐
    {u"(~)",   u"\U0001F39E\uFE0F"}, // 🎞️
    {u"(8)",   u"\U0001F3B5"},       // 🎵
    {u"(E)",   u"\u2709\uFE0F"},     // ✉️
    {u"(F)",   u"\U0001F339"},       // 🌹
    {u"(W)",   u"\U0001F940"},       // 🥀
    {u"(O)",   u"\U0001F552"},       // 🕒
    {u"(K)",   u"\U0001F48B"},       // 💋
    {u"(G)",   u"\U0001F381"},       // 🎁
    {u"(^)",   u"\U0001F382"},       // 🎂
    {u"(P)",   u"\U0001F4F7"},       // 📷
    {u"(I)",   u"\U0001F4A1"},       // 💡
    {u"(C)",   u"\u2615"},           // ☕
    {u"(T)",   u"\U0001F4DE"},       // 📞
    {u"({)",   u"\U0001F917"},       // 🤗 reaching out for a hug
    {u"(})",   u"\U0001F917"},       // 🤗
    {u"(B)",   u"\U0001F37A"},       // 🍺
    {u"(D)",   u"\U0001F378"},       // 🍸
    {u"(Z)",   u"\U0001F466"},       // 👦
    {u"(X)",   u"\U0001F467"},       // 👧
    {u"(Y)",   u"\U0001F44D"},       // 👍
    {u"(N)",   u"\U0001F44E"},       // 👎
    {u":[",    u"\U0001F987"},       // 🦇
    {u"(nah)", u"\U0001F410"},       // 🐐
    {u"(#)",   u"\u2600\uFE0F"},     // ☀️
    {u"(R)",   u"\U0001F308"},       // 🌈
    {u":-#",   u"\U0001F910"},       // 🤐
    {u"8o|",   u"\U0001F62C"},       // 😬
    {u"8-|",   u"\U0001F913"},       // 🤓
    {u"^o)",   u"\U0001F928"},       // 🤨
    {u":-*",   u"\U0001F92D"},       // 🤭 whispering
    {u"+o(",   u"\U0001F922"},       // 🤢
    {u"(sn)",  u"\U0001F40C"},       // 🐌
    {u"(tu)",  u"\U0001F422"},       // 🐢
    {u"(pl)",  u"\U0001F37D\uFE0F"}, // 🍽️
    {u"(||)",  u"\U0001F963"},       // 🥣
    {u"(pi)",  u"\U0001F355"},       // 🍕
    {u"(so)",  u"\u26BD"},           // ⚽
    {u"(au)",  u"\U0001F697"},       // 🚗
    {u"(ap)",  u"\u2708\uFE0F"},     // ✈️
    {u"(um)",  u"\u2602\uFE0F"},     // ☂️
    {u"(ip)",  u"\U0001F3DD\uFE0F"}, // 🏝️
    {u"(co)",  u"\U0001F5A5\uFE0F"}, // 🖥️
    {u"(mp)",  u"\U0001F4F1"},       // 📱
    {u"(brb)", u"\U0001F3C3"},       // 🏃 running off
    {u"(st)",  u"\U0001F327\uFE0F"}, // 🌧️
    {u"(h5)",  u"\u270B"},           // ✋ two hands meeting
    {u"(mo)",  u"\U0001FA99"},       // 🪙
    {u"(bah)", u"\U0001F411"},       // 🐑
    {u":^)",   u"\U0001F610"},       // 😐 brows raised
    {u"*-)",   u"\U0001F914"},       // 🤔
    {u"(li)",  u"\U0001F329\uFE0F"}, // 🌩️
    {u"<:o)",  u"\U0001F973"},       // 🥳
    {u"8-)",   u"\U0001F644"},       // 🙄
    {u"|-)",   u"\U0001F611"},       // 😑 half-closed eyes
    {u"*wwf",  u""},                 // a logo: no emoji shows it, the code stays
};
// clang-format on

const QHash<QStringView, QString> &emojiByCode()
{
    static const QHash<QStringView, QString> table = [] {
        QHash<QStringView, QString> byCode;
        for (const EmoticonEmoji &row : kEmoticonEmoji)
            byCode.insert(QStringView(row.code), QString::fromUtf16(row.emoji));
        return byCode;
    }();
    return table;
}

const QHash<QStringView, QString> &codeByEmoji()
{
    static const QHash<QStringView, QString> table = [] {
        QHash<QStringView, QString> byEmoji;
        for (const EmoticonEmoji &row : kEmoticonEmoji) {
            const QStringView emoji(row.emoji);
            if (!emoji.isEmpty() && !byEmoji.contains(emoji))
                byEmoji.insert(emoji, QString::fromUtf16(row.code));
        }
        return byEmoji;
    }();
    return table;
}

} // namespace

QString emoticonForEmoji(QStringView emoji)
{
    return codeByEmoji().value(emoji);
}

QString emojiForEmoticon(QStringView code)
{
    return emojiByCode().value(code);
}
