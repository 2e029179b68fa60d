#include "text/nicknamemodel.h"

#include <QSignalSpy>
#include <QTest>

class NicknameModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Every reader of the nickname hears of a change once, and of no change never.
    void changesAreAnnouncedOnce()
    {
        NicknameModel model({ QStringLiteral("(L)") });
        QSignalSpy changed(&model, &NicknameModel::changed);
        model.setText(QStringLiteral("[b]Ali[/b] (L)"));
        model.setText(QStringLiteral("[b]Ali[/b] (L)"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.reading().visibleText, QStringLiteral("Ali (L)"));
        QCOMPARE(model.reading().visibleLength, 5);
        QCOMPARE(model.reading().runs.constLast().emoticon, 0);

        model.setEmoticonCodes({});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.reading().visibleLength, 7);
    }

    // A short nickname has one reading for everyone; a long one is read whole once, on the
    // first request after a change, and the preview's reading keeps to the limit.
    void wholeReadingIsMadeOnceWhenNeeded_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::addRow("short") << qsizetype(10);
        QTest::addRow("at the limit") << NicknameModel::kReadCharacterLimit;
        QTest::addRow("beyond the limit") << NicknameModel::kReadCharacterLimit + 1;
    }
    void wholeReadingIsMadeOnceWhenNeeded()
    {
        QFETCH(qsizetype, length);
        NicknameModel model({});
        model.setText(
            QStringLiteral("[c=#FF0000]") + QString(length, u'a') + QStringLiteral("[/c]"));
        const bool beyond = length > NicknameModel::kReadCharacterLimit;
        QCOMPARE(model.reading().truncated, beyond);
        QCOMPARE(model.reading().characters.size(),
            std::min(length, NicknameModel::kReadCharacterLimit));
        QCOMPARE(model.reading().visibleLength, length);

        const ParsedNickname *whole = &model.wholeReading();
        QCOMPARE(whole == &model.reading(), !beyond);
        QCOMPARE(whole->characters.size(), length);
        QVERIFY(!whole->truncated);
        QCOMPARE(&model.wholeReading(), whole);

        model.setText(QStringLiteral("kısa"));
        QCOMPARE(model.wholeReading().visibleText, QStringLiteral("kısa"));
        QCOMPARE(&model.wholeReading(), &model.reading());
    }
};

QTEST_APPLESS_MAIN(NicknameModelTest)
#include "tst_nicknamemodel.moc"
