#include "platform/designstyle.h"

#include <QStyleFactory>
#include <QStyleOptionComplex>

InkOverhang measureInkOverhang(const QFontMetrics &metrics)
{
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("ÂÃÈÉÑÖÅÜİĞŞÇçşğgjy|"));
    return { qMax(0, -ink.top() - metrics.ascent()),
        qMax(0, ink.bottom() + 1 - metrics.descent()) };
}

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) { }

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
    SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel)
        rect.translate(0, measureInkOverhang(option->fontMetrics).above);
    return rect;
}
