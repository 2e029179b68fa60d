/*
 * Builds the markup group and the gradient panel and turns their commands into tags around the
 * nickname. Bold, italic, underline and strike wrap the whole field in a fixed tag pair; the
 * colour command first runs a colour dialog, shows the result on a swatch, then wraps the field in
 * a colour tag holding the swatch's text. The gradient panel starts hidden; its toggle shows or
 * hides it, its two colour buttons set the start and end swatches, and its add command wraps the
 * field in a tag using both and closes the panel.
 */
#include "composer/ana_frm.h"

#include "platform/colordialog.h"
#include "platform/colorswatch.h"
#include "platform/controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// One table row per markup button; style, when set, changes the caption's font so each style
// button previews its own effect.
struct MarkupButton
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (Tana_frm::*handler)();
    void (*style)(QFont &);
};

// The markup group, in tab order. Each style button shows its caption in its own style.
static constexpr MarkupButton kMarkupButtons[] = {
    {"Button1", u"Kalın", {208, 24, 65, 25}, &Tana_frm::Button1Click, [](QFont &f) { f.setBold(true); }},
    {"Button2", u"İtalik", {272, 24, 65, 25}, &Tana_frm::Button2Click, [](QFont &f) { f.setItalic(true); }},
    {"Button3", u"Altı çizili", {208, 48, 65, 25}, &Tana_frm::Button3Click, [](QFont &f) { f.setUnderline(true); }},
    {"Button4", u"Üstü çizili", {272, 48, 65, 25}, &Tana_frm::Button4Click, [](QFont &f) { f.setStrikeOut(true); }},
    {"Button5", u"Renk Seç", {16, 24, 57, 25}, &Tana_frm::Button5Click, nullptr},
};
// Made separately because it sits after the colour swatch in tab order, not with the other markup
// buttons.
static constexpr MarkupButton kGradientToggle =
    {"Button8", u"Geçişli renk", {88, 24, 105, 17}, &Tana_frm::Button8Click, nullptr};

// The gradient panel's buttons, back to front; "Ekle" comes before "Kapat" in the tab order.
static constexpr MarkupButton kPanelButtons[] = {
    {"Button6", u"Baş renk", {8, 8, 65, 25}, &Tana_frm::Button6Click, nullptr},
    {"Button7", u"Son renk", {80, 8, 65, 25}, &Tana_frm::Button7Click, nullptr},
    {"Button10", u"Kapat", {56, 88, 43, 17}, &Tana_frm::Button10Click, nullptr},
    {"Button9", u"Ekle", {104, 88, 41, 17}, &Tana_frm::Button9Click, nullptr},
};

// The toggle's caption tells whether the panel is open; SetGradientPanelShown swaps between the
// two.
const char16_t kGradientHidden[] = u"Geçişli renk";
const char16_t kGradientShown[] = u"Geçişli renk açık";

// Lies over part of the markup group and the palette; being created after both, it is drawn in
// front of them.
constexpr QRect kPanelGeometry(96, 48, 155, 121);

QPushButton *MakeButton(const MarkupButton &row, QWidget *parent, Tana_frm *window)
{
    auto *button = NewButton(parent, row.name, QString::fromUtf16(row.caption), row.geometry);
    if (row.style) {
        QFont font = button->font();
        row.style(font);
        button->setFont(font);
    }
    QObject::connect(button, &QPushButton::clicked, window, row.handler);
    return button;
}

ColorSwatch *MakeSwatch(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *swatch = new ColorSwatch(parent);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setGeometry(geometry);
    // Starts on black with the text "#000000", the same form PickColor writes.
    swatch->SetColor(Qt::black, QChar(u'#') + ColorToHexText(0));
    return swatch;
}

ColorDialog *MakeColorDialog(const char *name, QWidget *window)
{
    auto *dialog = new ColorDialog(window);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

// The sample is drawn on a black ground that the panel must show through.
QPixmap GradientSample()
{
    QPixmap sample(QStringLiteral(":/art/gradient_sample.png"));
    // A picture that already has alpha is left as it is, and a missing resource gives a null
    // pixmap, which is passed on unchanged.
    if (!sample.isNull() && !sample.hasAlphaChannel())
        sample.setMask(sample.createMaskFromColor(Qt::black));
    return sample;
}

} // namespace

