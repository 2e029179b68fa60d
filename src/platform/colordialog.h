#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QColorDialog;

// The standard colour chooser with a current colour of its own. It opens modally on that
// colour and takes a new one only when the user confirms with OK. Colours are opaque.
class ColorDialog : public QObject
{
    Q_OBJECT
public:
    explicit ColorDialog(QWidget *window);

    // Shows the chooser and waits until it closes; true when the user confirmed a colour.
    bool execute();

    QColor color() const { return m_color; }
    // The colour as a 32-bit value: red in the lowest byte, then green, then blue.
    quint32 colorRef() const;

private:
    QWidget *m_window;
    QPointer<QColorDialog> m_dialog; // made on first use
    QColor m_color = Qt::black;
};
