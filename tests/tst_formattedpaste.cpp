#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {

QLineEdit *nickField()
{
    return composer()->findChild<QLineEdit *>(QStringLiteral("nickEdit"));
}

void setClipboard(const QString &text, const QString &html = {})
{
    auto *data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
}

// The field's context menu, open; the caller closes it.
QMenu *openContextMenu()
{
    QLineEdit *edit = nickField();
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(20, 10), edit->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(edit, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class TestFormattedPaste : public QObject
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
        nickField()->setText(QStringLiteral("ab"));
        nickField()->setCursorPosition(1);
        nickField()->setFocus();
        MessageLog::reset();
        answerMessage(QStringLiteral("OK"));
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    // Ctrl+Shift+V reads the form, inserts its tags at the caret and names the form; one
    // Ctrl+Z takes it all back, Ctrl+Y does it again.
    void keyInsertsAtCaretAsOneStep()
    {
        setClipboard(QStringLiteral("&lAli&r &#FF0000x"));
        QTest::keyClick(nickField(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        const QString pasted = QStringLiteral("a[b]Ali[/b] [c=#FF0000]x[/c]b");
        QCOMPARE(nickField()->text(), pasted);
        QCOMPARE(nickField()->cursorPosition(), pasted.size() - 1);
        QCOMPARE(MessageLog::count(), 1);
        QCOMPARE(
            MessageLog::lastText(), QStringLiteral("Minecraft (&#RRGGBB kodları) olarak okundu."));
        QTest::keyClick(nickField(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(nickField()->text(), QStringLiteral("ab"));
        QTest::keyClick(nickField(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(nickField()->text(), pasted);
    }

    // The entry stands right after Paste, shows the key, and reads the clipboard's HTML before
    // its text; a selection is replaced.
    void menuEntryReadsHtml()
    {
        setClipboard(QStringLiteral("kalın"), QStringLiteral("<p><strong>kalın</strong></p>"));
        nickField()->selectAll();
        QMenu *menu = openContextMenu();
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        const qsizetype paste
            = std::find_if(actions.cbegin(), actions.cend(),
                  [](const QAction *action) {
                      return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
                  })
            - actions.cbegin();
        QAction *entry = actions.value(paste + 1);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("&Biçimli yapıştır"));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        menu->close();
        QCOMPARE(nickField()->text(), QStringLiteral("[b]kalın[/b]"));
        QCOMPARE(MessageLog::lastText(), QStringLiteral("Web sayfası (HTML) olarak okundu."));
    }

    // Plain text goes in as typed, without a notice; broken text is kept and said so.
    void plainTextAndBrokenText()
    {
        setClipboard(QStringLiteral("düz [yazı]"));
        QTest::keyClick(nickField(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(nickField()->text(), QStringLiteral("adüz [yazı]b"));
        QCOMPARE(MessageLog::count(), 0);

        cancelModalActions();
        answerMessage(QStringLiteral("OK"));
        const QString broken = QStringLiteral("**x**") + QChar(0xD800);
        QApplication::clipboard()->setText(broken);
        if (QApplication::clipboard()->text() != broken)
            QSKIP("this clipboard does not keep lone surrogates");
        nickField()->setText(QString());
        QTest::keyClick(nickField(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(nickField()->text(), QStringLiteral("[b]x[/b]") + QChar(0xD800));
        QVERIFY(MessageLog::lastText().startsWith(
            QStringLiteral("Discord (Markdown) olarak okundu. ")));
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestFormattedPaste)
#include "tst_formattedpaste.moc"
