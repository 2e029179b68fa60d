#include "modal.h"
#include "testmain.h"
#include "downloadserver.h"

#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "platform/download.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {

const QString kExplanation = QStringLiteral(
    "Eğer bu programla oluşturduğunuz kodları Windows Live Messenger'a yapıştırdığınızda eğer "
    "anlamsız anlamsız karakterler çıkıyorsa ya Messenger Plus! Live yüklü değildir yada aktive "
    "edilmemiştir. Eğer programın kurulu olup olmadığından emin değilsiniz bu pencerenin en "
    "altındaki mavi yazıyı tıklayarak indirilen dosyayı kurunuz. Kurulum bittikten son Windows "
    "Live Messenger'ı açıp kapatın. Daha sonra bu programla oluşturduğunuz nick'i kullanın büyük "
    "ihtimalle artık anlamlı olacaktır.");
const QString kQuestion = QStringLiteral("Dosya inene kadar program kendini kilitleyecektir. "
                                         "Dosyanın boyutu 5,31 mb dir. Dosya indirilsin mi?");
const QString kRunQuestion
    = QStringLiteral("İndirme işlemi başarılı. Dosyayı çalıştırmak ister misiniz?");
const QString kFailed = QStringLiteral("İndirme işlemi sırasında bir sorun oluştu!");
const QString kSave = QStringLiteral("saveDialog");
const QByteArray kPath = "/dosyalar/xox.zip";
const QByteArray kOldContents = "the file that was here before";

template<typename T = QWidget> T *control(const char *name)
{
    return addonDownloadDialog()->findChild<T *>(QString::fromLatin1(name));
}

