#include "platform/controls.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>

namespace {

bool isClickInside(const QWidget *widget, const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton
        && widget->rect().contains(event->position().toPoint());
}

// Qt's name for a picture drawn at twice the size: "name@2x.png" beside "name.png".
QString doubleSizeFileName(const QString &fileName)
{
    const QFileInfo file(fileName);
    return file.path() + QStringLiteral("/") + file.completeBaseName() + QStringLiteral("@2x.")
        + file.suffix();
}

// Enter presses the button that has the focus, as Space does, the way buttons answer on the
// desktop the windows were designed for. It is still no default button, so Enter anywhere
// else presses nothing.
class PushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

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

void PictureBox::setPicture(const QString &fileName)
{
    setPicture(QPixmap(fileName), [doubleFileName = doubleSizeFileName(fileName)] {
        QPixmap picture;
        if (QFileInfo::exists(doubleFileName)) {
            picture = QPixmap(doubleFileName);
            picture.setDevicePixelRatio(2);
        }
        return picture;
    });
}

void PictureBox::setPicture(const QPixmap &picture, std::function<QPixmap()> readDoubleSize)
{
    m_picture = picture;
    m_doublePicture = QPixmap();
    m_readDoubleSize = std::move(readDoubleSize);
    m_icon = QIcon();
    showForRatio(devicePixelRatioF());
}

const QPixmap &PictureBox::doublePicture() const
{
    if (m_readDoubleSize) {
        m_doublePicture = m_readDoubleSize();
        m_readDoubleSize = nullptr;
    }
    return m_doublePicture;
}

void PictureBox::setPicture(const QIcon &icon, QSize size)
{
    m_picture = m_doublePicture = QPixmap();
    m_readDoubleSize = nullptr;
    m_icon = icon;
    m_iconSize = size;
    showForRatio(devicePixelRatioF());
}

void PictureBox::setPicture(const QPixmap &picture)
{
    setPicture(picture, nullptr);
}

QPixmap PictureBox::sharpestPicture() const
{
    if (!m_icon.isNull())
        return m_icon.pixmap(m_iconSize, 2);
    return doublePicture().isNull() ? m_picture : doublePicture();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another density.
    if (m_shownRatio != 0 && devicePixelRatioF() != m_shownRatio)
        showForRatio(devicePixelRatioF());
    QLabel::paintEvent(event);
}

void PictureBox::showForRatio(qreal ratio)
{
    m_shownRatio = ratio;
    setPixmap(pictureForRatio(ratio));
}

QPixmap PictureBox::pictureForRatio(qreal ratio) const
{
    if (!m_icon.isNull())
        return m_icon.pixmap(m_iconSize, ratio);
    if (ratio <= 1 || doublePicture().isNull())
        return m_picture;
    if (ratio == m_doublePicture.devicePixelRatio())
        return m_doublePicture;
    // Reduced (or, beyond two, enlarged) smoothly to the screen's own pixels, so the label
    // draws it pixel for pixel instead of sampling it unevenly.
    const QSizeF pixels = m_doublePicture.deviceIndependentSize() * ratio;
    QPixmap fitted
        = m_doublePicture.scaled(pixels.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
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
    auto *button = new PushButton(caption, parent);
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

void growToText(QLabel *label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}