// Reads the low byte first, so output is red, green, blue. Example: 0x00FF8000 gives bytes 00, 80
// and FF, hence "0080FF".
QString ColorToHexText(quint32 colorRef)
{
    QString text;
    for (int shift : {0, 8, 16})
        text += QStringLiteral("%1").arg((colorRef >> shift) & 0xFF, 2, 16, QChar(u'0'));
    return text.toUpper();
}

void Tana_frm::CreateMarkupGroup()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Messenger Plus! Live Özellikleri"), m_client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 353, 97);
    // Indexed in step with kMarkupButtons, so both must keep the same five entries in the same
    // order.
    QPushButton **members[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    for (size_t i = 0; i < std::size(kMarkupButtons); ++i)
        *members[i] = MakeButton(kMarkupButtons[i], GroupBox1, this);
    Edit1 = MakeSwatch("Edit1", {16, 56, 57, 19}, GroupBox1);
    Button8 = MakeButton(kGradientToggle, GroupBox1, this);
    ColorDialog1 = MakeColorDialog("ColorDialog1", this);
}

void Tana_frm::CreateGradientPanel()
{
    Panel1 = new QFrame(m_client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanelGeometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setBackgroundRole(QPalette::Light);
    Panel1->setAutoFillBackground(true);

    Button6 = MakeButton(kPanelButtons[0], Panel1, this);
    Button7 = MakeButton(kPanelButtons[1], Panel1, this);
    Edit2 = MakeSwatch("Edit2", {8, 40, 65, 19}, Panel1);
    Edit3 = MakeSwatch("Edit3", {80, 40, 65, 19}, Panel1);

    Label1 = new QLabel(QStringLiteral("Örnek:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 64, 33, 13);
    Label1->setTextFormat(Qt::PlainText);

    Image4 = new PictureBox(Panel1);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(48, 65, 57, 17);
    Image4->SetPicture(GradientSample());

    Button10 = MakeButton(kPanelButtons[2], Panel1, this);
    Button9 = MakeButton(kPanelButtons[3], Panel1, this);
    // The two buttons were made Kapat then Ekle; this puts Ekle first in the tab order.
    setTabOrder(Button9, Button10);

    ColorDialog2 = MakeColorDialog("ColorDialog2", this);
    ColorDialog3 = MakeColorDialog("ColorDialog3", this);
    // Hidden until the toggle opens it.
    Panel1->hide();
}

void Tana_frm::PickColor(ColorDialog *dialog, ColorSwatch *swatch)
{
    // Whether the user confirmed does not matter: a cancelled dialog still delivers its
    // unchanged colour.
    dialog->Execute();
    swatch->SetColor(dialog->Color(), QChar(u'#') + ColorToHexText(dialog->ColorRef()));
}

void Tana_frm::SetGradientPanelShown(bool shown)
{
    Button8->setText(QString::fromUtf16(shown ? kGradientShown : kGradientHidden));
    Panel1->setVisible(shown);
}

void Tana_frm::Button1Click()
{
    WrapNick(QStringLiteral("[b]"), QStringLiteral("[/b]"));
}

void Tana_frm::Button2Click()
{
    WrapNick(QStringLiteral("[i]"), QStringLiteral("[/i]"));
}

void Tana_frm::Button3Click()
{
    WrapNick(QStringLiteral("[u]"), QStringLiteral("[/u]"));
}

void Tana_frm::Button4Click()
{
    WrapNick(QStringLiteral("[s]"), QStringLiteral("[/s]"));
}

void Tana_frm::Button5Click()
{
    PickColor(ColorDialog1, Edit1);
    // Example: after black is picked the nickname "ab" becomes "[c=" + swatch text + "]ab[/c]".
    WrapNick(QStringLiteral("[c=") + Edit1->text() + u']', QStringLiteral("[/c]"));
}

void Tana_frm::Button6Click()
{
    PickColor(ColorDialog2, Edit2);
}

void Tana_frm::Button7Click()
{
    PickColor(ColorDialog3, Edit3);
}

void Tana_frm::Button8Click()
{
    // Asks for the opposite of the current state, so each press flips the panel.
    SetGradientPanelShown(Panel1->isHidden());
}

void Tana_frm::Button9Click()
{
    // Wraps the whole field with the start colour on the opening tag and the end colour on the
    // closing tag; the colours are whatever the swatches held, black if never picked.
    WrapNick(QStringLiteral("[c=") + Edit2->text() + u']',
             QStringLiteral("[/c=") + Edit3->text() + u']');
    SetGradientPanelShown(false);
}

void Tana_frm::Button10Click()
{
    SetGradientPanelShown(false);
}
