#include "platform/messagebox.h"

#include "platform/application.h"
#include "platform/form.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

struct ButtonRow
{
    const char *caption;
    Answer answer;
};

constexpr ButtonRow kYesNo[] = { { "&Yes", Answer::Yes }, { "&No", Answer::No } };
constexpr ButtonRow kOk[] = { { "OK", Answer::Yes } };

class MessageBox : public QDialog
{
public:
    MessageBox(const QString &text, std::optional<QStyle::StandardPixmap> icon,
        const std::vector<ButtonRow> &buttons, Answer escapeAnswer)
        : QDialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                    : QApplication::activeWindow()),
          m_escapeAnswer(escapeAnswer)
    {
        setObjectName(QStringLiteral("MessageBox"));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setWindowTitle(applicationTitle());
        setFont(designFont());
        setModal(true);

        auto *body = new QHBoxLayout;
        body->setSpacing(12);
        if (icon) {
            auto *iconLabel = new QLabel(this);
            iconLabel->setPixmap(style()->standardIcon(*icon).pixmap(32, 32));
            iconLabel->setAlignment(Qt::AlignTop);
            body->addWidget(iconLabel);
        }
        body->addWidget(makeTextLabel(text));

        auto *row = new QHBoxLayout;
        row->addStretch();
        for (const ButtonRow &button : buttons)
            row->addWidget(makeButton(button, &button == &buttons.front()));
        row->addStretch();

        auto *layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(16);
        layout->addLayout(body);
        layout->addLayout(row);
    }

    Answer run()
    {
        adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // Centred on the screen, yet never under its panels or past its edges.
            const QSize framed = framedSize();
            const QPoint centred = screen->geometry().center() - QRect(QPoint(), framed).center();
            move(placeInside(centred, framed, screen->availableGeometry()));
        }
        return static_cast<Answer>(exec());
    }

protected:
    void reject() override { done(static_cast<int>(m_escapeAnswer)); }

    // The underlined letter of a button answers by itself, without Alt, as in the message
    // boxes of the desktop the program was designed for.
    void keyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            for (QPushButton *button : m_buttons) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) {
                    button->click();
                    return;
                }
            }
        }
        QDialog::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        if (isVisible())
            done(static_cast<int>(Answer::Closed));
        event->accept();
    }

private:
    // move() places the window's frame, which the window manager adds only once the box is
    // shown; the program's other windows already wear one of the same kind.
    QSize framedSize() const
    {
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible())
            return size();
        return size() + owner->frameGeometry().size() - owner->size();
    }

    QLabel *makeTextLabel(const QString &text)
    {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("text"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int maxWidth = screen ? screen->geometry().width() / 2 : 512;
        const QFontMetrics metrics = label->fontMetrics();
        const QRect needed
            = metrics.boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, text);
        // A few glyphs (a slash, a dash) reach past their advance; any of them may start or end
        // a line, so the label keeps room for the farthest on either side.
        int left = 0;
        int right = 0;
        for (const QChar c : text) {
            left = qMax(left, -metrics.leftBearing(c));
            right = qMax(right, -metrics.rightBearing(c));
        }
        label->setContentsMargins(left, 0, right, 0);
        label->setFixedWidth(qMax(needed.width() + 1, 1) + left + right);
        return label;
    }

    QPushButton *makeButton(const ButtonRow &row, bool isDefault)
    {
        auto *button = new QPushButton(QString::fromLatin1(row.caption), this);
        button->setMinimumWidth(75);
        button->setDefault(isDefault);
        connect(button, &QPushButton::clicked, this,
            [this, answer = row.answer] { done(static_cast<int>(answer)); });
        m_buttons.append(button);
        return button;
    }

    Answer m_escapeAnswer;
    QList<QPushButton *> m_buttons;
};

Answer showBox(const QString &text, std::optional<QStyle::StandardPixmap> icon,
    const std::vector<ButtonRow> &buttons, Answer escapeAnswer)
{
    MessageBox box(text, icon, buttons, escapeAnswer);
    return box.run();
}

} // namespace

Answer askYesNo(const QString &question)
{
    return showBox(question, std::nullopt, { std::begin(kYesNo), std::end(kYesNo) }, Answer::No);
}

void showNotice(const QString &text)
{
    showBox(text, std::nullopt, { std::begin(kOk), std::end(kOk) }, Answer::Yes);
}

void showError(const QString &text)
{
    showBox(text, QStyle::SP_MessageBoxCritical, { std::begin(kOk), std::end(kOk) }, Answer::Yes);
}
