#include "modal.h"
#include "testmain.h"

#include "composer/ana_frm.h"
#include "platform/accesskeys.h"
#include "platform/messagebox.h"
#include "sources/hazirk_frm.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

const QString kCopied = QStringLiteral(
        "Oluşturduğunuz nick başarıyla panoya kopyalandı. Artık Msn Messengerdaki nick bölümüne "
        "ctrl+v tuş kombinasyonu ile yapıştırabilirsiniz. Bu nicki kişisel ileti bölümünde de "
        "kullanabilirsiniz.");
const QString kClearQuestion =
        QStringLiteral("Şimdiye kadar oluşturduğunuz nicki silmek istiyor musunuz?");

QLineEdit *Nick()
{
    return ana_frm->findChild<QLineEdit *>(QStringLiteral("nick"));
}

template<typename T = QWidget>
T *Control(const char *name)
{
    return ana_frm->findChild<T *>(QString::fromLatin1(name));
}

// Runs `trigger`, closes the modal window it opens, and names that window.
QString ModalOpenedBy(const std::function<void()> &trigger)
{
    auto opened = std::make_shared<QString>();
    WhenModal([opened](QWidget *modal) {
        *opened = modal->objectName();
        // The composer takes no input while the dialog is up.
        if (ana_frm->isActiveWindow())
            *opened += QStringLiteral(" (composer still active)");
        modal->close();
    }, 1000);
    trigger();
    (void)QTest::qWaitFor([opened] { return !opened->isEmpty(); }, 1000);
    CancelModalActions();
    // Closing the dialog hands the keyboard back to the composer.
    if (!QTest::qWaitForWindowActive(ana_frm))
        *opened += QStringLiteral(" (composer not reactivated)");
    return *opened;
}

} // namespace

class TestComposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(ShowComposer());
    }
    void init()
    {
        QVERIFY(ShowComposer());
        Nick()->clear();
        MessageLog::Reset();
    }
    void cleanup() { CancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void startsWithOnlyTheComposerShown()
    {
        QCOMPARE(ApplicationTitle(), QStringLiteral("Quorvel v1.2"));
        QCOMPARE(ana_frm->windowTitle(), QStringLiteral("Quorvel 1.2"));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget *w) { return w->inherits("Form") && w->isVisible(); }),
                 1);
        const char *dialogs[] = {"hazirnick_frm", "kyazi_frm", "hazirk_frm", "hakkinda_frm",
                                 "gsozler_frm", "anlam_frm", "kullanim_frm", "guncelle_frm"};
        for (const char *name : dialogs) {
            auto widgets = QApplication::topLevelWidgets();
            auto it = std::find_if(widgets.begin(), widgets.end(), [name](QWidget *w) {
                return w->objectName() == QLatin1String(name);
            });
            QVERIFY2(it != widgets.end(), name);
            QVERIFY2(!(*it)->isVisible(), name);
        }
        QCOMPARE(QApplication::focusWidget(), Control("Button1"));
    }

    void frame()
    {
        // The client area of 370 x 458 lies below the menu bar.
        QCOMPARE(ana_frm->ClientArea()->size(), QSize(370, 458));
        const QWidget *menu = Control("MainMenu1");
        QCOMPARE(ana_frm->ClientArea()->y(), menu->height());
        const QString height = QString::number(458 + menu->height());
        QCOMPARE(DescribeFrame(ana_frm), "Quorvel 1.2 | 229,134 | 370x" + height + " | fixed | minimise close");
        QCOMPARE(Nick()->maxLength(), std::numeric_limits<int>::max());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("GroupBox1") << "GroupBox1" << "ClientArea" << QRect(8, 8, 353, 97) << "Messenger Plus! Live Özellikleri";
        QTest::newRow("GroupBox2") << "GroupBox2" << "ClientArea" << QRect(8, 111, 353, 170) << "Gülücükler";
        QTest::newRow("Panel1") << "Panel1" << "ClientArea" << QRect(96, 48, 155, 121) << "";
        QTest::newRow("nick") << "nick" << "ClientArea" << QRect(8, 408, 353, 21) << "";
        QTest::newRow("nickLabel") << "nickLabel" << "ClientArea" << QRect(8, 392, 79, 13) << "Nick'inizin Kodları";
        QTest::newRow("GroupBox3") << "GroupBox3" << "ClientArea" << QRect(8, 288, 353, 97) << "Araçlar";
        QTest::newRow("Button15") << "Button15" << "ClientArea" << QRect(264, 432, 97, 17) << "Panoya Kopyala";
        QTest::newRow("Button16") << "Button16" << "ClientArea" << QRect(160, 432, 97, 17) << "Temizle";
        QTest::newRow("Button11") << "Button11" << "GroupBox3" << QRect(16, 24, 153, 25) << "Hazır nickler";
        QTest::newRow("Button12") << "Button12" << "GroupBox3" << QRect(176, 24, 153, 25) << "Kişiselleştirilmiş yazı";
        QTest::newRow("Button13") << "Button13" << "GroupBox3" << QRect(16, 56, 153, 25) << "Güzel sözler";
        QTest::newRow("Button14") << "Button14" << "GroupBox3" << QRect(176, 56, 153, 25) << "Hazır karakter grupları";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = ana_frm->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(CaptionOf(widget), caption);
    }

    void tabOrder()
    {
        // Copy comes before clear although it stands to the right of it.
        const char *chain[] = {"nick", "Button11", "Button12", "Button13", "Button14", "Button15", "Button16"};
        for (size_t i = 0; i + 1 < std::size(chain); ++i) {
            QWidget *from = Control(chain[i]);
            QWidget *next = from->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(ana_frm))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString::fromLatin1(chain[i + 1]));
        }
    }

    void accessKeys_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("keys");
        QTest::newRow("menu bar") << QStringList{"Dosya", "Araçlar", "Yardım"} << "DAY";
        QTest::newRow("Dosya") << QStringList{"Çıkış"} << "k";
        QTest::newRow("Araçlar") << QStringList{"Hazır nickler", "Kişiselleştirilmiş yazı", "Güzel Sözler", "Hazır karakter grupları"} << "HKGa";
        QTest::newRow("Yardım") << QStringList{"Güncelle", "Nickler anlamsız görünüyor", "Kullanım", "Hakkında"} << "GNKH";
        QTest::newRow("digits and no key left") << QStringList{"1a", "A1", "ıçş"} << "1A?";
    }
    void accessKeys()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, keys);
        const QList<int> chosen = ChooseAccessKeys(captions);
        QString got;
        for (int i = 0; i < captions.size(); ++i)
            got += chosen[i] < 0 ? QChar(u'?') : captions[i][chosen[i]];
        QCOMPARE(got, keys);
    }

    void menuCaptionsCarryComputedKeys()
    {
        QCOMPARE(Control<QAction>("k1")->text(), QStringLiteral("Çı&kış"));
        QCOMPARE(Control<QAction>("Hazrkaraktergruplar1")->text(), QStringLiteral("H&azır karakter grupları"));
        QCOMPARE(Control<QMenu>("Progran1")->title(), QStringLiteral("&Dosya"));
        QCOMPARE(Control<QAction>("k1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(Control<QAction>("Gncelle1")->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(Control<QAction>("Hakknda1")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void appendAndWrap_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expectedAppend");
        QTest::addColumn<QString>("expectedWrap");
        QTest::newRow("empty") << "" << ":)" << "[b][/b]";
        QTest::newRow("text") << "abc" << "abc:)" << "[b]abc[/b]";
        QTest::newRow("unicode") << "ş—😀é\u0301" << "ş—😀é\u0301:)" << "[b]ş—😀é\u0301[/b]";
    }
    void appendAndWrap()
    {
        QFETCH(QString, start);
        QFETCH(QString, expectedAppend);
        QFETCH(QString, expectedWrap);
        Nick()->setText(start);
        Nick()->setSelection(0, 1);
        ana_frm->AppendToNick(QStringLiteral(":)"));
        QCOMPARE(Nick()->text(), expectedAppend);
        Nick()->setText(start);
        ana_frm->WrapNick(QStringLiteral("[b]"), QStringLiteral("[/b]"));
        QCOMPARE(Nick()->text(), expectedWrap);
    }

    void longNicknameIsNeverCut()
    {
        const QString big(100000, QChar(u'ğ'));
        Nick()->setText(big);
        ana_frm->AppendToNick(QStringLiteral("x"));
        QCOMPARE(Nick()->text().size(), 100001);
    }

    void copy_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::newRow("empty") << QString();
        QTest::newRow("turkish and typographic") << QStringLiteral("[b]ĞÜŞİÖÇığüşöç ¦¤¦«._.»`¯ —‘€[/b]:)");
        QTest::newRow("emoji and combining") << QStringLiteral("😀 a\u0301");
        QTest::newRow("100000 characters") << QString(100000, QChar(u'ş'));
    }
    void copy()
    {
        QFETCH(QString, nickname);
        QApplication::clipboard()->setText(QStringLiteral("old"));
        Nick()->setText(nickname);
        Nick()->setSelection(0, qMin(2, int(nickname.size())));
        const QString selectedBefore = Nick()->selectedText();
        AnswerMessage(QStringLiteral("OK"));
        Nick()->setFocus();
        QTest::mouseClick(Control<QPushButton>("Button15"), Qt::LeftButton);
        QCOMPARE(MessageLog::Count(), 1);
        QCOMPARE(MessageLog::LastText(), kCopied);
        QCOMPARE(MessageLog::LastCaption(), QStringLiteral("Quorvel v1.2"));
        QCOMPARE(QApplication::clipboard()->text(), nickname);
        QCOMPARE(Nick()->text(), nickname);
        QCOMPARE(Nick()->selectedText(), selectedBefore);
    }

    // Another program takes the clipboard right after the copy: the user must not be told it
    // worked, and the nickname stays as it was.
    void copyThatDoesNotHoldIsReported()
    {
        Nick()->setText(QStringLiteral("[b]abc[/b]"));
        QClipboard *clipboard = QApplication::clipboard();
        bool taken = false;
        const auto connection = connect(clipboard, &QClipboard::dataChanged, this, [&] {
            if (!std::exchange(taken, true))
                clipboard->setText(QStringLiteral("another program"));
        });
        AnswerMessage(QStringLiteral("OK"));
        Control<QPushButton>("Button15")->click();
        disconnect(connection);
        QVERIFY(taken);
        QCOMPARE(MessageLog::Count(), 1);
        QCOMPARE(MessageLog::LastText(),
                 QStringLiteral("Nick panoya kopyalanamadı. Pano şu anda başka bir program tarafından "
                                "kullanılıyor olabilir; lütfen biraz sonra yeniden deneyin."));
        QCOMPARE(Nick()->text(), QStringLiteral("[b]abc[/b]"));
    }

    void clear_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("close box") << "Close" << false;
    }
    void clear()
    {
        QFETCH(QString, how);
        QFETCH(bool, emptied);
        Nick()->setText(QStringLiteral("[b]abc[/b]"));
        QString question;
        WhenModal([&](QWidget *box) {
            question = box->findChild<QLabel *>(QStringLiteral("text"))->text();
            QVERIFY(FindButton(box, QStringLiteral("&Yes")));
            QVERIFY(FindButton(box, QStringLiteral("&No")));
            if (how == QLatin1String("Yes"))
                FindButton(box, QStringLiteral("&Yes"))->click();
            else if (how == QLatin1String("No"))
                FindButton(box, QStringLiteral("&No"))->click();
            else if (how == QLatin1String("Enter"))
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            else
                box->close();
        });
        Control<QPushButton>("Button16")->click();
        QCOMPARE(question, kClearQuestion);
        QCOMPARE(Nick()->text(), emptied ? QString() : QStringLiteral("[b]abc[/b]"));
    }

    void messageBoxAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << "Enter" << int(Answer::Yes);
        QTest::newRow("Escape") << "Escape" << int(Answer::No);
        QTest::newRow("close box") << "close box" << int(Answer::Closed);
        // Its loop ending with no button pressed must never count as Yes.
        QTest::newRow("hidden unanswered") << "hidden" << int(Answer::Closed);
    }
    void messageBoxAnswers()
    {
        QFETCH(QString, how);
        QFETCH(int, expected);
        if (how == QLatin1String("Enter"))
            KeyInModal(Qt::Key_Return);
        else if (how == QLatin1String("Escape"))
            KeyInModal(Qt::Key_Escape);
        else if (how == QLatin1String("close box"))
            CloseModal();
        else
            WhenModal([](QWidget *box) { box->hide(); });
        QCOMPARE(int(AskYesNo(QStringLiteral("?"))), expected);
    }

    void noticeClosesOnEnterAndEscape()
    {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            bool closedByKey = false;
            WhenModal([&closedByKey, key](QWidget *box) {
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
                closedByKey = !box->isVisible();
                if (!closedByKey)
                    box->close();
            });
            ShowNotice(QStringLiteral("x"));
            QVERIFY2(closedByKey, qPrintable(QKeySequence(key).toString()));
        }
    }

    void messageBoxWrapsAtHalfTheScreen()
    {
        int width = 0;
        WhenModal([&width](QWidget *box) {
            width = box->findChild<QLabel *>(QStringLiteral("text"))->width();
            box->close();
        });
        ShowNotice(QString(40, QChar(u'x')).append(QStringLiteral(" ")).repeated(40));
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        QVERIFY(width > half / 2);
        QVERIFY(width <= half + 1);
    }

    void toolsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Hazır nickler") << "Button11" << "Hazrnickler1" << "hazirnick_frm";
        QTest::newRow("Kişiselleştirilmiş yazı") << "Button12" << "Kiiselletirilmi1" << "kyazi_frm";
        QTest::newRow("Güzel sözler") << "Button13" << "GzelSzler1" << "gsozler_frm";
        QTest::newRow("Hazır karakter grupları") << "Button14" << "Hazrkaraktergruplar1" << "hazirk_frm";
    }
    void toolsOpenTheirDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QCOMPARE(ModalOpenedBy([&] { ana_frm->findChild<QPushButton *>(button)->click(); }), dialog);
        QCOMPARE(ModalOpenedBy([&] { ana_frm->findChild<QAction *>(action)->trigger(); }), dialog);
    }

    void helpMenuOpensItsWindows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Güncelle") << "Gncelle1" << "guncelle_frm";
        QTest::newRow("Nickler anlamsız görünüyor") << "Nickleranlamszgrnyor1" << "anlam_frm";
        QTest::newRow("Kullanım") << "Kullanm1" << "kullanim_frm";
        QTest::newRow("Hakkında") << "Hakknda1" << "hakkinda_frm";
    }
    void helpMenuOpensItsWindows()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QCOMPARE(ModalOpenedBy([&] { ana_frm->findChild<QAction *>(action)->trigger(); }), dialog);
    }

    void shortcutKeys()
    {
        QCOMPARE(ModalOpenedBy([] { QTest::keyClick(ana_frm, Qt::Key_F5); }), QStringLiteral("guncelle_frm"));
        QCOMPARE(ModalOpenedBy([] { QTest::keyClick(ana_frm, Qt::Key_F1); }), QStringLiteral("hakkinda_frm"));
        QCOMPARE(ModalOpenedBy([] {
                     QTest::keyClick(ana_frm, Qt::Key_A, Qt::AltModifier);
                     QTRY_VERIFY(QApplication::activePopupWidget());
                     QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
                 }),
                 QStringLiteral("hazirk_frm"));
    }

    void shortcutsAreDeadWhileADialogIsOpen_data()
    {
        QTest::addColumn<QString>("opener"); // a menu item, or the copy button and its notice
        for (const char *action : {"Hazrnickler1", "Kiiselletirilmi1", "GzelSzler1", "Hazrkaraktergruplar1",
                                   "Gncelle1", "Nickleranlamszgrnyor1", "Kullanm1", "Hakknda1"})
            QTest::newRow(action) << action;
        QTest::newRow("copy notice") << "Button15";
    }
    void shortcutsAreDeadWhileADialogIsOpen()
    {
        QFETCH(QString, opener);
        QStringList reacted;
        WhenModal([&reacted](QWidget *dialog) {
            // Should a key still work, the window it opens is noted and closed, not waited on.
            WhenModal([&reacted](QWidget *second) {
                reacted << second->objectName();
                second->close();
            });
            for (Qt::Key key : {Qt::Key_F1, Qt::Key_F5}) {
                QTest::keyClick(ana_frm, key);
                QTest::keyClick(dialog, key);
            }
            for (Qt::Key key : {Qt::Key_D, Qt::Key_A}) {
                QTest::keyClick(dialog, key, Qt::AltModifier);
                if (QWidget *popup = QApplication::activePopupWidget()) {
                    reacted << popup->objectName();
                    popup->close();
                }
            }
            QTest::keyClick(dialog, Qt::Key_Q, Qt::ControlModifier);
            QTest::qWait(50);
            if (!ana_frm->isVisible())
                reacted << QStringLiteral("composer closed");
            dialog->close();
        });
        if (auto *action = ana_frm->findChild<QAction *>(opener))
            action->trigger();
        else
            ana_frm->findChild<QPushButton *>(opener)->click();
        QCOMPARE(reacted, QStringList());
        QVERIFY(ana_frm->isVisible());
    }

    void errorInACommandIsShownAndTheProgramGoesOn()
    {
        auto *faulty = new QPushButton(QStringLiteral("x"), ana_frm->ClientArea());
        faulty->setGeometry(0, 0, 10, 10);
        faulty->show();
        connect(faulty, &QPushButton::clicked, [] { throw std::runtime_error("bozuk komut"); });
        QStringList shown; // icon, text, caption
        WhenModal([&shown](QWidget *box) {
            shown << (box->findChildren<QLabel *>().size() > 1 ? "icon" : "no icon")
                  << box->findChild<QLabel *>(QStringLiteral("text"))->text() << box->windowTitle();
            FindButton(box, QStringLiteral("OK"))->click();
        });
        QTest::mouseClick(faulty, Qt::LeftButton);
        delete faulty;
        QCOMPARE(shown, QStringList({"icon", "bozuk komut", "Quorvel v1.2"}));
        // The program goes on: commands still work.
        ana_frm->AppendToNick(QStringLiteral(":)"));
        QCOMPARE(Nick()->text(), QStringLiteral(":)"));
    }

    void exitRoutesCloseTheComposer_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("Ctrl+Q") << "Ctrl+Q";
        QTest::newRow("Alt+D, K") << "Alt+D K";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("close box") << "close";
    }
    void exitRoutesCloseTheComposer()
    {
        QFETCH(QString, route);
        Nick()->setText(QStringLiteral("unsaved"));
        if (route == QLatin1String("Ctrl+Q")) {
            QTest::keyClick(ana_frm, Qt::Key_Q, Qt::ControlModifier);
        } else if (route == QLatin1String("Alt+D K")) {
            QTest::keyClick(ana_frm, Qt::Key_D, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K);
        } else if (route == QLatin1String("menu")) {
            ana_frm->findChild<QAction *>(QStringLiteral("k1"))->trigger();
        } else {
            ana_frm->close();
        }
        QTRY_VERIFY(!ana_frm->isVisible());
        QCOMPARE(MessageLog::Count(), 0); // no question
    }

private:
    std::unique_ptr<WindowSet> m_windows;
};

QUORVEL_TEST_MAIN(TestComposer)
#include "tst_composer.moc"
