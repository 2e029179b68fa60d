#include "modal.h"
#include "testmain.h"

#include "app/session.h"
#include "composer/composerwindow.h"
#include "text/markuppreview.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(OutputForm)

namespace {

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

QMenu *copyAsMenu()
{
    return composer()->findChild<QMenu *>(QStringLiteral("copyAsMenu"));
}

QAction *entryFor(OutputForm form)
{
    for (QAction *entry : copyAsMenu()->actions()) {
        if (entry->data().toInt() == int(form))
            return entry;
    }
    return nullptr;
}

QStringList captions(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

} // namespace

class TestCopyAs : public QObject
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
        composer()->setRecentCopies({});
        composer()->setLastCopyForm(OutputForm::PlainUnicode);
        MessageLog::reset();
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void menuEntriesInOrder()
    {
        const auto *fileMenu = composer()->findChild<QMenu *>(QStringLiteral("fileMenu"));
        QCOMPARE(captions(fileMenu),
            QStringList({ "&Son kopyalananlar", "&Farklı kopyala", "-", "Çı&kış" }));
        QCOMPARE(captions(copyAsMenu()),
            QStringList({ "&Düz yazı (Unicode harfler)", "&Forum (BBCode)", "&Web sayfası (HTML)",
                "D&iscord (Markdown)", "&Minecraft (&&#RRGGBB kodları)",
                "Mi&necraft (MiniMessage)" }));
    }

    // The converted text reaches the clipboard, the notice names the form and counts what a
    // person sees, and the recent copies keep the nickname as composed.
    void copiesTheConvertedText_data()
    {
        QTest::addColumn<OutputForm>("form");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("notice");
        QTest::newRow("bbcode") << OutputForm::BBCode
                                << QStringLiteral("[c=#FF0000]ab[/c=#0000FF] (L)")
                                << QStringLiteral(
                                       "[color=#FF0000]a[/color][color=#0000FF]b[/color] ❤️")
                                << QStringLiteral(
                                       "Forum (BBCode) olarak panoya kopyalandı (50 karakter).");
        QTest::newRow("plain")
            << OutputForm::PlainUnicode << QStringLiteral("[b]Çağ[/b] :)")
            << QStringLiteral("𝐂\u0327𝐚𝐠\u0306 🙂")
            << QStringLiteral("Düz yazı (Unicode harfler) olarak panoya kopyalandı (5 karakter).");
        QTest::newRow("minecraft, short")
            << OutputForm::MinecraftLegacy << QStringLiteral("[b]x[/b]") << QStringLiteral("&lx")
            << QStringLiteral("Minecraft (&#RRGGBB kodları) olarak panoya "
                              "kopyalandı (3 karakter).");
        const QString long257 = QString(257, QChar(u'a'));
        QTest::newRow("minimessage, too long for the chat")
            << OutputForm::MiniMessage << long257 << long257
            << QStringLiteral("Minecraft (MiniMessage) olarak panoya kopyalandı (257 karakter). "
                              "Minecraft sohbeti 256 karakterden uzun iletileri kabul etmez.");
        // The game counts UTF-16 units: 130 emoji are 260 there.
        const QString emoji130 = QStringLiteral("🙂").repeated(130);
        QTest::newRow("minimessage, emoji too long for the chat")
            << OutputForm::MiniMessage << emoji130 << emoji130
            << QStringLiteral("Minecraft (MiniMessage) olarak panoya kopyalandı (130 karakter). "
                              "Minecraft sohbeti, emoji gibi bazı karakterleri birden çok "
                              "saydığı için bu metni 260 karakter sayar ve 256 karakterden uzun "
                              "iletileri kabul etmez.");
        QTest::newRow("minecraft, section signs left out")
            << OutputForm::MinecraftLegacy << QStringLiteral("[b]a§lb[/b]§")
            << QStringLiteral("&lalb")
            << QStringLiteral("Minecraft (&#RRGGBB kodları) olarak panoya kopyalandı (5 karakter). "
                              "Minecraft § işaretini biçim kodu olarak okuduğu için nickteki § "
                              "işaretleri çıkarıldı.");
        QTest::newRow("html, emoticons in another spelling")
            << OutputForm::Html << QStringLiteral("(l) :d") << QStringLiteral("❤️ 😃")
            << QStringLiteral("Web sayfası (HTML) olarak panoya kopyalandı (3 karakter).");
        const QString long256 = QString(256, QChar(u'a'));
        QTest::newRow("minimessage, just fits")
            << OutputForm::MiniMessage << long256 << long256
            << QStringLiteral("Minecraft (MiniMessage) olarak "
                              "panoya kopyalandı (256 karakter).");
    }
    void copiesTheConvertedText()
    {
        QFETCH(OutputForm, form);
        QFETCH(QString, nickname);
        QFETCH(QString, copied);
        QFETCH(QString, notice);
        QApplication::clipboard()->setText(QStringLiteral("old"));
        nickField()->setText(nickname);
        answerMessage(QStringLiteral("OK"));
        entryFor(form)->trigger();
        QCOMPARE(MessageLog::count(), 1);
        QCOMPARE(MessageLog::lastText(), notice);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(nickField()->text(), nickname);
        QCOMPARE(composer()->recentCopies(), QStringList { nickname });
        QCOMPARE(composer()->lastCopyForm(), form);
    }

    // Ctrl+Shift+C, typed in the nickname field, copies again in the form chosen last; the
    // key shows beside that entry.
    void keyRepeatsTheLastForm()
    {
        QCOMPARE(entryFor(OutputForm::PlainUnicode)->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        nickField()->setText(QStringLiteral("[b]a[/b]"));
        answerMessage(QStringLiteral("OK"));
        entryFor(OutputForm::Html)->trigger();
        QCOMPARE(
            entryFor(OutputForm::Html)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QVERIFY(entryFor(OutputForm::PlainUnicode)->shortcut().isEmpty());
        QApplication::clipboard()->setText(QStringLiteral("old"));
        nickField()->setText(QStringLiteral("[i]b[/i]"));
        QVERIFY(showComposer());
        nickField()->setFocus();
        answerMessage(QStringLiteral("OK"));
        QTest::keyClick(nickField(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(MessageLog::count(), 2);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<i>b</i>"));
        QCOMPARE(nickField()->text(), QStringLiteral("[i]b[/i]"));
    }

    // The form chosen last outlives the program; a value this version does not know is only
    // forgotten, the nickname stays.
    void lastFormIsKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            Session session(composer(), file);
            composer()->setLastCopyForm(OutputForm::MiniMessage);
            QVERIFY(session.save());
        }
        composer()->setLastCopyForm(OutputForm::PlainUnicode);
        {
            Session again(composer(), file);
            QCOMPARE(composer()->lastCopyForm(), OutputForm::MiniMessage);
        }
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("[General]\ncopyForm=morse\nnickname=kept\n");
        settings.close();
        composer()->setLastCopyForm(OutputForm::Html);
        Session damaged(composer(), file);
        QCOMPARE(nickField()->text(), QStringLiteral("kept"));
        QCOMPARE(composer()->lastCopyForm(), OutputForm::Html);
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestCopyAs)
#include "tst_copyas.moc"
