#include "text/styledletters.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(LetterStyle)

namespace {

const QString kPangram
    = QStringLiteral("Pijamalı hasta yağız şoföre çabucak güvendi. İÖÜÇŞĞ 2026!");
const QString kCapitals = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ");
const QString kSmallLettersAndDigits
    = QStringLiteral("abcçdefgğhıijklmnoöpqrsştuüvwxyz 0123456789 âîû");

struct ExpectedStyling
{
    LetterStyle style;
    const char *text; // which of the texts above
    const char16_t *expected;
};

// Written from the Unicode names of the characters, not by the code under test. Marks are
// escaped so that they can be read: U+0306 breve, U+0307 dot above, U+0308 diaeresis, U+0327
// cedilla, U+0302 circumflex, U+0332 low line, U+0336 long stroke overlay; turned round:
// U+032E breve below, U+0323 dot below, U+0324 diaeresis below, U+0312 turned comma above,
// U+032C caron below. U+3000 is the ideographic space.
// clang-format off
static constexpr ExpectedStyling kExpectedStylings[] = {
    {LetterStyle::Bold, "pangram", u"𝐏𝐢𝐣𝐚𝐦𝐚𝐥ı 𝐡𝐚𝐬𝐭𝐚 𝐲𝐚𝐠\u0306ı𝐳 𝐬\u0327𝐨𝐟𝐨\u0308𝐫𝐞 𝐜\u0327𝐚𝐛𝐮𝐜𝐚𝐤 𝐠𝐮\u0308𝐯𝐞𝐧𝐝𝐢. 𝐈\u0307𝐎\u0308𝐔\u0308𝐂\u0327𝐒\u0327𝐆\u0306 𝟐𝟎𝟐𝟔!"},
    {LetterStyle::Bold, "capitals", u"𝐀𝐁𝐂𝐂\u0327𝐃𝐄𝐅𝐆𝐆\u0306𝐇𝐈𝐈\u0307𝐉𝐊𝐋𝐌𝐍𝐎𝐎\u0308𝐏𝐐𝐑𝐒𝐒\u0327𝐓𝐔𝐔\u0308𝐕𝐖𝐗𝐘𝐙"},
    {LetterStyle::Bold, "small letters and digits", u"𝐚𝐛𝐜𝐜\u0327𝐝𝐞𝐟𝐠𝐠\u0306𝐡ı𝐢𝐣𝐤𝐥𝐦𝐧𝐨𝐨\u0308𝐩𝐪𝐫𝐬𝐬\u0327𝐭𝐮𝐮\u0308𝐯𝐰𝐱𝐲𝐳 𝟎𝟏𝟐𝟑𝟒𝟓𝟔𝟕𝟖𝟗 𝐚\u0302𝐢\u0302𝐮\u0302"},
    {LetterStyle::Italic, "pangram", u"𝑃𝑖𝑗𝑎𝑚𝑎𝑙𝚤 ℎ𝑎𝑠𝑡𝑎 𝑦𝑎𝑔\u0306𝚤𝑧 𝑠\u0327𝑜𝑓𝑜\u0308𝑟𝑒 𝑐\u0327𝑎𝑏𝑢𝑐𝑎𝑘 𝑔𝑢\u0308𝑣𝑒𝑛𝑑𝑖. 𝐼\u0307𝑂\u0308𝑈\u0308𝐶\u0327𝑆\u0327𝐺\u0306 2026!"},
    {LetterStyle::Italic, "capitals", u"𝐴𝐵𝐶𝐶\u0327𝐷𝐸𝐹𝐺𝐺\u0306𝐻𝐼𝐼\u0307𝐽𝐾𝐿𝑀𝑁𝑂𝑂\u0308𝑃𝑄𝑅𝑆𝑆\u0327𝑇𝑈𝑈\u0308𝑉𝑊𝑋𝑌𝑍"},
    {LetterStyle::Italic, "small letters and digits", u"𝑎𝑏𝑐𝑐\u0327𝑑𝑒𝑓𝑔𝑔\u0306ℎ𝚤𝑖𝑗𝑘𝑙𝑚𝑛𝑜𝑜\u0308𝑝𝑞𝑟𝑠𝑠\u0327𝑡𝑢𝑢\u0308𝑣𝑤𝑥𝑦𝑧 0123456789 𝑎\u0302𝑖\u0302𝑢\u0302"},
    {LetterStyle::BoldItalic, "pangram", u"𝑷𝒊𝒋𝒂𝒎𝒂𝒍ı 𝒉𝒂𝒔𝒕𝒂 𝒚𝒂𝒈\u0306ı𝒛 𝒔\u0327𝒐𝒇𝒐\u0308𝒓𝒆 𝒄\u0327𝒂𝒃𝒖𝒄𝒂𝒌 𝒈𝒖\u0308𝒗𝒆𝒏𝒅𝒊. 𝑰\u0307𝑶\u0308𝑼\u0308𝑪\u0327𝑺\u0327𝑮\u0306 2026!"},
    {LetterStyle::BoldItalic, "capitals", u"𝑨𝑩𝑪𝑪\u0327𝑫𝑬𝑭𝑮𝑮\u0306𝑯𝑰𝑰\u0307𝑱𝑲𝑳𝑴𝑵𝑶𝑶\u0308𝑷𝑸𝑹𝑺𝑺\u0327𝑻𝑼𝑼\u0308𝑽𝑾𝑿𝒀𝒁"},
    {LetterStyle::BoldItalic, "small letters and digits", u"𝒂𝒃𝒄𝒄\u0327𝒅𝒆𝒇𝒈𝒈\u0306𝒉ı𝒊𝒋𝒌𝒍𝒎𝒏𝒐𝒐\u0308𝒑𝒒𝒓𝒔𝒔\u0327𝒕𝒖𝒖\u0308𝒗𝒘𝒙𝒚𝒛 0123456789 𝒂\u0302𝒊\u0302𝒖\u0302"},
    {LetterStyle::Script, "pangram", u"𝒫𝒾𝒿𝒶𝓂𝒶𝓁ı 𝒽𝒶𝓈𝓉𝒶 𝓎𝒶ℊ\u0306ı𝓏 𝓈\u0327ℴ𝒻ℴ\u0308𝓇ℯ 𝒸\u0327𝒶𝒷𝓊𝒸𝒶𝓀 ℊ𝓊\u0308𝓋ℯ𝓃𝒹𝒾. ℐ\u0307𝒪\u0308𝒰\u0308𝒞\u0327𝒮\u0327𝒢\u0306 2026!"},
    {LetterStyle::Script, "capitals", u"𝒜ℬ𝒞𝒞\u0327𝒟ℰℱ𝒢𝒢\u0306ℋℐℐ\u0307𝒥𝒦ℒℳ𝒩𝒪𝒪\u0308𝒫𝒬ℛ𝒮𝒮\u0327𝒯𝒰𝒰\u0308𝒱𝒲𝒳𝒴𝒵"},
    {LetterStyle::Script, "small letters and digits", u"𝒶𝒷𝒸𝒸\u0327𝒹ℯ𝒻ℊℊ\u0306𝒽ı𝒾𝒿𝓀𝓁𝓂𝓃ℴℴ\u0308𝓅𝓆𝓇𝓈𝓈\u0327𝓉𝓊𝓊\u0308𝓋𝓌𝓍𝓎𝓏 0123456789 𝒶\u0302𝒾\u0302𝓊\u0302"},
    {LetterStyle::BoldScript, "pangram", u"𝓟𝓲𝓳𝓪𝓶𝓪𝓵ı 𝓱𝓪𝓼𝓽𝓪 𝔂𝓪𝓰\u0306ı𝔃 𝓼\u0327𝓸𝓯𝓸\u0308𝓻𝓮 𝓬\u0327𝓪𝓫𝓾𝓬𝓪𝓴 𝓰𝓾\u0308𝓿𝓮𝓷𝓭𝓲. 𝓘\u0307𝓞\u0308𝓤\u0308𝓒\u0327𝓢\u0327𝓖\u0306 2026!"},
    {LetterStyle::BoldScript, "capitals", u"𝓐𝓑𝓒𝓒\u0327𝓓𝓔𝓕𝓖𝓖\u0306𝓗𝓘𝓘\u0307𝓙𝓚𝓛𝓜𝓝𝓞𝓞\u0308𝓟𝓠𝓡𝓢𝓢\u0327𝓣𝓤𝓤\u0308𝓥𝓦𝓧𝓨𝓩"},
    {LetterStyle::BoldScript, "small letters and digits", u"𝓪𝓫𝓬𝓬\u0327𝓭𝓮𝓯𝓰𝓰\u0306𝓱ı𝓲𝓳𝓴𝓵𝓶𝓷𝓸𝓸\u0308𝓹𝓺𝓻𝓼𝓼\u0327𝓽𝓾𝓾\u0308𝓿𝔀𝔁𝔂𝔃 0123456789 𝓪\u0302𝓲\u0302𝓾\u0302"},
    {LetterStyle::Fraktur, "pangram", u"𝔓𝔦𝔧𝔞𝔪𝔞𝔩ı 𝔥𝔞𝔰𝔱𝔞 𝔶𝔞𝔤\u0306ı𝔷 𝔰\u0327𝔬𝔣𝔬\u0308𝔯𝔢 𝔠\u0327𝔞𝔟𝔲𝔠𝔞𝔨 𝔤𝔲\u0308𝔳𝔢𝔫𝔡𝔦. ℑ\u0307𝔒\u0308𝔘\u0308ℭ\u0327𝔖\u0327𝔊\u0306 2026!"},
    {LetterStyle::Fraktur, "capitals", u"𝔄𝔅ℭℭ\u0327𝔇𝔈𝔉𝔊𝔊\u0306ℌℑℑ\u0307𝔍𝔎𝔏𝔐𝔑𝔒𝔒\u0308𝔓𝔔ℜ𝔖𝔖\u0327𝔗𝔘𝔘\u0308𝔙𝔚𝔛𝔜ℨ"},
    {LetterStyle::Fraktur, "small letters and digits", u"𝔞𝔟𝔠𝔠\u0327𝔡𝔢𝔣𝔤𝔤\u0306𝔥ı𝔦𝔧𝔨𝔩𝔪𝔫𝔬𝔬\u0308𝔭𝔮𝔯𝔰𝔰\u0327𝔱𝔲𝔲\u0308𝔳𝔴𝔵𝔶𝔷 0123456789 𝔞\u0302𝔦\u0302𝔲\u0302"},
    {LetterStyle::DoubleStruck, "pangram", u"ℙ𝕚𝕛𝕒𝕞𝕒𝕝ı 𝕙𝕒𝕤𝕥𝕒 𝕪𝕒𝕘\u0306ı𝕫 𝕤\u0327𝕠𝕗𝕠\u0308𝕣𝕖 𝕔\u0327𝕒𝕓𝕦𝕔𝕒𝕜 𝕘𝕦\u0308𝕧𝕖𝕟𝕕𝕚. 𝕀\u0307𝕆\u0308𝕌\u0308ℂ\u0327𝕊\u0327𝔾\u0306 𝟚𝟘𝟚𝟞!"},
    {LetterStyle::DoubleStruck, "capitals", u"𝔸𝔹ℂℂ\u0327𝔻𝔼𝔽𝔾𝔾\u0306ℍ𝕀𝕀\u0307𝕁𝕂𝕃𝕄ℕ𝕆𝕆\u0308ℙℚℝ𝕊𝕊\u0327𝕋𝕌𝕌\u0308𝕍𝕎𝕏𝕐ℤ"},
    {LetterStyle::DoubleStruck, "small letters and digits", u"𝕒𝕓𝕔𝕔\u0327𝕕𝕖𝕗𝕘𝕘\u0306𝕙ı𝕚𝕛𝕜𝕝𝕞𝕟𝕠𝕠\u0308𝕡𝕢𝕣𝕤𝕤\u0327𝕥𝕦𝕦\u0308𝕧𝕨𝕩𝕪𝕫 𝟘𝟙𝟚𝟛𝟜𝟝𝟞𝟟𝟠𝟡 𝕒\u0302𝕚\u0302𝕦\u0302"},
    {LetterStyle::Monospace, "pangram", u"𝙿𝚒𝚓𝚊𝚖𝚊𝚕ı 𝚑𝚊𝚜𝚝𝚊 𝚢𝚊𝚐\u0306ı𝚣 𝚜\u0327𝚘𝚏𝚘\u0308𝚛𝚎 𝚌\u0327𝚊𝚋𝚞𝚌𝚊𝚔 𝚐𝚞\u0308𝚟𝚎𝚗𝚍𝚒. 𝙸\u0307𝙾\u0308𝚄\u0308𝙲\u0327𝚂\u0327𝙶\u0306 𝟸𝟶𝟸𝟼!"},
    {LetterStyle::Monospace, "capitals", u"𝙰𝙱𝙲𝙲\u0327𝙳𝙴𝙵𝙶𝙶\u0306𝙷𝙸𝙸\u0307𝙹𝙺𝙻𝙼𝙽𝙾𝙾\u0308𝙿𝚀𝚁𝚂𝚂\u0327𝚃𝚄𝚄\u0308𝚅𝚆𝚇𝚈𝚉"},
    {LetterStyle::Monospace, "small letters and digits", u"𝚊𝚋𝚌𝚌\u0327𝚍𝚎𝚏𝚐𝚐\u0306𝚑ı𝚒𝚓𝚔𝚕𝚖𝚗𝚘𝚘\u0308𝚙𝚚𝚛𝚜𝚜\u0327𝚝𝚞𝚞\u0308𝚟𝚠𝚡𝚢𝚣 𝟶𝟷𝟸𝟹𝟺𝟻𝟼𝟽𝟾𝟿 𝚊\u0302𝚒\u0302𝚞\u0302"},
    {LetterStyle::SansBold, "pangram", u"𝗣𝗶𝗷𝗮𝗺𝗮𝗹ı 𝗵𝗮𝘀𝘁𝗮 𝘆𝗮𝗴\u0306ı𝘇 𝘀\u0327𝗼𝗳𝗼\u0308𝗿𝗲 𝗰\u0327𝗮𝗯𝘂𝗰𝗮𝗸 𝗴𝘂\u0308𝘃𝗲𝗻𝗱𝗶. 𝗜\u0307𝗢\u0308𝗨\u0308𝗖\u0327𝗦\u0327𝗚\u0306 𝟮𝟬𝟮𝟲!"},
    {LetterStyle::SansBold, "capitals", u"𝗔𝗕𝗖𝗖\u0327𝗗𝗘𝗙𝗚𝗚\u0306𝗛𝗜𝗜\u0307𝗝𝗞𝗟𝗠𝗡𝗢𝗢\u0308𝗣𝗤𝗥𝗦𝗦\u0327𝗧𝗨𝗨\u0308𝗩𝗪𝗫𝗬𝗭"},
    {LetterStyle::SansBold, "small letters and digits", u"𝗮𝗯𝗰𝗰\u0327𝗱𝗲𝗳𝗴𝗴\u0306𝗵ı𝗶𝗷𝗸𝗹𝗺𝗻𝗼𝗼\u0308𝗽𝗾𝗿𝘀𝘀\u0327𝘁𝘂𝘂\u0308𝘃𝘄𝘅𝘆𝘇 𝟬𝟭𝟮𝟯𝟰𝟱𝟲𝟳𝟴𝟵 𝗮\u0302𝗶\u0302𝘂\u0302"},
    {LetterStyle::Fullwidth, "pangram", u"Ｐｉｊａｍａｌı\u3000ｈａｓｔａ\u3000ｙａｇ\u0306ıｚ\u3000ｓ\u0327ｏｆｏ\u0308ｒｅ\u3000ｃ\u0327ａｂｕｃａｋ\u3000ｇｕ\u0308ｖｅｎｄｉ．\u3000Ｉ\u0307Ｏ\u0308Ｕ\u0308Ｃ\u0327Ｓ\u0327Ｇ\u0306\u3000２０２６！"},
    {LetterStyle::Fullwidth, "capitals", u"ＡＢＣＣ\u0327ＤＥＦＧＧ\u0306ＨＩＩ\u0307ＪＫＬＭＮＯＯ\u0308ＰＱＲＳＳ\u0327ＴＵＵ\u0308ＶＷＸＹＺ"},
    {LetterStyle::Fullwidth, "small letters and digits", u"ａｂｃｃ\u0327ｄｅｆｇｇ\u0306ｈıｉｊｋｌｍｎｏｏ\u0308ｐｑｒｓｓ\u0327ｔｕｕ\u0308ｖｗｘｙｚ\u3000０１２３４５６７８９\u3000ａ\u0302ｉ\u0302ｕ\u0302"},
    {LetterStyle::Circled, "pangram", u"Ⓟⓘⓙⓐⓜⓐⓛı ⓗⓐⓢⓣⓐ ⓨⓐⓖ\u0306ıⓩ ⓢ\u0327ⓞⓕⓞ\u0308ⓡⓔ ⓒ\u0327ⓐⓑⓤⓒⓐⓚ ⓖⓤ\u0308ⓥⓔⓝⓓⓘ. Ⓘ\u0307Ⓞ\u0308Ⓤ\u0308Ⓒ\u0327Ⓢ\u0327Ⓖ\u0306 ②⓪②⑥!"},
    {LetterStyle::Circled, "capitals", u"ⒶⒷⒸⒸ\u0327ⒹⒺⒻⒼⒼ\u0306ⒽⒾⒾ\u0307ⒿⓀⓁⓂⓃⓄⓄ\u0308ⓅⓆⓇⓈⓈ\u0327ⓉⓊⓊ\u0308ⓋⓌⓍⓎⓏ"},
    {LetterStyle::Circled, "small letters and digits", u"ⓐⓑⓒⓒ\u0327ⓓⓔⓕⓖⓖ\u0306ⓗıⓘⓙⓚⓛⓜⓝⓞⓞ\u0308ⓟⓠⓡⓢⓢ\u0327ⓣⓤⓤ\u0308ⓥⓦⓧⓨⓩ ⓪①②③④⑤⑥⑦⑧⑨ ⓐ\u0302ⓘ\u0302ⓤ\u0302"},
    {LetterStyle::SmallCaps, "pangram", u"Pɪ\u0307ᴊᴀᴍᴀʟɪ ʜᴀꜱᴛᴀ ʏᴀɢ\u0306ɪᴢ ꜱ\u0327ᴏꜰᴏ\u0308ʀᴇ ᴄ\u0327ᴀʙᴜᴄᴀᴋ ɢᴜ\u0308ᴠᴇɴᴅɪ\u0307. İÖÜÇŞĞ 2026!"},
    {LetterStyle::SmallCaps, "capitals", u"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ"},
    {LetterStyle::SmallCaps, "small letters and digits", u"ᴀʙᴄᴄ\u0327ᴅᴇꜰɢɢ\u0306ʜɪɪ\u0307ᴊᴋʟᴍɴᴏᴏ\u0308ᴘqʀꜱꜱ\u0327ᴛᴜᴜ\u0308ᴠᴡxʏᴢ 0123456789 ᴀ\u0302ɪ\u0302ᴜ\u0302"},
    {LetterStyle::Underlined, "pangram", u"P\u0332i\u0332j\u0332a\u0332m\u0332a\u0332l\u0332ı\u0332 \u0332h\u0332a\u0332s\u0332t\u0332a\u0332 \u0332y\u0332a\u0332ğ\u0332ı\u0332z\u0332 \u0332ş\u0332o\u0332f\u0332ö\u0332r\u0332e\u0332 \u0332ç\u0332a\u0332b\u0332u\u0332c\u0332a\u0332k\u0332 \u0332g\u0332ü\u0332v\u0332e\u0332n\u0332d\u0332i\u0332.\u0332 \u0332İ\u0332Ö\u0332Ü\u0332Ç\u0332Ş\u0332Ğ\u0332 \u03322\u03320\u03322\u03326\u0332!\u0332"},
    {LetterStyle::Struck, "pangram", u"P\u0336i\u0336j\u0336a\u0336m\u0336a\u0336l\u0336ı\u0336 \u0336h\u0336a\u0336s\u0336t\u0336a\u0336 \u0336y\u0336a\u0336ğ\u0336ı\u0336z\u0336 \u0336ş\u0336o\u0336f\u0336ö\u0336r\u0336e\u0336 \u0336ç\u0336a\u0336b\u0336u\u0336c\u0336a\u0336k\u0336 \u0336g\u0336ü\u0336v\u0336e\u0336n\u0336d\u0336i\u0336.\u0336 \u0336İ\u0336Ö\u0336Ü\u0336Ç\u0336Ş\u0336Ğ\u0336 \u03362\u03360\u03362\u03366\u0336!\u0336"},
    {LetterStyle::UpsideDown, "pangram", u"¡9↊0↊ ⅁\u032ES\u0312Ɔ\u0312∩\u0324O\u0324I\u0323 ˙ᴉpuǝʌn\u0324ƃ ʞɐɔnqɐɔ\u0312 ǝɹo\u0324ɟos\u0312 zıƃ\u032Eɐʎ ɐʇsɐɥ ıʃɐɯɐɾᴉԀ"},
    {LetterStyle::UpsideDown, "capitals", u"Z⅄XMɅ∩\u0324∩ꞱS\u0312SᴚQԀO\u0324ONƜꞀꞰſI\u0323IH⅁\u032E⅁ℲƎDƆ\u0312ƆBⱯ"},
    {LetterStyle::UpsideDown, "small letters and digits", u"n\u032Cᴉ\u032Cɐ\u032C 687954↋↊10 zʎxʍʌn\u0324nʇs\u0312sɹbdo\u0324ouɯʃʞɾᴉıɥƃ\u032Eƃɟǝpɔ\u0312ɔqɐ"},
};
// clang-format on

QString textNamed(const char *name)
{
    if (qstrcmp(name, "pangram") == 0)
        return kPangram;
    if (qstrcmp(name, "capitals") == 0)
        return kCapitals;
    return kSmallLettersAndDigits;
}

// Texts of Turkish letters, digits, punctuation, spaces and emoji; each holds a letter that
// only turned writing has a form for, so that its upside-down form can be recognised.
const QStringList kRoundTripTexts = {
    kPangram,
    kCapitals + u' ' + kSmallLettersAndDigits,
    QStringLiteral("0123456789 .,;:!?'\"()[]{}<>&_-+=*/#%@ kâğıt"),
    QStringLiteral("👍🏽 Çağ 🇹🇷 👨‍👩‍👧‍👦 1️⃣ ❤️ İyi"),
    QStringLiteral("  Baştaki ve sondaki boşluklar  "),
};

// Emoji sequences: skin tone, flag, family (joined), keycap, presentation selector, and a
// subdivision flag made of tags.
const QStringList kEmojiSequences = {
    QStringLiteral("👍🏽"),
    QStringLiteral("🇹🇷"),
    QStringLiteral("👨‍👩‍👧‍👦"),
    QStringLiteral("1️⃣"),
    QStringLiteral("❤️"),
    QStringLiteral("🏴󠁧󠁢󠁳󠁣󠁴󠁿"),
};

// Texts whose way back failed once: characters split after Thai, Tamil or Devanagari letters,
// a dot the user typed on i, marks that are themselves turned forms of Turkish marks, a
// lone regional indicator after a flag, ı with a mark in small capitals (where ɪ with a mark
// is i's), a typed ∩ or ⊥ (what other tools turn U and T into), characters beginning with
// a mark after a control at the start.
struct WayBack
{
    LetterStyle style;
    const char16_t *text;
};

// clang-format off
static constexpr WayBack kWaysBack[] = {
    {LetterStyle::Bold,       u"Ali \u0E51"},
    {LetterStyle::Bold,       u"a \u0E01"},
    {LetterStyle::Italic,     u"\u091F\U0001F1F7\U0001F1F9 x"},
    {LetterStyle::Underlined, u"\u0B9C \U0001F44D"},
    {LetterStyle::UpsideDown, u"\u0B9C \U0001F44D a"},
    {LetterStyle::SmallCaps,  u"i\u0307stanbul"},
    {LetterStyle::UpsideDown, u"a\u0323"},
    {LetterStyle::UpsideDown, u"\u00EF\u032E"},
    {LetterStyle::UpsideDown, u"c\u0312 o\u0324 g\u032E a\u032C"},
    {LetterStyle::UpsideDown, u"c\u0312\u032C a"},
    {LetterStyle::UpsideDown, u"\U0001F1F9\U0001F1F7\U0001F1F9 a"},
    {LetterStyle::SmallCaps,  u"Pijamal\u0131 hasta ya\u011F\u00DC\u00C7\u015E\u011E 20ijamal\u0131\u0312 o\u04A4 ya\u011F26!"},
    {LetterStyle::SmallCaps,  u"i\u0131\u0B82"},
    {LetterStyle::SmallCaps,  u"i\u0131u\u200D"},
    {LetterStyle::UpsideDown, u"2\u2229"},
    {LetterStyle::UpsideDown, u"2\u22A5"},
    {LetterStyle::UpsideDown, u"\u22A5T \u2229U \u00FC\u2229\u0308 a"},
    {LetterStyle::UpsideDown, u"\uFE0F\u2063\uFE0F \u2764 a"},
};
// clang-format on

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

class TestStyledLetters : public QObject
{
    Q_OBJECT

private slots:
    void styledText_data()
    {
        QTest::addColumn<LetterStyle>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        for (const ExpectedStyling &row : kExpectedStylings) {
            QTest::addRow("%s, %s", qPrintable(letterStyleKey(row.style)), row.text)
                << row.style << textNamed(row.text) << QString::fromUtf16(row.expected);
        }
    }
    void styledText()
    {
        QFETCH(LetterStyle, style);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::styledText(style, text), expected);
    }

