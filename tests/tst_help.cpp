/*
 * Drives the help windows (the usage dialog, the update dialog and the about box) through Qt Test.
 * It checks their frames, control geometry and captions, the read-only usage text, how the update
 * link hands the site to the desktop, the about box's pictures, and how each window closes. The
 * windows come from a TestWindows instance that is created in initTestCase and destroyed in
 * cleanupTestCase, and init shows the composer again and clears the recorded addresses before each
 * test. Modal interaction goes through modalRunEndedBy, which queues an action with whenModal and
 * then shows the window modally, so the action runs inside the modal run. Addresses the desktop
 * would open are caught by registering openUrl as the http and https handler.
 */
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "help/updatedialog.h"
#include "help/aboutbox.h"
#include "help/usagedialog.h"
#include "platform/controls.h"

#include <QClipboard>
#include <QDataStream>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// The usage text as the memo shows it, one entry per line. The tests split the memo's plain text
// at each newline and compare it with this list, so the trailing spaces on the entries matter, and
// the empty entry stands for the blank line between the two paragraphs.
const QStringList kHelpLines = {
    "Programın içinde yer alan tüm özellikleri ",
    "kullanarak oluşturduğunuz nickleri ",
    "kullanabilmek için öncelikle programın ",
    "ana ekranında en altta yer alan ",
    "Panoya ",
    "Kopyala butonunu kullanarak nickinizi ",
    "kopyalayın ve Windows Live ",
    "Messenger'da yer alan nick bölümüne ",
    "ctrl+v tuş kombinasyonu ile yapıştırın. ",
    "Oluşturduğunuz nickleri hem nick ",
    "hemde Kişisel İleti bölümünde ",
    "kullanabilirsiniz.",
    "",
    "Not:Programdaki tüm özellikleri ",
    "kullanabilmek için Windows Live ",
    "Messenger Plus ek programının kurulu ",
    "olması gerekmektedir. Eğer değilse ",
    "Yardım menüsünde yer alan Nickler ",
    "anlamsız görünüyor seçeneğini tıklayın.",
};


// Finds a descendant of window by object name, and T narrows the match to that type. A wrong name
// or type gives null rather than some other control, and callers dereference the result without
// checking it.
template<typename T = QWidget>
T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Shorthand for the usage dialog's text control, used by the usage-text tests both inside and
// outside a modal run.
QPlainTextEdit *memoField()
{
    return control<QPlainTextEdit>(usageDialog(), "usageText");
}

// Shows `window` modally and runs `action` once it is up. True when the modal run ended by
// the action itself; a guard closes the window otherwise, so a failing test cannot hang.
bool modalRunEndedBy(Form *window, const std::function<void()> &action)
{
    // Set only by the guard's timeout, so after showModal returns it tells a run ended by the
    // action from one ended by the guard.
    bool guarded = false;
    // A local timer, so a guard left from one run dies with this call and cannot fire during a
    // later run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, window, [&] {
        guarded = true;
        window->hide();
    });
    // The guard starts only after the action returns, so a slow action, such as one waiting up to
    // ten seconds for focus, gets its full time. The 2000 ms then covers only the closing the
    // action was meant to cause.
    whenModal([&](QWidget *) {
        action();
        guard.start(2000);
    });
    window->showModal();
    // Clears any action still queued with whenModal, so an action that never ran cannot fire for a
    // later, unrelated modal window.
    cancelModalActions();
    return !guarded;
}

// Clicks the window's child named okButton. Every help window checked here is expected to have
// one, and a missing one gives a null widget to the click.
void pressTamam(QWidget *window)
{
    QTest::mouseClick(control<QToolButton>(window, "okButton"), Qt::LeftButton);
}

// Key events go to the focused control, or to the window when none has the focus.
void pressKey(QWidget *window, Qt::Key key)
{
    // Only a focus widget inside this window is used. Otherwise focus left in the composer would
    // receive keys meant for the window under test.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
}

// The widget rendered as it currently draws. It is used to compare a window's look before and
// after clicks, and against its pictures.
QImage snapshot(QWidget *window)
{
    return window->grab().toImage();
}

} // namespace

