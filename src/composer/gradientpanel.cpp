#include "composer/gradientpanel.h"

#include "platform/colordialog.h"
#include "platform/colorswatch.h"
#include "platform/controls.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct PanelButton
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (GradientPanel::*handler)();
};

QPushButton *makeButton(const PanelButton &row, GradientPanel *panel)
{
    auto *button = newButton(panel, row.name, QString::fromUtf16(row.caption), row.geometry);
    QObject::connect(button, &QPushButton::clicked, panel, row.handler);
    return button;
}

} // namespace

GradientPanel::GradientPanel(QWidget *parent) : QFrame(parent)
{
    // Back to front; "Ekle" comes before "Kapat" in the tab order.
    static const PanelButton kColorButtons[] = {
        { "gradientStartButton", u"Baş renk", { 8, 8, 65, 25 }, &GradientPanel::pickStart },
        { "gradientEndButton", u"Son renk", { 80, 8, 65, 25 }, &GradientPanel::pickEnd },
    };
    static const PanelButton kClosingButtons[] = {
        { "gradientCloseButton", u"Kapat", { 56, 88, 43, 17 }, &GradientPanel::hide },
        { "gradientAddButton", u"Ekle", { 104, 88, 41, 17 }, &GradientPanel::add },
    };

    setObjectName(QStringLiteral("gradientPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Geçişli renk paneli"));

    for (const PanelButton &row : kColorButtons)
        makeButton(row, this);
    m_startSwatch = newColorSwatch(
        this, "gradientStartSwatch", QStringLiteral("Baş renk"), { 8, 40, 65, 19 });
    m_endSwatch
        = newColorSwatch(this, "gradientEndSwatch", QStringLiteral("Son renk"), { 80, 40, 65, 19 });

    auto *sampleLabel = new QLabel(QStringLiteral("Örnek:"), this);
    sampleLabel->setObjectName(QStringLiteral("sampleLabel"));
    sampleLabel->setGeometry(8, 64, 33, 13);
    sampleLabel->setTextFormat(Qt::PlainText);

    auto *sample = new PictureBox(this);
    sample->setObjectName(QStringLiteral("gradientSample"));
    sample->setAccessibleName(QStringLiteral("Geçişli renk örneği"));
    sample->setGeometry(48, 65, 57, 17);
    // Drawn on a transparent ground, through which the panel shows.
    sample->setPicture(QStringLiteral(":/art/gradient_sample.png"));

    QPushButton *closeButton = makeButton(kClosingButtons[0], this);
    QPushButton *addButton = makeButton(kClosingButtons[1], this);
    setTabOrder(addButton, closeButton);

    m_startDialog = newColorDialog(window(), "gradientStartDialog");
    m_endDialog = newColorDialog(window(), "gradientEndDialog");
    QFrame::setVisible(false);
}

QColor GradientPanel::startColor() const
{
    return m_startDialog->color();
}

QColor GradientPanel::endColor() const
{
    return m_endDialog->color();
}

void GradientPanel::setVisible(bool visible)
{
    const bool changed = visible == isHidden();
    QFrame::setVisible(visible);
    if (changed)
        emit shownChanged(visible);
}

void GradientPanel::pickStart()
{
    pickColor(m_startDialog, m_startSwatch);
}

void GradientPanel::pickEnd()
{
    pickColor(m_endDialog, m_endSwatch);
}

void GradientPanel::add()
{
    emit gradientAdded(startColor(), endColor());
    hide();
}

ColorSwatch *newColorSwatch(
    QWidget *parent, const char *name, const QString &label, const QRect &geometry)
{
    auto *swatch = new ColorSwatch(parent);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setGeometry(geometry);
    swatch->setAccessibleLabel(label);
    swatch->setColor(Qt::black, colorTagText(Qt::black));
    return swatch;
}

ColorDialog *newColorDialog(QWidget *window, const char *name)
{
    auto *dialog = new ColorDialog(window);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

QColor pickColor(ColorDialog *dialog, ColorSwatch *swatch)
{
    // Whether the user confirmed does not matter: a cancelled dialog still delivers its
    // unchanged colour.
    dialog->execute();
    const QColor color = dialog->color();
    swatch->setColor(color, colorTagText(color));
    return color;
}

QString colorTagText(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}
