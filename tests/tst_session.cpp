#include "modal.h"
#include "testmain.h"

#include "app/session.h"
#include "composer/composerwindow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

QMenu *recentMenu()
{
    return composer()->findChild<QMenu *>(QStringLiteral("recentMenu"));
}

QStringList recentCaptions()
{
    QStringList captions;
    for (QAction *action : recentMenu()->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

void copyNickname(const QString &nickname)
{
    nickField()->setText(nickname);
    answerMessage(QStringLiteral("OK"));
    composer()->findChild<QPushButton *>(QStringLiteral("copyButton"))->click();
}

QString everyKindOfCharacter()
{
    return QStringLiteral(u"Çağrı İĞÜŞÖç [b]ı[/b] 🇹🇷 👨‍👩‍👧 👍🏽 e\u0301 \u00a0 ‰‹ \"quoted\" ; = # @x \\ %");
}

QString megabyteNickname()
{
    QString text;
    const QString piece = everyKindOfCharacter();
    while (text.size() < (1 << 20))
        text += piece;
    return text;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_windows = std::make_unique<TestWindows>();
        composer()->show();
        QVERIFY(QTest::qWaitForWindowExposed(composer()));
        MessageLog::reset();
    }
    void cleanup()
    {
        cancelModalActions();
        m_windows.reset();
    }

    void recentList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first") << QStringList{} << "a" << QStringList{"a"};
        QTest::newRow("newest on top") << QStringList{"a", "b"} << "c" << QStringList{"c", "a", "b"};
        QTest::newRow("again moves to top") << QStringList{"a", "b", "c"} << "c" << QStringList{"c", "a", "b"};
        QTest::newRow("top stays once") << QStringList{"a", "b"} << "a" << QStringList{"a", "b"};
        QStringList ten;
        for (int i = 1; i <= 10; ++i)
            ten << QString::number(i);
        QStringList shifted = ten.mid(0, 9);
        shifted.prepend(QStringLiteral("new"));
        QTest::newRow("at most ten") << ten << "new" << shifted;
    }
    void recentList()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, copied);
        QFETCH(QStringList, after);
        QCOMPARE(withRecentCopy(before, copied), after);
    }

    void recentCaption_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("caption");
        const QString sixty = QString(60, QChar(u'ş'));
        QTest::newRow("short") << "Çağrı" << "Çağrı";
        QTest::newRow("exactly sixty") << sixty << sixty;
        QTest::newRow("sixty-one") << sixty + u'x' << sixty + u'…';
        // A flag is two code points and one character; it is never cut in half.
        const QString flags = QString(30, QChar(u'a')) + QStringLiteral(u"🇹🇷").repeated(31);
        QTest::newRow("flags whole") << flags
                                     << QString(30, QChar(u'a')) + QStringLiteral(u"🇹🇷").repeated(30) + u'…';
    }
    void recentCaption()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, caption);
        QCOMPARE(recentCopyCaption(nickname), caption);
    }

    void copiesFillTheMenu()
    {
        QCOMPARE(recentCaptions(), QStringList{"(boş)"});
        QVERIFY(!recentMenu()->actions().first()->isEnabled());
        copyNickname(QStringLiteral("[b]Ali[/b]"));
        copyNickname(QStringLiteral("Veli & Ayşe"));
        QCOMPARE(recentCaptions(),
                 QStringList({"&Veli && Ayşe", "[&b]Ali[/b]", "-", "&Listeyi temizle"}));
        composer()->findChild<QAction *>(QStringLiteral("clearRecentAction"))->trigger();
        QCOMPARE(recentCaptions(), QStringList{"(boş)"});
        QVERIFY(composer()->recentCopies().isEmpty());
    }

    void fileMenuOrder()
    {
        QStringList names;
        for (QAction *action : composer()->findChild<QMenu *>(QStringLiteral("fileMenu"))->actions())
            names << action->objectName();
        QCOMPARE(names, QStringList({"recentMenu", "copyAsMenu", "fileSeparator", "exitAction"}));
        QCOMPARE(recentMenu()->title(), QStringLiteral("&Son kopyalananlar"));
    }

    void choosingAnEntryAsksFirst_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("answer"); // empty: no question expected
        QTest::addColumn<QString>("result");
        QTest::newRow("empty field, no question") << "" << "" << "old";
        QTest::newRow("same nickname, no question") << "old" << "" << "old";
        QTest::newRow("other nickname, Yes") << "work" << "&Yes" << "old";
        QTest::newRow("other nickname, No") << "work" << "&No" << "work";
    }
    void choosingAnEntryAsksFirst()
    {
        QFETCH(QString, field);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        composer()->setRecentCopies({QStringLiteral("old")});
        nickField()->setText(field);
        if (!answer.isEmpty())
            answerMessage(answer);
        composer()->findChild<QAction *>(QStringLiteral("recentCopy1"))->trigger();
        QCOMPARE(nickField()->text(), result);
        QCOMPARE(MessageLog::count(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty())
            QCOMPARE(MessageLog::lastText(),
                     QStringLiteral("Şimdiki nick silinsin ve seçtiğiniz nick yüklensin mi?"));
        QCOMPARE(nickField()->cursorPosition(), nickField()->text().size());
    }

    void savedAndRestored_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::newRow("every kind of character") << everyKindOfCharacter();
        QTest::newRow("one mebibyte") << megabyteNickname();
        QTest::newRow("leading and trailing spaces") << "  @x, y  ";
    }
    void savedAndRestored()
    {
        QFETCH(QString, nickname);
        const QString file = m_dir.filePath(QStringLiteral("saved.ini"));
        QFile::remove(file);
        {
            Session session(composer(), file);
            nickField()->setText(nickname);
            composer()->setRecentCopies({nickname, QStringLiteral("b")});
            // Saved on its own shortly after the change, before anything ends.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 1000);
        }
        nickField()->clear();
        composer()->setRecentCopies({});
        Session again(composer(), file);
        QCOMPARE(nickField()->text(), nickname);
        QCOMPARE(nickField()->cursorPosition(), nickname.size());
        QCOMPARE(composer()->recentCopies(), QStringList({nickname, QStringLiteral("b")}));
    }

    void clearingEmptiesTheSavedNickname()
    {
        const QString file = m_dir.filePath(QStringLiteral("cleared.ini"));
        {
            Session session(composer(), file);
            nickField()->setText(QStringLiteral("x"));
            QVERIFY(session.save());
            answerMessage(QStringLiteral("&Yes"));
            composer()->findChild<QPushButton *>(QStringLiteral("clearButton"))->click();
            QVERIFY(session.save());
        }
        nickField()->setText(QStringLiteral("y"));
        Session again(composer(), file);
        QCOMPARE(nickField()->text(), QString());
    }

    void badSettingsStartEmptyAndAreKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x00garbage[[[\n=\n\x01\x02", 18);
        // Faults QSettings notices only while parsing, after the first key is asked for.
        QTest::newRow("line without a value") << QByteArray("nickname=Ali\njunk\n");
        QTest::newRow("stray byte") << QByteArray("\x80");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[General]\nnickname=Ali\n");
        QTest::newRow("broken section") << QByteArray("j[%General]\nnickname=1\n");
    }
    void badSettingsStartEmptyAndAreKept()
    {
        QFETCH(QByteArray, content);
        const QString file = settingsFile(QStringLiteral("bad.ini"), content);
        nickField()->setText(QStringLiteral("before"));
        composer()->setRecentCopies({QStringLiteral("before")});
        Session session(composer(), file);
        QCOMPARE(nickField()->text(), QString());
        QVERIFY(composer()->recentCopies().isEmpty());
        QFile copy(file + QStringLiteral(".damaged"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), content);
        // And the program goes on saving over it.
        nickField()->setText(QStringLiteral("after"));
        QVERIFY(session.save());
        nickField()->clear();
        Session again(composer(), file);
        QCOMPARE(nickField()->text(), QStringLiteral("after"));
    }

    // A file another version wrote, or someone edited by hand, gives what this version knows of
    // it; the rest stays in the file through every save.
    void otherVersionsSettingsAreUsed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QVariantMap>("kept"); // after a copy of "new" and a save
        const QByteArray number("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");
        QTest::newRow("newer version")
            << QByteArray("[General]\nnickname=Ali\nwindow=wide\n[themes]\nchosen=night\n"
                          "night\\background=#101010\n")
            << "Ali" << QStringList {}
            << QVariantMap { { "window", "wide" }, { "themes/chosen", "night" },
                   { "themes/night/background", "#101010" } };
        QTest::newRow("someone else's key")
            << QByteArray("[General]\nnickname=ok\nother=keep me\n") << "ok" << QStringList {}
            << QVariantMap { { "other", "keep me" } };
        QTest::newRow("list for a nickname")
            << QByteArray("[General]\nnickname=a, b\n[recent]\n1\\nickname=x\nsize=1\n") << ""
            << QStringList { "x" } << QVariantMap {};
        QTest::newRow("number for a nickname")
            << QByteArray("[General]\nnickname=" + number + "\n[recent]\n1\\nickname=x\nsize=1\n")
            << "" << QStringList { "x" } << QVariantMap {};
        QTest::newRow("wrong kinds of recent copies")
            << QByteArray("[General]\nnickname=ok\n[recent]\n1\\nickname=a, b\n2\\nickname="
                   + number + "\n3\\nickname=c\nsize=3\n")
            << "ok" << QStringList { "c" } << QVariantMap {};
        QTest::newRow("number for the target")
            << QByteArray("[General]\nnickname=ok\ntarget=" + number + "\n") << "ok"
            << QStringList {} << QVariantMap {};
        QTest::newRow("repeated recent copies")
            << QByteArray("[General]\nnickname=ok\n[recent]\n1\\nickname=a\n2\\nickname=b\n"
                          "3\\nickname=a\n4\\nickname=c\n5\\nickname=b\nsize=5\n")
            << "ok" << QStringList { "a", "b", "c" } << QVariantMap {};
        QByteArray eleven("[recent]\n1\\nickname=n1\n");
        QStringList ten;
        for (int i = 1; i <= 10; ++i) {
            eleven += QByteArray::number(i + 1) + "\\nickname=n" + QByteArray::number(i) + '\n';
            ten << QStringLiteral("n%1").arg(i);
        }
        QTest::newRow("a repeat does not shorten the list") << eleven + "size=11\n"
                                                            << "" << ten << QVariantMap {};
        QTest::newRow("a count far beyond the entries")
            << QByteArray("[recent]\n1\\nickname=a\n3\\nickname=b\nsize=2000000000\n") << ""
            << QStringList { "a", "b" } << QVariantMap {};
        // What a newer version keeps beside a copy stays with that copy when the list moves.
        QTest::newRow("newer version's keys beside a copy")
            << QByteArray("[recent]\n1\\nickname=a\n1\\target=discord\n2\\nickname=b\n"
                          "order=newest\nsize=2\n")
            << "" << QStringList { "a", "b" }
            << QVariantMap { { "recent/2/nickname", "a" }, { "recent/2/target", "discord" },
                   { "recent/order", "newest" } };
    }
    void otherVersionsSettingsAreUsed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, nickname);
        QFETCH(QStringList, recent);
        QFETCH(QVariantMap, kept);
        const QString file = settingsFile(QStringLiteral("other-version.ini"), content);
        nickField()->setText(QStringLiteral("before"));
        {
            Session session(composer(), file);
            QCOMPARE(nickField()->text(), nickname);
            QCOMPARE(composer()->recentCopies(), recent);
            QVERIFY(!QFile::exists(file + QStringLiteral(".damaged")));
            composer()->setRecentCopies(withRecentCopy(recent, QStringLiteral("new")));
            QVERIFY(session.save());
        }
        QSettings saved(file, QSettings::IniFormat);
        for (auto key = kept.cbegin(); key != kept.cend(); ++key)
            QCOMPARE(saved.value(key.key()), key.value());
        QCOMPARE(saved.value(QStringLiteral("nickname")).toString(), nickname);
        nickField()->clear();
        Session again(composer(), file);
        QCOMPARE(nickField()->text(), nickname);
        QCOMPARE(composer()->recentCopies(), withRecentCopy(recent, QStringLiteral("new")));
    }

    // Empty copies kept by earlier versions are dropped quietly; the rest stays.
    void emptyRecentCopiesAreDropped()
    {
        const QString file = settingsFile(QStringLiteral("empty-copy.ini"),
            "[General]\nnickname=ok\n[recent]\n1\\nickname=\n2\\nickname=a\nsize=2\n");
        Session session(composer(), file);
        QCOMPARE(nickField()->text(), QStringLiteral("ok"));
        QCOMPARE(composer()->recentCopies(), QStringList{ QStringLiteral("a") });
        QVERIFY(!QFile::exists(file + QStringLiteral(".damaged")));
        QVERIFY(session.save());
        QSettings saved(file, QSettings::IniFormat);
        QCOMPARE(saved.value(QStringLiteral("recent/size")).toInt(), 1);
    }

    void saveOverAFileDamagedMeanwhileSucceeds()
    {
        const QString file = m_dir.filePath(QStringLiteral("meanwhile.ini"));
        QFile::remove(file);
        Session session(composer(), file);
        writeFile(file, "nickname=Ali\njunk\n");
        nickField()->setText(QStringLiteral("kept"));
        QVERIFY(session.save());
        nickField()->setText(QStringLiteral("kept again"));
        QVERIFY(session.save());
        nickField()->clear();
        Session again(composer(), file);
        QCOMPARE(nickField()->text(), QStringLiteral("kept again"));
    }

    void unwritableSettingsAreReportedOnce()
    {
        // A path through a plain file can be created by nobody, not even the superuser.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        writeFile(blocker, "not a folder");
        Session session(composer(), blocker + QStringLiteral("/sub/settings.ini"));
        QSignalSpy reported(&session, &Session::cannotSave);
        QTRY_COMPARE(reported.count(), 1);
        nickField()->setText(QStringLiteral("still works"));
        QVERIFY(!session.save());
        QVERIFY(!session.save());
        QTest::qWait(Session::kSaveDelayMs + 100);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(nickField()->text(), QStringLiteral("still works"));
    }

    void twoInstancesLastSaveWins()
    {
        const QString file = m_dir.filePath(QStringLiteral("shared.ini"));
        auto other = std::make_unique<ComposerWindow>();
        Session first(composer(), file);
        Session second(other.get(), file);
        nickField()->setText(QStringLiteral("first"));
        QVERIFY(first.save());
        other->restoreNickname(QStringLiteral("second"));
        QVERIFY(second.save());
        nickField()->clear();
        Session third(composer(), file);
        QCOMPARE(nickField()->text(), QStringLiteral("second"));
        QVERIFY(!QFile::exists(file + QStringLiteral(".damaged")));
    }

private:
    // A settings file holding just `content`, with no copy of an earlier damaged one beside it.
    QString settingsFile(const QString &name, const QByteArray &content)
    {
        const QString file = m_dir.filePath(name);
        QFile::remove(file + QStringLiteral(".damaged"));
        writeFile(file, content);
        return file;
    }

    std::unique_ptr<TestWindows> m_windows;
    QTemporaryDir m_dir;
};

QUORVEL_TEST_MAIN(TestSession)
#include "tst_session.moc"
