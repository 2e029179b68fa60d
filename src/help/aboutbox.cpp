#include "help/aboutbox.h"

#include "help/updatedialog.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/version.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QUrl>

namespace {

constexpr QSize kIconSize(32, 32); // the desktop's standard icon size
constexpr int kTermsWidth = 321;

const char16_t kMakerLine[] = u"© Quorvel Projesi, Türkiye - Quorvel";
const char16_t kCopyrightLine[] = u"Telif Hakkı © 2007 Quorvel Projesi";
const char16_t kTerms[]
    = u"Bu program ücretsiz olarak dağıtılmaktadır. Quorvel Projesi'nin izni olduğu sürece "
      u"herhangi bir web sitesinde ya da CD gibi bir ortamda dağıtılabilir.";

QFont makerFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The program's icon as it was when the box was made. Its largest size joins the program's
// icon only after start-up, so it is added here as well, for high-density screens.
QIcon withLargestSize(QIcon icon)
{
    const QSize largest(kLargestIconSize, kLargestIconSize);
    if (!icon.availableSizes().contains(largest))
        icon.addFile(applicationIconFile(kLargestIconSize), largest);
    return icon;
}

QString webLine()
{
    const QUrl site = siteAddress();
    return site.toString() + QStringLiteral(" - ") + contactMailFor(site.host());
}

} // namespace

QString contactMailFor(const QString &host)
{
    // Mail goes to the domain itself, not to its web server's name.
    QString domain = host;
    if (domain.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        domain.remove(0, 4);
    return QStringLiteral("iletisim@") + domain;
}

AboutBox::AboutBox(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setupFrame(QStringLiteral("Quorvel Hakkında..."), { 412, 301 }, { 224, 167 }, Border::Single);

    // Nobody sees the controls before the window opens; they are made after start-up, with the
    // program's icon as it is now.
    makeContentsLater([this, icon = QApplication::windowIcon()] { makeContents(icon); });
}

void AboutBox::makeContents(const QIcon &icon)
{
    m_banner = new PictureBox(this);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setGeometry(0, 0, 417, 81);
    m_banner->setPicture(QStringLiteral(":/art/banner.jpg"));

    m_programIcon = new PictureBox(this);
    m_programIcon->setObjectName(QStringLiteral("programIcon"));
    m_programIcon->setGeometry(16, 104, 41, 41);

    m_makerLabel = addLabel("makerLabel", QString::fromUtf16(kMakerLine), { 72, 104 });
    m_makerLabel->setFont(makerFont());
    m_makerLabel->adjustSize();
    m_nameLabel = addLabel("nameLabel", QStringLiteral("Quorvel"), { 72, 120 });
    m_versionLabel = addLabel("versionLabel",
        QStringLiteral("Sürüm %1 (Yapım : 4 Mayıs 2007 @ 20:58)").arg(programVersion()),
        { 72, 136 });
    m_copyrightLabel = addLabel("copyrightLabel", QString::fromUtf16(kCopyrightLine), { 72, 152 });
    m_webLabel = addLabel("webLabel", webLine(), { 72, 168 });

    m_divider = new QFrame(this);
    m_divider->setObjectName(QStringLiteral("divider"));
    m_divider->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_divider->setLineWidth(1);
    m_divider->setGeometry(72, 200, 330, 2);

    // Wrapped text keeps its width and grows downwards, as many lines as it needs.
    m_termsLabel = addLabel("termsLabel", QString::fromUtf16(kTerms), { 72, 208 });
    m_termsLabel->setWordWrap(true);
    m_termsLabel->setGeometry(72, 208, kTermsWidth, m_termsLabel->heightForWidth(kTermsWidth));

    m_okButton = new ToolBarButton(QStringLiteral("Tamam"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(312, 264, 89, 25);
    connect(m_okButton, &ToolBarButton::clicked, this, &AboutBox::dismiss);

    m_programIcon->setPicture(withLargestSize(icon), kIconSize);
}

QLabel *AboutBox::addLabel(const char *name, const QString &text, QPoint topLeft)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(topLeft);
    label->adjustSize();
    return label;
}


void AboutBox::dismiss()
{
    close();
}
