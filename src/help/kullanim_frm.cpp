/*
 * Shows the fixed usage help in a read-only text box, with an OK button that closes the window.
 * HelpText joins the entries with newlines, so the empty entry makes a blank line between the two
 * paragraphs. The box wraps at its own width, always shows a vertical scroll bar and never a
 * horizontal one, and is painted in the button colour. Focus starts in the text, so keyboard
 * selection works at once.
 */
#include "help/kullanim_frm.h"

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

QString HelpText()
{
    QStringList lines;
    for (const char16_t *line : kHelpLines)
        lines << QString::fromUtf16(line);
    // The entries "a ", "" and "b" become "a \n\nb", with no newline after the last one.
    return lines.join(QChar(u'\n'));
}

} // namespace

Tkullanim_frm::Tkullanim_frm(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("kullanim_frm"));
    SetupFrame(QStringLiteral("Kullanım"), {232, 275}, {278, 206}, Border::ToolWindow);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 217, 233);
    Memo1->setPlainText(HelpText());
    // Read-only, yet the user may still select and copy with mouse and keyboard.
    Memo1->setReadOnly(true);
    // This is set after setReadOnly, which replaces the interaction flags, so keyboard selection
    // is not lost.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    // The text area takes the button colour instead of the usual editing background.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Memo1->setPalette(palette);

    SpeedButton1 = new ToolBarButton(QStringLiteral("Tamam"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(160, 248, 63, 22);
    connect(SpeedButton1, &ToolBarButton::clicked, this, &Tkullanim_frm::SpeedButton1Click);

    Memo1->setFocus();
}

void Tkullanim_frm::SpeedButton1Click()
{
    close();
}
