#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "sources/sayingsdialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include <map>
#include <memory>

namespace {

const QString kMarker = QStringLiteral("» ");

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

QPlainTextEdit *memoField()
{
    return sayingsDialog()->findChild<QPlainTextEdit *>(QStringLiteral("sayingsText"));
}

// Runs `body` in the dialog opened from the composer, closing it afterwards if still open;
// the body may close it itself.
void inDialog(const std::function<void(QWidget *dialog)> &body)
{
    inToolDialog("sayingsButton", "sayingsDialog", body);
}

struct Saying
{
    int firstLine; // 1-based
    QStringList lines;
};

// Sayings are runs of non-empty lines; `separatorsOk` tells whether every run is parted from
// the next by exactly one empty line, with none before the first or after the last.
QList<Saying> splitSayings(const QStringList &lines, bool *separatorsOk)
{
    QList<Saying> sayings;
    *separatorsOk = true;
    bool inSaying = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            if (!inSaying)
                *separatorsOk = false;
            inSaying = false;
            continue;
        }
        if (!inSaying)
            sayings.append(Saying{i + 1, {}});
        sayings.last().lines << lines[i];
        inSaying = true;
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        *separatorsOk = false;
    return sayings;
}

bool isAllowed(QChar c)
{
    static const QString kTurkish = QStringLiteral("ıİşŞğĞçÇöÖüÜ»");
    return (c.unicode() >= 0x20 && c.unicode() < 0x7f) || kTurkish.contains(c);
}

} // namespace

class TestSayings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<TestWindows>();
        composer()->show();
        QVERIFY(QTest::qWaitForWindowActive(composer()));
        // The text as the dialog shows it, before any test edits it.
        m_shown = memoField()->toPlainText();
        m_lines = m_shown.split(QChar(u'\n'));
    }
    void init()
    {
        QVERIFY(showComposer());
        nickField()->setText(QStringLiteral("nickEdit"));
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void frame()
    {
        QCOMPARE(describeFrame(sayingsDialog()), QStringLiteral("Güzel Sözler | 614,114 | 319x446 | fixed | close"));
        QPlainTextEdit *memo = memoField();
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto *button = sayingsDialog()->findChild<QPushButton *>(QStringLiteral("closeButton"));
        QVERIFY(!button->autoDefault() && !button->isDefault());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sayingsText") << "sayingsText" << QRect(8, 8, 305, 401) << "";
        QTest::newRow("closeButton") << "closeButton" << QRect(232, 416, 75, 25) << "Kapat";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QWidget *widget = sayingsDialog()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), sayingsDialog());
        QCOMPARE(widget->geometry(), rect);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), caption);
    }

    void showsTheWholeSayingsText()
    {
        QFile file(QStringLiteral(":/text/sayings.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(m_shown, QString::fromUtf8(file.readAll()));
        QVERIFY(m_lines.first().startsWith(QStringLiteral("» Sonsuzluk koyuyorum adını")));
    }

    void sayingsAndTheirSeparators()
    {
        QCOMPARE(m_lines.size(), 534);
        bool separatorsOk = false;
        const QList<Saying> sayings = splitSayings(m_lines, &separatorsOk);
        QVERIFY2(separatorsOk, "an empty line before the first, after the last or next to another");
        QCOMPARE(sayings.size(), 132);
        QCOMPARE(m_lines.count(QString()), 131);
        for (int i = 0; i < m_lines.size(); ++i)
            QVERIFY2(m_lines[i].isEmpty() || !m_lines[i].trimmed().isEmpty(), qPrintable(QString::number(i + 1)));

        std::map<int, int> sizes;
        for (const Saying &saying : sayings)
            ++sizes[saying.lines.size()];
        QCOMPARE(sizes, (std::map<int, int>{{1, 12}, {2, 33}, {3, 29}, {4, 52}, {5, 6}}));

        for (int i = 0; i < sayings.size(); ++i) {
            const QString where = QStringLiteral("saying %1").arg(i + 1);
            const QString body = sayings[i].lines.join(QChar(u'\n'));
            const bool marked = i < 56;
            QVERIFY2(body.startsWith(kMarker) == marked, qPrintable(where));
            QVERIFY2(body.count(QChar(u'»')) == (marked ? 1 : 0), qPrintable(where));
        }
        QCOMPARE(sayings[56].firstLine, 273);
    }

    void lineForm()
    {
        int withTrailingSpace = 0;
        for (int i = 0; i < m_lines.size(); ++i) {
            const QString &line = m_lines[i];
            const QByteArray where = "line " + QByteArray::number(i + 1);
            QVERIFY2(line.size() <= 63, where);
            QVERIFY2(!line.contains(QChar(u'\t')), where);
            for (QChar c : line)
                QVERIFY2(isAllowed(c), where + ": U+" + QByteArray::number(c.unicode(), 16));
            if (line.endsWith(QChar(u' ')))
                ++withTrailingSpace;
        }
        QCOMPARE(m_lines.size() - int(m_lines.count(QString())), 403);
        QCOMPARE(withTrailingSpace, 400);
        QVERIFY(!m_lines.last().isEmpty());
        QVERIFY(!m_lines.last().endsWith(QChar(u' ')));
    }

    void fieldHasTheFocusOnOpening()
    {
        QStringList focus;
        inDialog([&](QWidget *dialog) {
            focus << focusName();
            // Leave with the keyboard on "Kapat", as a mouse click on it does.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focus << focusName();
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, QPoint(269, 428));
        });
        inDialog([&](QWidget *) { focus << focusName(); });
        QCOMPARE(focus, QStringList({"sayingsText", "closeButton", "sayingsText"}));
    }

    void editsStayUntilTheProgramEnds_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Kapat") << true;
        QTest::newRow("close box") << false;
    }
    void editsStayUntilTheProgramEnds()
    {
        QFETCH(bool, byButton);
        const QString before = memoField()->toPlainText();
        bool stayedOpen = false;
        inDialog([&](QWidget *dialog) {
            QWidget *memo = QApplication::focusWidget();
            QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Delete); // the first letter goes
            typeText(memo, QStringLiteral("Gül "));
            QTest::keyClick(memo, Qt::Key_Return);
            // Escape and Enter close nothing.
            QTest::keyClick(memo, Qt::Key_Escape);
            stayedOpen = dialog->isVisible();
            // Select everything and copy it: still nothing reaches the nickname.
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
            if (byButton)
                QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, QPoint(269, 428));
            else
                dialog->close();
        });
        QVERIFY(stayedOpen);
        QVERIFY(!sayingsDialog()->isVisible());
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit"));
        const QString expected = QStringLiteral("Gül \n") + before.mid(1);
        QString atReopening;
        inDialog([&](QWidget *) { atReopening = memoField()->toPlainText(); });
        QCOMPARE(atReopening, expected);
        QCOMPARE(nickField()->text(), QStringLiteral("nickEdit"));
    }

private:
    std::unique_ptr<TestWindows> m_windows;
    QString m_shown;
    QStringList m_lines;
};

QUORVEL_TEST_MAIN(TestSayings)
#include "tst_sayings.moc"
