#include "modal.h"
#include "testmain.h"

#include "app/session.h"
#include "composer/composerwindow.h"
#include "text/markuppreview.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(Target)

namespace {

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

QMenu *copyAsMenu()
{
    return composer()->findChild<QMenu *>(QStringLiteral("copyAsMenu"));
}

QAction *entryFor(Target target)
{
    for (QAction *entry : copyAsMenu()->actions()) {
        if (entry->data().toInt() == int(target))
            return entry;
    }
    return nullptr;
}

QComboBox *targetBox()
{
    return composer()->findChild<QComboBox *>(QStringLiteral("targetBox"));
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
        composer()->setTarget(Target::Messenger);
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
            QStringList({ "&Messenger (Plus! etiketleri)", "&Düz yazı (Unicode harfler)",
                "&Sade yazı (okunur harfler)", "D&iscord takma adı", "Dis&cord mesajı (Markdown)",
                "Mi&necraft sohbeti (&&#RRGGBB kodları)", "Min&ecraft sohbeti (MiniMessage)",
                "&X gönderisi", "&Forum (BBCode)", "&Web sayfası (HTML)" }));
    }

    // The converted text reaches the clipboard, the notice names the form and counts what a
    // person sees, and the recent copies keep the nickname as composed.
    void copiesTheConvertedText_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("notice");
        QTest::newRow("bbcode") << Target::Forum << QStringLiteral("[c=#FF0000]ab[/c=#0000FF] (L)")
                                << QStringLiteral(
                                       "[color=#FF0000]a[/color][color=#0000FF]b[/color] ❤️")
                                << QStringLiteral(
                                       "Forum (BBCode) olarak panoya kopyalandı (50 karakter).");
        QTest::newRow("plain")
            << Target::PlainUnicode << QStringLiteral("[b]Çağ[/b] :)")
            << QStringLiteral("𝐂\u0327𝐚𝐠\u0306 🙂")
            << QStringLiteral("Düz yazı (Unicode harfler) olarak panoya kopyalandı (5 karakter).");
        QTest::newRow("minecraft, short")
            << Target::MinecraftCodes << QStringLiteral("[b]x[/b]") << QStringLiteral("&lx")
            << QStringLiteral("Minecraft sohbeti (&#RRGGBB kodları) olarak panoya "
                              "kopyalandı (3 karakter).");
        const QString long257 = QString(257, QChar(u'a'));
        QTest::newRow("minimessage, too long for the chat")
            << Target::MinecraftMiniMessage << long257 << long257
            << QStringLiteral(
                   "Minecraft sohbeti (MiniMessage) olarak panoya kopyalandı (257 karakter). "
                   "Minecraft sohbeti 256 karakterden uzun iletileri kabul etmez.");
        // The game counts UTF-16 units: 130 emoji are 260 there.
        const QString emoji130 = QStringLiteral("🙂").repeated(130);
        QTest::newRow("minimessage, emoji too long for the chat")
            << Target::MinecraftMiniMessage << emoji130 << emoji130
            << QStringLiteral(
                   "Minecraft sohbeti (MiniMessage) olarak panoya kopyalandı (130 karakter). "
                   "Minecraft sohbeti, emoji gibi bazı karakterleri birden çok "
                   "saydığı için bu metni 260 karakter sayar ve 256 karakterden uzun "
                   "iletileri kabul etmez.");
        QTest::newRow("minecraft, section signs left out")
            << Target::MinecraftCodes << QStringLiteral("[b]a§lb[/b]§") << QStringLiteral("&lalb")
            << QStringLiteral(
                   "Minecraft sohbeti (&#RRGGBB kodları) olarak panoya kopyalandı (5 karakter). "
                   "Minecraft § işaretini biçim kodu olarak okuduğu için nickteki § "
                   "işaretleri çıkarıldı.");
        QTest::newRow("html, emoticons in another spelling")
            << Target::Html << QStringLiteral("(l) :d") << QStringLiteral("❤️ 😃")
            << QStringLiteral("Web sayfası (HTML) olarak panoya kopyalandı (3 karakter).");
        const QString long256 = QString(256, QChar(u'a'));
        QTest::newRow("minimessage, just fits")
            << Target::MinecraftMiniMessage << long256 << long256
            << QStringLiteral("Minecraft sohbeti (MiniMessage) olarak "
                              "panoya kopyalandı (256 karakter).");
    }
    void copiesTheConvertedText()
    {
        QFETCH(Target, target);
        QFETCH(QString, nickname);
        QFETCH(QString, copied);
        QFETCH(QString, notice);
        QApplication::clipboard()->setText(QStringLiteral("old"));
        nickField()->setText(nickname);
        answerMessage(QStringLiteral("OK"));
        entryFor(target)->trigger();
        QCOMPARE(MessageLog::count(), 1);
        QCOMPARE(MessageLog::lastText(), notice);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(nickField()->text(), nickname);
        QCOMPARE(composer()->recentCopies(), QStringList { nickname });
        QCOMPARE(composer()->target(), target);
    }

    // Ctrl+Shift+C, typed in the nickname field, copies for the current target; the key shows
    // beside that entry. "Panoya Kopyala" copies the tags as typed, whatever the target.
    void keyCopiesForTheCurrentTarget()
    {
        QCOMPARE(
            entryFor(Target::Messenger)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        nickField()->setText(QStringLiteral("[b]a[/b]"));
        answerMessage(QStringLiteral("OK"));
        entryFor(Target::Html)->trigger();
        QCOMPARE(entryFor(Target::Html)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QVERIFY(entryFor(Target::Messenger)->shortcut().isEmpty());
        QCOMPARE(targetBox()->currentText(), QStringLiteral("Web sayfası (HTML)"));
        QApplication::clipboard()->setText(QStringLiteral("old"));
        nickField()->setText(QStringLiteral("[i]b[/i]"));
        QVERIFY(showComposer());
        nickField()->setFocus();
        answerMessage(QStringLiteral("OK"));
        QTest::keyClick(nickField(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(MessageLog::count(), 2);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<i>b</i>"));
        QCOMPARE(nickField()->text(), QStringLiteral("[i]b[/i]"));

        answerMessage(QStringLiteral("OK"));
        composer()->copyToClipboard();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("[i]b[/i]"));
    }

    // The box chooses the target: the preview shows the nickname as that place does and both
    // lines under it speak for the place, to the edge of its limit.
    void targetBoxChangesThePreviewAndItsLines_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<bool>("red");
        const QString name32 = QString(32, u'a');
        QTest::newRow("messenger")
            << Target::Messenger << QStringLiteral("[b]Ali[/b] (L)") << QStringLiteral("Ali (L)")
            << QStringLiteral("Uzunluk: 14 karakter, görünen 5") << QString() << false;
        QTest::newRow("discord name, 32")
            << Target::DiscordName << name32 << name32
            << QStringLiteral("Discord takma adı: 32 / 32 karakter") << QString() << false;
        QTest::newRow("discord name, 33, spaces")
            << Target::DiscordName << QStringLiteral(" ") + name32 << QStringLiteral(" ") + name32
            << QStringLiteral("Discord takma adı: 32 / 32 karakter")
            << QStringLiteral("Discord baştaki ve sondaki boşlukları siler") << false;
        QTest::newRow("discord name, 33")
            << Target::DiscordName << name32 + u'b' << name32 + u'b'
            << QStringLiteral("Discord takma adı: 33 / 32 karakter — 1 karakter fazla") << QString()
            << true;
        QTest::newRow("discord name, styled")
            << Target::DiscordName << QStringLiteral("[b]Ali[/b]") << QStringLiteral("𝐀𝐥𝐢")
            << QStringLiteral("Discord takma adı: 3 / 32 karakter") << QString() << false;
        QTest::newRow("minecraft, section sign")
            << Target::MinecraftCodes << QStringLiteral("[b]a§b[/b] (L)")
            << QStringLiteral("ab (L)") << QStringLiteral("Minecraft sohbeti: 10 / 256 karakter")
            << QStringLiteral("Minecraft kabul etmez: §") << false;
        QTest::newRow("forum, no limit")
            << Target::Forum << QStringLiteral("[c=#FF0000]ab[/c] (L)")
            << QStringLiteral("ab ❤️") << QStringLiteral("Forum (BBCode): 27 karakter")
            << QString() << false;
        QTest::newRow("x, 281 weighted")
            << Target::X << QString(279, u'a') + QStringLiteral("ş🙂")
            << QString(279, u'a') + QStringLiteral("ş🙂")
            << QStringLiteral("X gönderisi: 282 / 280 karakter — 2 karakter fazla") << QString()
            << true;
    }
    void targetBoxChangesThePreviewAndItsLines()
    {
        QFETCH(Target, target);
        QFETCH(QString, nickname);
        QFETCH(QString, shown);
        QFETCH(QString, length);
        QFETCH(QString, remarks);
        QFETCH(bool, red);
        nickField()->setText(nickname);
        const int row = targetBox()->findData(int(target));
        QVERIFY(row >= 0);
        QVERIFY(showComposer());
        targetBox()->setCurrentIndex(row);
        emit targetBox()->activated(row);
        QCOMPARE(composer()->target(), target);
        const auto *preview = composer()->findChild<QWidget *>(QStringLiteral("preview"));
        QCOMPARE(preview->accessibleDescription(), shown);
        const auto *lengthLabel = composer()->findChild<QLabel *>(QStringLiteral("lengthLabel"));
        QCOMPARE(lengthLabel->accessibleName(), length);
        QCOMPARE(lengthLabel->text().contains(QStringLiteral("color:")), red);
        const auto *remarksLabel = composer()->findChild<QLabel *>(QStringLiteral("remarksLabel"));
        QCOMPARE(remarksLabel->text(), remarks);
        QCOMPARE(remarksLabel->accessibleName(), remarks);
    }

    // A copy over the limit still copies; its notice says the place will refuse it.
    void copyOverTheLimitSaysSo()
    {
        nickField()->setText(QString(33, u'a'));
        answerMessage(QStringLiteral("OK"));
        entryFor(Target::DiscordName)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString(33, u'a'));
        QCOMPARE(MessageLog::lastText(),
            QStringLiteral("Discord takma adı olarak panoya kopyalandı (33 karakter). Discord 32 "
                           "karakterden uzun takma adları kabul etmez."));
    }

    // The target outlives the program; a value this version does not know is only forgotten,
    // the nickname stays.
    void targetIsKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            Session session(composer(), file);
            composer()->setTarget(Target::MinecraftMiniMessage);
            QVERIFY(session.save());
        }
        composer()->setTarget(Target::PlainUnicode);
        {
            Session again(composer(), file);
            QCOMPARE(composer()->target(), Target::MinecraftMiniMessage);
            QCOMPARE(targetBox()->currentText(), QStringLiteral("Minecraft sohbeti (MiniMessage)"));
        }
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("[General]\ntarget=morse\nnickname=kept\n");
        settings.close();
        composer()->setTarget(Target::Html);
        Session damaged(composer(), file);
        QCOMPARE(nickField()->text(), QStringLiteral("kept"));
        QCOMPARE(composer()->target(), Target::Html);
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestCopyAs)
#include "tst_copyas.moc"
