#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "platform/colordialog.h"
#include "platform/colorswatch.h"
#include "platform/controls.h"
#include "platform/longtextedit.h"
#include "sources/readynicknamesdialog.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFile>
#include <QFrame>
#include <QPushButton>

#include <memory>

namespace {

const QString kToggleHidden = QStringLiteral("Geçişli renk");
const QString kToggleShown = QStringLiteral("Geçişli renk açık");
const QString kBlack = QStringLiteral("#000000");

template<typename T = QWidget>
T *control(const QString &name)
{
    return composer()->findChild<T *>(name);
}

QLineEdit *nickField()
{
    return control<QLineEdit>(QStringLiteral("nickEdit"));
}

QWidget *gradientPanel()
{
    return control(QStringLiteral("gradientPanel"));
}

QString toggleCaption()
{
    return control<QPushButton>(QStringLiteral("gradientToggle"))->text();
}

// Answers the colour dialog that the next command opens, and notes which dialog it was and
// the colour it opened on. An answer is "#RRGGBB" to confirm that colour, or "cancel",
// "close" or "escape" after picking another colour that must then be dropped.
void answerColorDialog(const QString &answer, QStringList *opened)
{
    whenModal([answer, opened](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        if (!dialog) {
            *opened << QStringLiteral("not a colour dialog: ") + modal->objectName();
            modal->close();
            return;
        }
        QString seen = dialog->objectName() + u' ' + dialog->currentColor().name().toUpper();
        if (dialog->testOption(QColorDialog::ShowAlphaChannel))
            seen += QStringLiteral(" with alpha");
        if (!dialog->isModal())
            seen += QStringLiteral(" modeless");
        *opened << seen;
        if (answer.startsWith(u'#')) {
            dialog->setCurrentColor(QColor(answer));
            dialog->accept();
            return;
        }
        dialog->setCurrentColor(Qt::magenta);
        if (answer == QLatin1String("cancel"))
            dialog->reject();
        else if (answer == QLatin1String("close"))
            dialog->close();
        else
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
}

// One step as the user takes it: "caption" presses the visible button of that caption;
// "caption|answer" also answers the colour dialog it opens. "Temizle" is answered Yes.
QString runStep(const QString &step, QStringList *opened)
{
    const QString caption = step.section(u'|', 0, 0);
    const QString answer = step.section(u'|', 1);
    QAbstractButton *button = findButton(composer()->clientArea(), caption);
    if (!button || !button->isVisible())
        return QStringLiteral("no visible button ") + caption;
    if (!answer.isEmpty())
        answerColorDialog(answer, opened);
    if (caption == QLatin1String("Temizle"))
        answerMessage(QStringLiteral("&Yes"));
    QTest::mouseClick(button, Qt::LeftButton);
    cancelModalActions();
    return QString();
}

// The swatch's text, and the colour it is drawn in when that differs from the text.
QString swatchState(const QString &name)
{
    auto *swatch = control<ColorSwatch>(name);
    const QImage drawn = swatch->grab().toImage();
    const QString ground = drawn.pixelColor(drawn.width() - 3, drawn.height() / 2).name().toUpper();
    QString state = swatch->text();
    if (ground != state)
        state += QStringLiteral(" drawn ") + ground;
    if (swatch->color().name().toUpper() != swatch->text())
        state += QStringLiteral(" holds ") + swatch->color().name().toUpper();
    return state;
}

QString fontStyle(const QFont &font)
{
    QStringList style;
    if (font.bold())
        style << QStringLiteral("bold");
    if (font.italic())
        style << QStringLiteral("italic");
    if (font.underline())
        style << QStringLiteral("underline");
    if (font.strikeOut())
        style << QStringLiteral("strikeout");
    return style.join(u' ');
}

QPoint inWindow(QPoint clientPoint)
{
    return composer()->clientArea()->mapTo(composer(), clientPoint);
}

} // namespace

class TestMarkup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_windows = std::make_unique<TestWindows>(); }
    // Every test starts from a freshly started program: the colours are part of the state.
    void init()
    {
        m_windows.reset();
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
        MessageLog::reset();
    }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void commands_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QStringList>("swatches");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("toggle");

