#include "modal.h"
#include "testmain.h"

#include "composer/ana_frm.h"
#include "help/guncelle_frm.h"
#include "help/hakkinda_frm.h"
#include "help/kullanim_frm.h"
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

Form *Window(const QString &name)
{
    if (name == QLatin1String("kullanim_frm"))
        return kullanim_frm;
    if (name == QLatin1String("guncelle_frm"))
        return guncelle_frm;
    return hakkinda_frm;
}

template<typename T = QWidget>
T *Control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

QPlainTextEdit *Memo()
{
    return Control<QPlainTextEdit>(kullanim_frm, "Memo1");
}

// Shows `window` modally and runs `action` once it is up. True when the modal run ended by
// the action itself; a guard closes the window otherwise, so a failing test cannot hang.
bool ModalRunEndedBy(Form *window, const std::function<void()> &action)
{
    bool guarded = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, window, [&] {
        guarded = true;
        window->hide();
    });
    WhenModal([&](QWidget *) {
        action();
        guard.start(2000);
    });
    window->ShowModal();
    CancelModalActions();
    return !guarded;
}

void PressTamam(QWidget *window)
{
    QTest::mouseClick(Control<QToolButton>(window, "SpeedButton1"), Qt::LeftButton);
}

// Key events go to the focused control, or to the window when none has the focus.
void PressKey(QWidget *window, Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
}

