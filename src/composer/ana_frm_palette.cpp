/*
 * Lays out the emoticon palette as a grid of clickable pictures, one per table row, and appends
 * the row's code to the nickname on a click. Each box gets its name and picture resource from the
 * row's image number, and its position from its place in the table, so gaps in the numbering leave
 * no gaps in the grid. The click handler receives the table index through the connection and looks
 * the code up there again.
 */
#include "composer/ana_frm.h"

#include "platform/controls.h"

#include <QGroupBox>
#include <QPixmap>

namespace {

struct Emoticon
{
    // Image numbers skip 4 and 74, so a row's number is not its table index: the fourth row, index
    // 3, is Image5.
    int image;               // the box is named Image<image>
    // Plain ASCII, read as Latin-1 when used.
    const char *code;        // appended as it stands
    const char16_t *picture; // what the picture shows, for screen readers
};

// Fourteen boxes per row, 24 pixels apart, each 19 square; the 75 rows fill five full rows and
// five boxes of a sixth.
constexpr int kColumns = 14;
constexpr int kPitch = 24;
constexpr int kBoxSize = 19;

// The palette in grid order, row by row. Image4 and Image74 are not in it.
// clang-format off
constexpr Emoticon kEmoticons[] = {
    {1, ":)", u"gülümseyen sarı yüz"},
    {2, ":D", u"dişlerini göstererek gülen sarı yüz"},
    {3, ";)", u"göz kırpan sarı yüz"},
    {5, ":-O", u"ağzı yuvarlak açık sarı yüz"},
    {6, ":P", u"dil çıkaran sarı yüz"},
    {7, "(H)", u"siyah güneş gözlüklü, sırıtan sarı yüz"},
    {8, ":@", u"kaşlarını çatmış, dişlerini sıkan kırmızı yüz"},
    {9, ":$", u"yanakları kızarmış, gözlerini kaçıran sarı yüz"},
    {10, ":S", u"ağzı dalgalı sarı yüz"},
    {11, ":(", u"ağzı aşağı kıvrık sarı yüz"},
    {12, ":|", u"ağzı düz sarı yüz"},
    {13, "(6)", u"boynuzlu kırmızı şeytan yüzü"},
    {14, "(A)", u"başında hale olan gülümseyen sarı yüz"},
    {15, "(L)", u"kırmızı kalp"},
    {16, "(U)", u"kırık kırmızı kalp"},
    {17, "(M)", u"yan yana biri mavi biri yeşil iki kişi"},
    {18, "(@)", u"kedi yüzü"},
    {19, "(&)", u"sarkık kulaklı köpek yüzü"},
    {20, "(S)", u"açık mavi hilal"},
    {21, "(*)", u"sarı yıldız"},
    {22, "(~)", u"film makarası ve film şeridi"},
    {23, "(8)", u"mavi nota"},
    {24, "(E)", u"kapalı zarf"},
    {25, "(F)", u"yeşil saplı kırmızı gül"},
    {26, "(W)", u"eğik sapında solmuş kırmızı çiçek"},
    {27, "(O)", u"saat kadranı"},
    {28, "(K)", u"kırmızı dudaklar"},
    {29, "(G)", u"kırmızı kurdeleli mavi hediye paketi"},
    {30, "(^)", u"mumlu doğum günü pastası"},
    {31, "(P)", u"fotoğraf makinesi"},
    {32, "(I)", u"yanan ampul"},
    {33, "(C)", u"dumanı tüten fincan"},
    {34, "(T)", u"sarı telefon ahizesi"},
    {35, "({)", u"sağa uzanan yeşil giysili kişi"},
    {36, "(})", u"sola uzanan koyu saçlı, mavi giysili kişi"},
    {37, "(B)", u"bira bardağı"},
    {38, "(D)", u"pipetli ve zeytinli kokteyl kadehi"},
    {39, "(Z)", u"kollarını açmış oğlan"},
    {40, "(X)", u"kollarını açmış kız"},
    {41, "(Y)", u"yukarı kalkmış başparmak"},
    {42, "(N)", u"aşağı inmiş başparmak"},
    {43, ":[", u"kanatlarını açmış siyah yarasa"},
    {44, "(nah)", u"keçi"},
    {45, "(#)", u"ışınlı güneş"},
    {46, "(R)", u"beyaz zemin üzerinde gökkuşağı"},
    {47, ":-#", u"ağzı fermuarla kapalı sarı yüz"},
    {48, "8o|", u"kaşları çatık, dişlerini gösteren sarı yüz"},
    {49, "8-|", u"siyah çerçeveli gözlüklü, gülümseyen sarı yüz"},
    {50, "^o)", u"tek kaşını kaldırmış, ağzı düz sarı yüz"},
    {51, ":-*", u"birinin kulağına fısıldayan iki sarı yüz"},
    {52, "+o(", u"yeşilimsi, hasta yüz"},
    {53, "(sn)", u"beyaz zemin üzerinde salyangoz"},
    {54, "(tu)", u"kaplumbağa"},
    {55, "(pl)", u"bıçak ve çatallı tabak"},
    {56, "(||)", u"kaşıklı kase"},
    {57, "(pi)", u"pizza dilimi"},
    {58, "(so)", u"siyah beyaz futbol topu"},
    {59, "(au)", u"kırmızı araba"},
    {60, "(ap)", u"uçak"},
    {61, "(um)", u"beyaz zemin üzerinde siyah şemsiye"},
    {62, "(ip)", u"beyaz zemin üzerinde palmiyeli ada"},
    {63, "(co)", u"bilgisayar: ekran ve kasa"},
    {64, "(mp)", u"cep telefonu"},
    {65, "(brb)", u"arkasında hız çizgileriyle koşarak giden sarı yüz"},
    {66, "(st)", u"yağmur bulutu"},
    {67, "(h5)", u"birbirine çarpan iki el"},
    {68, "(mo)", u"bir altın ve bir gümüş para"},
    {69, "(bah)", u"başı ve bacakları siyah gri koyun"},
    {70, ":^)", u"kaşları kalkık, ağzı düz sarı yüz"},
    {71, "*-)", u"yukarı bakan, ağzı çarpık sarı yüz"},
    {72, "(li)", u"şimşekli fırtına bulutu"},
    {73, "<:o)", u"parti şapkalı, kaynana dili öttüren sarı yüz"},
    {75, "8-)", u"kaşları kalkık, gözlerini kaçıran sarı yüz"},
    {76, "|-)", u"gözleri yarı kapalı sarı yüz"},
    {77, "*wwf", u"beyaz zemin üzerinde mavi bir işaretin altında iki yeşil küçük harf"},
};
// clang-format on

} // namespace