    void plainTextUndoesEveryStyle_data()
    {
        QTest::addColumn<LetterStyle>("style");
        QTest::addColumn<QString>("text");
        for (LetterStyle style : letterStyles()) {
            for (qsizetype i = 0; i < kRoundTripTexts.size(); ++i) {
                QTest::addRow("%s, text %d", qPrintable(letterStyleKey(style)), int(i + 1))
                    << style << kRoundTripTexts.at(i);
            }
        }
    }
    void plainTextUndoesEveryStyle()
    {
        QFETCH(LetterStyle, style);
        QFETCH(QString, text);
        const QString styled = ::styledText(style, text);
        QVERIFY(styled != text);
        QCOMPARE(plainText(styled), text);
    }

    void wayBackAfterCharactersOfEveryKind_data()
    {
        QTest::addColumn<LetterStyle>("style");
        QTest::addColumn<QString>("text");
        for (const WayBack &row : kWaysBack) {
            const QString text = QString::fromUtf16(row.text);
            QTest::addRow("%s, %s", qPrintable(letterStyleKey(row.style)), qPrintable(text))
                << row.style << text;
        }
    }
    void wayBackAfterCharactersOfEveryKind()
    {
        QFETCH(LetterStyle, style);
        QFETCH(QString, text);
        const QString styled = ::styledText(style, text);
        QVERIFY(!hasLoneSurrogate(styled));
        const QString plain = plainText(styled);
        QVERIFY(!hasLoneSurrogate(plain));
        QCOMPARE(plain.normalized(QString::NormalizationForm_C),
            text.normalized(QString::NormalizationForm_C));
    }

