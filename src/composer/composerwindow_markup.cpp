#include "composer/composerwindow.h"

#include "platform/application.h"
#include "platform/colordialog.h"
#include "platform/colorswatch.h"
#include "platform/controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

struct MarkupButton
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (ComposerWindow::*handler)();
    void (*style)(QFont &);
};

// The markup group, in tab order. Each style button shows its caption in its own style.
static constexpr MarkupButton kMarkupButtons[] = {
    { "boldButton", u"Kalın", { 208, 24, 65, 25 }, &ComposerWindow::wrapInBold,
        [](QFont &f) { setDesignBold(f); } },
    { "italicButton", u"İtalik", { 272, 24, 65, 25 }, &ComposerWindow::wrapInItalic,
        [](QFont &f) { f.setItalic(true); } },
    { "underlineButton", u"Altı çizili", { 208, 48, 65, 25 }, &ComposerWindow::wrapInUnderline,
        [](QFont &f) { f.setUnderline(true); } },
    { "strikeButton", u"Üstü çizili", { 272, 48, 65, 25 }, &ComposerWindow::wrapInStrike,
        [](QFont &f) { f.setStrikeOut(true); } },
    { "colorButton", u"Renk Seç", { 16, 24, 57, 25 }, &ComposerWindow::wrapInColor, nullptr },
};
static constexpr MarkupButton kGradientToggle = { "gradientToggle", u"Geçişli renk",
    { 88, 24, 105, 17 }, &ComposerWindow::toggleGradientPanel, nullptr };

// The gradient panel's buttons, back to front; "Ekle" comes before "Kapat" in the tab order.
static constexpr MarkupButton kPanelButtons[] = {
    { "gradientStartButton", u"Baş renk", { 8, 8, 65, 25 }, &ComposerWindow::pickGradientStart,
        nullptr },
    { "gradientEndButton", u"Son renk", { 80, 8, 65, 25 }, &ComposerWindow::pickGradientEnd,
        nullptr },
    { "gradientCloseButton", u"Kapat", { 56, 88, 43, 17 }, &ComposerWindow::closeGradientPanel,
        nullptr },
    { "gradientAddButton", u"Ekle", { 104, 88, 41, 17 }, &ComposerWindow::addGradient, nullptr },
};

const char16_t kGradientHidden[] = u"Geçişli renk";
const char16_t kGradientShown[] = u"Geçişli renk açık";

constexpr QRect kPanelGeometry(96, 48, 155, 121);

QPushButton *makeButton(const MarkupButton &row, QWidget *parent, ComposerWindow *window)
{
    auto *button = newButton(parent, row.name, QString::fromUtf16(row.caption), row.geometry);
    if (row.style) {
        QFont font = button->font();
        row.style(font);
        button->setFont(font);
    }
    QObject::connect(button, &QPushButton::clicked, window, row.handler);
    return button;
}

ColorSwatch *makeSwatch(
    const char *name, const QString &label, const QRect &geometry, QWidget *parent)
{
    auto *swatch = new ColorSwatch(parent);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setGeometry(geometry);
    swatch->setAccessibleLabel(label);
    swatch->setColor(Qt::black, QChar(u'#') + colorToHexText(0));
    return swatch;
}

ColorDialog *makeColorDialog(const char *name, QWidget *window)
{
    auto *dialog = new ColorDialog(window);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

} // namespace

QString colorToHexText(quint32 colorRef)
{
    QString text;
    for (int shift : { 0, 8, 16 })
        text += QStringLiteral("%1").arg((colorRef >> shift) & 0xFF, 2, 16, QChar(u'0'));
    return text.toUpper();
}

void ComposerWindow::createMarkupGroup()
{
    m_markupGroup = new QGroupBox(QStringLiteral("Messenger Plus! Live Özellikleri"), m_client);
    m_markupGroup->setObjectName(QStringLiteral("markupGroup"));
    m_markupGroup->setGeometry(8, 8, 353, 97);
    QPushButton **members[]
        = { &m_boldButton, &m_italicButton, &m_underlineButton, &m_strikeButton, &m_colorButton };
    for (size_t i = 0; i < std::size(kMarkupButtons); ++i)
        *members[i] = makeButton(kMarkupButtons[i], m_markupGroup, this);
    m_colorSwatch
        = makeSwatch("colorSwatch", QStringLiteral("Renk"), { 16, 56, 57, 19 }, m_markupGroup);
    m_gradientToggle = makeButton(kGradientToggle, m_markupGroup, this);
    m_colorDialog = makeColorDialog("colorDialog", this);
}

