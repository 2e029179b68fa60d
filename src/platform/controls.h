#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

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

    void SetPicture(const QPixmap &picture);
    void SetClickable(bool clickable);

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
