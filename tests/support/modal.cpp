#include "modal.h"

#include "composer/composerwindow.h"
#include "testwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

int g_count = 0;
QString g_lastText;
QString g_lastCaption;

} // namespace

void whenModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("WhenModal"));
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        *elapsed += 10;
        QWidget *modal = QApplication::activeModalWidget();
        const bool fresh = modal && modal != before && modal->isVisible();
        if (!fresh && *elapsed < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (fresh)
            action(modal);
        else
            qWarning("WhenModal: no modal window appeared");
    });
    timer->start();
}

void cancelModalActions()
{
    const auto timers
        = qApp->findChildren<QTimer *>(QStringLiteral("WhenModal"), Qt::FindDirectChildrenOnly);
    for (QTimer *timer : timers) {
        timer->stop();
        timer->deleteLater();
    }
}

QAbstractButton *findButton(QWidget *root, const QString &text)
{
    const auto buttons = root->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void pressInModal(const QString &buttonText)
{
    whenModal([buttonText](QWidget *modal) {
        if (QAbstractButton *button = findButton(modal, buttonText))
            button->click();
        else
            qWarning("PressInModal: no button %s", qPrintable(buttonText));
    });
}

void keyInModal(int key)
{
    whenModal([key](QWidget *modal) {
        QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    });
}

void closeModal()
{
    whenModal([](QWidget *modal) { modal->close(); });
}

void MessageLog::reset()
{
    g_count = 0;
    g_lastText.clear();
    g_lastCaption.clear();
}

int MessageLog::count()
{
    return g_count;
}

QString MessageLog::lastText()
{
    return g_lastText;
}

QString MessageLog::lastCaption()
{
    return g_lastCaption;
}

void answerMessage(const QString &buttonText)
{
    whenModal([buttonText](QWidget *modal) {
        ++g_count;
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("text")))
            g_lastText = label->text();
        g_lastCaption = modal->windowTitle();
        if (QAbstractButton *button = findButton(modal, buttonText))
            button->click();
        else
            qWarning("AnswerMessage: no button %s", qPrintable(buttonText));
    });
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void typeText(QWidget *widget, const QString &text)
{
    for (char32_t codePoint : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1),
            Qt::NoModifier);
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

QString describeFrame(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    QStringList boxes;
    if (flags & Qt::WindowMinimizeButtonHint)
        boxes << QStringLiteral("minimise");
    if (flags & Qt::WindowMaximizeButtonHint)
        boxes << QStringLiteral("maximise");
    if (flags & Qt::WindowCloseButtonHint)
        boxes << QStringLiteral("close");
    const bool fixed = window->minimumSize() == window->maximumSize();
    return QStringLiteral("%1 | %2,%3 | %4x%5 | %6 | %7")
        .arg(window->windowTitle())
        .arg(window->x())
        .arg(window->y())
        .arg(window->width())
        .arg(window->height())
        .arg(fixed ? QStringLiteral("fixed") : QStringLiteral("sizeable"), boxes.join(' '));
}

QString captionOf(const QWidget *control)
{
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    return {};
}

bool inToolDialog(const char *button, const char *dialog, std::function<void(QWidget *)> body)
{
    auto closedByBody = std::make_shared<bool>(false);
    auto opened = std::make_shared<QString>();
    whenModal([=](QWidget *modal) {
        *opened = modal->objectName();
        if (QTest::qWaitForWindowActive(modal))
            body(modal);
        else
            qWarning("%s never became active", qPrintable(*opened));
        *closedByBody = !modal->isVisible();
        if (!*closedByBody)
            modal->close();
    });
    QTest::mouseClick(composer()->findChild<QWidget *>(QLatin1String(button)), Qt::LeftButton);
    if (*opened != QLatin1String(dialog))
        qWarning("%s did not open modally", dialog);
    return *opened == QLatin1String(dialog) && *closedByBody;
}

bool showComposer()
{
    composer()->show();
    composer()->activateWindow();
    return QTest::qWaitForWindowActive(composer());
}

double processorMilliseconds()
{
#ifdef Q_OS_WIN
    // Windows' clock() counts the time since the program started, busy or not.
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME &time) {
        return double((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 10000; // counted in 100 ns
#else
    return double(std::clock()) * 1000 / CLOCKS_PER_SEC;
#endif
}
