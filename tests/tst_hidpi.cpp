// The program on screens of high pixel density. tests/CMakeLists.txt runs this program once per
// scale factor (QT_SCALE_FACTOR 1, 1.25, 1.5 and 2) on an offscreen screen of 1024 x 768
// pixels, which at factor 2 leaves 512 x 384 logical pixels: too small for most windows.

#include "downloadserver.h"
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "help/aboutbox.h"
#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "help/usagedialog.h"
#include "platform/controls.h"
#include "platform/download.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/styledtextdialog.h"
#include "sources/symbolfinderdialog.h"
#include "sources/symbolgroupdialog.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

namespace {

// The offscreen screen's size in device pixels. The logical size is this divided by the scale
// factor, for example 1024 / 1.25 = 819.2 across.
constexpr QSize kScreenPixels(1024, 768);

// Pairs a window's name with a function that returns the window, so tests can run over every
// window or look one up by name.
struct NamedWindow
{
    const char *name;
    // A plain function pointer, which the captureless lambdas in kWindows convert to.
    Form *(*window)();
};

// The lambdas delay fetching each window until they are called, so the table can exist before
// TestWindows has made any window.
const NamedWindow kWindows[] = {
    { "composer", []() -> Form * { return composer(); } },
    { "readyNicknamesDialog", []() -> Form * { return readyNicknamesDialog(); } },
    { "personalTextDialog", []() -> Form * { return personalTextDialog(); } },
    { "symbolGroupDialog", []() -> Form * { return symbolGroupDialog(); } },
    { "aboutBox", []() -> Form * { return aboutBox(); } },
    { "sayingsDialog", []() -> Form * { return sayingsDialog(); } },
    { "addonDownloadDialog", []() -> Form * { return addonDownloadDialog(); } },
    { "usageDialog", []() -> Form * { return usageDialog(); } },
    { "updateDialog", []() -> Form * { return updateDialog(); } },
    { "styledTextDialog", []() -> Form * { return styledTextDialog(); } },
    { "symbolFinderDialog", []() -> Form * { return symbolFinderDialog(); } },
};

// A linear search by name that returns null for a name not in kWindows.
Form *windowNamed(const QByteArray &name)
{
    for (const NamedWindow &entry : kWindows) {
        if (name == entry.name)
            return entry.window();
    }
    return nullptr;
}

// The primary screen's area minus panels, in logical pixels.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window opens wholly inside the area; where it is longer than the area, it starts at the
// area's edge, so that its title bar and top-left corner can be reached.
QString placementFault(const QRect &frame, const QRect &area)
{
    // A frame wider than the area is checked only at its left edge, and otherwise both edges must
    // lie inside. right() is inclusive, so a frame ending on the area's last column passes.
    const bool wide = frame.width() > area.width();
    const bool tall = frame.height() > area.height();
    if (wide ? frame.left() != area.left()
             : frame.left() < area.left() || frame.right() > area.right())
        return QStringLiteral("across");
    if (tall ? frame.top() != area.top()
             : frame.top() < area.top() || frame.bottom() > area.bottom())
        return QStringLiteral("down");
    // An empty string means no fault, and callers test isEmpty().
    return {};
}

// Failure text giving frame and area as position and size.
QString describe(const QRect &frame, const QRect &area)
{
    return QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// False if the window is never exposed or its frame never comes to differ from its client geometry
// within waitFor's time.
bool showAndWait(QWidget *window)
{
    window->show();
    // The frame arrives with the window system's answer to the showing.
    return QTest::qWaitForWindowExposed(window)
        && waitFor([window] { return window->frameGeometry() != window->geometry(); });
}

// "name@2x.png" beside "name.png".
QString doubleSizeName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

// True when every 2 x 2 block of pixels is of one colour, as in a picture enlarged by copying.
bool isPixelDoubled(const QImage &image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    // Steps over whole 2x2 blocks, so an odd last row or column is not checked.
    for (int y = 0; y + 1 < plain.height(); y += 2) {
        for (int x = 0; x + 1 < plain.width(); x += 2) {
            const QRgb corner = plain.pixel(x, y);
            if (plain.pixel(x + 1, y) != corner || plain.pixel(x, y + 1) != corner
                || plain.pixel(x + 1, y + 1) != corner)
                return false;
        }
    }
    return true;
}

// The mean difference of the colour channels, premultiplied, from 0 (alike) to 1.
qreal meanDifference(const QImage &first, const QImage &second)
{
    // Both images are premultiplied, so fully transparent pixels compare equal whatever colour
    // they carry.
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qreal sum = 0;
    // The loops follow first's size, so second must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    // Divides by four channels of 255 for each pixel. For example, one channel off by 51 on every
    // pixel gives 51 / 1020 = 0.05.
    return sum / (4 * 255.0 * a.width() * a.height());
}

} // namespace

// Run once per scale factor. It checks that windows open inside the smaller logical screen and
// that pictures are shown at the screen's resolution.
class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        // Where each window is designed to open, before any was shown and placed.
        for (const NamedWindow &entry : kWindows)
            m_designed.insert(entry.name, entry.window()->pos());
        QVERIFY(showComposer());
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void screenShrinksByTheScaleFactor()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // No factor set means factor 1.
        const qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        QCOMPARE(screen->devicePixelRatio(), factor);
        // The logical size times the factor gives device pixels, and ±1 allows for rounding. At
        // 1.5 the logical width is a whole number near 682.67, so it multiplies back to 1023 or
        // 1025.
        const QSize pixels = (QSizeF(screen->geometry().size()) * factor).toSize();
        QVERIFY2(qAbs(pixels.width() - kScreenPixels.width()) <= 1
                && qAbs(pixels.height() - kScreenPixels.height()) <= 1,
            qPrintable(QStringLiteral("%1x%2 pixels").arg(pixels.width()).arg(pixels.height())));
    }

    // placeInside must move a window of this size at pos into the area, changing only what sticks
    // out. For example, 614 + 425 = 1039 passes the right edge at 1024, so x becomes 1024 - 425 =
    // 599 while y stays 114. A window wider than the area goes to the area's left instead.
    void placeInside_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1024, 768);
        const QRect belowPanel(0, 28, 1024, 740); // a panel along the top
        const QRect second(1024, 0, 1280, 1024); // a second screen to the right of the first
        // clang-format off
        QTest::newRow("fits: stays") << QPoint(229, 134) << QSize(376, 585) << screen << QPoint(229, 134);
        QTest::newRow("touches both far edges: stays") << QPoint(648, 183) << QSize(376, 585) << screen << QPoint(648, 183);
        QTest::newRow("past the right edge") << QPoint(614, 114) << QSize(425, 472) << screen << QPoint(599, 114);
        QTest::newRow("past the bottom") << QPoint(229, 300) << QSize(376, 585) << screen << QPoint(229, 183);
        // 900 + 200 = 1100 and 700 + 100 = 800 both stick out, giving 1024 - 200 = 824 and 768 -
        // 100 = 668.
        QTest::newRow("past both far edges") << QPoint(900, 700) << QSize(200, 100) << screen << QPoint(824, 668);
        QTest::newRow("under the panel") << QPoint(229, 10) << QSize(376, 585) << belowPanel << QPoint(229, 28);
        QTest::newRow("before the left edge") << QPoint(-40, 100) << QSize(200, 100) << screen << QPoint(0, 100);
        QTest::newRow("wider than the area") << QPoint(229, 134) << QSize(1100, 200) << screen << QPoint(0, 134);
        QTest::newRow("taller than the area") << QPoint(229, 134) << QSize(376, 800) << belowPanel << QPoint(229, 28);
        QTest::newRow("larger every way") << QPoint(229, 134) << QSize(376, 585) << QRect(0, 0, 256, 192) << QPoint(0, 0);
        QTest::newRow("second screen, past its bottom") << QPoint(1100, 900) << QSize(400, 300) << second << QPoint(1100, 724);
        QTest::newRow("second screen, left of it") << QPoint(900, 20) << QSize(400, 300) << second << QPoint(1024, 20);
        // clang-format on
    }
    void placeInside()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QPoint, placed);
        QCOMPARE(::placeInside(pos, size, area), placed);
    }

    void windowsOpenInsideTheScreen_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const NamedWindow &entry : kWindows)
            QTest::newRow(entry.name) << QByteArray(entry.name);
    }
    void windowsOpenInsideTheScreen()
    {
        QFETCH(QByteArray, name);
        Form *window = windowNamed(name);
        const bool wasShown = window->isVisible(); // the composer
        if (!wasShown)
            QVERIFY(showAndWait(window));
        // The frame is read while the window is shown, and the window is hidden again so that
        // every row starts from the same state.
        const QRect frame = window->frameGeometry();
        const QRect area = availableArea();
        if (!wasShown)
            window->hide();
        QVERIFY2(placementFault(frame, area).isEmpty(), qPrintable(describe(frame, area)));
        // Where it fits as designed, it is not moved at all.
        const QRect designed(m_designed.value(name), frame.size());
        if (area.contains(designed))
            QCOMPARE(frame.topLeft(), designed.topLeft());
    }

    void windowLeftOffTheScreenReopensInside()
    {
        Form *window = usageDialog();
        QVERIFY(showAndWait(window));
        // Puts the usage dialog's corner 40 by 30 pixels short of the area's bottom-right, so most
        // of it lies off the area.
        window->move(availableArea().bottomRight() - QPoint(40, 30));
        // Waits until the window system has applied the move before hiding, so the off-area
        // position is what the next showing starts from.
        QVERIFY(waitFor([&] { return window->frameGeometry().right() > availableArea().right(); }));
        window->hide();
        QVERIFY(showAndWait(window));
        const QRect frame = window->frameGeometry();
        window->hide();
        QVERIFY2(placementFault(frame, availableArea()).isEmpty(),
            qPrintable(describe(frame, availableArea())));
    }

    void messageBoxOpensInsideTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << QStringLiteral("Nickiniz panoya kopyalandı.");
        QStringList lines;
        // Forty lines of text, while at factor 2 the area is at most 384 logical pixels high.
        for (int line = 1; line <= 40; ++line)
            lines
                << QStringLiteral("Satır %1: ağır, uzun ve çok satırlı bir uyarı metni").arg(line);
        QTest::newRow("taller than a small screen") << lines.join(QLatin1Char('\n'));
    }
    void messageBoxOpensInsideTheScreen()
    {
        QFETCH(QString, text);
        QRect frame;
        // The box is measured from inside its own modal run once its frame has arrived, then
        // closed so that showNotice returns.
        whenModal([&](QWidget *box) {
            waitFor([box] { return box->frameGeometry() != box->geometry(); });
            frame = box->frameGeometry();
            box->close();
        });
        showNotice(text);
        QVERIFY(frame.isValid());
        QVERIFY2(placementFault(frame, availableArea()).isEmpty(),
            qPrintable(describe(frame, availableArea())));
    }

    void downloadProgressOpensInsideTheScreen()
    {
        // The server sends 100 of an announced 1000 bytes and then stays silent, so the download
        // cannot finish and its progress box stays up until closed.
        TestHttpServer server;
        CannedResponse silent;
        silent.body = QByteArray(100, 'x');
        silent.announcedLength = 1000;
        silent.silentAfterBody = true;
        server.serve("/slow.zip", silent);
        QTemporaryDir folder;
        QRect frame;
        whenModal([&](QWidget *box) {
            waitFor([box] { return box->frameGeometry() != box->geometry(); });
            frame = box->frameGeometry();
            box->close();
        });
        // Closing the progress box from the modal action ends the download, which is why the
        // result must be Cancelled.
        const DownloadResult result = downloadUrlToFile(
            server.urlFor(QStringLiteral("/slow.zip")), folder.filePath(QStringLiteral("x.zip")));
        QCOMPARE(result, DownloadResult::Cancelled);
        QVERIFY(frame.isValid());
        QVERIFY2(placementFault(frame, availableArea()).isEmpty(),
            qPrintable(describe(frame, availableArea())));
    }

    void everyPictureHasADoubleSizeDrawing_data()
    {
        QTest::addColumn<QString>("file");
        // How far the double-size drawing, reduced, may be from the small one: little for
        // smooth pictures; the gradient sample's unsmoothed letters are set anew at each size,
        // the banner's small print too (and JPEG blurs both a little).
        QTest::addColumn<qreal>("tolerance");
        // Each row pairs a picture with the largest mean difference allowed between it and its
        // reduced double-size drawing.
        QTest::newRow("banner") << QStringLiteral(":/art/banner.jpg") << 0.02;
        QTest::newRow("gradient sample") << QStringLiteral(":/art/gradient_sample.png") << 0.08;
        // All 75 emoticon files, each with a tight tolerance.
        for (int place = 1; place <= 75; ++place) {
            const QString file = QStringLiteral(":/emoticons/emoticon%1.png").arg(place);
            QTest::newRow(qPrintable(file)) << file << 0.002;
        }
    }
    void everyPictureHasADoubleSizeDrawing()
    {
        QFETCH(QString, file);
        QFETCH(qreal, tolerance);
        const QImage picture(file);
        const QImage doubled(doubleSizeName(file));
        QVERIFY(!picture.isNull());
        QVERIFY2(!doubled.isNull(), qPrintable(doubleSizeName(file)));
        // The double-size drawing is exactly twice as large each way and keeps or lacks alpha just
        // as the small picture does.
        QCOMPARE(doubled.size(), picture.size() * 2);
        QCOMPARE(doubled.hasAlphaChannel(), picture.hasAlphaChannel());
        // Rejects a double-size file made by copying each small pixel into a 2x2 block.
        QVERIFY2(!isPixelDoubled(doubled), "an enlargement of the small picture");
        // The same picture: reduced to the small size, it differs from it only in detail.
        const QImage reduced
            = doubled.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const qreal difference = meanDifference(reduced, picture);
        QVERIFY2(difference < tolerance, qPrintable(QString::number(difference)));
    }

    void picturesShownForTheScreen_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QSize>("size"); // in logical pixels
        QTest::addColumn<QString>("file");
        QTest::newRow("banner") << QByteArray("aboutBox") << "banner" << QSize(411, 76)
                                << ":/art/banner.jpg";
        QTest::newRow("gradientSample") << QByteArray("composer") << "gradientSample"
                                        << QSize(40, 11) << ":/art/gradient_sample.png";
        // Four of the emoticons are checked on screen.
        for (int place : { 1, 14, 38, 75 }) {
            const QString name = QStringLiteral("emoticon%1").arg(place);
            QTest::newRow(qPrintable(name)) << QByteArray("composer") << name << QSize(19, 19)
                                            << QStringLiteral(":/emoticons/%1.png").arg(name);
        }
        // There is no file for the program icon, so only its size and ratio are checked.
        QTest::newRow("programIcon")
            << QByteArray("aboutBox") << "programIcon" << QSize(32, 32) << QString();
    }
    void picturesShownForTheScreen()
    {
        QFETCH(QByteArray, window);
        QFETCH(QString, box);
        QFETCH(QSize, size);
        QFETCH(QString, file);
        auto *picture = windowNamed(window)->findChild<PictureBox *>(box);
        QVERIFY(picture);
        // The picture's widget must run at the screen's ratio, and its pixmap must carry the same
        // ratio.
        const qreal ratio = picture->devicePixelRatioF();
        QCOMPARE(ratio, QGuiApplication::primaryScreen()->devicePixelRatio());
        const QPixmap shown = picture->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // For example, at 1.25 a 19x19 emoticon is 23.75, which rounds to 24x24 device pixels.
        QCOMPARE(shown.size(), (QSizeF(size) * ratio).toSize());
        // At ratio 1 the small file must be shown as is, and at ratio 2 the @2x file. Other ratios
        // check only the size.
        if (ratio == 1 && !file.isEmpty())
            QCOMPARE(shown.toImage(), QImage(file).convertToFormat(shown.toImage().format()));
        if (ratio == 2 && !file.isEmpty()) {
            const QImage doubled(doubleSizeName(file));
            QCOMPARE(shown.toImage(), doubled.convertToFormat(shown.toImage().format()));
        }
    }

    // Pixel for pixel on the screen: the label neither stretches nor resamples it.
    void bannerDrawnPixelForPixel()
    {
        auto *banner = aboutBox()->findChild<PictureBox *>(QStringLiteral("banner"));
        const QImage shown = banner->pixmap().toImage();
        const QImage drawn = banner->grab().toImage();
        // The grab has the picture's ratio, and its top-left region equals the picture's pixels
        // exactly.
        QCOMPARE(drawn.devicePixelRatio(), shown.devicePixelRatio());
        QCOMPARE(drawn.copy(QRect(QPoint(), shown.size())), shown.convertToFormat(drawn.format()));
    }

private:
    // Created in initTestCase before m_designed is filled, because the table's functions hand out
    // the windows it makes.
    std::unique_ptr<TestWindows> m_windows;
    // The designed top-left of each window by name, recorded before any window was shown and
    // placed.
    QHash<QByteArray, QPoint> m_designed;
};

QUORVEL_TEST_MAIN(HighDensityTest)
#include "tst_hidpi.moc"
