#include "help/usagedialog.h"

#include "platform/controls.h"

#include <QPlainTextEdit>

namespace {

// One entry per line of the help text; the trailing spaces belong to the text.
constexpr const char16_t *kHelpLines[] = {
    u"Programın içinde yer alan tüm özellikleri ",
    u"kullanarak oluşturduğunuz nickleri ",
    u"kullanabilmek için öncelikle programın ",
    u"ana ekranında en altta yer alan ",
    u"Panoya ",
    u"Kopyala butonunu kullanarak nickinizi ",
    u"kopyalayın ve Windows Live ",
    u"Messenger'da yer alan nick bölümüne ",
    u"ctrl+v tuş kombinasyonu ile yapıştırın. ",
    u"Oluşturduğunuz nickleri hem nick ",
    u"hemde Kişisel İleti bölümünde ",
    u"kullanabilirsiniz.",
    u"",
    u"Not:Programdaki tüm özellikleri ",
    u"kullanabilmek için Windows Live ",
    u"Messenger Plus ek programının kurulu ",
    u"olması gerekmektedir. Eğer değilse ",
    u"Yardım menüsünde yer alan Nickler ",
    u"anlamsız görünüyor seçeneğini tıklayın.",
};

QString helpText()
{
    QStringList lines;
    for (const char16_t *line : kHelpLines)
        lines << QString::fromUtf16(line);
    return lines.join(QChar(u'\n'));
}

} // namespace

UsageDialog::UsageDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("usageDialog"));
    setupFrame(QStringLiteral("Kullanım"), { 232, 275 }, { 278, 206 }, Border::ToolWindow);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void UsageDialog::makeContents()
{
    m_usageText = new QPlainTextEdit(this);
    m_usageText->setObjectName(QStringLiteral("usageText"));
    m_usageText->setAccessibleName(QStringLiteral("Kullanım"));
    m_usageText->setGeometry(8, 8, 217, 233);
    m_usageText->setPlainText(helpText());
    // Read-only, yet the user may still select and copy with mouse and keyboard.
    m_usageText->setReadOnly(true);
    m_usageText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_usageText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The lines above were broken for the designed memo, whose text starts right inside its
    // 2-pixel frame; Qt's usual 4-pixel document margin would wrap the longest of them.
    m_usageText->document()->setDocumentMargin(1);
    m_usageText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_usageText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_usageText->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_usageText->setPalette(palette);

    m_okButton = new ToolBarButton(QStringLiteral("Tamam"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(160, 248, 63, 22);
    connect(m_okButton, &ToolBarButton::clicked, this, &UsageDialog::dismiss);

    m_usageText->setFocus();
}

void UsageDialog::dismiss()
{
    close();
}