QByteArray payload(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(42);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Answers the modal boxes of the flow in turn, as a user would, and notes what each showed.
// Message boxes take "Yes", "No", "Enter", "Escape" or "Close"; the save dialog takes
// "Cancel", "Close", "Keep:<folder>" (confirm the offered name in that folder) or a path to
// confirm. A box with no answer left is closed, so a wrong turn fails the test, not hangs it.
// The progress box is only watched, unless the next answer is meant for it: "Progress:İptal"
// (its button), "Progress:Escape" or "Progress:Close", given once it shows bytes received.
class BoxScript
{
public:
    BoxScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void run(const QStringList &answers)
    {
        m_answers = answers;
        m_seen.clear();
        m_progress.clear();
        m_offered.clear();
        m_handled = nullptr;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

    QStringList seen() const { return m_seen; }
    QStringList progressTexts() const { return m_progress; }
    // The folder and the name field of the save dialog as it opened, once per opening.
    QStringList offered() const { return m_offered; }

private:
    void tick()
    {
        if (m_handled && !m_handled->isVisible())
            m_handled = nullptr;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_handled)
            return;
        if (modal->objectName() == QLatin1String("DownloadProgress")) {
            const QString text = modal->findChild<QLabel *>(QStringLiteral("text"))->text();
            if (m_progress.isEmpty() || m_progress.last() != text)
                m_progress << text;
            const bool bytesShown = m_progress.size() > 1;
            if (bytesShown && m_answers.value(0).startsWith(QLatin1String("Progress:"))) {
                m_handled = modal;
                answerProgressBox(modal, m_answers.takeFirst().mid(9));
            }
            return;
        }
        m_handled = modal;
        const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            answerSaveDialog(dialog, answer);
        else
            answerMessageBox(modal, answer);
    }

    void answerMessageBox(QWidget *box, const QString &answer)
    {
        const auto *text = box->findChild<QLabel *>(QStringLiteral("text"));
        m_seen << (text ? text->text() : box->objectName());
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        if (QAbstractButton *button = findButton(box, answer)
                ? findButton(box, answer)
                : findButton(box, QLatin1Char('&') + answer))
            button->click();
        else if (answer == QLatin1String("Enter"))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (answer == QLatin1String("Escape"))
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            box->close();
    }

    void answerProgressBox(QWidget *box, const QString &answer)
    {
        if (answer == QLatin1String("Escape"))
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        else if (answer == QLatin1String("Close"))
            box->close(); // as its title-bar box does
        else if (QAbstractButton *button = findButton(box, answer))
            button->click();
    }

    void answerSaveDialog(QFileDialog *dialog, const QString &answer)
    {
        m_seen << dialog->objectName();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        m_offered << dialog->directory().absolutePath() + QStringLiteral(" | ") + name->text();
        if (answer.startsWith(QLatin1String("Keep:"))) {
            dialog->setDirectory(answer.mid(5));
            static_cast<QDialog *>(dialog)->accept(); // runs the file dialog's own accept
        } else if (answer == QLatin1String("Cancel")) {
            dialog->reject();
        } else if (answer.isEmpty() || answer == QLatin1String("Close")) {
            dialog->close();
        } else {
            // Typed into the name field, as a user would: a full path is taken as it stands.
            name->setText(answer);
            static_cast<QDialog *>(dialog)->accept(); // runs the file dialog's own accept
        }
    }

    QTimer m_timer;
    QStringList m_answers;
    QStringList m_seen;
    QStringList m_progress;
    QStringList m_offered;
    QPointer<QWidget> m_handled;
};

// Stands in for the desktop's handler of files: notes what it was asked to open.
class FileOpener : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

Q_DECLARE_METATYPE(CannedResponse)
Q_DECLARE_METATYPE(DownloadResult)

class TestAddonDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        QUrl download = siteAddress();
        download.setPath(QStringLiteral("/dosyalar/xox.zip"));
        QCOMPARE(addonDownloadDialog()->downloadAddress(), download.toString());
        addonDownloadDialog()->setSilenceLimit(300ms);
        // Longer than the silence limit, so a stalled server is still caught by that one.
        addonDownloadDialog()->setRateLimit(500ms, 1024);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
    }
    void init()
    {
        addonDownloadDialog()->setDownloadAddress(m_server.urlFor(QString::fromLatin1(kPath)));
        addonDownloadDialog()->show();
        addonDownloadDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(addonDownloadDialog()));
        QVERIFY(m_dir.isValid());
        m_opener.opened.clear();
    }
    void cleanup()
    {
        cancelModalActions();
        m_script.stop();
        m_server.reset();
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_windows.reset();
    }

    void frame()
    {
        QCOMPARE(describeFrame(addonDownloadDialog()),
                 QStringLiteral("Nickler anlamsız görünüyor | 240,165 | 448x200 | fixed | close"));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("explanationLabel") << "explanationLabel" << QRect(8, 8, 435, 112) << kExplanation << 13 << false;
        QTest::newRow("downloadLink") << "downloadLink" << QRect(8, 168, 206, 18)
                                << "Messenger Plus! Live'ı indir" << 15 << true;
        QTest::newRow("closeButton") << "closeButton" << QRect(328, 168, 105, 25) << "Kapat" << 11 << false;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QWidget *widget = addonDownloadDialog()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        QVERIFY(!widget->font().underline());
    }

    void linkLooksLikeALink()
    {
        auto *link = control<QLabel>("downloadLink");
        QCOMPARE(link->palette().color(link->foregroundRole()), QColor(Qt::blue));
        auto *explanation = control<QLabel>("explanationLabel");
        QCOMPARE(explanation->palette().color(explanation->foregroundRole()),
            explanation->palette().color(QPalette::WindowText));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(control<QLabel>("explanationLabel")->wordWrap());
    }

    void onlyKapatTakesFocusAndOnlyItsKeysClose()
    {
        QStringList focusable;
        for (QWidget *widget : addonDownloadDialog()->findChildren<QWidget *>()) {
            if (widget->window() == addonDownloadDialog() && widget->focusPolicy() != Qt::NoFocus)
                focusable << widget->objectName();
        }
        QCOMPARE(focusable, QStringList { QStringLiteral("closeButton") });
        QTRY_COMPARE(QApplication::focusWidget(), control("closeButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(20);
        QVERIFY(addonDownloadDialog()->isVisible());
        QTest::mouseClick(control("closeButton"), Qt::LeftButton);
        QVERIFY(!addonDownloadDialog()->isVisible());
        // Enter presses the focused "Kapat", as Space does.
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
            addonDownloadDialog()->show();
            addonDownloadDialog()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(addonDownloadDialog()));
            QTRY_COMPARE(QApplication::focusWidget(), control("closeButton"));
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY2(!addonDownloadDialog()->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
    }

    void saveDialogSettings()
    {
        QFileDialog *dialog = addonDownloadDialog()->saveDialog();
        QCOMPARE(dialog, control<QFileDialog>("saveDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Messenger Plus! Live'ı indir"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("exe"));
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(dialog->minimumSize() != dialog->maximumSize());
    }

    // Runs first of the flows: the offered name is the bare initial one only once per run.
    void firstDownloadStoresTheOfferedNameWithExe()
    {
        const QByteArray body = payload(300 * 1024);
        m_server.serve(kPath, { 200, body });
        flow({ "Yes", "Keep:" + m_dir.path(), "No" });
        QCOMPARE(m_script.seen(), QStringList({ kQuestion, kSave, kRunQuestion }));
        QCOMPARE(m_script.offered().value(0).section(QStringLiteral(" | "), 1),
            QStringLiteral("MsgPlusLive-420"));
        // In the user's download folder (or home), not the folder the program started in.
        const QString downloads
            = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString expectedFolder = QFileInfo(downloads).isDir() ? downloads : QDir::homePath();
        QCOMPARE(m_script.offered().value(0).section(QStringLiteral(" | "), 0, 0),
            QDir(expectedFolder).absolutePath());
        QVERIFY(QDir(expectedFolder).absolutePath() != QDir::currentPath());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files),
            QStringList { QStringLiteral("MsgPlusLive-420.exe") });
        QVERIFY(readFile(targetPath()) == body);
        QVERIFY(m_opener.opened.isEmpty());
    }

    void success_data()
    {
        QTest::addColumn<QString>("runAnswer");
        QTest::addColumn<bool>("started");
        QTest::newRow("Yes starts the file") << "Yes" << true;
        QTest::newRow("No leaves it") << "No" << false;
        QTest::newRow("closed box leaves it") << "Close" << false;
    }
    void success()
    {
        QFETCH(QString, runAnswer);
        QFETCH(bool, started);
        const QByteArray body = payload(1024 * 1024 + 17);
        m_server.serve(kPath, { 200, body, { { "Content-Type", "application/zip" } } });
        writeFile(targetPath(), kOldContents); // replaced without a question
        flow({ "Yes", m_dir.filePath(QStringLiteral("MsgPlusLive-420")), runAnswer });
        QCOMPARE(m_script.seen(), QStringList({ kQuestion, kSave, kRunQuestion }));
        QVERIFY(readFile(targetPath()) == body);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files),
            QStringList { QStringLiteral("MsgPlusLive-420.exe") });
        QCOMPARE(m_opener.opened,
            started ? QList<QUrl> { QUrl::fromLocalFile(targetPath()) } : QList<QUrl> {});
        verifyWindowUsable();
    }

    void failures_data()
    {
        QTest::addColumn<CannedResponse>("response");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("folder"); // "" the test's folder, "read-only", "missing"
        const QByteArray body = payload(64 * 1024);
        QTest::newRow("refused connection")
            << CannedResponse {} << TestHttpServer::refusingUrl() << "";
        QTest::newRow("404") << CannedResponse { 404, "<h1>Not Found</h1>" } << ""
                             << "";
        QTest::newRow("500") << CannedResponse { 500, "<h1>Internal Server Error</h1>" } << ""
                             << "";
        CannedResponse shortBody { 200, body };
        shortBody.announcedLength = body.size() + 1000;
        QTest::newRow("short body") << shortBody << ""
                                    << "";
        CannedResponse stall { 200, body.left(1000) };
        stall.announcedLength = body.size();
        stall.silentAfterBody = true;
        QTest::newRow("stalled server") << stall << ""
                                        << "";
        QTest::newRow("endless redirects")
            << CannedResponse { 302, "", { { "Location", kPath } } } << ""
            << "";
        QTest::newRow("redirect off the web")
            << CannedResponse { 302, "", { { "Location", "file:///etc/hostname" } } } << ""
            << "";
        CannedResponse trickle { 200, body.left(1000) };
        trickle.chunkSize = 1; // a byte every 50 ms never falls silent for the silence limit
        trickle.chunkDelayMs = 50;
        QTest::newRow("trickling server") << trickle << ""
                                          << "";
        QTest::newRow("empty 200") << CannedResponse { 200, "" } << ""
                                   << "";
        QTest::newRow("204") << CannedResponse { 204, "" } << ""
                             << "";
        QTest::newRow("read-only folder") << CannedResponse { 200, body } << ""
                                          << "read-only";
        QTest::newRow("missing folder") << CannedResponse { 200, body } << ""
                                        << "missing";
    }
    void failures()
    {
        QFETCH(CannedResponse, response);
        QFETCH(QString, address);
        QFETCH(QString, folder);
        m_server.serve(kPath, response);
        if (!address.isEmpty())
            addonDownloadDialog()->setDownloadAddress(address);
        QString target = targetPath();
        if (folder == QLatin1String("missing")) {
            writeFile(m_dir.filePath(QStringLiteral("plain")), kOldContents);
            target = m_dir.filePath(QStringLiteral("plain/MsgPlusLive-420.exe"));
        } else {
            writeFile(target, kOldContents);
        }
        if (folder == QLatin1String("read-only")) {
#ifdef Q_OS_UNIX
            if (geteuid() == 0)
                QSKIP("file modes do not bind the superuser");
#else
            QSKIP("a read-only folder still takes new files on Windows");
#endif
            QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const qint64 took = flow({ "Yes", target, "OK" });
        QCOMPARE(m_script.seen(), QStringList({ kQuestion, kSave, kFailed }));
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        const QString kept = folder == QLatin1String("missing")
            ? QStringLiteral("plain")
            : QStringLiteral("MsgPlusLive-420.exe");
        QCOMPARE(QDir(m_dir.path())
                     .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { kept });
        QVERIFY(readFile(m_dir.filePath(kept)) == kOldContents);
        QVERIFY(m_opener.opened.isEmpty());
        verifyWindowUsable();
    }

    // The rate is judged by what a window brings, not by single pauses: a server that sends
    // in bursts above the least rate is not cut off, a trickle below it is.
    void rateLimit_data()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::addColumn<int>("chunkDelayMs");
        QTest::addColumn<DownloadResult>("result");
        QTest::newRow("bursts above the rate") << 400 << 100 << DownloadResult::Ok;
        QTest::newRow("trickle below the rate") << 1 << 20 << DownloadResult::TooSlow;
    }
    void rateLimit()
    {
        QFETCH(int, chunkSize);
        QFETCH(int, chunkDelayMs);
        QFETCH(DownloadResult, result);
        CannedResponse response { 200, payload(4000) };
        response.chunkSize = chunkSize;
        response.chunkDelayMs = chunkDelayMs;
        m_server.serve(kPath, response);
        writeFile(targetPath(), kOldContents);
        const DownloadLimits limits { 300ms, 300ms, 1024 }; // at least 307 bytes per window
        const QString address = m_server.urlFor(QString::fromLatin1(kPath));
        QCOMPARE(downloadUrlToFile(address, targetPath(), limits), result);
        const QByteArray expected = result == DownloadResult::Ok ? response.body : kOldContents;
        QVERIFY(readFile(targetPath()) == expected);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("MsgPlusLive-420.exe") });
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("İptal button") << "Progress:İptal";
        QTest::newRow("Escape") << "Progress:Escape";
        QTest::newRow("close box") << "Progress:Close";
    }
    void cancel()
    {
        QFETCH(QString, how);
        CannedResponse slow { 200, payload(200 * 1000) }; // four seconds at this pace
        slow.chunkSize = 1000;
        slow.chunkDelayMs = 20;
        m_server.serve(kPath, slow);
        writeFile(targetPath(), kOldContents);
        const qint64 took = flow({ "Yes", targetPath(), how });
        // Ends as a No does: no notice, no offer to run anything.
        QCOMPARE(m_script.seen(), QStringList({ kQuestion, kSave }));
        QVERIFY2(took < 2000, qPrintable(QString::number(took)));
        const QString lastProgress = m_script.progressTexts().constLast();
        QVERIFY2(!lastProgress.contains(QStringLiteral("(%100)")), qPrintable(lastProgress));
        QCOMPARE(QDir(m_dir.path())
                     .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("MsgPlusLive-420.exe") });
        QVERIFY(readFile(targetPath()) == kOldContents);
        QVERIFY(m_opener.opened.isEmpty());
        QTRY_COMPARE(m_server.openConnections(), 0); // the transfer stopped, not just its box
        verifyWindowUsable();
    }

    void nothingIsWrittenWithoutAYesAndAConfirmedName_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("No") << QStringList { "No" } << QStringList { kQuestion };
        QTest::newRow("Escape") << QStringList { "Escape" } << QStringList { kQuestion };
        QTest::newRow("question closed") << QStringList { "Close" } << QStringList { kQuestion };
        QTest::newRow("save cancelled")
            << QStringList { "Yes", "Cancel" } << QStringList { kQuestion, kSave };
        QTest::newRow("save closed")
            << QStringList { "Yes", "Close" } << QStringList { kQuestion, kSave };
    }
    void nothingIsWrittenWithoutAYesAndAConfirmedName()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, seen);
        m_server.serve(kPath, { 200, "installer" });
        const QString workingDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path()); // where a bare name would land
        flow(answers);
        QDir::setCurrent(workingDir);
        QCOMPARE(m_script.seen(), seen);
        QVERIFY(m_server.requestedPaths().isEmpty());
        QVERIFY(QDir(m_dir.path()).isEmpty());
        verifyWindowUsable();
    }

    void secondDownloadOffersThePathConfirmedFirst()
    {
        m_server.serve(kPath, { 200, "first" });
        const QString first = m_dir.filePath(QStringLiteral("eklenti"));
        flow({ "Yes", first, "No" });
        QVERIFY(readFile(first + QStringLiteral(".exe")) == "first");
        addonDownloadDialog()->close(); // closing and reopening keeps it
        addonDownloadDialog()->show();
        m_server.serve(kPath, { 200, "second" });
        flow({ "Yes", "Keep:" + m_dir.path(), "No" });
        QCOMPARE(
            m_script.offered(), QStringList { m_dir.path() + QStringLiteral(" | eklenti.exe") });
        QVERIFY(readFile(first + QStringLiteral(".exe")) == "second");
    }

    void redirectIsFollowed()
    {
        m_server.serve(kPath, { 301, "moved", { { "Location", "/yeni/xox.zip" } } });
        m_server.serve("/yeni/xox.zip",
            { 302, "moved again", { { "Location", m_server.urlFor("/son/xox.zip").toLatin1() } } });
        m_server.serve("/son/xox.zip", { 200, "the installer" });
        flow({ "Yes", targetPath(), "No" });
        QCOMPARE(m_script.seen(), QStringList({ kQuestion, kSave, kRunQuestion }));
        QVERIFY(readFile(targetPath()) == "the installer");
        QCOMPARE(m_server.requestedPaths(),
            QList<QByteArray>({ kPath, "/yeni/xox.zip", "/son/xox.zip" }));
    }

    void progressShowsBytesAndShare_data()
    {
        QTest::addColumn<bool>("sizeKnown");
        QTest::newRow("size announced") << true;
        QTest::newRow("size unknown") << false;
    }
    void progressShowsBytesAndShare()
    {
        QFETCH(bool, sizeKnown);
        CannedResponse slow { 200, payload(4000) };
        slow.chunkSize = 1000;
        slow.chunkDelayMs = 120;
        slow.sendsLength = sizeKnown;
        m_server.serve(kPath, slow);
        flow({ "Yes", targetPath(), "No" });
        QCOMPARE(m_script.seen(), QStringList({ kQuestion, kSave, kRunQuestion }));
        QVERIFY(readFile(targetPath()) == slow.body);
        const QStringList progress = m_script.progressTexts();
        QVERIFY2(progress.size() >= 3, qPrintable(progress.join(QLatin1Char('/'))));
        if (sizeKnown) {
            QVERIFY(progress.contains(
                QStringLiteral("Dosya indiriliyor...\n1.000 / 4.000 bayt (%25)")));
            QVERIFY(progress.contains(
                QStringLiteral("Dosya indiriliyor...\n2.000 / 4.000 bayt (%50)")));
        } else {
            QVERIFY(progress.contains(QStringLiteral("Dosya indiriliyor...\n2.000 bayt")));
        }
    }

    void aFileThatCannotBeStartedIsReported()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only the offscreen platform is sure to have no handler for files");
        m_server.serve(kPath, { 200, "installer" });
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        flow({ "Yes", targetPath(), "Yes", "OK" });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
        QCOMPARE(m_script.seen().size(), 4);
        QVERIFY(
            m_script.seen().last().startsWith(QStringLiteral("İndirilen dosya çalıştırılamadı.")));
        // as Windows writes paths, with backslashes
        QVERIFY(m_script.seen().last().contains(QDir::toNativeSeparators(targetPath())));
        QVERIFY(readFile(targetPath()) == "installer");
    }

    void downloadToFileNeverThrows()
    {
        QVERIFY(!downloadToFile(QStringLiteral("http://127.0.0.1:1/x"), QString()));
        QVERIFY(!downloadToFile(
            QStringLiteral("not a url at all"), m_dir.filePath(QStringLiteral("x"))));
        QVERIFY(QDir(m_dir.path()).isEmpty());
    }

