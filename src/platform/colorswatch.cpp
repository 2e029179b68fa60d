#include "platform/colorswatch.h"

#include <QPainter>

ColorSwatch::ColorSwatch(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    setColor(m_color, QString());
}

void ColorSwatch::setColor(const QColor &color, const QString &text)
{
    m_color = color;
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Base, color);
    setPalette(palette);
    setText(text);
    updateAccessibleName();
}

void ColorSwatch::setAccessibleLabel(const QString &label)
{
    m_label = label;
    updateAccessibleName();
}

void ColorSwatch::updateAccessibleName()
{
    setAccessibleName(m_label.isEmpty() ? text() : m_label + QStringLiteral(": ") + text());
}

void ColorSwatch::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // The flat single-line border of an edit drawn without its 3-D bevel.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
