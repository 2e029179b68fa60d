#pragma once

#include <QFontMetrics>
#include <QProxyStyle>

// How far the marks of accented capitals (and the cedilla's tail) reach beyond the font's
// declared ascent and descent. Some fonts draw them there (Wine's Tahoma does, with the metrics
// it declares itself); boxes sized by the declared metrics alone would cut them off.
struct InkOverhang
{
    int above = 0;
    int below = 0;
};
InkOverhang measureInkOverhang(const QFontMetrics &metrics);

// The classic desktop look the windows are designed for, with group captions moved down just
// enough that accented capitals at the top of a caption are not clipped.
class DesignStyle : public QProxyStyle
{
    Q_OBJECT
public:
    DesignStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
        SubControl subControl, const QWidget *widget) const override;
};
