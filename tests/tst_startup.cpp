#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "help/aboutbox.h"
#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "help/usagedialog.h"
#include "platform/form.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/symbolgroupdialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>

namespace {

const char *const kDialogs[] = { "readyNicknamesDialog", "personalTextDialog", "symbolGroupDialog",
    "aboutBox", "sayingsDialog", "addonDownloadDialog", "usageDialog", "updateDialog" };

constexpr QSize kLargeIcon(256, 256);

// The dialog of this name among the program's windows, found as any code could find it,
// without the window set's help.
Form *dialogNamed(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name))
            return qobject_cast<Form *>(window);
    }
    return nullptr;
}

bool allDialogsHaveContents()
{
    for (const char *name : kDialogs) {
        const Form *dialog = dialogNamed(name);
        if (!dialog || !dialog->hasContents())
            return false;
    }
    return true;
}

QString describe(const QPixmap &picture)
{
    if (picture.isNull())
        return QString();
    const QImage image = picture.toImage();
    return QStringLiteral(" picture %1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

// Everything a user could tell about a window's controls, one line per control in the order
// of creation, then the tab order.
QStringList describe(QWidget *window)
{
    QStringList lines;
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        QString caption;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            caption = button->text();
        else if (auto *label = qobject_cast<QLabel *>(control))
            caption = label->text() + describe(label->pixmap());
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            caption = edit->text();
        else if (auto *group = qobject_cast<QGroupBox *>(control))
            caption = group->title();
        else if (auto *text = qobject_cast<QPlainTextEdit *>(control))
            caption = text->toPlainText();
        else if (auto *list = qobject_cast<QListWidget *>(control))
            caption = QString::number(list->count()) + QStringLiteral(" items");
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8 %9 %10")
                     .arg(QString::fromLatin1(control->metaObject()->className()),
                         control->objectName())
                     .arg(control->x())
                     .arg(control->y())
                     .arg(control->width())
                     .arg(control->height())
                     .arg(control->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                         control->font().toString(), caption,
                         control->palette().color(QPalette::WindowText).name());
    }
    QStringList tabOrder;
    QWidget *next = window;
    do {
        tabOrder << next->objectName();
        next = next->nextInFocusChain();
    } while (next && next != window && tabOrder.size() < 200);
    lines << QStringLiteral("tab order: ") + tabOrder.join(u' ');
    lines << QStringLiteral("focus: ")
            + (window->focusWidget() ? window->focusWidget()->objectName() : QString());
    return lines;
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_windows.reset(); }

    // Until the composer has drawn its first frame the dialogs are empty frames; right after
    // it they are complete without anyone asking, and the program's icon has its large size.
    void dialogsAreMadeAfterTheFirstFrame()
    {
        const bool largeIconAtStart
            = QApplication::windowIcon().availableSizes().contains(kLargeIcon);
        m_windows = std::make_unique<TestWindows>();
        for (const char *name : kDialogs) {
            const Form *dialog = dialogNamed(name);
            QVERIFY2(dialog, name);
            QVERIFY2(!dialog->hasContents(), name);
            QVERIFY2(dialog->findChildren<QWidget *>().isEmpty(), name);
        }
        QVERIFY(!largeIconAtStart);

        QVERIFY(showComposer());
        QVERIFY(QTest::qWaitFor(allDialogsHaveContents));
        QVERIFY(QApplication::windowIcon().availableSizes().contains(kLargeIcon));
        // The title bar keeps the very picture it started with.
        QCOMPARE(composer()->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(),
            QIcon(QStringLiteral(":/icons/quorvel-32.png")).pixmap(QSize(32, 32), 1.0).toImage());
    }

    // Whoever reaches a dialog through the window set, or shows it, finds it complete at
    // once, also before the first frame.
    void dialogsAreCompleteWhenReached()
    {
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(m_windows->symbolGroupDialog()->findChild<QWidget *>(QStringLiteral("groupList")));
        QVERIFY(m_windows->aboutBox()->findChild<QLabel *>(QStringLiteral("banner")));

        Form *usage = dialogNamed("usageDialog");
        QVERIFY(usage && !usage->hasContents());
        usage->show();
        QVERIFY(usage->hasContents());
        QVERIFY(usage->findChild<QPlainTextEdit *>(QStringLiteral("usageText")));
        QVERIFY(usage->findChild<QPlainTextEdit *>(QStringLiteral("usageText"))->isVisible());
        usage->close();
    }

    // A dialog made after the first frame is the very dialog made at once: the same controls
    // in the same order, places, captions, fonts, colours and pictures, and the same tab order
    // and focus.
    void dialogsMadeLaterMatchDialogsMadeAtOnce()
    {
        QMap<QString, QStringList> atOnce;
        {
            TestWindows windows;
            const QList<Form *> dialogs = { windows.readyNicknamesDialog(),
                windows.personalTextDialog(), windows.symbolGroupDialog(), windows.aboutBox(),
                windows.sayingsDialog(), windows.addonDownloadDialog(), windows.usageDialog(),
                windows.updateDialog() };
            // What the event loop does to hidden windows (polishing, laying out) is done alike.
            QCoreApplication::sendPostedEvents();
            for (Form *dialog : dialogs)
                atOnce.insert(dialog->objectName(), describe(dialog));
        }

        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
        QVERIFY(QTest::qWaitFor(allDialogsHaveContents));
        QCoreApplication::sendPostedEvents();
        for (const char *name : kDialogs) {
            const QStringList later = describe(dialogNamed(name));
            QVERIFY2(!later.isEmpty(), name);
            QCOMPARE(later, atOnce.value(QString::fromLatin1(name)));
        }
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
