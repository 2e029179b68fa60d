#pragma once

#include <QColor>
#include <QFrame>

class ColorDialog;
class ColorSwatch;

// The panel "Geçişli renk" opens over the emoticons: a start and an end colour, each picked
// in a chooser of its own and shown on a swatch, a sample of what a gradient looks like, and
// "Ekle" and "Kapat", which both close it. It starts hidden, at black and black; the colours
// stay as picked while it is closed.
//
// The panel is named "gradientPanel"; its controls "gradientStartButton",
// "gradientEndButton", "gradientStartSwatch", "gradientEndSwatch", "sampleLabel",
// "gradientSample", "gradientCloseButton" and "gradientAddButton", and its choosers
// "gradientStartDialog" and "gradientEndDialog" (they belong to the window).
class GradientPanel : public QFrame
{
    Q_OBJECT
public:
    explicit GradientPanel(QWidget *parent);

    QColor startColor() const;
    QColor endColor() const;

    void setVisible(bool visible) override;

signals:
    // "Ekle" was pressed: the colours to put around the nickname, just before the panel closes.
    void gradientAdded(const QColor &start, const QColor &end);
    // The panel opened or closed, by its own buttons or from outside.
    void shownChanged(bool shown);

private:
    void pickStart();
    void pickEnd();
    void add();

    ColorSwatch *m_startSwatch = nullptr;
    ColorSwatch *m_endSwatch = nullptr;
    ColorDialog *m_startDialog = nullptr;
    ColorDialog *m_endDialog = nullptr;
};

// Colours as the window's markup group and the panel pick them.

// A swatch at its designed place, showing black until a colour is picked.
ColorSwatch *newColorSwatch(
    QWidget *parent, const char *name, const QString &label, const QRect &geometry);
// A chooser of the window's; it names the dialog it opens after itself.
ColorDialog *newColorDialog(QWidget *window, const char *name);
// Opens the chooser on the colour it holds and shows on the swatch the colour it delivers,
// which a cancelled chooser leaves unchanged; returns that colour.
QColor pickColor(ColorDialog *dialog, ColorSwatch *swatch);
// A colour as the tags and the swatches write it: "#RRGGBB", in upper case.
QString colorTagText(const QColor &color);
