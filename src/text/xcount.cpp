#include "text/xcount.h"

#include "text/characters.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <string_view>

namespace {

struct CodeRange
{
    char32_t first;
    char32_t last;
};

bool inRanges(char32_t c, const CodeRange *begin, const CodeRange *end)
{
    const CodeRange *range = std::upper_bound(
        begin, end, c, [](char32_t v, const CodeRange &r) { return v < r.first; });
    return range != begin && c <= (range - 1)->last;
}

// The code points twitter-text's configuration v3 weighs 1 (its "ranges", weight 100 of scale
// 100); every other weighs its defaultWeight, 2.
constexpr CodeRange kLightRanges[] = {
    { 0x0000, 0x10FF },
    { 0x2000, 0x200D },
    { 0x2010, 0x201F },
    { 0x2032, 0x2037 },
};

// Unicode's Emoji property past ASCII (emoji-data.txt, Emoji 15.0); ASCII's digits, # and * are
// emoji only in a keycap.
// clang-format off
constexpr CodeRange kEmoji[] = {
    { 0xA9, 0xA9 }, { 0xAE, 0xAE }, { 0x203C, 0x203C }, { 0x2049, 0x2049 },
    { 0x2122, 0x2122 }, { 0x2139, 0x2139 }, { 0x2194, 0x2199 }, { 0x21A9, 0x21AA },
    { 0x231A, 0x231B }, { 0x2328, 0x2328 }, { 0x23CF, 0x23CF }, { 0x23E9, 0x23F3 },
    { 0x23F8, 0x23FA }, { 0x24C2, 0x24C2 }, { 0x25AA, 0x25AB }, { 0x25B6, 0x25B6 },
    { 0x25C0, 0x25C0 }, { 0x25FB, 0x25FE }, { 0x2600, 0x2604 }, { 0x260E, 0x260E },
    { 0x2611, 0x2611 }, { 0x2614, 0x2615 }, { 0x2618, 0x2618 }, { 0x261D, 0x261D },
    { 0x2620, 0x2620 }, { 0x2622, 0x2623 }, { 0x2626, 0x2626 }, { 0x262A, 0x262A },
    { 0x262E, 0x262F }, { 0x2638, 0x263A }, { 0x2640, 0x2640 }, { 0x2642, 0x2642 },
    { 0x2648, 0x2653 }, { 0x265F, 0x2660 }, { 0x2663, 0x2663 }, { 0x2665, 0x2666 },
    { 0x2668, 0x2668 }, { 0x267B, 0x267B }, { 0x267E, 0x267F }, { 0x2692, 0x2697 },
    { 0x2699, 0x2699 }, { 0x269B, 0x269C }, { 0x26A0, 0x26A1 }, { 0x26A7, 0x26A7 },
    { 0x26AA, 0x26AB }, { 0x26B0, 0x26B1 }, { 0x26BD, 0x26BE }, { 0x26C4, 0x26C5 },
    { 0x26C8, 0x26C8 }, { 0x26CE, 0x26CF }, { 0x26D1, 0x26D1 }, { 0x26D3, 0x26D4 },
    { 0x26E9, 0x26EA }, { 0x26F0, 0x26F5 }, { 0x26F7, 0x26FA }, { 0x26FD, 0x26FD },
    { 0x2702, 0x2702 }, { 0x2705, 0x2705 }, { 0x2708, 0x270D }, { 0x270F, 0x270F },
    { 0x2712, 0x2712 }, { 0x2714, 0x2714 }, { 0x2716, 0x2716 }, { 0x271D, 0x271D },
    { 0x2721, 0x2721 }, { 0x2728, 0x2728 }, { 0x2733, 0x2734 }, { 0x2744, 0x2744 },
    { 0x2747, 0x2747 }, { 0x274C, 0x274C }, { 0x274E, 0x274E }, { 0x2753, 0x2755 },
    { 0x2757, 0x2757 }, { 0x2763, 0x2764 }, { 0x2795, 0x2797 }, { 0x27A1, 0x27A1 },
    { 0x27B0, 0x27B0 }, { 0x27BF, 0x27BF }, { 0x2934, 0x2935 }, { 0x2B05, 0x2B07 },
    { 0x2B1B, 0x2B1C }, { 0x2B50, 0x2B50 }, { 0x2B55, 0x2B55 }, { 0x3030, 0x3030 },
    { 0x303D, 0x303D }, { 0x3297, 0x3297 }, { 0x3299, 0x3299 }, { 0x1F004, 0x1F004 },
    { 0x1F0CF, 0x1F0CF }, { 0x1F170, 0x1F171 }, { 0x1F17E, 0x1F17F }, { 0x1F18E, 0x1F18E },
    { 0x1F191, 0x1F19A }, { 0x1F1E6, 0x1F1FF }, { 0x1F201, 0x1F202 }, { 0x1F21A, 0x1F21A },
    { 0x1F22F, 0x1F22F }, { 0x1F232, 0x1F23A }, { 0x1F250, 0x1F251 }, { 0x1F300, 0x1F321 },
    { 0x1F324, 0x1F393 }, { 0x1F396, 0x1F397 }, { 0x1F399, 0x1F39B }, { 0x1F39E, 0x1F3F0 },
    { 0x1F3F3, 0x1F3F5 }, { 0x1F3F7, 0x1F4FD }, { 0x1F4FF, 0x1F53D }, { 0x1F549, 0x1F54E },
    { 0x1F550, 0x1F567 }, { 0x1F56F, 0x1F570 }, { 0x1F573, 0x1F57A }, { 0x1F587, 0x1F587 },
    { 0x1F58A, 0x1F58D }, { 0x1F590, 0x1F590 }, { 0x1F595, 0x1F596 }, { 0x1F5A4, 0x1F5A5 },
    { 0x1F5A8, 0x1F5A8 }, { 0x1F5B1, 0x1F5B2 }, { 0x1F5BC, 0x1F5BC }, { 0x1F5C2, 0x1F5C4 },
    { 0x1F5D1, 0x1F5D3 }, { 0x1F5DC, 0x1F5DE }, { 0x1F5E1, 0x1F5E1 }, { 0x1F5E3, 0x1F5E3 },
    { 0x1F5E8, 0x1F5E8 }, { 0x1F5EF, 0x1F5EF }, { 0x1F5F3, 0x1F5F3 }, { 0x1F5FA, 0x1F64F },
    { 0x1F680, 0x1F6C5 }, { 0x1F6CB, 0x1F6D2 }, { 0x1F6D5, 0x1F6D7 }, { 0x1F6DC, 0x1F6E5 },
    { 0x1F6E9, 0x1F6E9 }, { 0x1F6EB, 0x1F6EC }, { 0x1F6F0, 0x1F6F0 }, { 0x1F6F3, 0x1F6FC },
    { 0x1F7E0, 0x1F7EB }, { 0x1F7F0, 0x1F7F0 }, { 0x1F90C, 0x1F93A }, { 0x1F93C, 0x1F945 },
    { 0x1F947, 0x1F9FF }, { 0x1FA70, 0x1FA7C }, { 0x1FA80, 0x1FA88 }, { 0x1FA90, 0x1FABD },
    { 0x1FABF, 0x1FAC5 }, { 0x1FACE, 0x1FADB }, { 0x1FAE0, 0x1FAE8 }, { 0x1FAF0, 0x1FAF8 },
};

// Unicode's Emoji_Modifier_Base (emoji-data.txt, Emoji 15.0): what a skin tone joins.
constexpr CodeRange kModifierBases[] = {
    { 0x261D, 0x261D }, { 0x26F9, 0x26F9 }, { 0x270A, 0x270D }, { 0x1F385, 0x1F385 },
    { 0x1F3C2, 0x1F3C4 }, { 0x1F3C7, 0x1F3C7 }, { 0x1F3CA, 0x1F3CC }, { 0x1F442, 0x1F443 },
    { 0x1F446, 0x1F450 }, { 0x1F466, 0x1F478 }, { 0x1F47C, 0x1F47C }, { 0x1F481, 0x1F483 },
    { 0x1F485, 0x1F487 }, { 0x1F48F, 0x1F48F }, { 0x1F491, 0x1F491 }, { 0x1F4AA, 0x1F4AA },
    { 0x1F574, 0x1F575 }, { 0x1F57A, 0x1F57A }, { 0x1F590, 0x1F590 }, { 0x1F595, 0x1F596 },
    { 0x1F645, 0x1F647 }, { 0x1F64B, 0x1F64F }, { 0x1F6A3, 0x1F6A3 }, { 0x1F6B4, 0x1F6B6 },
    { 0x1F6C0, 0x1F6C0 }, { 0x1F6CC, 0x1F6CC }, { 0x1F90C, 0x1F90C }, { 0x1F90F, 0x1F90F },
    { 0x1F918, 0x1F91F }, { 0x1F926, 0x1F926 }, { 0x1F930, 0x1F939 }, { 0x1F93C, 0x1F93E },
    { 0x1F977, 0x1F977 }, { 0x1F9B5, 0x1F9B6 }, { 0x1F9B8, 0x1F9B9 }, { 0x1F9BB, 0x1F9BB },
    { 0x1F9CD, 0x1F9CF }, { 0x1F9D1, 0x1F9DD }, { 0x1FAC3, 0x1FAC5 }, { 0x1FAF0, 0x1FAF8 },
};

// The emoji shown as text by default, which U+FE0F turns into emoji (emoji-sequences.txt,
// Basic_Emoji with FE0F, Emoji 15.0). After any other character, U+FE0F stands on its own.
constexpr CodeRange kTakesPresentationSelector[] = {
    { 0xA9, 0xA9 }, { 0xAE, 0xAE }, { 0x203C, 0x203C }, { 0x2049, 0x2049 }, { 0x2122, 0x2122 },
    { 0x2139, 0x2139 }, { 0x2194, 0x2199 }, { 0x21A9, 0x21AA }, { 0x2328, 0x2328 }, { 0x23CF, 0x23CF },
    { 0x23ED, 0x23EF }, { 0x23F1, 0x23F2 }, { 0x23F8, 0x23FA }, { 0x24C2, 0x24C2 }, { 0x25AA, 0x25AB },
    { 0x25B6, 0x25B6 }, { 0x25C0, 0x25C0 }, { 0x25FB, 0x25FC }, { 0x2600, 0x2604 }, { 0x260E, 0x260E },
    { 0x2611, 0x2611 }, { 0x2618, 0x2618 }, { 0x261D, 0x261D }, { 0x2620, 0x2620 }, { 0x2622, 0x2623 },
    { 0x2626, 0x2626 }, { 0x262A, 0x262A }, { 0x262E, 0x262F }, { 0x2638, 0x263A }, { 0x2640, 0x2640 },
    { 0x2642, 0x2642 }, { 0x265F, 0x2660 }, { 0x2663, 0x2663 }, { 0x2665, 0x2666 }, { 0x2668, 0x2668 },
    { 0x267B, 0x267B }, { 0x267E, 0x267E }, { 0x2692, 0x2692 }, { 0x2694, 0x2697 }, { 0x2699, 0x2699 },
    { 0x269B, 0x269C }, { 0x26A0, 0x26A0 }, { 0x26A7, 0x26A7 }, { 0x26B0, 0x26B1 }, { 0x26C8, 0x26C8 },
    { 0x26CF, 0x26CF }, { 0x26D1, 0x26D1 }, { 0x26D3, 0x26D3 }, { 0x26E9, 0x26E9 }, { 0x26F0, 0x26F1 },
    { 0x26F4, 0x26F4 }, { 0x26F7, 0x26F9 }, { 0x2702, 0x2702 }, { 0x2708, 0x2709 }, { 0x270C, 0x270D },
    { 0x270F, 0x270F }, { 0x2712, 0x2712 }, { 0x2714, 0x2714 }, { 0x2716, 0x2716 }, { 0x271D, 0x271D },
    { 0x2721, 0x2721 }, { 0x2733, 0x2734 }, { 0x2744, 0x2744 }, { 0x2747, 0x2747 }, { 0x2763, 0x2764 },
    { 0x27A1, 0x27A1 }, { 0x2934, 0x2935 }, { 0x2B05, 0x2B07 }, { 0x3030, 0x3030 }, { 0x303D, 0x303D },
    { 0x3297, 0x3297 }, { 0x3299, 0x3299 }, { 0x1F170, 0x1F171 }, { 0x1F17E, 0x1F17F }, { 0x1F202, 0x1F202 },
    { 0x1F237, 0x1F237 }, { 0x1F321, 0x1F321 }, { 0x1F324, 0x1F32C }, { 0x1F336, 0x1F336 }, { 0x1F37D, 0x1F37D },
    { 0x1F396, 0x1F397 }, { 0x1F399, 0x1F39B }, { 0x1F39E, 0x1F39F }, { 0x1F3CB, 0x1F3CE }, { 0x1F3D4, 0x1F3DF },
    { 0x1F3F3, 0x1F3F3 }, { 0x1F3F5, 0x1F3F5 }, { 0x1F3F7, 0x1F3F7 }, { 0x1F43F, 0x1F43F }, { 0x1F441, 0x1F441 },
    { 0x1F4FD, 0x1F4FD }, { 0x1F549, 0x1F54A }, { 0x1F56F, 0x1F570 }, { 0x1F573, 0x1F579 }, { 0x1F587, 0x1F587 },
    { 0x1F58A, 0x1F58D }, { 0x1F590, 0x1F590 }, { 0x1F5A5, 0x1F5A5 }, { 0x1F5A8, 0x1F5A8 }, { 0x1F5B1, 0x1F5B2 },
    { 0x1F5BC, 0x1F5BC }, { 0x1F5C2, 0x1F5C4 }, { 0x1F5D1, 0x1F5D3 }, { 0x1F5DC, 0x1F5DE }, { 0x1F5E1, 0x1F5E1 },
    { 0x1F5E3, 0x1F5E3 }, { 0x1F5E8, 0x1F5E8 }, { 0x1F5EF, 0x1F5EF }, { 0x1F5F3, 0x1F5F3 }, { 0x1F5FA, 0x1F5FA },
    { 0x1F6CB, 0x1F6CB }, { 0x1F6CD, 0x1F6CF }, { 0x1F6E0, 0x1F6E5 }, { 0x1F6E9, 0x1F6E9 }, { 0x1F6F0, 0x1F6F0 },
    { 0x1F6F3, 0x1F6F3 },
};

// The regions of the flags Unicode recommends (emoji-sequences.txt, RGI_Emoji_Flag_Sequence),
// by the letters of their regional indicators. Other pairs are two letters, not one flag.
constexpr char kFlagRegions[] =
    "AC AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO "
    "BQ BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CP CR CU CV CW CX CY CZ DE DG "
    "DJ DK DM DO DZ EA EC EE EG EH ER ES ET EU FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM "
    "GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU IC ID IE IL IM IN IO IQ IR IS IT JE JM JO JP "
    "KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK "
    "ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE "
    "PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM "
    "SN SO SR SS ST SV SX SY SZ TA TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM UN "
    "US UY UZ VA VC VE VG VI VN VU WF WS XK YE YT ZA ZM ZW";
// clang-format on

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kPresentationSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kCancelTag = 0xE007F;

constexpr int kWebAddressWeight = 23; // transformedURLLength
constexpr int kEmojiWeight = 2;

int weightOf(char32_t c)
{
    return inRanges(c, std::begin(kLightRanges), std::end(kLightRanges)) ? 1 : 2;
}

bool isEmoji(char32_t c)
{
    return c >= 0x80 && inRanges(c, std::begin(kEmoji), std::end(kEmoji));
}

bool isSkinTone(char32_t c)
{
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isFlag(char32_t first, char32_t second)
{
    if (!isRegionalIndicator(second))
        return false;
    const char region[] = { char('A' + (first - 0x1F1E6)), char('A' + (second - 0x1F1E6)), 0 };
    return std::string_view(kFlagRegions).find(region) != std::string_view::npos;
}

bool isTagCharacter(char32_t c)
{
    return c >= 0xE0020 && c <= 0xE007E;
}

// The code point at `at`, or none past the end.
char32_t pointAt(QStringView text, qsizetype at)
{
    return at < text.size() ? codePointAt(text, at).value : 0;
}

qsizetype after(QStringView text, qsizetype at)
{
    return at + codePointAt(text, at).length;
}

// Where the emoji element that begins at `at` ends (a keycap, a flag, an emoji with its skin
// tone or presentation selector, a subdivision flag), or -1 where none begins.
qsizetype emojiElementEnd(QStringView text, qsizetype at)
{
    const char32_t c = pointAt(text, at);
    qsizetype end = after(text, at);
    if (c == u'#' || c == u'*' || (c >= u'0' && c <= u'9')) {
        if (pointAt(text, end) == kPresentationSelector)
            ++end;
        return pointAt(text, end) == kKeycap ? end + 1 : -1;
    }
    if (isRegionalIndicator(c))
        return isFlag(c, pointAt(text, end)) ? after(text, end) : -1;
    if (!isEmoji(c))
        return -1;
    const char32_t next = pointAt(text, end);
    if (isSkinTone(next) && inRanges(c, std::begin(kModifierBases), std::end(kModifierBases)))
        return after(text, end);
    if (next == kPresentationSelector
        && inRanges(
            c, std::begin(kTakesPresentationSelector), std::end(kTakesPresentationSelector)))
        return end + 1;
    if (c == kBlackFlag && isTagCharacter(next)) {
        qsizetype tag = end;
        while (isTagCharacter(pointAt(text, tag)))
            tag = after(text, tag);
        if (pointAt(text, tag) == kCancelTag)
            return after(text, tag);
    }
    return end;
}

// The units the emoji sequence at `at` takes, elements joined by U+200D included; 0 where none
// begins, or where it is one code point alone, which weighs as any other.
qsizetype emojiSequenceLength(QStringView text, qsizetype at)
{
    qsizetype end = emojiElementEnd(text, at);
    if (end < 0)
        return 0;
    while (pointAt(text, end) == kZeroWidthJoiner) {
        const qsizetype joined = emojiElementEnd(text, end + 1);
        if (joined < 0)
            break;
        end = joined;
    }
    return end == after(text, at) ? 0 : end - at;
}

// --- Web addresses ---
//
// A subset of twitter-text's extractUrls, enough for what a nickname or a post holds:
// - with http:// or https:// (any case): a host of letters, digits, marks, - and _ in any
//   script; without: a host of ASCII letters, digits, - and _ and Latin letters with accents,
//   not just after - _ . / (nor after @ $ # or a letter or digit, which no address follows);
// - the host's last label a known top-level domain (below) not followed by a letter, digit,
//   @ + or -; the label before it without _;
// - then a port (:digits), and a path or query (/ or ?) whose characters the library takes,
//   without the punctuation it leaves out at the end (a closing parenthesis only where it
//   closes one opened in the path);
// - no more than 4096 units with the scheme, which the library adds when there is none.
// Not covered: t.co's own rules, IP addresses, punycode's longer lengths, and the ~1200
// newer generic domains not listed.

// Every country domain twitter-text 3.1.0 knows, and the generic domains people use most; in
// alphabetical order.
constexpr QStringView kTopLevelDomains[] = {
    // clang-format off
    u"ac", u"ad", u"ae", u"aero", u"af", u"ag", u"ai", u"al", u"am", u"an", u"ao", u"app",
    u"aq", u"ar", u"art", u"as", u"asia", u"at", u"au", u"aw", u"ax", u"az", u"ba", u"bb",
    u"bd", u"be", u"bf", u"bg", u"bh", u"bi", u"biz", u"bj", u"bl", u"blog", u"bm", u"bn",
    u"bo", u"bq", u"br", u"bs", u"bt", u"bv", u"bw", u"by", u"bz", u"ca", u"cat", u"cc",
    u"cd", u"cf", u"cg", u"ch", u"ci", u"ck", u"cl", u"cloud", u"club", u"cm", u"cn", u"co",
    u"com", u"coop", u"cr", u"cu", u"cv", u"cw", u"cx", u"cy", u"cz", u"de", u"design", u"dev",
    u"dj", u"dk", u"dm", u"do", u"dz", u"ec", u"edu", u"ee", u"eg", u"eh", u"email", u"er",
    u"es", u"et", u"eu", u"fi", u"fj", u"fk", u"fm", u"fo", u"fr", u"fun", u"ga", u"games",
    u"gb", u"gd", u"ge", u"gf", u"gg", u"gh", u"gi", u"gl", u"gm", u"gn", u"gov", u"gp",
    u"gq", u"gr", u"gs", u"gt", u"gu", u"gw", u"gy", u"hk", u"hm", u"hn", u"hr", u"ht",
    u"hu", u"icu", u"id", u"ie", u"il", u"im", u"in", u"info", u"int", u"io", u"iq", u"ir",
    u"is", u"it", u"je", u"jm", u"jo", u"jobs", u"jp", u"ke", u"kg", u"kh", u"ki", u"km",
    u"kn", u"kp", u"kr", u"kw", u"ky", u"kz", u"la", u"lb", u"lc", u"li", u"life", u"link",
    u"live", u"lk", u"lr", u"ls", u"lt", u"lu", u"lv", u"ly", u"ma", u"mc", u"md", u"me",
    u"media", u"mf", u"mg", u"mh", u"mil", u"mk", u"ml", u"mm", u"mn", u"mo", u"mobi", u"mp",
    u"mq", u"mr", u"ms", u"mt", u"mu", u"museum", u"mv", u"mw", u"mx", u"my", u"mz", u"na",
    u"name", u"nc", u"ne", u"net", u"network", u"news", u"nf", u"ng", u"ni", u"nl", u"no", u"np",
    u"nr", u"nu", u"nz", u"om", u"online", u"org", u"pa", u"page", u"pe", u"pf", u"pg", u"ph",
    u"pk", u"pl", u"pm", u"pn", u"pr", u"pro", u"ps", u"pt", u"pw", u"py", u"qa", u"re",
    u"ro", u"rs", u"ru", u"rw", u"sa", u"sb", u"sc", u"sd", u"se", u"sg", u"sh", u"shop",
    u"si", u"site", u"sj", u"sk", u"sl", u"sm", u"sn", u"so", u"social", u"space", u"sr", u"ss",
    u"st", u"store", u"studio", u"su", u"sv", u"sx", u"sy", u"sz", u"tc", u"td", u"tech", u"tel",
    u"tf", u"tg", u"th", u"tj", u"tk", u"tl", u"tm", u"tn", u"to", u"today", u"top", u"tp",
    u"tr", u"travel", u"tt", u"tv", u"tw", u"tz", u"ua", u"ug", u"uk", u"um", u"us", u"uy",
    u"uz", u"va", u"vc", u"ve", u"vg", u"vi", u"vip", u"vn", u"vu", u"web", u"website", u"wf",
    u"wiki", u"work", u"world", u"ws", u"xyz", u"ye", u"yt", u"za", u"zm", u"zw",
    // clang-format on
};

bool isKnownTopLevelDomain(QStringView label)
{
    const auto less
        = [](QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    return std::binary_search(
        std::begin(kTopLevelDomains), std::end(kTopLevelDomains), label, less);
}

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// Latin letters with accents and the marks that make them, as the library's latinAccentChars
// take them.
bool isLatinAccented(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xC0 && u <= 0x24F && u != 0xD7 && u != 0xF7) || (u >= 0x300 && u <= 0x36F)
        || (u >= 0x1E00 && u <= 0x1EFF);
}

// What a label may begin and end with.
bool isHostLetter(QChar c, bool anyScript)
{
    if (anyScript)
        return c.isLetterOrNumber() || c.isSurrogate();
    return isAsciiLetterOrDigit(c) || (isLatinAccented(c) && !c.isMark());
}

bool isLabelCharacter(QChar c, bool anyScript)
{
    return c == u'-' || c == u'_' || isHostLetter(c, anyScript)
        || (c.isMark() && (anyScript || isLatinAccented(c)));
}

QChar charAt(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() ? text[at] : QChar();
}

// Where the host that begins at `at` ends, after its top-level domain; -1 where it is none.
// The longest host wins, as the library's pattern is greedy.
qsizetype hostEnd(QStringView text, qsizetype at, bool anyScript)
{
    qsizetype end = -1;
    qsizetype labelStart = at;
    bool previousIsDomainName = false; // the label before could stand before a domain
    for (;;) {
        qsizetype labelEnd = labelStart;
        while (labelEnd < text.size() && isLabelCharacter(text[labelEnd], anyScript))
            ++labelEnd;
        const QStringView label = text.sliced(labelStart, labelEnd - labelStart);
        if (previousIsDomainName) {
            qsizetype letters = 0;
            while (letters < label.size() && label[letters].unicode() < 0x80
                && label[letters].isLetter())
                ++letters;
            const QChar following = charAt(text, labelStart + letters);
            if (isKnownTopLevelDomain(label.first(letters)) && !isAsciiLetterOrDigit(following)
                && !QStringView(u"@+-").contains(following))
                end = labelStart + letters;
        }
        const bool valid = !label.isEmpty() && isHostLetter(label.front(), anyScript)
            && isHostLetter(label.back(), anyScript);
        if (!valid || charAt(text, labelEnd) != u'.')
            return end;
        previousIsDomainName = !label.contains(u'_');
        labelStart = labelEnd + 1;
    }
}

bool isPathCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || isLatinAccented(c)
        || QChar::script(c.unicode()) == QChar::Script_Cyrillic
        || QStringView(u"!*';:=+,.$/%#[]-\u2013_~|&@()?").contains(c);
}

bool isPathEnd(QChar c)
{
    return isAsciiLetterOrDigit(c) || isLatinAccented(c)
        || QChar::script(c.unicode()) == QChar::Script_Cyrillic
        || QStringView(u"=_#/+-&").contains(c);
}

// Where the port, path and query after a host ending at `at` end.
qsizetype pathEnd(QStringView text, qsizetype at)
{
    qsizetype end = at;
    if (charAt(text, end) == u':' && charAt(text, end + 1).isDigit()) {
        ++end;
        while (charAt(text, end).isDigit())
            ++end;
    }
    if (charAt(text, end) != u'/' && charAt(text, end) != u'?')
        return end;
    qsizetype last = end;
    int open = 0;
    for (qsizetype i = end; i < text.size() && isPathCharacter(text[i]); ++i) {
        open += text[i] == u'(' ? 1 : text[i] == u')' ? -1 : 0;
        if (isPathEnd(text[i]) || (text[i] == u')' && open >= 0))
            last = i + 1;
        if (open < 0)
            break;
    }
    return last;
}

bool hasSchemeAt(QStringView text, qsizetype at, QStringView scheme)
{
    return text.sliced(at).startsWith(scheme, Qt::CaseInsensitive);
}

constexpr qsizetype kLongestAddress = 4096;
constexpr qsizetype kDefaultSchemeLength = 8; // https://

struct Span
{
    qsizetype start;
    qsizetype end;
};

// The web address that begins at `at`, where a word begins; its end is `at` where none does.
Span webAddressAt(QStringView text, qsizetype at)
{
    const QChar before = charAt(text, at - 1);
    if (isAsciiLetterOrDigit(before)
        || QStringView(u"@$#\uFF20\uFF03\uFF04\uFFFE\uFEFF\uFFFF").contains(before))
        return { at, at };
    qsizetype schemeLength = 0;
    for (QStringView scheme : { QStringView(u"https://"), QStringView(u"http://") }) {
        if (hasSchemeAt(text, at, scheme)) {
            schemeLength = scheme.size();
            break;
        }
    }
    if (schemeLength == 0 && QStringView(u"-_./").contains(before))
        return { at, at };
    const qsizetype host = hostEnd(text, at + schemeLength, schemeLength > 0);
    if (host < 0)
        return { at, at };
    const qsizetype end = pathEnd(text, host);
    if ((schemeLength > 0 ? schemeLength : kDefaultSchemeLength) + end - at > kLongestAddress)
        return { at, at };
    return { at, end };
}

// The web addresses in `text`, in order. Each stretch of host characters is read once.
QList<Span> webAddresses(QStringView text)
{
    QList<Span> found;
    if (!text.contains(u'.'))
        return found;
    for (qsizetype at = 0; at < text.size();) {
        const QChar c = text[at];
        const bool startsWord = isLabelCharacter(c, false)
            && !isLabelCharacter(charAt(text, at - 1), false) && charAt(text, at - 1) != u'.';
        if (!startsWord) {
            ++at;
            continue;
        }
        const Span address = webAddressAt(text, at);
        if (address.end > address.start) {
            found.append(address);
            at = address.end;
            continue;
        }
        while (at < text.size() && (isLabelCharacter(text[at], false) || text[at] == u'.'))
            ++at;
    }
    return found;
}

// --- NFC, in linear time ---

bool isHangulVowelOrFinal(char32_t c)
{
    return (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2);
}

// Whether NFC can start afresh before `c`: nothing reorders across a character without a
// combining class, and only marks and Hangul vowels and finals join the character before them.
bool startsAfresh(char32_t c)
{
    if (c < 0x300)
        return true;
    const QChar::Category category = QChar::category(c);
    return category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
        && category != QChar::Mark_Enclosing && !isHangulVowelOrFinal(c);
}

// Whether NFC may change a stretch holding `c`: below U+0300 nothing changes unless a mark
// follows.
bool mayChange(char32_t c)
{
    return c >= 0x300 && (!startsAfresh(c) || QChar::decompositionTag(c) == QChar::Canonical);
}

// `text` in NFC. Qt normalises a whole string at once and, past the first character that needs
// it, moves the rest of the string for every letter it decomposes; here each stretch between
// two characters that start afresh is normalised on its own, and only where it may change.
QString normalizedC(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    qsizetype stretch = 0;
    bool changes = false;
    const auto flush = [&](qsizetype end) {
        if (!changes)
            return;
        out.reserve(text.size());
        out += QStringView(text).sliced(copied, stretch - copied);
        out += QString::fromRawData(text.constData() + stretch, end - stretch)
                   .normalized(QString::NormalizationForm_C);
        copied = end;
        changes = false;
    };
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (startsAfresh(c.value)) {
            flush(at);
            stretch = at;
        }
        changes = changes || mayChange(c.value);
        at += c.length;
    }
    flush(text.size());
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

} // namespace

qsizetype xWeightedLength(const QString &text)
{
    const QString normalized = normalizedC(text);
    const QStringView view(normalized);
    const QList<Span> addresses = webAddresses(view);
    auto address = addresses.cbegin();
    qsizetype weight = 0;
    for (qsizetype at = 0; at < view.size();) {
        while (address != addresses.cend() && address->start < at)
            ++address;
        if (address != addresses.cend() && address->start == at) {
            weight += kWebAddressWeight;
            at = address->end;
            ++address;
        } else if (const qsizetype emoji = emojiSequenceLength(view, at); emoji > 0) {
            weight += kEmojiWeight;
            at += emoji;
        } else {
            const CodePoint c = codePointAt(view, at);
            weight += weightOf(c.value);
            at += c.length;
        }
    }
    return weight;
}