private:
    QString targetPath(const QString &name = QStringLiteral("MsgPlusLive-420.exe")) const
    {
        return m_dir.filePath(
            name.endsWith(QLatin1String(".exe")) ? name : name + QStringLiteral(".exe"));
    }

    // Clicks the link and lets the script answer every box the flow shows. Returns how long
    // the flow took; a download that never gives up is cut off by dropping its connection.
    qint64 flow(const QStringList &answers)
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [this] { m_server.reset(); });
        watchdog.start(10s);
        QElapsedTimer clock;
        clock.start();
        m_script.run(answers);
        QTest::mouseClick(control("downloadLink"), Qt::LeftButton);
        m_script.stop();
        return clock.elapsed();
    }

    void verifyWindowUsable()
    {
        QVERIFY(addonDownloadDialog()->isVisible());
        QVERIFY(addonDownloadDialog()->isEnabled());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!addonDownloadDialog()->findChild<QWidget *>(QStringLiteral("DownloadProgress")));
        const QWidget *saveDialog = control("saveDialog");
        QVERIFY(!saveDialog || !saveDialog->isVisible());
    }

    std::unique_ptr<TestWindows> m_windows;
    TestHttpServer m_server;
    BoxScript m_script;
    FileOpener m_opener;
    QTemporaryDir m_dir;
};

QUORVEL_TEST_MAIN(TestAddonDownload)
#include "tst_addondownload.moc"
