/*
 * Builds the about window: a banner, the program's icon, five text lines, a raised divider, the
 * wrapped terms and an OK button that closes it. AddLabel places each label at a point and sizes
 * it to its text, so a label whose font changes afterwards must be sized again. The web line shows
 * SiteAddress, the build's host as plain HTTP, followed by the mail address that ContactMailFor
 * derives from that host. FormCreate runs last in the constructor and fills the icon box from the
 * application's window icon.
 */
#include "help/hakkinda_frm.h"

#include "help/guncelle_frm.h"
#include "platform/application.h"
#include "platform/controls.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QUrl>

namespace {

constexpr QSize kIconSize(32, 32); // the desktop's standard icon size
constexpr int kTermsWidth = 321;

const char16_t kMakerLine[] = u"© Quorvel Projesi, Türkiye - Quorvel";
const char16_t kVersionLine[] = u"Sürüm 1.2 (Yapım : 4 Mayıs 2007 @ 20:58)";
const char16_t kCopyrightLine[] = u"Telif Hakkı © 2007 Quorvel Projesi";
const char16_t kTerms[] =
        u"Bu program ücretsiz olarak dağıtılmaktadır. Quorvel Projesi'nin izni olduğu sürece "
        u"herhangi bir web sitesinde ya da CD gibi bir ortamda dağıtılabilir.";

QFont MakerFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString WebLine()
{
    const QUrl site = SiteAddress();
    return site.toString() + QStringLiteral(" - ") + ContactMailFor(site.host());
}

} // namespace

QString ContactMailFor(const QString &host)
{
    // Mail goes to the domain itself, not to its web server's name.
    QString domain = host;
    if (domain.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        domain.remove(0, 4);
    return QStringLiteral("iletisim@") + domain;
}

Thakkinda_frm::Thakkinda_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("hakkinda_frm"));
    SetupFrame(QStringLiteral("Quorvel Hakkında..."), {412, 301}, {224, 167}, Border::Single);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 417, 81);
    Image1->SetPicture(QPixmap(QStringLiteral(":/art/banner.jpg")));

    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 104, 41, 41);

    Label2 = AddLabel("Label2", QString::fromUtf16(kMakerLine), {72, 104});
    Label2->setFont(MakerFont());
    // AddLabel sized the label for the default font, so it must be sized again for this one.
    Label2->adjustSize();
    Label1 = AddLabel("Label1", QStringLiteral("Quorvel"), {72, 120});
    Label3 = AddLabel("Label3", QString::fromUtf16(kVersionLine), {72, 136});
    Label4 = AddLabel("Label4", QString::fromUtf16(kCopyrightLine), {72, 152});
    Label8 = AddLabel("Label8", WebLine(), {72, 168});

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(72, 200, 330, 2);

    // Wrapped text keeps its width and grows downwards, as many lines as it needs.
    Label9 = AddLabel("Label9", QString::fromUtf16(kTerms), {72, 208});
    Label9->setWordWrap(true);
    // heightForWidth gives the height the wrapped text needs at 321 pixels, replacing the
    // single-line size that AddLabel set.
    Label9->setGeometry(72, 208, kTermsWidth, Label9->heightForWidth(kTermsWidth));

    SpeedButton1 = new ToolBarButton(QStringLiteral("Tamam"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(312, 264, 89, 25);
    connect(SpeedButton1, &ToolBarButton::clicked, this, &Thakkinda_frm::SpeedButton1Click);

    FormCreate();
}

QLabel *Thakkinda_frm::AddLabel(const char *name, const QString &text, QPoint topLeft)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so no caption is ever read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

void Thakkinda_frm::FormCreate()
{
    // A device pixel ratio of 1 gives a pixmap of 32 by 32 real pixels, whatever the screen's
    // scaling.
    Image2->SetPicture(QApplication::windowIcon().pixmap(kIconSize, 1.0));
}

void Thakkinda_frm::SpeedButton1Click()
{
    close();
}