// Slots run in declaration order. init and cleanup wrap each test function, and each _data
// function feeds rows to the test of the same name.
class TestHelp : public QObject
{
    Q_OBJECT

public slots:
    // Plays the desktop's browser: records every address handed to it.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    // Both schemes are sent to openUrl, so no browser opens during the run and m_opened sees every
    // address. The composer must be active first, because the closing test waits for it to become
    // active again.
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        composer()->show();
        QVERIFY(QTest::qWaitForWindowActive(composer()));
    }
    // Clearing m_opened per test lets a test compare the complete list of addresses opened during
    // it.
    void init()
    {
        m_opened.clear();
        QVERIFY(showComposer());
    }
    void cleanup() { cancelModalActions(); }
    // Undoes the handlers registered in initTestCase, then destroys the windows owned by
    // m_windows.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_windows.reset();
    }

    // Each row names a window, the text describeFrame must give for it (as the rows read: title,
    // position, size, border style and title-bar buttons, joined by bars), and its Qt window type.
    // The usage dialog is a tool window, the update dialog a dialog, and the about box a plain
    // window that also has a minimise button.
    void frames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("kind");
        QTest::newRow("usageDialog") << "usageDialog" << "Kullanım | 278,206 | 232x275 | fixed | close" << int(Qt::Tool);
        QTest::newRow("updateDialog") << "updateDialog" << "Güncelle | 244,236 | 374x95 | fixed | close" << int(Qt::Dialog);
        QTest::newRow("aboutBox") << "aboutBox" << "Quorvel Hakkında... | 224,167 | 412x301 | fixed | minimise close" << int(Qt::Window);
    }
    void frames()
    {
        QFETCH(QString, window);
        QFETCH(QString, frame);
        QFETCH(int, kind);
        Form *form = windowNamed(window);
        // Also confirms that windowNamed returned the window carrying that object name and not
        // another.
        QCOMPARE(form->objectName(), window);
        QCOMPARE(describeFrame(form), frame);
        QCOMPARE(int(form->windowType()), kind);
    }

    // The rects give position and size in window coordinates. A width with zero height marks a
    // word-wrapped label whose height follows its text, and a fully empty size marks a label sized
    // to its own text. An empty caption skips the text check, as for pictures, the divider and
    // labels whose text is checked elsewhere.
    void geometry_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect"); // an empty size: the control sizes itself to its text
        QTest::addColumn<QString>("caption");
        QTest::newRow("usage usageText") << "usageDialog" << "usageText" << QRect(8, 8, 217, 233) << "";
        QTest::newRow("usage okButton") << "usageDialog" << "okButton" << QRect(160, 248, 63, 22) << "Tamam";
        QTest::newRow("update instructionLabel") << "updateDialog" << "instructionLabel" << QRect(8, 8, 363, 13) << "Programı güncellemek için lütfen aşağıda yer alan mavi işaretli yazıyı tıklayın.";
        QTest::newRow("update updateLink") << "updateDialog" << "updateLink" << QRect(136, 32, 115, 16) << "Programı güncelle";
        QTest::newRow("update okButton") << "updateDialog" << "okButton" << QRect(160, 64, 65, 22) << "Tamam";
        QTest::newRow("about banner") << "aboutBox" << "banner" << QRect(0, 0, 417, 81) << "";
        QTest::newRow("about programIcon") << "aboutBox" << "programIcon" << QRect(16, 104, 41, 41) << "";
        QTest::newRow("about makerLabel") << "aboutBox" << "makerLabel" << QRect(72, 104, 0, 0) << "© Quorvel Projesi, Türkiye - Quorvel";
        QTest::newRow("about nameLabel") << "aboutBox" << "nameLabel" << QRect(72, 120, 0, 0) << "Quorvel";
        // The version part comes from the build's version macro by string-literal concatenation,
        // so the expected caption follows whatever version the build defines.
        QTest::newRow("about versionLabel")
            << "aboutBox"
            << "versionLabel" << QRect(72, 136, 0, 0)
            << "Sürüm " QUORVEL_VERSION " (Yapım : 4 Mayıs 2007 @ 20:58)";
        QTest::newRow("about copyrightLabel") << "aboutBox" << "copyrightLabel" << QRect(72, 152, 0, 0) << "Telif Hakkı © 2007 Quorvel Projesi";
        QTest::newRow("about webLabel") << "aboutBox" << "webLabel" << QRect(72, 168, 0, 0) << "";
        QTest::newRow("about divider") << "aboutBox" << "divider" << QRect(72, 200, 330, 2) << "";
        // Width 321 with zero height means the terms must wrap to 321 and take the height
        // heightForWidth(321) gives.
        QTest::newRow("about termsLabel") << "aboutBox" << "termsLabel" << QRect(72, 208, 321, 0) << "";
        QTest::newRow("about okButton") << "aboutBox" << "okButton" << QRect(312, 264, 89, 25) << "Tamam";
    }
    void geometry()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = windowNamed(window)->findChild<QWidget *>(name);
        QVERIFY(widget);
        // A direct child of the window, so its pos() is in the same window coordinates as the
        // table's rects.
        QCOMPARE(widget->parentWidget(), windowNamed(window));
        QCOMPARE(widget->pos(), rect.topLeft());
        // Null for anything that is not a QLabel. The wrapped-height branch and the caption
        // fallback dereference it, so rows that reach them must name labels.
        auto *label = qobject_cast<QLabel *>(widget);
        // Example: okButton 63x22 is compared exactly, termsLabel 321x0 is compared with
        // QSize(321, heightForWidth(321)), and makerLabel 0x0 is compared with its own sizeHint.
        if (rect.width() && rect.height())
            QCOMPARE(widget->size(), rect.size());
        else if (rect.width()) // wrapped: fixed width, as many lines as the text needs
            QCOMPARE(widget->size(), QSize(rect.width(), label->heightForWidth(rect.width())));
        else
            QCOMPARE(widget->size(), widget->sizeHint());
        if (!caption.isEmpty()) {
            auto *button = qobject_cast<QToolButton *>(widget);
            QCOMPARE(button ? button->text() : label->text(), caption);
        }
        // Applies only to text labels, because a label showing a pixmap is sized to its picture. A
        // label narrower than its text hint passes only if it wraps, and the failure message
        // reports the width the text needs.
        if (label && label->pixmap().isNull()) // the whole caption fits
            QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(),
                     qPrintable(QStringLiteral("needs %1").arg(label->sizeHint().width())));
    }

    void aboutTextsStayApart()
    {
        // Self-sized labels must not run into the next line, the rule or the button.
        const char *column[] = {"makerLabel", "nameLabel", "versionLabel", "copyrightLabel", "webLabel", "divider", "termsLabel", "okButton"};
        // Pairs each name with the next one down the column, so 8 names give 7 pairs. QRect's
        // bottom() is inclusive, so a 16-high label at y 120 has bottom 135 and clears a neighbour
        // starting at 136.
        for (size_t i = 0; i + 1 < std::size(column); ++i) {
            const QRect upper = control(aboutBox(), column[i])->geometry();
            const QRect lower = control(aboutBox(), column[i + 1])->geometry();
            QVERIFY2(upper.bottom() < lower.top(), column[i]);
            // right() is inclusive too, so each control must end before the window's width.
            QVERIFY2(upper.right() < aboutBox()->width(), column[i]);
        }
        const QString web = control<QLabel>(aboutBox(), "webLabel")->text();
        // The global ::siteAddress is written out because the test slot of the same name hides it
        // inside this class. The web text must hold the site's host and a mail address without its
        // exact wording being fixed.
        QVERIFY(web.contains(::siteAddress().host()));
        QVERIFY(web.contains(QChar(u'@')));
        QVERIFY(control<QLabel>(aboutBox(), "termsLabel")->wordWrap());
        QCOMPARE(control<QLabel>(aboutBox(), "makerLabel")->font().family(), QStringLiteral("MS Sans Serif"));
        // QFont::pixelSize() is -1 for a font set in points, so 11 here also proves the size was
        // given in pixels.
        QCOMPARE(control<QLabel>(aboutBox(), "makerLabel")->font().pixelSize(), 11);
    }

    void usageText()
    {
        QPlainTextEdit *memo = memoField();
        // Comparing the split text with kHelpLines checks both the words and where each line
        // breaks.
        QCOMPARE(memo->toPlainText().split(QChar(u'\n')), kHelpLines);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The memo's background must be the palette's button colour rather than the usual
        // text-field base.
        QCOMPARE(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
        // Read-only yet selectable from the keyboard, so the user can still select and copy with
        // keys.
        QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    void typingChangesNothingInTheUsageText()
    {
        // A known clipboard text, so a paste that got through would show up as this word in the
        // memo.
        QApplication::clipboard()->setText(QStringLiteral("yapıştırılan"));
        QString during;
        // Inside the modal run the test selects all, then tries typing, Delete, Backspace, Return,
        // paste and cut. Each of these would change or remove the selected text if the memo took
        // edits.
        QVERIFY(modalRunEndedBy(usageDialog(), [&] {
            QPlainTextEdit *memo = memoField();
            // The window is up before the window system hands it the keyboard.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), memo, 10000);
            memo->selectAll();
            QTest::keyClicks(memo, QStringLiteral("yazi"));
            for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
                QTest::keyClick(memo, key);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
            memo->selectAll();
            // Copying after select-all must still work, and the clipboard then holds the whole
            // text, as checked below.
            QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
            // Read before Tamam closes the dialog.
            during = memo->toPlainText();
            pressTamam(usageDialog());
        }));
        QCOMPARE(during.split(QChar(u'\n')), kHelpLines);
        // The user may copy the text out.
        QCOMPARE(QApplication::clipboard()->text().split(QChar(u'\n')), kHelpLines);
        // A second opening must show the same text, so no edit survives a close and reopen.
        QString reopened;
        QVERIFY(modalRunEndedBy(usageDialog(), [&] {
            reopened = memoField()->toPlainText();
            pressTamam(usageDialog());
        }));
        QCOMPARE(reopened.split(QChar(u'\n')), kHelpLines);
    }

    void usageTextWrapsLongLines()
    {
        QPlainTextEdit *memo = memoField();
        // The original text is put back inside the run, so later tests still see kHelpLines.
        const QString saved = memo->toPlainText();
        int lines = 0;
        // Starts at -1 rather than 0, so the check below fails if the action never ran.
        int sideways = -1;
        QVERIFY(modalRunEndedBy(usageDialog(), [&] {
            // Ten 20-character words, each followed by a space, make one 210-character paragraph
            // with no newline, so it can span several layout lines only by wrapping.
            memo->setPlainText(QString(20, QChar(u'x')).append(u' ').repeated(10));
            // Gives the layout time to update before it is read.
            QTest::qWait(20);
            // The first block is the whole paragraph, so more than one line in its layout means
            // the text wrapped.
            lines = memo->document()->firstBlock().layout()->lineCount();
            // A horizontal scroll maximum of 0 means nothing can be scrolled sideways.
            sideways = memo->horizontalScrollBar()->maximum();
            memo->setPlainText(saved);
            pressTamam(usageDialog());
        }));
        QVERIFY(lines > 1);
        QCOMPARE(sideways, 0);
    }

    // Each row maps a configured address to the site address expected from it. Scheme, host and
    // port are kept, while path, query and fragment are dropped. https becomes http, surrounding
    // spaces are trimmed and the host is lowercased.
    void siteAddress_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("address");
        QTest::newRow("host") << "http://quorvel.example" << "http://quorvel.example";
        QTest::newRow("root path") << "http://quorvel.example/" << "http://quorvel.example";
        QTest::newRow("path, query, fragment") << "http://www.quorvel.example/dosyalar/xox.zip?a=1#b" << "http://www.quorvel.example";
        QTest::newRow("port kept") << "http://quorvel.example:8080/x" << "http://quorvel.example:8080";
        QTest::newRow("plain HTTP only") << "https://quorvel.example" << "http://quorvel.example";
        QTest::newRow("spaces and capitals") << "  http://Quorvel.EXAMPLE  " << "http://quorvel.example";
    }
    void siteAddress()
    {
        QFETCH(QString, configured);
        QFETCH(QString, address);
        // The whole string is compared, so even a trailing slash fails the root-path row.
        QCOMPARE(siteAddressFrom(configured).toString(), address);
    }

    // A leading www is dropped before the mailbox name is put in front, so a www host gives the
    // same address as the bare domain.
    void contactMail_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("mail");
        QTest::newRow("domain") << "quorvel.example" << "iletisim@quorvel.example";
        QTest::newRow("web server name") << "www.quorvel.example" << "iletisim@quorvel.example";
    }
    void contactMail()
    {
        QFETCH(QString, host);
        QFETCH(QString, mail);
        QCOMPARE(contactMailFor(host), mail);
    }

    void linkHandsTheSiteToTheDesktopOnEveryClick()
    {
        auto *link = control<LinkLabel>(updateDialog(), "updateLink");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // The link's text colour must be pure blue in the palette.
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        const QFont font = link->font();
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(font.bold() && font.italic() && font.underline());
        // The drawn link is then scanned. A pixel with strong blue and little red and green counts
        // as blue, and one low in all three counts as dark.
        const QImage drawn = link->grab().toImage();
        int bluePixels = 0;
        int darkPixels = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // Each bool adds 1 per matching pixel. For example (30, 30, 200) counts as blue
                // and (20, 20, 20) as dark. The check needs over 100 blue pixels and not a single
                // dark one.
                bluePixels += c.blue() > 128 && c.red() < 100 && c.green() < 100;
                darkPixels += c.blue() < 100 && c.red() < 100 && c.green() < 100;
            }
        }
        QVERIFY2(bluePixels > 100 && darkPixels == 0,
                 qPrintable(QStringLiteral("%1 blue, %2 dark").arg(bluePixels).arg(darkPixels)));

        // Two clicks in a row: each must reach the desktop handler, and afterwards the dialog must
        // still be the active modal window.
        bool stayedOpen = false;
        QVERIFY(modalRunEndedBy(updateDialog(), [&] {
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::mouseClick(link, Qt::LeftButton);
            // Lets any deferred effect of the clicks, such as closing or opening another window,
            // happen before the state is read.
            QTest::qWait(50);
            stayedOpen = updateDialog()->isVisible() && QApplication::activeModalWidget() == updateDialog();
            pressTamam(updateDialog());
        }));
        QVERIFY(stayedOpen);
        const QUrl site = ::siteAddress();
        // openUrl recorded one entry per click, each being the site address.
        QCOMPARE(m_opened, QList<QUrl>({site, site}));
        QCOMPARE(site.scheme(), QStringLiteral("http"));
        QVERIFY(!site.host().isEmpty());
        QCOMPARE(site.toString(), QStringLiteral("http://") + site.authority());
    }

    // Without a browser the link says so, with the address, and puts it on the clipboard.
    void linkWithoutABrowserGivesTheAddress()
    {
        auto *link = control<LinkLabel>(updateDialog(), "updateLink");
        // A handler that cannot be called: the desktop reports that nothing opened.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "noSuchHandler");
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Resets the message log, so the count below comes from this run only.
        MessageLog::reset();
        QVERIFY(modalRunEndedBy(updateDialog(), [&] {
            // The answer is set before the click that raises the message, so the message does not
            // wait for input inside the run.
            answerMessage(QStringLiteral("OK"));
            QTest::mouseClick(link, Qt::LeftButton);
            pressTamam(updateDialog());
        }));
        // openUrl is restored at once, before any check can fail and return early, so a failure
        // here cannot leave the broken handler for later tests.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        const QString site = ::siteAddress().toString();
        QCOMPARE(MessageLog::count(), 1);
        QVERIFY2(MessageLog::lastText().startsWith(QStringLiteral("Web sayfası açılamadı: ") + site),
            qPrintable(MessageLog::lastText()));
        // The earlier clipboard text is replaced by the address.
        QCOMPARE(QGuiApplication::clipboard()->text(), site);
    }

    void updateWindowTakesNoFocus()
    {
        // Every child, the link and the button included, must refuse focus, and a failure names
        // the child.
        for (QWidget *child : updateDialog()->findChildren<QWidget *>())
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }

    void aboutBoxShowsTheIconAndTheBanner()
    {
        auto *banner = control<QLabel>(aboutBox(), "banner");
        // The banner keeps its picture's own 411x76 size, unscaled and at the top left.
        QCOMPARE(banner->pixmap().size(), QSize(411, 76));
        QVERIFY(!banner->hasScaledContents());
        QCOMPARE(banner->alignment(), Qt::AlignLeft | Qt::AlignTop);

        auto *icon = control<QLabel>(aboutBox(), "programIcon");
        // Taken at device pixel ratio 1.0, so the 32x32 size is in pixels. The application must
        // have a window icon for the comparison to mean anything.
        const QPixmap expected = QApplication::windowIcon().pixmap(QSize(32, 32), 1.0);
        QVERIFY(!expected.isNull());
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QCOMPARE(icon->pixmap().toImage(), expected.toImage());
        QVERIFY(!icon->hasScaledContents());
        QCOMPARE(icon->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // The very icon of the composer's title bar.
        QCOMPARE(composer()->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(), expected.toImage());

        // Drawn at the top-left corner of both areas.
        const QImage shot = snapshot(aboutBox());
        // The window's snapshot at (0,0) must match the banner picture pixel for pixel. It is
        // converted to the snapshot's format so that only the pixels are compared.
        QCOMPARE(shot.copy(0, 0, 411, 76), banner->pixmap().toImage().convertToFormat(shot.format()));
        const QImage iconArea = shot.copy(16, 104, 32, 32);
        // The area at (16,104), programIcon's position, must match the icon label's own rendering.
        QCOMPARE(iconArea, snapshot(icon).copy(0, 0, 32, 32).convertToFormat(shot.format()));
    }

    void aboutIconIsCopiedOnceAtCreation()
    {
        // The application icon is swapped for a plain red one before showing. The about box must
        // still show the original, so it took its icon before this point and does not take it
        // again on each showing.
        const QIcon original = QApplication::windowIcon();
        QPixmap other(32, 32);
        other.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(other));
        QImage shown;
        const bool ended = modalRunEndedBy(aboutBox(), [&] {
            shown = control<QLabel>(aboutBox(), "programIcon")->pixmap().toImage();
            pressTamam(aboutBox());
        });
        // Restored before the checks, because a failed QVERIFY returns early and would leave the
        // red icon for later tests.
        QApplication::setWindowIcon(original);
        QVERIFY(ended);
        QCOMPARE(shown, original.pixmap(QSize(32, 32), 1.0).toImage());
    }

    void onlyTamamReactsInTheAboutBox()
    {
        QImage first;
        QStringList reacted;
        QVERIFY(modalRunEndedBy(aboutBox(), [&] {
            first = snapshot(aboutBox());
            // Every control except okButton, and each gets a click and a double click.
            const char *still[] = {"banner", "programIcon", "makerLabel", "nameLabel", "versionLabel", "copyrightLabel", "webLabel", "divider", "termsLabel"};
            for (const char *name : still) {
                QWidget *widget = control(aboutBox(), name);
                QTest::mouseClick(widget, Qt::LeftButton);
                QTest::mouseDClick(widget, Qt::LeftButton);
                QTest::qWait(20);
                // A control counts as reacting if the box closed, stopped being the active modal
                // widget, opened an address, or drew differently from the first snapshot.
                if (!aboutBox()->isVisible() || QApplication::activeModalWidget() != aboutBox()
                    || !m_opened.isEmpty() || snapshot(aboutBox()) != first)
                    reacted << QString::fromLatin1(name);
            }
            // A click on bare window area at (30, 250), left of the text column at x 72.
            QTest::mouseClick(aboutBox(), Qt::LeftButton, {}, QPoint(30, 250));
            pressTamam(aboutBox());
        }));
        QCOMPARE(reacted, QStringList());
        // Every opening shows the same.
        QImage second;
        QVERIFY(modalRunEndedBy(aboutBox(), [&] {
            second = snapshot(aboutBox());
            pressTamam(aboutBox());
        }));
        // A second opening must draw identically, so nothing clicked changed the window's look for
        // later openings.
        QCOMPARE(second, first);
    }

    // The Windows build embeds this file as the program's icon; nothing here runs it, so read
    // it as Windows would: its directory, and every image decodable at its stated size.
    void windowsIconHoldsEverySizeAndDepth()
    {
        QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/resources/icons/quorvel.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        // The ICO header is little-endian: a reserved word, a type word that is 1 for icons, and
        // an entry count, then one directory entry per image.
        in.setByteOrder(QDataStream::LittleEndian);
        quint16 reserved = 0, type = 0, count = 0;
        in >> reserved >> type >> count;
        QCOMPARE(type, quint16(1));
        QStringList entries;
        for (int i = 0; i < count; ++i) {
            quint8 width = 0, height = 0, colours = 0, unused = 0;
            quint16 planes = 0, bits = 0;
            quint32 size = 0, offset = 0;
            in >> width >> height >> colours >> unused >> planes >> bits >> size >> offset;
            // A width or height byte of 0 stands for 256, so the large entry reads 256x256x32.
            entries << QStringLiteral("%1x%2x%3").arg(width ? width : 256).arg(height ? height : 256).arg(bits);
        }
        // Three sizes at each of 4, 8 and 32 bits, then the 256 one: ten entries in exactly this
        // order.
        QCOMPARE(entries, QStringList({"48x48x4", "32x32x4", "16x16x4", "48x48x8", "32x32x8",
                                       "16x16x8", "48x48x32", "32x32x32", "16x16x32", "256x256x32"}));

        QImageReader reader(file.fileName());
        // The image reader must find the same ten images in the file.
        QCOMPARE(reader.imageCount(), 10);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(entries[i] + ": " + reader.errorString()));
            // The side is the entry's first field, for example 48 from 48x48x4.
            const int side = entries[i].section('x', 0, 0).toInt();
            QCOMPARE(image.size(), QSize(side, side));
            // The corners lie outside the round swirl and must stay transparent.
            QCOMPARE(qAlpha(image.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)), 0);
        }
    }

    // Each window is tried twice: ended by Tamam, and by close() as the title bar's close box
    // would do.
    void closing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closeBox");
        for (const char *name : {"usageDialog", "updateDialog", "aboutBox"}) {
            QTest::addRow("%s Tamam", name) << name << false;
            QTest::addRow("%s close box", name) << name << true;
        }
    }
    void closing()
    {
        QFETCH(QString, window);
        QFETCH(bool, closeBox);
        Form *form = windowNamed(window);
        QStringList closedBy;
        QVERIFY(modalRunEndedBy(form, [&] {
            // Escape, Return, Enter and Space are pressed in turn. None may close the window or
            // take away its modality, and the name of any key that did is recorded.
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                pressKey(form, key);
                QTest::qWait(20);
                if (!form->isVisible() || QApplication::activeModalWidget() != form)
                    closedBy << QKeySequence(key).toString();
            }
            if (closeBox)
                form->close();
            else
                pressTamam(form);
        }));
        QCOMPARE(closedBy, QStringList());
        QVERIFY(!form->isVisible());
        // Once the window is gone, the composer must become the active window again.
        QVERIFY(QTest::qWaitForWindowActive(composer()));
        // Once closed it blocks nothing, however it is shown next.
        QCOMPARE(form->windowModality(), Qt::NonModal);
    }

private:
    // Owns the windows for the whole test case and is reset last in cleanupTestCase.
    std::unique_ptr<TestWindows> m_windows;
    // Addresses passed to openUrl, in order, cleared before each test.
    QList<QUrl> m_opened;
};

QUORVEL_TEST_MAIN(TestHelp)
#include "tst_help.moc"
