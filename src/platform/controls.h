#pragma once

#include <functional>

#include "platform/longtextedit.h"
#include <QIcon>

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

// A picture drawn at its own size, never stretched; optionally clickable. On a screen of high
// pixel density it shows the picture's own drawing at twice the size where there is one
// (reduced to the screen's pixels between one and two), so it is as sharp as the text beside
// it. pixmap() is the picture as shown: its devicePixelRatio() is that of the screen.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    // A picture file, usually a resource, and, when there is one beside it, the same picture
    // drawn at twice the size under Qt's name for it: "name@2x.png" for "name.png".
    void setPicture(const QString &fileName);
    // An icon at `size`, from whichever of the icon's own sizes suits the screen.
    void setPicture(const QIcon &icon, QSize size);
    // A picture as it is, the same pixels on every screen.
    void setPicture(const QPixmap &picture);
    // A picture and the way to the same picture drawn at twice the size, taken only when a
    // screen needs it.
    void setPicture(const QPixmap &picture, std::function<QPixmap()> readDoubleSize);

    // The finest drawing the box has, for showing the picture at another size elsewhere.
    QPixmap sharpestPicture() const;

    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showForRatio(qreal ratio);
    QPixmap pictureForRatio(qreal ratio) const;

    QPixmap m_picture;
    // Read on first need: a screen of ordinary density never needs it, and start-up should
    // not pay for decoding it.
    const QPixmap &doublePicture() const;
    mutable QPixmap m_doublePicture; // null when there is none
    mutable std::function<QPixmap()> m_readDoubleSize; // still to be taken when set
    QIcon m_icon;
    QSize m_iconSize;
    qreal m_shownRatio = 0; // the screen's pixel ratio that pixmap() was made for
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