void Tana_frm::CreatePalette()
{
    GroupBox2 = new QGroupBox(QStringLiteral("Gülücükler"), m_client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 111, 353, 170);

    for (int entry = 0; entry < int(std::size(kEmoticons)); ++entry) {
        const Emoticon &emoticon = kEmoticons[entry];
        const QString name = QStringLiteral("Image%1").arg(emoticon.image);
        auto *box = new PictureBox(GroupBox2, Qt::AlignCenter);
        box->setObjectName(name);
        // Example: index 20 is column 6 of row 1, so the box sits at x 8 + 144 = 152, y 16 + 24 =
        // 40.
        box->setGeometry(8 + kPitch * (entry % kColumns), 16 + kPitch * (entry / kColumns),
                         kBoxSize, kBoxSize);
        // Resource name follows the box name, e.g. ":/emoticons/Image15.png" for the red heart.
        box->SetPicture(QPixmap(QStringLiteral(":/emoticons/%1.png").arg(name)));
        box->SetClickable(true);
        // Screen readers hear the code then the description, e.g. "(L) kırmızı kalp".
        box->setAccessibleName(QString::fromLatin1(emoticon.code) + QLatin1Char(' ')
                               + QString::fromUtf16(emoticon.picture));
        // Captures the index by value, so each box reports its own row.
        connect(box, &PictureBox::clicked, this, [this, entry] { ImageClick(entry); });
        m_pictures.append(box);
    }
}

void Tana_frm::ImageClick(int entry)
{
    // The index must lie within kEmoticons; the palette's own connections give only indices from
    // the loop above.
    AppendToNick(QString::fromLatin1(kEmoticons[entry].code));
}
