#include "text/emoticons.h"

namespace {

// clang-format off
constexpr Emoticon kEmoticons[] = {
    {":)", u"gülümseyen sarı yüz"},
    {":D", u"dişlerini göstererek gülen sarı yüz"},
    {";)", u"göz kırpan sarı yüz"},
    {":-O", u"ağzı yuvarlak açık sarı yüz"},
    {":P", u"dil çıkaran sarı yüz"},
    {"(H)", u"siyah güneş gözlüklü, sırıtan sarı yüz"},
    {":@", u"kaşlarını çatmış, dişlerini sıkan kırmızı yüz"},
    {":$", u"yanakları kızarmış, gözlerini kaçıran sarı yüz"},
    {":S", u"ağzı dalgalı sarı yüz"},
    {":(", u"ağzı aşağı kıvrık sarı yüz"},
    {":|", u"ağzı düz sarı yüz"},
    {"(6)", u"boynuzlu kırmızı şeytan yüzü"},
    {"(A)", u"başında hale olan gülümseyen sarı yüz"},
    {"(L)", u"kırmızı kalp"},
    {"(U)", u"kırık kırmızı kalp"},
    {"(M)", u"yan yana biri mavi biri yeşil iki kişi"},
    {"(@)", u"kedi yüzü"},
    {"(&)", u"sarkık kulaklı köpek yüzü"},
    {"(S)", u"açık mavi hilal"},
    {"(*)", u"sarı yıldız"},
    {"(~)", u"film makarası ve film şeridi"},
    {"(8)", u"mavi nota"},
    {"(E)", u"kapalı zarf"},
    {"(F)", u"yeşil saplı kırmızı gül"},
    {"(W)", u"eğik sapında solmuş kırmızı çiçek"},
    {"(O)", u"saat kadranı"},
    {"(K)", u"kırmızı dudaklar"},
    {"(G)", u"kırmızı kurdeleli mavi hediye paketi"},
    {"(^)", u"mumlu doğum günü pastası"},
    {"(P)", u"fotoğraf makinesi"},
    {"(I)", u"yanan ampul"},
    {"(C)", u"dumanı tüten fincan"},
    {"(T)", u"sarı telefon ahizesi"},
    {"({)", u"sağa uzanan yeşil giysili kişi"},
    {"(})", u"sola uzanan koyu saçlı, mavi giysili kişi"},
    {"(B)", u"bira bardağı"},
    {"(D)", u"pipetli ve zeytinli kokteyl kadehi"},
    {"(Z)", u"kollarını açmış oğlan"},
    {"(X)", u"kollarını açmış kız"},
    {"(Y)", u"yukarı kalkmış başparmak"},
    {"(N)", u"aşağı inmiş başparmak"},
    {":[", u"kanatlarını açmış siyah yarasa"},
    {"(nah)", u"keçi"},
    {"(#)", u"ışınlı güneş"},
    {"(R)", u"beyaz zemin üzerinde gökkuşağı"},
    {":-#", u"ağzı fermuarla kapalı sarı yüz"},
    {"8o|", u"kaşları çatık, dişlerini gösteren sarı yüz"},
    {"8-|", u"siyah çerçeveli gözlüklü, gülümseyen sarı yüz"},
    {"^o)", u"tek kaşını kaldırmış, ağzı düz sarı yüz"},
    {":-*", u"birinin kulağına fısıldayan iki sarı yüz"},
    {"+o(", u"yeşilimsi, hasta yüz"},
    {"(sn)", u"beyaz zemin üzerinde salyangoz"},
    {"(tu)", u"kaplumbağa"},
    {"(pl)", u"bıçak ve çatallı tabak"},
    {"(||)", u"kaşıklı kase"},
    {"(pi)", u"pizza dilimi"},
    {"(so)", u"siyah beyaz futbol topu"},
    {"(au)", u"kırmızı araba"},
    {"(ap)", u"uçak"},
    {"(um)", u"beyaz zemin üzerinde siyah şemsiye"},
    {"(ip)", u"beyaz zemin üzerinde palmiyeli ada"},
    {"(co)", u"bilgisayar: ekran ve kasa"},
    {"(mp)", u"cep telefonu"},
    {"(brb)", u"arkasında hız çizgileriyle koşarak giden sarı yüz"},
    {"(st)", u"yağmur bulutu"},
    {"(h5)", u"birbirine çarpan iki el"},
    {"(mo)", u"bir altın ve bir gümüş para"},
    {"(bah)", u"başı ve bacakları siyah gri koyun"},
    {":^)", u"kaşları kalkık, ağzı düz sarı yüz"},
    {"*-)", u"yukarı bakan, ağzı çarpık sarı yüz"},
    {"(li)", u"şimşekli fırtına bulutu"},
    {"<:o)", u"parti şapkalı, kaynana dili öttüren sarı yüz"},
    {"8-)", u"kaşları kalkık, gözlerini kaçıran sarı yüz"},
    {"|-)", u"gözleri yarı kapalı sarı yüz"},
    {"*wwf", u"beyaz zemin üzerinde mavi bir işaretin altında iki yeşil küçük harf"},
};
// clang-format on

} // namespace

std::span<const Emoticon> emoticons()
{
    return kEmoticons;
}

QString emoticonPictureFile(int index)
{
    return QStringLiteral(":/emoticons/emoticon%1.png").arg(index + 1);
}

QStringList paletteEmoticonCodes()
{
    QStringList codes;
    for (const Emoticon &emoticon : emoticons())
        codes.append(QString::fromLatin1(emoticon.code));
    return codes;
}
