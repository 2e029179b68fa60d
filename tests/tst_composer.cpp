#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "platform/accesskeys.h"
#include "platform/messagebox.h"
#include "text/styledletters.h"
#include "sources/symbolgroupdialog.h"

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

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

template<typename T = QWidget>
T *control(const char *name)
{
    return composer()->findChild<T *>(QString::fromLatin1(name));
}

// Runs `trigger`, closes the modal window it opens, and names that window.
QString modalOpenedBy(const std::function<void()> &trigger)
{
    auto opened = std::make_shared<QString>();
    whenModal([opened](QWidget *modal) {
        *opened = modal->objectName();
        // The composer takes no input while the dialog is up; the window system hands the
        // keyboard over a moment after the dialog shows.
        if (!QTest::qWaitFor([] { return !composer()->isActiveWindow(); }, 1000))
            *opened += QStringLiteral(" (composer still active)");
        modal->close();
    }, 1000);
    trigger();
    (void)QTest::qWaitFor([opened] { return !opened->isEmpty(); }, 1000);
    cancelModalActions();
    // Closing the dialog hands the keyboard back to the composer.
    if (!QTest::qWaitForWindowActive(composer()))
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
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
    }
    void init()
    {
        QVERIFY(showComposer());
        nickField()->clear();
        MessageLog::reset();
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void startsWithOnlyTheComposerShown()
    {
        QCOMPARE(applicationTitle(), QStringLiteral("Quorvel v" QUORVEL_VERSION));
        QCOMPARE(composer()->windowTitle(), QStringLiteral("Quorvel " QUORVEL_VERSION));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget *w) { return w->inherits("Form") && w->isVisible(); }),
                 1);
        const char *dialogs[] = {"readyNicknamesDialog", "personalTextDialog", "symbolGroupDialog", "aboutBox",
                                 "sayingsDialog", "addonDownloadDialog", "usageDialog", "updateDialog"};
        for (const char *name : dialogs) {
            auto widgets = QApplication::topLevelWidgets();
            auto it = std::find_if(widgets.begin(), widgets.end(), [name](QWidget *w) {
                return w->objectName() == QLatin1String(name);
            });
            QVERIFY2(it != widgets.end(), name);
            QVERIFY2(!(*it)->isVisible(), name);
        }
        QCOMPARE(QApplication::focusWidget(), control("boldButton"));
    }

    void frame()
    {
        // The client area of 370 x 575 lies below the menu bar.
        QCOMPARE(composer()->clientArea()->size(), QSize(370, 575));
        const QWidget *menu = control("menuBar");
        QCOMPARE(composer()->clientArea()->y(), menu->height());
        const QString height = QString::number(575 + menu->height());
        QCOMPARE(describeFrame(composer()),
            "Quorvel " QUORVEL_VERSION " | 229,134 | 370x" + height + " | fixed | minimise close");
        QCOMPARE(nickField()->maxLength(), std::numeric_limits<int>::max());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("emoticonPalette") << "emoticonPalette" << "clientArea" << QRect(8, 111, 353, 170) << "Gülücükler";
        QTest::newRow("nickEdit") << "nickEdit" << "clientArea" << QRect(8, 408, 353, 21) << "";
        QTest::newRow("nickLabel") << "nickLabel" << "clientArea" << QRect(8, 392, 79, 13) << "Nick'inizin Kodları";
        QTest::newRow("toolsGroup") << "toolsGroup" << "clientArea" << QRect(8, 288, 353, 97) << "Araçlar";
        QTest::newRow("copyButton") << "copyButton" << "clientArea" << QRect(264, 432, 97, 17) << "Panoya Kopyala";
        QTest::newRow("clearButton") << "clearButton" << "clientArea" << QRect(160, 432, 97, 17) << "Temizle";
        QTest::newRow("previewGroup") << "previewGroup" << "clientArea" << QRect(8, 456, 353, 111) << "Önizleme";
        QTest::newRow("targetLabel") << "targetLabel" << "previewGroup" << QRect(8, 19, 33, 17) << "Hedef:";
        QTest::newRow("targetBox") << "targetBox" << "previewGroup" << QRect(48, 16, 297, 21) << "";
        QTest::newRow("readyNicknamesButton") << "readyNicknamesButton" << "toolsGroup" << QRect(16, 24, 153, 25) << "Hazır nickler";
        QTest::newRow("personalTextButton") << "personalTextButton" << "toolsGroup" << QRect(176, 24, 153, 25) << "Kişiselleştirilmiş yazı";
        QTest::newRow("sayingsButton") << "sayingsButton" << "toolsGroup" << QRect(16, 56, 153, 25) << "Güzel sözler";
        QTest::newRow("symbolGroupsButton") << "symbolGroupsButton" << "toolsGroup" << QRect(176, 56, 153, 25) << "Hazır karakter grupları";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = composer()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // A one-line label grows to its text where the font sets it wider than designed.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap())
            rect.setWidth(qMax(rect.width(), label->sizeHint().width()));
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(captionOf(widget), caption);
    }

    void tabOrder()
    {
        // Copy comes before clear although it stands to the right of it.
        const char *chain[] = {"nickEdit", "readyNicknamesButton", "personalTextButton", "sayingsButton", "symbolGroupsButton", "copyButton", "clearButton", "preview"};
        for (size_t i = 0; i + 1 < std::size(chain); ++i) {
            QWidget *from = control(chain[i]);
            QWidget *next = from->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(composer()))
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
        const QList<int> chosen = chooseAccessKeys(captions);
        QString got;
        for (int i = 0; i < captions.size(); ++i)
            got += chosen[i] < 0 ? QChar(u'?') : captions[i][chosen[i]];
        QCOMPARE(got, keys);
    }

    void menuCaptionsCarryComputedKeys()
    {
        QCOMPARE(control<QAction>("exitAction")->text(), QStringLiteral("Çı&kış"));
        QCOMPARE(control<QAction>("symbolGroupsAction")->text(), QStringLiteral("H&azır karakter grupları"));
        QCOMPARE(control<QAction>("styledTextAction")->text(), QStringLiteral("&Süslü yazı"));
        QVERIFY(control<QAction>("toolsSeparator")->isSeparator());
        QCOMPARE(control<QMenu>("fileMenu")->title(), QStringLiteral("&Dosya"));
        QCOMPARE(control<QAction>("exitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(control<QAction>("updateAction")->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(control<QAction>("aboutAction")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(control<QAction>("symbolFinderAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    }

    void styledTextReachesTheNicknameWhole()
    {
        const QString typed = QStringLiteral("Çağrı İzmir 2026");
        nickField()->clear();
        whenModal([&typed](QWidget *dialog) {
            typeText(dialog->findChild<QLineEdit *>(QStringLiteral("textEdit")), typed);
            dialog->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        });
        control<QAction>("styledTextAction")->trigger();
        const QString styled = styledText(LetterStyle::Bold, typed);
        QCOMPARE(nickField()->text(), styled);
        answerMessage(QStringLiteral("OK"));
        control<QPushButton>("copyButton")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), styled);
        QCOMPARE(plainText(QGuiApplication::clipboard()->text()), typed);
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
        nickField()->setText(start);
        nickField()->setSelection(0, 1);
        composer()->appendToNick(QStringLiteral(":)"));
        QCOMPARE(nickField()->text(), expectedAppend);
        nickField()->setText(start);
        composer()->wrapNick(QStringLiteral("[b]"), QStringLiteral("[/b]"));
        QCOMPARE(nickField()->text(), expectedWrap);
    }

    void longNicknameIsNeverCut()
    {
        const QString big(100000, QChar(u'ğ'));
        nickField()->setText(big);
        composer()->appendToNick(QStringLiteral("x"));
        QCOMPARE(nickField()->text().size(), 100001);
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
        composer()->setRecentCopies({ QStringLiteral("earlier") });
        nickField()->setText(nickname);
        nickField()->setSelection(0, qMin(2, int(nickname.size())));
        const QString selectedBefore = nickField()->selectedText();
        answerMessage(QStringLiteral("OK"));
        nickField()->setFocus();
        QTest::mouseClick(control<QPushButton>("copyButton"), Qt::LeftButton);
        QCOMPARE(MessageLog::count(), 1);
        QCOMPARE(MessageLog::lastText(), kCopied);
        QCOMPARE(MessageLog::lastCaption(), QStringLiteral("Quorvel v" QUORVEL_VERSION));
        QCOMPARE(QApplication::clipboard()->text(), nickname);
        QCOMPARE(nickField()->text(), nickname);
        QCOMPARE(nickField()->selectedText(), selectedBefore);
        // An empty copy is never offered again.
        const QStringList recent = nickname.isEmpty() ? QStringList{ QStringLiteral("earlier") }
                                                      : QStringList{ nickname, QStringLiteral("earlier") };
        QCOMPARE(composer()->recentCopies(), recent);
    }

    // Another program takes the clipboard right after the copy: the user must not be told it
    // worked, and the nickname stays as it was.
    void copyThatDoesNotHoldIsReported()
    {
        nickField()->setText(QStringLiteral("[b]abc[/b]"));
        QClipboard *clipboard = QApplication::clipboard();
        bool taken = false;
        const auto connection = connect(clipboard, &QClipboard::dataChanged, this, [&] {
            if (!std::exchange(taken, true))
                clipboard->setText(QStringLiteral("another program"));
        });
        answerMessage(QStringLiteral("OK"));
        control<QPushButton>("copyButton")->click();
        disconnect(connection);
        QVERIFY(taken);
        QCOMPARE(MessageLog::count(), 1);
        QCOMPARE(MessageLog::lastText(),
                 QStringLiteral("Nick panoya kopyalanamadı. Pano şu anda başka bir program tarafından "
                                "kullanılıyor olabilir; lütfen biraz sonra yeniden deneyin."));
        QCOMPARE(nickField()->text(), QStringLiteral("[b]abc[/b]"));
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
        nickField()->setText(QStringLiteral("[b]abc[/b]"));
        QString question;
        whenModal([&](QWidget *box) {
            question = box->findChild<QLabel *>(QStringLiteral("text"))->text();
            QVERIFY(findButton(box, QStringLiteral("&Yes")));
            QVERIFY(findButton(box, QStringLiteral("&No")));
            if (how == QLatin1String("Yes"))
                findButton(box, QStringLiteral("&Yes"))->click();
            else if (how == QLatin1String("No"))
                findButton(box, QStringLiteral("&No"))->click();
            else if (how == QLatin1String("Enter"))
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            else
                box->close();
        });
        control<QPushButton>("clearButton")->click();
        QCOMPARE(question, kClearQuestion);
        QCOMPARE(nickField()->text(), emptied ? QString() : QStringLiteral("[b]abc[/b]"));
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
            keyInModal(Qt::Key_Return);
        else if (how == QLatin1String("Escape"))
            keyInModal(Qt::Key_Escape);
        else if (how == QLatin1String("close box"))
            closeModal();
        else
            whenModal([](QWidget *box) { box->hide(); });
        QCOMPARE(int(askYesNo(QStringLiteral("?"))), expected);
    }

    void noticeClosesOnEnterAndEscape()
    {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            bool closedByKey = false;
            whenModal([&closedByKey, key](QWidget *box) {
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
                closedByKey = !box->isVisible();
                if (!closedByKey)
                    box->close();
            });
            showNotice(QStringLiteral("x"));
            QVERIFY2(closedByKey, qPrintable(QKeySequence(key).toString()));
        }
    }

    void messageBoxWrapsAtHalfTheScreen()
    {
        int width = 0;
        whenModal([&width](QWidget *box) {
            width = box->findChild<QLabel *>(QStringLiteral("text"))->width();
            box->close();
        });
        showNotice(QString(40, QChar(u'x')).append(QStringLiteral(" ")).repeated(40));
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        QVERIFY(width > half / 2);
        QVERIFY(width <= half + 1);
    }

    void toolsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Hazır nickler") << "readyNicknamesButton" << "readyNicknamesAction" << "readyNicknamesDialog";
        QTest::newRow("Kişiselleştirilmiş yazı") << "personalTextButton" << "personalTextAction" << "personalTextDialog";
        QTest::newRow("Güzel sözler") << "sayingsButton" << "sayingsAction" << "sayingsDialog";
        QTest::newRow("Hazır karakter grupları") << "symbolGroupsButton" << "symbolGroupsAction" << "symbolGroupDialog";
    }
    void toolsOpenTheirDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QCOMPARE(modalOpenedBy([&] { composer()->findChild<QPushButton *>(button)->click(); }), dialog);
        QCOMPARE(modalOpenedBy([&] { composer()->findChild<QAction *>(action)->trigger(); }), dialog);
    }

    void helpMenuOpensItsWindows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Güncelle") << "updateAction" << "updateDialog";
        QTest::newRow("Nickler anlamsız görünüyor") << "addonDownloadAction" << "addonDownloadDialog";
        QTest::newRow("Kullanım") << "usageAction" << "usageDialog";
        QTest::newRow("Hakkında") << "aboutAction" << "aboutBox";
        QTest::newRow("Süslü yazı") << "styledTextAction" << "styledTextDialog";
        QTest::newRow("Simge bul") << "symbolFinderAction" << "symbolFinderDialog";
    }
    void helpMenuOpensItsWindows()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QCOMPARE(modalOpenedBy([&] { composer()->findChild<QAction *>(action)->trigger(); }), dialog);
    }

    void shortcutKeys()
    {
        QCOMPARE(modalOpenedBy([] { QTest::keyClick(composer(), Qt::Key_F5); }), QStringLiteral("updateDialog"));
        QCOMPARE(modalOpenedBy([] { QTest::keyClick(composer(), Qt::Key_F1); }), QStringLiteral("aboutBox"));
        QCOMPARE(modalOpenedBy([] { QTest::keyClick(composer(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); }),
                 QStringLiteral("symbolFinderDialog"));
        QCOMPARE(modalOpenedBy([] {
                     QTest::keyClick(composer(), Qt::Key_A, Qt::AltModifier);
                     QTRY_VERIFY(QApplication::activePopupWidget());
                     QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
                 }),
                 QStringLiteral("symbolGroupDialog"));
    }

    void shortcutsAreDeadWhileADialogIsOpen_data()
    {
        QTest::addColumn<QString>("opener"); // a menu item, or the copy button and its notice
        for (const char *action : {"readyNicknamesAction", "personalTextAction", "sayingsAction", "symbolGroupsAction",
                                   "updateAction", "addonDownloadAction", "usageAction", "aboutAction",
                                   "styledTextAction", "symbolFinderAction"})
            QTest::newRow(action) << action;
        QTest::newRow("copy notice") << "copyButton";
    }
    void shortcutsAreDeadWhileADialogIsOpen()
    {
        QFETCH(QString, opener);
        QStringList reacted;
        whenModal([&reacted](QWidget *dialog) {
            // Should a key still work, the window it opens is noted and closed, not waited on.
            whenModal([&reacted](QWidget *second) {
                reacted << second->objectName();
                second->close();
            });
            for (Qt::Key key : {Qt::Key_F1, Qt::Key_F5}) {
                QTest::keyClick(composer(), key);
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
            if (!composer()->isVisible())
                reacted << QStringLiteral("composer closed");
            dialog->close();
        });
        if (auto *action = composer()->findChild<QAction *>(opener))
            action->trigger();
        else
            composer()->findChild<QPushButton *>(opener)->click();
        QCOMPARE(reacted, QStringList());
        QVERIFY(composer()->isVisible());
    }

    void errorInACommandIsShownAndTheProgramGoesOn()
    {
        auto *faulty = new QPushButton(QStringLiteral("x"), composer()->clientArea());
        faulty->setGeometry(0, 0, 10, 10);
        faulty->show();
        connect(faulty, &QPushButton::clicked, [] { throw std::runtime_error("bozuk komut"); });
        QStringList shown; // icon, text, caption
        whenModal([&shown](QWidget *box) {
            shown << (box->findChildren<QLabel *>().size() > 1 ? "icon" : "no icon")
                  << box->findChild<QLabel *>(QStringLiteral("text"))->text() << box->windowTitle();
            findButton(box, QStringLiteral("OK"))->click();
        });
        QTest::mouseClick(faulty, Qt::LeftButton);
        delete faulty;
        QCOMPARE(shown, QStringList({ "icon", "bozuk komut", "Quorvel v" QUORVEL_VERSION }));
        // The program goes on: commands still work.
        composer()->appendToNick(QStringLiteral(":)"));
        QCOMPARE(nickField()->text(), QStringLiteral(":)"));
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
        nickField()->setText(QStringLiteral("unsaved"));
        if (route == QLatin1String("Ctrl+Q")) {
            QTest::keyClick(composer(), Qt::Key_Q, Qt::ControlModifier);
        } else if (route == QLatin1String("Alt+D K")) {
            QTest::keyClick(composer(), Qt::Key_D, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K);
        } else if (route == QLatin1String("menu")) {
            composer()->findChild<QAction *>(QStringLiteral("exitAction"))->trigger();
        } else {
            composer()->close();
        }
        QTRY_VERIFY(!composer()->isVisible());
        QCOMPARE(MessageLog::count(), 0); // no question
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestComposer)
#include "tst_composer.moc"
