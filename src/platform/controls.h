#pragma once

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
// command started from a button finds the selection as the user left it.
class SelectionKeepingEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SelectionKeepingEdit(QWidget *parent);

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// A push button at its designed place. Enter presses it while it has the focus, as Space does;
// it is never a default button: Enter in another control and Escape press nothing.
QPushButton *newButton(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry);

// A single-line edit at its designed place that holds text of any length (QLineEdit would
// silently cut it at 32767 characters).
QLineEdit *newEdit(QWidget *parent, const char *name, const QRect &geometry);

// A one-line label laid out for Windows' Tahoma grows to its text where the font here sets the
// text wider; it keeps its place and height and never narrows.
void growToText(QLabel *label);
