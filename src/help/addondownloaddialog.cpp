#include "help/addondownloaddialog.h"

#include "help/updatedialog.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/download.h"
#include "platform/messagebox.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char16_t kExplanation[]
    = u"Eğer bu programla oluşturduğunuz kodları Windows Live Messenger'a yapıştırdığınızda eğer "
      u"anlamsız anlamsız karakterler çıkıyorsa ya Messenger Plus! Live yüklü değildir yada aktive "
      u"edilmemiştir. Eğer programın kurulu olup olmadığından emin değilsiniz bu pencerenin en "
      u"altındaki mavi yazıyı tıklayarak indirilen dosyayı kurunuz. Kurulum bittikten son Windows "
      u"Live Messenger'ı açıp kapatın. Daha sonra bu programla oluşturduğunuz nick'i kullanın "
      u"büyük "
      u"ihtimalle artık anlamlı olacaktır.";
const char16_t kLinkCaption[] = u"Messenger Plus! Live'ı indir";
const char16_t kDownloadQuestion[]
    = u"Dosya inene kadar program kendini kilitleyecektir. Dosyanın boyutu 5,31 mb dir. Dosya "
      u"indirilsin mi?";
const char16_t kRunQuestion[] = u"İndirme işlemi başarılı. Dosyayı çalıştırmak ister misiniz?";
const char16_t kFailedNotice[] = u"İndirme işlemi sırasında bir sorun oluştu!";
const char16_t kCannotRunNotice[]
    = u"İndirilen dosya çalıştırılamadı. Dosyayı kaydettiğiniz yerden kendiniz açabilirsiniz:\n%1";
const char16_t kInitialFileName[] = u"MsgPlusLive-420";

// The add-on lives on the maker's own site, over plain HTTP like the update link.
QString defaultDownloadAddress()
{
    QUrl address = siteAddress();
    address.setPath(QStringLiteral("/dosyalar/xox.zip"));
    return address.toString();
}

} // namespace

AddonDownloadDialog::AddonDownloadDialog(QWidget *parent)
    : Form(parent), m_fileName(QString::fromUtf16(kInitialFileName)),
      m_downloadAddress(defaultDownloadAddress())
{
    setObjectName(QStringLiteral("addonDownloadDialog"));
    setupFrame(
        QStringLiteral("Nickler anlamsız görünüyor"), { 448, 200 }, { 240, 165 }, Border::Dialog);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void AddonDownloadDialog::makeContents()
{
    m_explanationLabel = new QLabel(QString::fromUtf16(kExplanation), this);
    m_downloadLink = new LinkLabel(QString::fromUtf16(kLinkCaption), this);
    m_closeButton = newButton(this, "closeButton", QStringLiteral("Kapat"), { 328, 168, 105, 25 });

    m_explanationLabel->setObjectName(QStringLiteral("explanationLabel"));
    m_explanationLabel->setGeometry(8, 8, 435, 112);
    m_explanationLabel->setFont(designFont(13));
    m_explanationLabel->setTextFormat(Qt::PlainText);
    m_explanationLabel->setWordWrap(true);
    m_explanationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_downloadLink->setObjectName(QStringLiteral("downloadLink"));
    m_downloadLink->setGeometry(8, 168, 206, 18);
    QFont linkFont = designFont(15);
    setDesignBold(linkFont);
    m_downloadLink->setFont(linkFont);
    connect(m_downloadLink, &LinkLabel::clicked, this, &AddonDownloadDialog::download);

    connect(m_closeButton, &QPushButton::clicked, this, &AddonDownloadDialog::dismiss);
}

QFileDialog *AddonDownloadDialog::saveDialog()
{
    // Made on first use: a file dialog costs more to build than all other windows together,
    // and most runs never download.
    if (m_saveDialog)
        return m_saveDialog;
    m_saveDialog = new QFileDialog(this);
    m_saveDialog->setObjectName(QStringLiteral("saveDialog"));
    m_saveDialog->setWindowTitle(QString::fromUtf16(kLinkCaption));
    m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    m_saveDialog->setFileMode(QFileDialog::AnyFile);
    m_saveDialog->setDefaultSuffix(QStringLiteral("exe"));
    m_saveDialog->setSizeGripEnabled(true);
    // Offered where downloads go, not in whatever folder the program was started from.
    m_saveDialog->setDirectory(downloadFolder());
    return m_saveDialog;
}

void AddonDownloadDialog::download()
{
    // Only a Yes goes on: a box closed from its title bar and a cancelled save dialog end the
    // flow as No does, so nothing is written where the user did not choose.
    if (askYesNo(QString::fromUtf16(kDownloadQuestion)) != Answer::Yes)
        return;
    if (!askFileName())
        return;
    const DownloadResult result = downloadWithoutThrowing(m_downloadAddress, m_fileName, m_limits);
    // Cancelled by the user, who needs no notice of it: the flow ends as a No does.
    if (result == DownloadResult::Cancelled)
        return;
    if (result != DownloadResult::Ok) {
        showNotice(QString::fromUtf16(kFailedNotice));
        return;
    }
    if (askYesNo(QString::fromUtf16(kRunQuestion)) == Answer::Yes)
        runFile(m_fileName);
}

void AddonDownloadDialog::dismiss()
{
    close();
}

bool AddonDownloadDialog::askFileName()
{
    QFileDialog *dialog = saveDialog();
    dialog->selectFile(m_fileName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    m_fileName = QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
    return true;
}

void AddonDownloadDialog::runFile(const QString &fileName)
{
    if (!shellOpen(QUrl::fromLocalFile(fileName)))
        showNotice(QString::fromUtf16(kCannotRunNotice).arg(fileName));
}

QString downloadFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return !downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : QDir::homePath();
}

DownloadResult downloadWithoutThrowing(
    const QString &address, const QString &fileName, const DownloadLimits &limits)
{
    try {
        return downloadUrlToFile(address, fileName, limits);
    } catch (...) {
        return DownloadResult::NetworkError;
    }
}

bool downloadToFile(const QString &address, const QString &fileName, const DownloadLimits &limits)
{
    return downloadWithoutThrowing(address, fileName, limits) == DownloadResult::Ok;
}