void ComposerWindow::createGradientPanel()
{
    m_gradientPanel = new QFrame(m_client);
    m_gradientPanel->setObjectName(QStringLiteral("gradientPanel"));
    m_gradientPanel->setGeometry(kPanelGeometry);
    m_gradientPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_gradientPanel->setLineWidth(1);
    m_gradientPanel->setBackgroundRole(QPalette::Light);
    m_gradientPanel->setAutoFillBackground(true);
    m_gradientPanel->setAccessibleName(QStringLiteral("Geçişli renk paneli"));

    m_gradientStartButton = makeButton(kPanelButtons[0], m_gradientPanel, this);
    m_gradientEndButton = makeButton(kPanelButtons[1], m_gradientPanel, this);
    m_gradientStartSwatch = makeSwatch(
        "gradientStartSwatch", QStringLiteral("Baş renk"), { 8, 40, 65, 19 }, m_gradientPanel);
    m_gradientEndSwatch = makeSwatch(
        "gradientEndSwatch", QStringLiteral("Son renk"), { 80, 40, 65, 19 }, m_gradientPanel);

    m_sampleLabel = new QLabel(QStringLiteral("Örnek:"), m_gradientPanel);
    m_sampleLabel->setObjectName(QStringLiteral("sampleLabel"));
    m_sampleLabel->setGeometry(8, 64, 33, 13);
    m_sampleLabel->setTextFormat(Qt::PlainText);

    m_gradientSample = new PictureBox(m_gradientPanel);
    m_gradientSample->setObjectName(QStringLiteral("gradientSample"));
    m_gradientSample->setAccessibleName(QStringLiteral("Geçişli renk örneği"));
    m_gradientSample->setGeometry(48, 65, 57, 17);
    // Drawn on a transparent ground, through which the panel shows.
    m_gradientSample->setPicture(QStringLiteral(":/art/gradient_sample.png"));

    m_gradientCloseButton = makeButton(kPanelButtons[2], m_gradientPanel, this);
    m_gradientAddButton = makeButton(kPanelButtons[3], m_gradientPanel, this);
    setTabOrder(m_gradientAddButton, m_gradientCloseButton);

    m_gradientStartDialog = makeColorDialog("gradientStartDialog", this);
    m_gradientEndDialog = makeColorDialog("gradientEndDialog", this);
    m_gradientPanel->hide();
}

void ComposerWindow::pickColor(ColorDialog *dialog, ColorSwatch *swatch)
{
    // Whether the user confirmed does not matter: a cancelled dialog still delivers its
    // unchanged colour.
    dialog->execute();
    swatch->setColor(dialog->color(), QChar(u'#') + colorToHexText(dialog->colorRef()));
}

void ComposerWindow::setGradientPanelShown(bool shown)
{
    m_gradientToggle->setText(QString::fromUtf16(shown ? kGradientShown : kGradientHidden));
    m_gradientPanel->setVisible(shown);
}

void ComposerWindow::wrapInBold()
{
    wrapNick(QStringLiteral("[b]"), QStringLiteral("[/b]"));
}

void ComposerWindow::wrapInItalic()
{
    wrapNick(QStringLiteral("[i]"), QStringLiteral("[/i]"));
}

void ComposerWindow::wrapInUnderline()
{
    wrapNick(QStringLiteral("[u]"), QStringLiteral("[/u]"));
}

void ComposerWindow::wrapInStrike()
{
    wrapNick(QStringLiteral("[s]"), QStringLiteral("[/s]"));
}

void ComposerWindow::wrapInColor()
{
    pickColor(m_colorDialog, m_colorSwatch);
    wrapNick(QStringLiteral("[c=") + m_colorSwatch->text() + u']', QStringLiteral("[/c]"));
}

void ComposerWindow::pickGradientStart()
{
    pickColor(m_gradientStartDialog, m_gradientStartSwatch);
}

void ComposerWindow::pickGradientEnd()
{
    pickColor(m_gradientEndDialog, m_gradientEndSwatch);
}

void ComposerWindow::toggleGradientPanel()
{
    setGradientPanelShown(m_gradientPanel->isHidden());
}

void ComposerWindow::addGradient()
{
    wrapNick(QStringLiteral("[c=") + m_gradientStartSwatch->text() + u']',
        QStringLiteral("[/c=") + m_gradientEndSwatch->text() + u']');
    setGradientPanelShown(false);
}

void ComposerWindow::closeGradientPanel()
{
    setGradientPanelShown(false);
}