    void plainTextReadsOtherTools_data()
    {
        QTest::addColumn<QString>("styled");
        QTest::addColumn<QString>("plain");
        QTest::newRow("mixed styles") << QStringLiteral("𝐤𝐚𝐥ı𝐧 𝓮𝓵 𝔂𝓪𝔃ı𝓼ı 𝔤𝔬𝔱𝔦𝔨 ｇｅｎｉş ⓓⓐⓘⓡⓔ")
                                      << QStringLiteral("kalın el yazısı gotik geniş daire");
        QTest::newRow("Letterlike letters") << QStringLiteral("ℍ𝕖𝕝𝕝𝕠 ℝ𝕠𝕞𝕒, ℭ𝔞𝔫 ℰ𝓁ℯℴ, 𝑒𝑐ℎ𝑜")
                                            << QStringLiteral("Hello Roma, Can Eleo, echo");
        QTest::newRow("precomposed Turkish letters left unstyled")
            << QStringLiteral("𝐒𝐞𝐧 ş𝐞𝐤𝐞𝐫𝐬𝐢𝐧 𝐠ü𝐥ü𝐦") << QStringLiteral("Sen şekersin gülüm");
        QTest::newRow("styled base and mark")
            << QStringLiteral("𝕔\u0327𝕚𝕔\u0327𝕖𝕜 ℊ\u0306") << QStringLiteral("çiçek ğ");
        QTest::newRow("small capitals without dots") << QStringLiteral(
            "ᴋɪᴛᴀᴘ ᴏᴋᴜ, ꞯᴜɪᴢ") << QStringLiteral("kitap oku, quiz");
        QTest::newRow("lines through and under") << QStringLiteral(
            "a\u0332l\u0332t\u0332 s\u0336i\u0336l\u0336 k\u0335ı\u0335s\u0335a\u0335 ç\u0333")
                                                 << QStringLiteral("alt sil kısa ç");
        QTest::newRow("upside down with other turned letters")
            << QStringLiteral("¡ɐʎunp ɐqɐɥɹǝW ∀") << QStringLiteral("A Merhaba dunya!");
        QTest::newRow("upside down after bold")
            << QStringLiteral("𝐤𝐚𝐥ı𝐧 zᴉuǝp") << QStringLiteral("kalın deniz");
        QTest::newRow("upside down before an emoji")
            << QStringLiteral("ʎɐpoɥ 👍🏽 ɹɐʃ") << QStringLiteral("lar 👍🏽 hoday");
        QTest::newRow("styled digits")
            << QStringLiteral("𝟐𝟎𝟐𝟔 𝟚𝟘 ２６ ⑨⓪") << QStringLiteral("2026 20 26 90");
    }
    void plainTextReadsOtherTools()
    {
        QFETCH(QString, styled);
        QFETCH(QString, plain);
        QCOMPARE(plainText(styled), plain);
    }

    void plainTextKeepsOrdinaryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Turkish") << kPangram + QStringLiteral(" âîû ÂÎÛ");
        QTest::newRow("compatibility characters typed on purpose")
            << QStringLiteral("½ ™ x² H₂O … ﬁ № ℃ \u2126 \u212A ℓ");
        QTest::newRow("marks typed apart")
            << QStringLiteral("c\u0327 s\u0327 i\u0307 I\u0307 o\u0308");
        QTest::newRow("emoji that Unicode files as letters")
            << QStringLiteral("ℹ ℹ️ ㊙️ 🅰️ Ⓜ️ 🇹🇷");
        QTest::newRow("symbols and other scripts")
            << QStringLiteral("∩_∩ ¯\\_(ツ)_/¯ ★彡 ΛΟΓΟΣ Москва");
        QTest::newRow("inverted marks of Spanish") << QStringLiteral("¡Hola! ¿Qué tal?");
        // Turned round, "bu" is "nq": nothing tells that from ordinary letters.
        QTest::newRow("turned text that reads as plain") << QStringLiteral("nq uns zoz SOS 69");
        QTest::newRow("lone surrogates") << QStringView(u"a\xD800"
                                                        u"b \xDC00 \U0001F44D\xDBFF")
                                                .toString();
    }
    void plainTextKeepsOrdinaryText()
    {
        QFETCH(QString, text);
        QCOMPARE(plainText(text), text);
    }

    void emojiSequencesPassWhole_data()
    {
        QTest::addColumn<LetterStyle>("style");
        for (LetterStyle style : letterStyles())
            QTest::addRow("%s", qPrintable(letterStyleKey(style))) << style;
    }
    void emojiSequencesPassWhole()
    {
        QFETCH(LetterStyle, style);
        QStringList expected = kEmojiSequences;
        if (style == LetterStyle::UpsideDown)
            std::reverse(expected.begin(), expected.end());
        // No mark goes on an emoji: it would draw as a stray line or a dotted circle.
        QCOMPARE(::styledText(style, kEmojiSequences.join(QString())), expected.join(QString()));
    }

    void charactersWithMarksStayWhole_data()
    {
        QTest::addColumn<LetterStyle>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("turned emoji and Turkish")
            << LetterStyle::UpsideDown << QStringLiteral("👍🏽 Çağ")
            << QStringLiteral("\u0183\u032E\u0250\u0186\u0312 👍🏽");
        QTest::newRow("turned letters with marks keep their order")
            << LetterStyle::UpsideDown << QStringLiteral("e\u0301x\u0303\u0301 é")
            << QStringLiteral("\u01DD\u0301 x\u0303\u0301\u01DD\u0301");
        QTest::newRow("underline after the letter's own marks")
            << LetterStyle::Underlined << QStringLiteral("e\u0301ç🇹🇷")
            << QStringLiteral("e\u0301\u0332ç\u0332🇹🇷");
        QTest::newRow("struck line after a Hangul syllable made of jamo")
            << LetterStyle::Struck << QStringLiteral("\u1100\u1161\u11A8")
            << QStringLiteral("\u1100\u1161\u11A8\u0336");
        QTest::newRow("turned mark before any letter stays first")
            << LetterStyle::UpsideDown << QStringLiteral("\u0336à a")
            << QStringLiteral("\u0336à\u0250 ");
        QTest::newRow("turned lone regional indicator stays last in its row")
            << LetterStyle::UpsideDown << QStringLiteral("🇹🇷🇹 a") << QStringLiteral("\u0250 🇹🇷🇹");
        QTest::newRow("underline never inside an emoji after Tamil")
            << LetterStyle::Underlined << QStringLiteral("\u0B9C 👍")
            << QStringLiteral("\u0B9C\u0332 \u0332👍");
        QTest::newRow("small capital ı with a mark stays ı")
            << LetterStyle::SmallCaps << QStringLiteral("\u0131\u0312 \u0131\u0B82 î")
            << QStringLiteral("\u0131\u0312 \u0131\u0B82 \u026A\u0302");
        QTest::newRow("letter before a joiner stays as typed")
            << LetterStyle::SmallCaps << QStringLiteral("\u0131u\u200D")
            << QStringLiteral("\u026Au\u200D");
        QTest::newRow("turned ∩ and ⊥ are U and T")
            << LetterStyle::UpsideDown << QStringLiteral("U\u2229 T\u22A5")
            << QStringLiteral("T\uA7B1 U\u2229");
        QTest::newRow("bold base keeps marks of other languages")
            << LetterStyle::Bold << QStringLiteral("ñ e\u0301")
            << QStringLiteral("\U0001D427\u0303 \U0001D41E\u0301");
    }
    void charactersWithMarksStayWhole()
    {
        QFETCH(LetterStyle, style);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::styledText(style, text), expected);
    }
};

QTEST_APPLESS_MAIN(TestStyledLetters)
#include "tst_styledletters.moc"
