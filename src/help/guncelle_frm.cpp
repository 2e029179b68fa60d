#include "help/guncelle_frm.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/shell.h"

#include <QLabel>
#include <QUrl>

#ifndef QUORVEL_SITE
#error "QUORVEL_SITE names the maker's web site and comes from the build"
#endif

QUrl SiteAddressFrom(const QString &configured)
{
    const QUrl given(configured.trimmed());
    QUrl site;
    site.setScheme(QStringLiteral("http"));
    site.setHost(given.host());
    site.setPort(given.port());
    return site;
}

QUrl SiteAddress()
{
    return SiteAddressFrom(QStringLiteral(QUORVEL_SITE));
}

namespace {

QFont LinkFont()
{
    QFont font = DesignFont(13);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    return font;
}

// The window is laid out for Windows' Tahoma; a metric-compatible stand-in may set a caption
// a few pixels wider. Narrowing the letters a little keeps the whole caption in its place.
void FitCaptionToWidth(QLabel *label)
{
    constexpr int kNarrowest = 85;
    const int needed = label->sizeHint().width();
    if (needed <= label->width())
        return;
    // Width follows the stretch closely: start from the proportional guess, then tighten.
    QFont font = label->font();
    for (int stretch = qMax(kNarrowest, label->width() * 100 / needed);
         stretch >= kNarrowest; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        if (label->sizeHint().width() <= label->width())
            break;
    }
}

} // namespace

Tguncelle_frm::Tguncelle_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("guncelle_frm"));
    SetupFrame(QStringLiteral("Güncelle"), {374, 95}, {244, 236}, Border::Dialog);

    Label1 = new QLabel(QStringLiteral("Programı güncellemek için lütfen aşağıda yer alan mavi işaretli yazıyı tıklayın."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 363, 13);
    FitCaptionToWidth(Label1);

    Label2 = new LinkLabel(QStringLiteral("Programı güncelle"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(LinkFont());
    Label2->setGeometry(136, 32, 115, 16);
    FitCaptionToWidth(Label2);
    connect(Label2, &LinkLabel::clicked, this, &Tguncelle_frm::Label2Click);

    SpeedButton1 = new ToolBarButton(QStringLiteral("Tamam"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(160, 64, 65, 22);
    connect(SpeedButton1, &ToolBarButton::clicked, this, &Tguncelle_frm::SpeedButton1Click);
}

void Tguncelle_frm::Label2Click()
{
    // Whatever the desktop does with the address, the window stays as it is.
    ShellOpen(SiteAddress());
}

void Tguncelle_frm::SpeedButton1Click()
{
    close();
}
