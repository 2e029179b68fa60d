#include "modal.h"
#include "testmain.h"

#include "text/styledletters.h"
#include "platform/styledletterfonts.h"
#include "sources/styledtextdialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

#include <memory>

Q_DECLARE_METATYPE(LetterStyle)

namespace {

// How the user adds the current row.
enum class AddBy { EnterKey, ReturnKey, DoubleClick, AddButton };

} // namespace

Q_DECLARE_METATYPE(AddBy)

class TestStyledTextDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StyledTextDialog> m_dialog;

    template<typename T> T *child(const char *name) const
    {
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s in the dialog", name);
        return found;
    }
    QLineEdit *textEdit() const { return child<QLineEdit>("textEdit"); }
    QListWidget *styleList() const { return child<QListWidget>("styleList"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    // Opens the dialog modally, as its caller does, and runs `body` once it has the keyboard;
    // closes it if `body` left it open. True when `body` closed it.
    bool inDialog(const std::function<void()> &body)
    {
        bool closedByBody = false;
        whenModal([&](QWidget *modal) {
            if (QTest::qWaitForWindowActive(modal))
                body();
            else
                qWarning("the dialog never became active");
            closedByBody = !modal->isVisible();
            if (!closedByBody)
                modal->close();
        });
        m_dialog->showModal();
        return closedByBody;
    }

    void clickRow(int row)
    {
        QListWidget *list = styleList();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // As a mouse does it: a click, and a second press that the system reports as a double
    // click. (QTest's double click sends only the latter.)
    void doubleClickRow(int row)
    {
        QListWidget *list = styleList();
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    QStringList rowTexts() const
    {
        QStringList texts;
        for (int row = 0; row < styleList()->count(); ++row)
            texts << styleList()->item(row)->text();
        return texts;
    }

private slots:
    void init()
    {
        m_dialog = std::make_unique<StyledTextDialog>();
        m_dialog->ensureContents(); // as the window set does before handing a dialog out
    }
    void cleanup()
    {
        cancelModalActions();
        m_dialog.reset();
    }

    void frame()
    {
        QCOMPARE(m_dialog->objectName(), QStringLiteral("styledTextDialog"));
        QCOMPARE(describeFrame(m_dialog.get()),
            QStringLiteral("Süslü yazı | 585,100 | 330x420 | fixed | close"));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::newRow("textLabel") << "textLabel" << QRect(8, 11, 50, 15) << "Yazınız:";
        QTest::newRow("textEdit") << "textEdit" << QRect(60, 8, 262, 21) << "";
        QTest::newRow("styleList") << "styleList" << QRect(8, 37, 314, 319) << "";
        QTest::newRow("plainButton") << "plainButton" << QRect(8, 364, 75, 25) << "Düz yazı";
        QTest::newRow("addButton") << "addButton" << QRect(166, 364, 75, 25) << "Ekle";
        QTest::newRow("closeButton") << "closeButton" << QRect(247, 364, 75, 25) << "Kapat";
        QTest::newRow("noteLabel")
            << "noteLabel" << QRect(8, 397, 314, 16)
            << "Ekran okuyucular ve bazı oyunlar süslü harfleri okuyamayabilir.";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        const QWidget *control = m_dialog->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), rect);
        QCOMPARE(captionOf(control), caption);
        QVERIFY(m_dialog->rect().contains(rect));
        // The caption fits whole on one line, within a button's frame.
        const int margin = qobject_cast<const QPushButton *>(control) ? 8 : 0;
        const QFontMetrics metrics(control->font());
        QVERIFY2(metrics.horizontalAdvance(caption) <= rect.width() - margin, qPrintable(caption));
        QVERIFY2(metrics.height() <= rect.height(), qPrintable(caption));
    }

    void everyStyleHasAFullRow()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QListWidget *list = styleList();
        QCOMPARE(list->count(), letterStyles().size());
        QVERIFY(!list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // Rows are tall enough for what the fallback font draws above and below the line.
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const QRect rect = list->visualItemRect(list->item(row));
            QVERIFY2(list->viewport()->rect().contains(rect), qPrintable(QString::number(row)));
            QVERIFY(rect.height() >= metrics.height() + 4);
        }
    }

    void listFallsBackOnStyledLetterFonts()
    {
        const QStringList families
            = QStringList { QStringLiteral("Tahoma") } + styledLettersFontFamilies();
        QCOMPARE(styleList()->font().families(), families);
        QCOMPARE(styleList()->font().pixelSize(), m_dialog->font().pixelSize());
        QCOMPARE(textEdit()->font().families(), families);
    }

    void rowsShowTheTextInEveryStyle()
    {
        QStringList names;
        for (LetterStyle style : letterStyles())
            names << styledText(style, letterStyleName(style));
        QCOMPARE(rowTexts(), names);
        QVERIFY(!button("addButton")->isEnabled());

        typeText(textEdit(), QStringLiteral("Çağ 👍🏽"));
        QStringList styled;
        for (LetterStyle style : letterStyles())
            styled << styledText(style, QStringLiteral("Çağ 👍🏽"));
        QCOMPARE(rowTexts(), styled);
        QVERIFY(button("addButton")->isEnabled());

        textEdit()->clear();
        QCOMPARE(rowTexts(), names);
        QVERIFY(!button("addButton")->isEnabled());
    }

    // What the user sees of a Turkish letter's mark in the "Kalın" row: the mark adds ink over
    // the bold I (the dot of İ), or under the bold C (the cedilla of Ç), within the letter's
    // own columns, not beside the letter or inside it.
    void marksSitOnTheirStyledLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unmarked");
        QTest::addColumn<bool>("above");
        QTest::newRow("İzmir") << "İzmir" << "Izmir" << true;
        QTest::newRow("Çağ") << "Çağ" << "Cağ" << false;
    }
    void marksSitOnTheirStyledLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, unmarked);
        QFETCH(bool, above);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QListWidget *list = styleList();
        const int row = int(letterStyles().indexOf(LetterStyle::Bold));
        const auto grabRow = [&](const QString &typed) {
            textEdit()->setText(typed);
            list->setCurrentRow(row + 1); // drawn as an ordinary row, not highlighted
            return list->viewport()->grab(list->visualItemRect(list->item(row))).toImage();
        };
        const QImage marked = grabRow(text);
        const QImage plain = grabRow(unmarked);
        QCOMPARE(marked.size(), plain.size());
        const QRgb ground = plain.pixel(plain.width() - 2, plain.height() / 2);
        const auto isInk = [ground](const QImage &image, int x, int y) {
            return qAbs(qGray(image.pixel(x, y)) - qGray(ground)) > 64;
        };
        // The styled base: the first run of columns with ink in the row without the mark.
        QRect letter;
        for (int x = 0; x < plain.width(); ++x) {
            QRect column;
            for (int y = 0; y < plain.height(); ++y) {
                if (isInk(plain, x, y))
                    column |= QRect(x, y, 1, 1);
            }
            if (column.isEmpty() && !letter.isEmpty())
                break;
            letter |= column;
        }
        // The mark: ink the marked row adds above or below the letter, over its columns
        // (a mark beside the letter, or inside it, is not found there).
        QRect mark;
        const int fromY = above ? 0 : letter.bottom() + 1;
        const int toY = above ? letter.top() - 1 : marked.height() - 1;
        for (int y = fromY; y <= toY; ++y) {
            for (int x = letter.left(); x <= letter.right(); ++x) {
                if (isInk(marked, x, y) && !isInk(plain, x, y))
                    mark |= QRect(x, y, 1, 1);
            }
        }
        const QString seen = QStringLiteral("letter %1,%2 %3x%4, mark %5,%6 %7x%8")
                                 .arg(letter.x()).arg(letter.y()).arg(letter.width()).arg(letter.height())
                                 .arg(mark.x()).arg(mark.y()).arg(mark.width()).arg(mark.height());
        QVERIFY2(!letter.isEmpty() && !mark.isEmpty(), qPrintable(seen));
    }

    void everyOpeningStartsAtTheEditAndTheFirstRow()
    {
        QString focusAtFirst;
        int rowAtFirst = -1;
        inDialog([&] {
            focusAtFirst = focusName();
            rowAtFirst = styleList()->currentRow();
            clickRow(6);
            QTest::keyClick(styleList(), Qt::Key_Down);
        });
        QCOMPARE(focusAtFirst, QStringLiteral("textEdit"));
        QCOMPARE(rowAtFirst, 0);
        QCOMPARE(styleList()->currentRow(), 7);

        QString focusAgain;
        int rowAgain = -1;
        inDialog([&] {
            focusAgain = focusName();
            rowAgain = styleList()->currentRow();
        });
        QCOMPARE(focusAgain, QStringLiteral("textEdit"));
        QCOMPARE(rowAgain, 0);
    }

    void tabOrder()
    {
        typeText(textEdit(), QStringLiteral("a")); // "Ekle" takes part only with a text
        QStringList order;
        inDialog([&] {
            for (int i = 0; i < 6; ++i) {
                order << focusName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        });
        QCOMPARE(order,
            QStringList({ "textEdit", "styleList", "plainButton", "addButton", "closeButton",
                "textEdit" }));
    }

    void addingTheCurrentRow_data()
    {
        QTest::addColumn<AddBy>("addBy");
        QTest::newRow("Enter in the list") << AddBy::EnterKey;
        QTest::newRow("Return in the list") << AddBy::ReturnKey;
        QTest::newRow("double-click") << AddBy::DoubleClick;
        QTest::newRow("Ekle") << AddBy::AddButton;
    }
    void addingTheCurrentRow()
    {
        QFETCH(AddBy, addBy);
        const QString text = QStringLiteral("Şoför İbiş 2026 🇹🇷");
        const int row = 3; // "El yazısı"
        QSignalSpy chosen(m_dialog.get(), &StyledTextDialog::textChosen);
        const bool closed = inDialog([&] {
            typeText(textEdit(), text);
            switch (addBy) {
            case AddBy::EnterKey:
            case AddBy::ReturnKey:
                QTest::keyClick(textEdit(), Qt::Key_Tab);
                for (int i = 0; i < row; ++i)
                    QTest::keyClick(styleList(), Qt::Key_Down);
                QTest::keyClick(
                    styleList(), addBy == AddBy::EnterKey ? Qt::Key_Enter : Qt::Key_Return);
                break;
            case AddBy::DoubleClick:
                doubleClickRow(row);
                break;
            case AddBy::AddButton:
                clickRow(row);
                QTest::mouseClick(button("addButton"), Qt::LeftButton);
                break;
            }
        });
        QVERIFY(closed);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), styledText(LetterStyle::Script, text));
    }

    void nothingToAddWithoutText()
    {
        QSignalSpy chosen(m_dialog.get(), &StyledTextDialog::textChosen);
        const bool closed = inDialog([&] {
            QTest::keyClick(textEdit(), Qt::Key_Tab);
            QTest::keyClick(styleList(), Qt::Key_Return);
            doubleClickRow(2);
        });
        QVERIFY(!closed);
        QCOMPARE(chosen.count(), 0);
    }

    void enterInTheEditPressesNothing()
    {
        QSignalSpy chosen(m_dialog.get(), &StyledTextDialog::textChosen);
        QString focusAfter;
        const bool closed = inDialog([&] {
            typeText(textEdit(), QStringLiteral("kalın"));
            QTest::keyClick(textEdit(), Qt::Key_Return);
            QTest::keyClick(textEdit(), Qt::Key_Enter);
            focusAfter = focusName();
        });
        QVERIFY(!closed);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(focusAfter, QStringLiteral("textEdit"));
        QCOMPARE(textEdit()->text(), QStringLiteral("kalın"));
        for (const QPushButton *pushButton : m_dialog->findChildren<QPushButton *>())
            QVERIFY(!pushButton->autoDefault() && !pushButton->isDefault());
    }

    void closingAddsNothingAndKeepsTheText()
    {
        QSignalSpy chosen(m_dialog.get(), &StyledTextDialog::textChosen);
        const bool closed = inDialog([&] {
            typeText(textEdit(), QStringLiteral("Gül"));
            QTest::mouseClick(button("closeButton"), Qt::LeftButton);
        });
        QVERIFY(closed);
        QCOMPARE(chosen.count(), 0);

        QString textAtReopening;
        QString firstRowAtReopening;
        inDialog([&] {
            textAtReopening = textEdit()->text();
            firstRowAtReopening = styleList()->item(0)->text();
        });
        QCOMPARE(textAtReopening, QStringLiteral("Gül"));
        QCOMPARE(firstRowAtReopening, styledText(LetterStyle::Bold, QStringLiteral("Gül")));
    }

    void plainButtonTurnsTheTextBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("styled by other tools")
            << QStringLiteral("𝐤𝐚𝐥ı𝐧 ｇｅｎｉş ⓓⓐⓘⓡⓔ") << QStringLiteral("kalın geniş daire");
        QTest::newRow("upside down") << styledText(LetterStyle::UpsideDown, QStringLiteral("Çiçek"))
                                     << QStringLiteral("Çiçek");
        QTest::newRow("already plain") << QStringLiteral("Çiçek ½") << QStringLiteral("Çiçek ½");
    }
    void plainButtonTurnsTheTextBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        textEdit()->setText(text);
        QTest::mouseClick(button("plainButton"), Qt::LeftButton);
        QCOMPARE(textEdit()->text(), plain);
        QCOMPARE(styleList()->item(0)->text(), styledText(LetterStyle::Bold, plain));
    }

    void stylesInOfferedOrder()
    {
        QStringList names;
        for (LetterStyle style : letterStyles())
            names << letterStyleName(style);
        QCOMPARE(names,
            QStringList({ "Kalın", "İtalik", "Kalın italik", "El yazısı", "Kalın el yazısı",
                "Gotik", "Çift çizgili", "Daktilo", "Kalın düz", "Geniş", "Daire içinde",
                "Küçük büyük harf", "Altı çizili", "Üstü çizili", "Ters" }));
    }

    void fontsDrawEveryStyledCharacter()
    {
        QList<QRawFont> fonts;
        const QStringList installed = QFontDatabase::families();
        for (const QString &family : styledLettersFontFamilies()) {
            QVERIFY2(installed.contains(family),
                qPrintable(family + QStringLiteral(" is not installed: run scripts/bootstrap")));
            QFont font(family);
            font.setPixelSize(16);
            fonts << QRawFont::fromFont(font);
            QCOMPARE(fonts.constLast().familyName(), family);
        }

        // Every character a style writes for what a person types.
        QString typed;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            typed += QChar(c);
        typed += QStringLiteral("çğıİöşüÇĞÖŞÜâîûÂÎÛ");
        QStringList missing;
        for (LetterStyle style : letterStyles()) {
            for (const uint c : ::styledText(style, typed).toUcs4()) {
                const bool drawn = std::any_of(fonts.cbegin(), fonts.cend(),
                    [c](const QRawFont &font) { return font.supportsCharacter(c); });
                if (!drawn && !missing.contains(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper()))
                    missing << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }
};

QUORVEL_TEST_MAIN(TestStyledTextDialog)
#include "tst_styledtextdialog.moc"
