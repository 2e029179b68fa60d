#include "platform/colordialog.h"

#include <QColorDialog>

ColorDialog::ColorDialog(QWidget *window) : QObject(window), m_window(window) { }

bool ColorDialog::execute()
{
    if (!m_dialog) {
        // Qt's own dialog, so it looks and behaves the same on every desktop; it always shows
        // its custom-colour area beside the basic colours.
        m_dialog = new QColorDialog(m_window);
        m_dialog->setObjectName(objectName());
        m_dialog->setOption(QColorDialog::DontUseNativeDialog);
        m_dialog->setOption(QColorDialog::ShowAlphaChannel, false);
    }
    m_dialog->setCurrentColor(m_color);
    const bool confirmed = m_dialog->exec() == QDialog::Accepted;
    if (confirmed && m_dialog)
        m_color = QColor::fromRgb(m_dialog->selectedColor().rgb());
    return confirmed;
}

quint32 ColorDialog::colorRef() const
{
    return quint32(m_color.red()) | quint32(m_color.green()) << 8 | quint32(m_color.blue()) << 16;
}