        const QStringList black{kBlack, kBlack, kBlack};
        const QStringList blueGreen{kBlack, "#0000FF", "#00FF00"};
        QTest::newRow("bold on empty") << "" << QStringList{"Kalın"} << "[b][/b]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("last command outermost") << "abc" << QStringList{"Kalın", "İtalik"} << "[i][b]abc[/b][/i]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("bold twice") << "abc" << QStringList{"Kalın", "Kalın"} << "[b][b]abc[/b][/b]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("four styles") << "abc" << QStringList{"Kalın", "İtalik", "Altı çizili", "Üstü çizili"} << "[s][u][i][b]abc[/b][/i][/u][/s]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("markup already there") << "[b]x[/c][c=#12]y" << QStringList{"Altı çizili"} << "[u][b]x[/c][c=#12]y[/u]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("colour cancelled at start") << "abc" << QStringList{"Renk Seç|cancel"} << "[c=#000000]abc[/c]" << black << QStringList{"colorDialog #000000"} << kToggleHidden;
        QTest::newRow("colour closed at start") << "abc" << QStringList{"Renk Seç|close"} << "[c=#000000]abc[/c]" << black << QStringList{"colorDialog #000000"} << kToggleHidden;
        QTest::newRow("colour escaped at start") << "abc" << QStringList{"Renk Seç|escape"} << "[c=#000000]abc[/c]" << black << QStringList{"colorDialog #000000"} << kToggleHidden;
        QTest::newRow("colour confirmed then cancelled") << "abc" << QStringList{"Renk Seç|#FF8000", "Renk Seç|cancel"} << "[c=#FF8000][c=#FF8000]abc[/c][/c]" << QStringList{"#FF8000", kBlack, kBlack} << QStringList{"colorDialog #000000", "colorDialog #FF8000"} << kToggleHidden;
        QTest::newRow("leading zero kept") << "abc" << QStringList{"Renk Seç|#0A00FF"} << "[c=#0A00FF]abc[/c]" << QStringList{"#0A00FF", kBlack, kBlack} << QStringList{"colorDialog #000000"} << kToggleHidden;
        QTest::newRow("add on a fresh panel") << "abc" << QStringList{"Geçişli renk", "Ekle"} << "[c=#000000]abc[/c=#000000]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("gradient blue to green") << "abc" << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Son renk|#00FF00", "Ekle"} << "[c=#0000FF]abc[/c=#00FF00]" << blueGreen << QStringList{"gradientStartDialog #000000", "gradientEndDialog #000000"} << kToggleHidden;
        QTest::newRow("three dialogs apart") << "abc" << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Son renk|#00FF00", "Renk Seç|cancel", "Baş renk|cancel", "Son renk|close"} << "[c=#000000]abc[/c]" << blueGreen << QStringList{"gradientStartDialog #000000", "gradientEndDialog #000000", "colorDialog #000000", "gradientStartDialog #0000FF", "gradientEndDialog #00FF00"} << kToggleShown;
        QTest::newRow("colours survive hiding") << "abc" << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Son renk|#00FF00", "Kapat", "Geçişli renk", "Geçişli renk açık", "Geçişli renk", "Baş renk|escape"} << "abc" << blueGreen << QStringList{"gradientStartDialog #000000", "gradientEndDialog #000000", "gradientStartDialog #0000FF"} << kToggleShown;
        QTest::newRow("colours survive clearing") << "abc" << QStringList{"Renk Seç|#FF8000", "Geçişli renk", "Baş renk|#0000FF", "Temizle", "Ekle", "Renk Seç|escape"} << "[c=#FF8000][c=#0000FF][/c=#000000][/c]" << QStringList{"#FF8000", "#0000FF", kBlack} << QStringList{"colorDialog #000000", "gradientStartDialog #000000", "colorDialog #FF8000"} << kToggleHidden;
        QTest::newRow("toggle shows") << "abc" << QStringList{"Geçişli renk"} << "abc" << black << QStringList{} << kToggleShown;
        QTest::newRow("toggle hides") << "abc" << QStringList{"Geçişli renk", "Geçişli renk açık"} << "abc" << black << QStringList{} << kToggleHidden;
        QTest::newRow("close hides") << "abc" << QStringList{"Geçişli renk", "Kapat"} << "abc" << black << QStringList{} << kToggleHidden;
        QTest::newRow("styles and colour with the panel shown") << "abc" << QStringList{"Geçişli renk", "Kalın", "Renk Seç|cancel"} << "[c=#000000][b]abc[/b][/c]" << black << QStringList{"colorDialog #000000"} << kToggleShown;
    }
    void commands()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, nick);
        QFETCH(QStringList, swatches);
        QFETCH(QStringList, opened);
        QFETCH(QString, toggle);

        nickField()->setText(start);
        QStringList seen;
        for (const QString &step : steps)
            QCOMPARE(runStep(step, &seen), QString());
        QCOMPARE(nickField()->text(), nick);
        QCOMPARE(seen, opened);
        const QStringList swatchStates{swatchState("colorSwatch"), swatchState("gradientStartSwatch"), swatchState("gradientEndSwatch")};
        QCOMPARE(swatchStates, swatches);
        QCOMPARE(toggleCaption(), toggle);
        QCOMPARE(gradientPanel()->isVisible(), toggle == kToggleShown);
    }

    // Each command is one step of the field's history, between the typing before and after
    // it; the history starts at the restored nickname.
    void commandsAreUndoneStepByStep_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("nick");

        QTest::newRow("bold") << QStringList{"Kalın"} << "[b]xab[/b]";
        QTest::newRow("italic") << QStringList{"İtalik"} << "[i]xab[/i]";
        QTest::newRow("colour") << QStringList{"Renk Seç|#FF0000"} << "[c=#FF0000]xab[/c]";
        QTest::newRow("gradient") << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Ekle"} << "[c=#0000FF]xab[/c=#000000]";
        QTest::newRow("emoticon") << QStringList{"emoticon1"} << "xab:)";
        QTest::newRow("clear") << QStringList{"Temizle"} << "";
        QTest::newRow("a dialog's text") << QStringList{"dialog"} << "xab★";
    }
    void commandsAreUndoneStepByStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, nick);
        auto *field = qobject_cast<LongTextEdit *>(nickField());
        QVERIFY(field);
        composer()->restoreNickname(QStringLiteral("x"));
        field->setFocus();
        typeText(field, QStringLiteral("ab"));
        QStringList seen;
        for (const QString &step : steps) {
            if (step == QLatin1String("dialog"))
                emit readyNicknamesDialog()->textChosen(QStringLiteral("★"));
            else if (step.startsWith(QLatin1String("emoticon")))
                QTest::mouseClick(control(step), Qt::LeftButton);
            else
                QCOMPARE(runStep(step, &seen), QString());
        }
        QCOMPARE(field->text(), nick);
        field->setFocus();
        typeText(field, QStringLiteral("c"));

        const auto key = [field](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(field, key, modifiers);
            return field->text();
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const QStringList undone{ key(Qt::Key_Z, ctrl), key(Qt::Key_Z, ctrl), key(Qt::Key_Z, ctrl),
            key(Qt::Key_Z, ctrl) };
        QCOMPARE(undone, (QStringList{ nick, "xab", "x", "x" }));
        const QStringList redone{ key(Qt::Key_Y, ctrl), key(Qt::Key_Z, ctrl | Qt::ShiftModifier),
            key(Qt::Key_Y, ctrl), key(Qt::Key_Y, ctrl) };
        QCOMPARE(redone, (QStringList{ "xab", nick, nick + "c", nick + "c" }));
    }

    void colorToHexText_data()
    {
        QTest::addColumn<uint>("colorRef");
        QTest::addColumn<QString>("text");
        QTest::newRow("black") << 0x000000u << "000000";
        QTest::newRow("orange") << 0x0080FFu << "FF8000";
        QTest::newRow("leading zero") << 0xFF000Au << "0A00FF";
        QTest::newRow("each byte below 16") << 0x0D0C0Bu << "0B0C0D";
        QTest::newRow("highest byte ignored") << 0xAB563412u << "123456";
        QTest::newRow("all bits") << 0xFFFFFFFFu << "FFFFFF";
    }
    void colorToHexText()
    {
        QFETCH(uint, colorRef);
        QFETCH(QString, text);
        QCOMPARE(::colorToHexText(colorRef), text);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("style");
        QTest::newRow("markupGroup") << "markupGroup" << "clientArea" << QRect(8, 8, 353, 97) << "Messenger Plus! Live Özellikleri" << "";
        QTest::newRow("boldButton") << "boldButton" << "markupGroup" << QRect(208, 24, 65, 25) << "Kalın" << "bold";
        QTest::newRow("italicButton") << "italicButton" << "markupGroup" << QRect(272, 24, 65, 25) << "İtalik" << "italic";
        QTest::newRow("underlineButton") << "underlineButton" << "markupGroup" << QRect(208, 48, 65, 25) << "Altı çizili" << "underline";
        QTest::newRow("strikeButton") << "strikeButton" << "markupGroup" << QRect(272, 48, 65, 25) << "Üstü çizili" << "strikeout";
        QTest::newRow("colorButton") << "colorButton" << "markupGroup" << QRect(16, 24, 57, 25) << "Renk Seç" << "";
        QTest::newRow("colorSwatch") << "colorSwatch" << "markupGroup" << QRect(16, 56, 57, 19) << "#000000" << "";
        QTest::newRow("gradientToggle") << "gradientToggle" << "markupGroup" << QRect(88, 24, 105, 17) << "Geçişli renk" << "";
        QTest::newRow("gradientPanel") << "gradientPanel" << "clientArea" << QRect(96, 48, 155, 121) << "" << "";
        QTest::newRow("gradientStartButton") << "gradientStartButton" << "gradientPanel" << QRect(8, 8, 65, 25) << "Baş renk" << "";
        QTest::newRow("gradientEndButton") << "gradientEndButton" << "gradientPanel" << QRect(80, 8, 65, 25) << "Son renk" << "";
        QTest::newRow("gradientStartSwatch") << "gradientStartSwatch" << "gradientPanel" << QRect(8, 40, 65, 19) << "#000000" << "";
        QTest::newRow("gradientEndSwatch") << "gradientEndSwatch" << "gradientPanel" << QRect(80, 40, 65, 19) << "#000000" << "";
        QTest::newRow("sampleLabel") << "sampleLabel" << "gradientPanel" << QRect(8, 64, 33, 13) << "Örnek:" << "";
        QTest::newRow("gradientSample") << "gradientSample" << "gradientPanel" << QRect(48, 65, 57, 17) << "" << "";
        QTest::newRow("gradientCloseButton") << "gradientCloseButton" << "gradientPanel" << QRect(56, 88, 43, 17) << "Kapat" << "";
        QTest::newRow("gradientAddButton") << "gradientAddButton" << "gradientPanel" << QRect(104, 88, 41, 17) << "Ekle" << "";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, style);
        QWidget *widget = control(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(widget->font().pixelSize(), 11);
        QCOMPARE(fontStyle(widget->font()), style);
        QCOMPARE(captionOf(widget), caption);
    }

    void startState()
    {
        QVERIFY(gradientPanel()->isHidden());
        QCOMPARE(toggleCaption(), kToggleHidden);
        for (const char *name : {"colorSwatch", "gradientStartSwatch", "gradientEndSwatch"}) {
            auto *swatch = control<ColorSwatch>(name);
            QVERIFY2(!swatch->isEnabled() && !swatch->hasFrame(), name);
            QCOMPARE(swatch->focusPolicy(), Qt::NoFocus);
            QCOMPARE(swatch->color(), QColor(Qt::black));
        }
        QStringList dialogs;
        for (const char *name : {"colorDialog", "gradientStartDialog", "gradientEndDialog"}) {
            auto *dialog = control<ColorDialog>(name);
            QVERIFY2(dialog && dialog->parent() == composer(), name);
            dialogs << dialog->color().name();
        }
        QCOMPARE(dialogs, QStringList(3, QStringLiteral("#000000")));
    }

    void tabOrder()
    {
        // Disabled swatches and pictures are passed over; "Ekle" comes before "Kapat".
        QTest::mouseClick(control<QPushButton>(QStringLiteral("gradientToggle")), Qt::LeftButton);
        QVERIFY(gradientPanel()->isVisible());
        control(QStringLiteral("boldButton"))->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"boldButton", "italicButton", "underlineButton", "strikeButton", "colorButton", "gradientToggle", "gradientStartButton", "gradientEndButton", "gradientAddButton", "gradientCloseButton", "nickEdit"}));
    }

    void panelLiesInFront_data()
    {
        QTest::addColumn<QPoint>("point"); // in the client area
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("toggle above the panel") << QPoint(150, 47) << "gradientToggle" << "gradientToggle";
        QTest::newRow("toggle's lowest row") << QPoint(150, 48) << "gradientPanel" << "gradientToggle";
        QTest::newRow("left part of Kalın") << QPoint(240, 52) << "gradientPanel" << "boldButton";
        QTest::newRow("right part of Kalın") << QPoint(260, 52) << "boldButton" << "boldButton";
        QTest::newRow("left part of Altı çizili") << QPoint(248, 78) << "gradientPanel" << "underlineButton";
        QTest::newRow("markup group ground") << QPoint(100, 90) << "gradientPanel" << "markupGroup";
        QTest::newRow("emoticon group") << QPoint(120, 160) << "gradientPanel" << "emoticonPalette";
        QTest::newRow("panel button") << QPoint(200, 70) << "gradientEndButton" << "markupGroup";
    }
    void panelLiesInFront()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        // Palette pictures may sit in the emoticon group; only their group matters here.
        const auto nameAt = [point] {
            QWidget *widget = composer()->clientArea()->childAt(point);
            while (widget && qobject_cast<PictureBox *>(widget) && widget->parentWidget() != gradientPanel())
                widget = widget->parentWidget();
            return widget ? widget->objectName() : QString();
        };
        QCOMPARE(nameAt(), hidden);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("gradientToggle")), Qt::LeftButton);
        QCOMPARE(nameAt(), shown);
    }

    void toggleStaysClickableOverThePanel()
    {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("gradientToggle")), Qt::LeftButton);
        QVERIFY(gradientPanel()->isVisible());
        // A click on the covered lowest row lands on the panel, one just above it on the toggle.
        QTest::mouseClick(composer()->windowHandle(), Qt::LeftButton, {}, inWindow({150, 48}));
        QVERIFY(gradientPanel()->isVisible());
        QTest::mouseClick(composer()->windowHandle(), Qt::LeftButton, {}, inWindow({150, 40}));
        QVERIFY(gradientPanel()->isHidden());
        QCOMPARE(toggleCaption(), kToggleHidden);
    }

    void panelLook()
    {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("gradientToggle")), Qt::LeftButton);
        const QImage panel = gradientPanel()->grab().toImage();
        QCOMPARE(panel.pixelColor(4, 115), QColor(Qt::white));
        QCOMPARE(panel.pixelColor(4, 115), gradientPanel()->palette().color(QPalette::Light));
        QVERIFY(panel.pixelColor(154, 120) != QColor(Qt::white)); // the bevel
        QVERIFY(panel.pixelColor(154, 60) != QColor(Qt::white));
    }

    void gradientSample()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/art/gradient_sample.png")));
        auto *image = control<PictureBox>(QStringLiteral("gradientSample"));
        QCOMPARE(image->pixmap().size(), QSize(40, 11));
        QTest::mouseClick(control<QPushButton>(QStringLiteral("gradientToggle")), Qt::LeftButton);
        // Drawn at the top-left, its black ground letting the panel's white through.
        const QImage sample(QStringLiteral(":/art/gradient_sample.png"));
        const QImage drawn = gradientPanel()->grab().toImage().copy(image->geometry());
        int ground = 0;
        int letters = 0;
        for (int y = 0; y < sample.height(); ++y) {
            for (int x = 0; x < sample.width(); ++x) {
                const QColor source = sample.pixelColor(x, y);
                const bool isGround = source.alpha() == 0 || source.rgb() == qRgb(0, 0, 0);
                if (isGround) {
                    ++ground;
                    QCOMPARE(drawn.pixelColor(x, y), QColor(Qt::white));
                } else if (source.alpha() == 255) {
                    ++letters;
                    QCOMPARE(drawn.pixelColor(x, y), QColor(source.rgb()));
                }
            }
        }
        QVERIFY(ground > 0 && letters > 0);
        QCOMPARE(drawn.pixelColor(50, 14), QColor(Qt::white)); // nothing beyond the picture
    }

private:
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestMarkup)
#include "tst_markup.moc"