QImage Snapshot(QWidget *window)
{
    return window->grab().toImage();
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

public slots:
    // Plays the desktop's browser: records every address handed to it.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        ana_frm->show();
        QVERIFY(QTest::qWaitForWindowActive(ana_frm));
    }
    void init()
    {
        m_opened.clear();
        QVERIFY(ShowComposer());
    }
    void cleanup() { CancelModalActions(); }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_windows.reset();
    }

    void frames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("kind");
        QTest::newRow("kullanim_frm") << "kullanim_frm" << "Kullanım | 278,206 | 232x275 | fixed | close" << int(Qt::Tool);
        QTest::newRow("guncelle_frm") << "guncelle_frm" << "Güncelle | 244,236 | 374x95 | fixed | close" << int(Qt::Dialog);
        QTest::newRow("hakkinda_frm") << "hakkinda_frm" << "Quorvel Hakkında... | 224,167 | 412x301 | fixed | minimise close" << int(Qt::Window);
    }
    void frames()
    {
        QFETCH(QString, window);
        QFETCH(QString, frame);
        QFETCH(int, kind);
        Form *form = Window(window);
        QCOMPARE(form->objectName(), window);
        QCOMPARE(DescribeFrame(form), frame);
        QCOMPARE(int(form->windowType()), kind);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect"); // an empty size: the control sizes itself to its text
        QTest::addColumn<QString>("caption");
        QTest::newRow("kullanim Memo1") << "kullanim_frm" << "Memo1" << QRect(8, 8, 217, 233) << "";
        QTest::newRow("kullanim SpeedButton1") << "kullanim_frm" << "SpeedButton1" << QRect(160, 248, 63, 22) << "Tamam";
        QTest::newRow("guncelle Label1") << "guncelle_frm" << "Label1" << QRect(8, 8, 363, 13) << "Programı güncellemek için lütfen aşağıda yer alan mavi işaretli yazıyı tıklayın.";
        QTest::newRow("guncelle Label2") << "guncelle_frm" << "Label2" << QRect(136, 32, 115, 16) << "Programı güncelle";
        QTest::newRow("guncelle SpeedButton1") << "guncelle_frm" << "SpeedButton1" << QRect(160, 64, 65, 22) << "Tamam";
        QTest::newRow("hakkinda Image1") << "hakkinda_frm" << "Image1" << QRect(0, 0, 417, 81) << "";
        QTest::newRow("hakkinda Image2") << "hakkinda_frm" << "Image2" << QRect(16, 104, 41, 41) << "";
        QTest::newRow("hakkinda Label2") << "hakkinda_frm" << "Label2" << QRect(72, 104, 0, 0) << "© Quorvel Projesi, Türkiye - Quorvel";
        QTest::newRow("hakkinda Label1") << "hakkinda_frm" << "Label1" << QRect(72, 120, 0, 0) << "Quorvel";
        QTest::newRow("hakkinda Label3") << "hakkinda_frm" << "Label3" << QRect(72, 136, 0, 0) << "Sürüm 1.2 (Yapım : 4 Mayıs 2007 @ 20:58)";
        QTest::newRow("hakkinda Label4") << "hakkinda_frm" << "Label4" << QRect(72, 152, 0, 0) << "Telif Hakkı © 2007 Quorvel Projesi";
        QTest::newRow("hakkinda Label8") << "hakkinda_frm" << "Label8" << QRect(72, 168, 0, 0) << "";
        QTest::newRow("hakkinda Panel1") << "hakkinda_frm" << "Panel1" << QRect(72, 200, 330, 2) << "";
        QTest::newRow("hakkinda Label9") << "hakkinda_frm" << "Label9" << QRect(72, 208, 321, 0) << "";
        QTest::newRow("hakkinda SpeedButton1") << "hakkinda_frm" << "SpeedButton1" << QRect(312, 264, 89, 25) << "Tamam";
    }
    void geometry()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = Window(window)->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), Window(window));
        QCOMPARE(widget->pos(), rect.topLeft());
        auto *label = qobject_cast<QLabel *>(widget);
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
        if (label && label->pixmap().isNull()) // the whole caption fits
            QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(),
                     qPrintable(QStringLiteral("needs %1").arg(label->sizeHint().width())));
    }

    void aboutTextsStayApart()
    {
        // Self-sized labels must not run into the next line, the rule or the button.
        const char *column[] = {"Label2", "Label1", "Label3", "Label4", "Label8", "Panel1", "Label9", "SpeedButton1"};
        for (size_t i = 0; i + 1 < std::size(column); ++i) {
            const QRect upper = Control(hakkinda_frm, column[i])->geometry();
            const QRect lower = Control(hakkinda_frm, column[i + 1])->geometry();
            QVERIFY2(upper.bottom() < lower.top(), column[i]);
            QVERIFY2(upper.right() < hakkinda_frm->width(), column[i]);
        }
        const QString web = Control<QLabel>(hakkinda_frm, "Label8")->text();
        QVERIFY(web.contains(SiteAddress().host()));
        QVERIFY(web.contains(QChar(u'@')));
        QVERIFY(Control<QLabel>(hakkinda_frm, "Label9")->wordWrap());
        QCOMPARE(Control<QLabel>(hakkinda_frm, "Label2")->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(Control<QLabel>(hakkinda_frm, "Label2")->font().pixelSize(), 11);
    }

    void usageText()
    {
        QPlainTextEdit *memo = Memo();
        QCOMPARE(memo->toPlainText().split(QChar(u'\n')), kHelpLines);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
        QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    void typingChangesNothingInTheUsageText()
    {
        QApplication::clipboard()->setText(QStringLiteral("yapıştırılan"));
        QString during;
        QVERIFY(ModalRunEndedBy(kullanim_frm, [&] {
            QPlainTextEdit *memo = Memo();
            QCOMPARE(QApplication::focusWidget(), memo);
            memo->selectAll();
            QTest::keyClicks(memo, QStringLiteral("yazi"));
            for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
                QTest::keyClick(memo, key);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
            memo->selectAll();
            QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
            during = memo->toPlainText();
            PressTamam(kullanim_frm);
        }));
        QCOMPARE(during.split(QChar(u'\n')), kHelpLines);
        // The user may copy the text out.
        QCOMPARE(QApplication::clipboard()->text().split(QChar(u'\n')), kHelpLines);
        QString reopened;
        QVERIFY(ModalRunEndedBy(kullanim_frm, [&] {
            reopened = Memo()->toPlainText();
            PressTamam(kullanim_frm);
        }));
        QCOMPARE(reopened.split(QChar(u'\n')), kHelpLines);
    }

    void usageTextWrapsLongLines()
    {
        QPlainTextEdit *memo = Memo();
        const QString saved = memo->toPlainText();
        int lines = 0;
        int sideways = -1;
        QVERIFY(ModalRunEndedBy(kullanim_frm, [&] {
            memo->setPlainText(QString(20, QChar(u'x')).append(u' ').repeated(10));
            QTest::qWait(20);
            lines = memo->document()->firstBlock().layout()->lineCount();
            sideways = memo->horizontalScrollBar()->maximum();
            memo->setPlainText(saved);
            PressTamam(kullanim_frm);
        }));
        QVERIFY(lines > 1);
        QCOMPARE(sideways, 0);
    }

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
        QCOMPARE(SiteAddressFrom(configured).toString(), address);
    }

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
        QCOMPARE(ContactMailFor(host), mail);
    }

    void linkHandsTheSiteToTheDesktopOnEveryClick()
    {
        auto *link = Control<LinkLabel>(guncelle_frm, "Label2");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        const QFont font = link->font();
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(font.bold() && font.italic() && font.underline());
        const QImage drawn = link->grab().toImage();
        int bluePixels = 0;
        int darkPixels = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                bluePixels += c.blue() > 128 && c.red() < 100 && c.green() < 100;
                darkPixels += c.blue() < 100 && c.red() < 100 && c.green() < 100;
            }
        }
        QVERIFY2(bluePixels > 100 && darkPixels == 0,
                 qPrintable(QStringLiteral("%1 blue, %2 dark").arg(bluePixels).arg(darkPixels)));

        bool stayedOpen = false;
        QVERIFY(ModalRunEndedBy(guncelle_frm, [&] {
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::qWait(50);
            stayedOpen = guncelle_frm->isVisible() && QApplication::activeModalWidget() == guncelle_frm;
            PressTamam(guncelle_frm);
        }));
        QVERIFY(stayedOpen);
        const QUrl site = SiteAddress();
        QCOMPARE(m_opened, QList<QUrl>({site, site}));
        QCOMPARE(site.scheme(), QStringLiteral("http"));
        QVERIFY(!site.host().isEmpty());
        QCOMPARE(site.toString(), QStringLiteral("http://") + site.authority());
    }

    void updateWindowTakesNoFocus()
    {
        for (QWidget *child : guncelle_frm->findChildren<QWidget *>())
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }

    void aboutBoxShowsTheIconAndTheBanner()
    {
        auto *banner = Control<QLabel>(hakkinda_frm, "Image1");
        QCOMPARE(banner->pixmap().size(), QSize(411, 76));
        QVERIFY(!banner->hasScaledContents());
        QCOMPARE(banner->alignment(), Qt::AlignLeft | Qt::AlignTop);

        auto *icon = Control<QLabel>(hakkinda_frm, "Image2");
        const QPixmap expected = QApplication::windowIcon().pixmap(QSize(32, 32), 1.0);
        QVERIFY(!expected.isNull());
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QCOMPARE(icon->pixmap().toImage(), expected.toImage());
        QVERIFY(!icon->hasScaledContents());
        QCOMPARE(icon->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // The very icon of the composer's title bar.
        QCOMPARE(ana_frm->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(), expected.toImage());

        // Drawn at the top-left corner of both areas.
        const QImage shot = Snapshot(hakkinda_frm);
        QCOMPARE(shot.copy(0, 0, 411, 76), banner->pixmap().toImage().convertToFormat(shot.format()));
        const QImage iconArea = shot.copy(16, 104, 32, 32);
        QCOMPARE(iconArea, Snapshot(icon).copy(0, 0, 32, 32).convertToFormat(shot.format()));
    }

    void aboutIconIsCopiedOnceAtCreation()
    {
        const QIcon original = QApplication::windowIcon();
        QPixmap other(32, 32);
        other.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(other));
        QImage shown;
        const bool ended = ModalRunEndedBy(hakkinda_frm, [&] {
            shown = Control<QLabel>(hakkinda_frm, "Image2")->pixmap().toImage();
            PressTamam(hakkinda_frm);
        });
        QApplication::setWindowIcon(original);
        QVERIFY(ended);
        QCOMPARE(shown, original.pixmap(QSize(32, 32), 1.0).toImage());
    }

    void onlyTamamReactsInTheAboutBox()
    {
        QImage first;
        QStringList reacted;
        QVERIFY(ModalRunEndedBy(hakkinda_frm, [&] {
            first = Snapshot(hakkinda_frm);
            const char *still[] = {"Image1", "Image2", "Label2", "Label1", "Label3", "Label4", "Label8", "Panel1", "Label9"};
            for (const char *name : still) {
                QWidget *control = Control(hakkinda_frm, name);
                QTest::mouseClick(control, Qt::LeftButton);
                QTest::mouseDClick(control, Qt::LeftButton);
                QTest::qWait(20);
                if (!hakkinda_frm->isVisible() || QApplication::activeModalWidget() != hakkinda_frm
                    || !m_opened.isEmpty() || Snapshot(hakkinda_frm) != first)
                    reacted << QString::fromLatin1(name);
            }
            QTest::mouseClick(hakkinda_frm, Qt::LeftButton, {}, QPoint(30, 250));
            PressTamam(hakkinda_frm);
        }));
        QCOMPARE(reacted, QStringList());
        // Every opening shows the same.
        QImage second;
        QVERIFY(ModalRunEndedBy(hakkinda_frm, [&] {
            second = Snapshot(hakkinda_frm);
            PressTamam(hakkinda_frm);
        }));
        QCOMPARE(second, first);
    }

    // The Windows build embeds this file as the program's icon; nothing here runs it, so read
    // it as Windows would: its directory, and every image decodable at its stated size.
    void windowsIconHoldsEverySizeAndDepth()
    {
        QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/resources/icons/quorvel.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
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
            entries << QStringLiteral("%1x%2x%3").arg(width ? width : 256).arg(height ? height : 256).arg(bits);
        }
        QCOMPARE(entries, QStringList({"48x48x4", "32x32x4", "16x16x4", "48x48x8", "32x32x8",
                                       "16x16x8", "48x48x32", "32x32x32", "16x16x32", "256x256x32"}));

        QImageReader reader(file.fileName());
        QCOMPARE(reader.imageCount(), 10);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(entries[i] + ": " + reader.errorString()));
            const int side = entries[i].section('x', 0, 0).toInt();
            QCOMPARE(image.size(), QSize(side, side));
            // The corners lie outside the round swirl and must stay transparent.
            QCOMPARE(qAlpha(image.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)), 0);
        }
    }

    void closing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closeBox");
        for (const char *name : {"kullanim_frm", "guncelle_frm", "hakkinda_frm"}) {
            QTest::addRow("%s Tamam", name) << name << false;
            QTest::addRow("%s close box", name) << name << true;
        }
    }
    void closing()
    {
        QFETCH(QString, window);
        QFETCH(bool, closeBox);
        Form *form = Window(window);
        QStringList closedBy;
        QVERIFY(ModalRunEndedBy(form, [&] {
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                PressKey(form, key);
                QTest::qWait(20);
                if (!form->isVisible() || QApplication::activeModalWidget() != form)
                    closedBy << QKeySequence(key).toString();
            }
            if (closeBox)
                form->close();
            else
                PressTamam(form);
        }));
        QCOMPARE(closedBy, QStringList());
        QVERIFY(!form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(ana_frm));
    }

private:
    std::unique_ptr<WindowSet> m_windows;
    QList<QUrl> m_opened;
};

QUORVEL_TEST_MAIN(TestHelp)
#include "tst_help.moc"
