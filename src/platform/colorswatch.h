#pragma once

#include <QColor>
#include <QLineEdit>

// A colour shown twice over: as the background of a disabled, flat edit and as its text.
// Colour and text are only ever set together, so what the user reads matches what they see.
class ColorSwatch : public QLineEdit
{
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget *parent);

    void setColor(const QColor &color, const QString &text);
    QColor color() const { return m_color; }
    // What the swatch is for, read by screen readers before its colour ("Renk: #FF0000").
    void setAccessibleLabel(const QString &label);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessibleName();

    QColor m_color = Qt::black;
    QString m_label;
};
