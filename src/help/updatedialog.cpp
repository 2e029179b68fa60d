#include "help/updatedialog.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/shell.h"

#include <QLabel>
#include <QUrl>

#ifndef QUORVEL_SITE
#error "QUORVEL_SITE names the maker's web site and comes from the build"
#endif

QUrl siteAddressFrom(const QString &configured)
{
    const QUrl given(configured.trimmed());
    QUrl site;
    site.setScheme(QStringLiteral("http"));
    site.setHost(given.host());
    site.setPort(given.port());
    return site;
}

QUrl siteAddress()
{
    return siteAddressFrom(QStringLiteral(QUORVEL_SITE));
}

namespace {

QFont linkFont()
{
    QFont font = designFont(13);
    setDesignBold(font);
    font.setItalic(true);
    font.setUnderline(true);
    return font;
}

// The window is laid out for Windows' Tahoma; a metric-compatible stand-in may set a caption
// a few pixels wider. Narrowing the letters a little keeps the whole caption in its place.
void fitCaptionToWidth(QLabel *label)
{
    constexpr int kNarrowest = 85;
    const int needed = label->sizeHint().width();
    if (needed <= label->width())
        return;
    // Width follows the stretch closely: start from the proportional guess, then tighten.
    QFont font = label->font();
    for (int stretch = qMax(kNarrowest, label->width() * 100 / needed); stretch >= kNarrowest;
         --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        if (label->sizeHint().width() <= label->width())
            break;
    }
}

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("updateDialog"));
    setupFrame(QStringLiteral("Güncelle"), { 374, 95 }, { 244, 236 }, Border::Dialog);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void UpdateDialog::makeContents()
{
    m_instructionLabel = new QLabel(
        QStringLiteral(
            "Programı güncellemek için lütfen aşağıda yer alan mavi işaretli yazıyı tıklayın."),
        this);
    m_instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    m_instructionLabel->setGeometry(8, 8, 363, 13);
    fitCaptionToWidth(m_instructionLabel);

    m_updateLink = new LinkLabel(QStringLiteral("Programı güncelle"), this);
    m_updateLink->setObjectName(QStringLiteral("updateLink"));
    m_updateLink->setFont(linkFont());
    m_updateLink->setGeometry(136, 32, 115, 16);
    fitCaptionToWidth(m_updateLink);
    connect(m_updateLink, &LinkLabel::clicked, this, &UpdateDialog::openWebSite);

    m_okButton = new ToolBarButton(QStringLiteral("Tamam"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(160, 64, 65, 22);
    connect(m_okButton, &ToolBarButton::clicked, this, &UpdateDialog::dismiss);
}

void UpdateDialog::openWebSite()
{
    // Whatever the desktop does with the address, the window stays as it is; without a
    // browser the user gets the address to paste.
    openWebPage(siteAddress());
}

void UpdateDialog::dismiss()
{
    close();
}
