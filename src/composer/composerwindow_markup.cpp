#include "composer/composerwindow.h"

#include "composer/gradientpanel.h"
#include "platform/application.h"
#include "platform/controls.h"

#include <QGroupBox>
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
static constexpr MarkupButton kGradientToggle
    = { "gradientToggle", u"Geçişli renk", { 88, 24, 105, 17 }, nullptr, nullptr };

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
    if (row.handler)
        QObject::connect(button, &QPushButton::clicked, window, row.handler);
    return button;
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
        = newColorSwatch(m_markupGroup, "colorSwatch", QStringLiteral("Renk"), { 16, 56, 57, 19 });
    m_gradientToggle = makeButton(kGradientToggle, m_markupGroup, this);
    m_colorDialog = newColorDialog(this, "colorDialog");
}

// The panel lies over the emoticons, opened and closed by the toggle, whose caption says
// whether it is open; its colours go around the nickname as a gradient.
void ComposerWindow::createGradientPanel()
{
    m_gradientPanel = new GradientPanel(m_client);
    m_gradientPanel->setGeometry(kPanelGeometry);
    connect(m_gradientToggle, &QPushButton::clicked, m_gradientPanel,
        [panel = m_gradientPanel] { panel->setVisible(panel->isHidden()); });
    connect(m_gradientPanel, &GradientPanel::shownChanged, m_gradientToggle,
        [toggle = m_gradientToggle](bool shown) {
            toggle->setText(QString::fromUtf16(shown ? kGradientShown : kGradientHidden));
        });
    connect(m_gradientPanel, &GradientPanel::gradientAdded, this,
        [this](const QColor &start, const QColor &end) {
            wrapNick(QStringLiteral("[c=") + colorTagText(start) + u']',
                QStringLiteral("[/c=") + colorTagText(end) + u']');
        });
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
    const QColor color = pickColor(m_colorDialog, m_colorSwatch);
    wrapNick(QStringLiteral("[c=") + colorTagText(color) + u']', QStringLiteral("[/c]"));
}
