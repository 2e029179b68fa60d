#include "help/anlam_frm.h"

#include "help/guncelle_frm.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/download.h"
#include "platform/messagebox.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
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
QString DefaultDownloadAddress()
{
    QUrl address = SiteAddress();
    address.setPath(QStringLiteral("/dosyalar/xox.zip"));
    return address.toString();
}

} // namespace

Tanlam_frm::Tanlam_frm(QWidget *parent)
    : Form(parent), Label1(new QLabel(QString::fromUtf16(kExplanation), this)),
      Label2(new LinkLabel(QString::fromUtf16(kLinkCaption), this)),
      Button1(NewButton(this, "Button1", QStringLiteral("Kapat"), {328, 168, 105, 25})),
      m_fileName(QString::fromUtf16(kInitialFileName)), m_downloadAddress(DefaultDownloadAddress()),
      m_silenceLimit(kDownloadSilenceLimit)
{
    setObjectName(QStringLiteral("anlam_frm"));
    SetupFrame(
        QStringLiteral("Nickler anlamsız görünüyor"), { 448, 200 }, { 240, 165 }, Border::Dialog);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 435, 112);
    Label1->setFont(DesignFont(13));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 168, 206, 18);
    QFont linkFont = DesignFont(15);
    linkFont.setBold(true);
    Label2->setFont(linkFont);
    connect(Label2, &LinkLabel::clicked, this, &Tanlam_frm::Label2Click);

    connect(Button1, &QPushButton::clicked, this, &Tanlam_frm::Button1Click);
}

QFileDialog *Tanlam_frm::SaveDialog()
{
    // Made on first use: a file dialog costs more to build than all other windows together,
    // and most runs never download.
    if (SaveDialog1)
        return SaveDialog1;
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setWindowTitle(QString::fromUtf16(kLinkCaption));
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setDefaultSuffix(QStringLiteral("exe"));
    SaveDialog1->setSizeGripEnabled(true);
    return SaveDialog1;
}

void Tanlam_frm::Label2Click()
{
    // Only a Yes goes on: a box closed from its title bar and a cancelled save dialog end the
    // flow as No does, so nothing is written where the user did not choose.
    if (AskYesNo(QString::fromUtf16(kDownloadQuestion)) != Answer::Yes)
        return;
    if (!AskFileName())
        return;
    if (!DownloadToFile(m_downloadAddress, m_fileName, m_silenceLimit)) {
        ShowNotice(QString::fromUtf16(kFailedNotice));
        return;
    }
    if (AskYesNo(QString::fromUtf16(kRunQuestion)) == Answer::Yes)
        RunFile(m_fileName);
}

void Tanlam_frm::Button1Click()
{
    close();
}

bool Tanlam_frm::AskFileName()
{
    QFileDialog *dialog = SaveDialog();
    dialog->selectFile(m_fileName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    m_fileName = QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
    return true;
}

void Tanlam_frm::RunFile(const QString &fileName)
{
    if (!ShellOpen(QUrl::fromLocalFile(fileName)))
        ShowNotice(QString::fromUtf16(kCannotRunNotice).arg(fileName));
}

bool DownloadToFile(
    const QString &address, const QString &fileName, std::chrono::milliseconds silenceLimit)
{
    try {
        return DownloadUrlToFile(address, fileName, silenceLimit) == DownloadResult::Ok;
    } catch (...) {
        return false;
    }
}
