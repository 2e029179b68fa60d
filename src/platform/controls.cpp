#include "platform/controls.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>

namespace {

bool isClickInside(const QWidget *widget, const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton
        && widget->rect().contains(event->position().toPoint());
}

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(palette);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (isClickInside(this, event))
        emit clicked();
}

ToolBarButton::ToolBarButton(const QString &text, QWidget *parent) : QToolButton(parent)
{
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox::PictureBox(QWidget *parent, Qt::Alignment alignment) : QLabel(parent)
{
    setAlignment(alignment);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
}

void PictureBox::setClickable(bool clickable)
{
    m_clickable = clickable;
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (m_clickable && isClickInside(this, event))
        emit clicked();
}

SelectionKeepingEdit::SelectionKeepingEdit(QWidget *parent) : LongTextEdit(parent) { }

void SelectionKeepingEdit::focusOutEvent(QFocusEvent *event)
{
    // QLineEdit drops the selection unless the whole window lost the focus.
    QFocusEvent asWindowFocusLoss(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    LongTextEdit::focusOutEvent(&asWindowFocusLoss);
    event->accept();
}

QPushButton *newButton(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *newEdit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}
