#pragma once

#include "platform/longtextedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

class QPushButton;

// A static text that serves as a link: blue, with a pointing-hand cursor, reacting to a click.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &text, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A tool-bar style button: pressed with the mouse only, it never takes the keyboard focus.
class ToolBarButton : public QToolButton
{
    Q_OBJECT
public:
    ToolBarButton(const QString &text, QWidget *parent);
};

// A picture drawn at its own size, never stretched; optionally clickable.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    void setPicture(const QPixmap &picture);
    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_clickable = false;
};

// A single-line edit that keeps its selection when another control takes the focus, so a
// command started from a button finds the selection as the user left it. It stays quick with
// text of any length.
class SelectionKeepingEdit : public LongTextEdit
{
    Q_OBJECT
public:
    explicit SelectionKeepingEdit(QWidget *parent);

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// A push button at its designed place. It is never a default button: in these windows Enter
// and Escape press nothing.
QPushButton *newButton(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry);

// A single-line edit at its designed place that holds text of any length (QLineEdit would
// silently cut it at 32767 characters).
QLineEdit *newEdit(QWidget *parent, const char *name, const QRect &geometry);
