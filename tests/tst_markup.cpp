#include "modal.h"
#include "testmain.h"

#include "composer/ana_frm.h"
#include "platform/colordialog.h"
#include "platform/colorswatch.h"
#include "platform/controls.h"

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
T *Control(const QString &name)
{
    return ana_frm->findChild<T *>(name);
}

QLineEdit *Nick()
{
    return Control<QLineEdit>(QStringLiteral("nick"));
}

QWidget *Panel()
{
    return Control(QStringLiteral("Panel1"));
}

QString ToggleCaption()
{
    return Control<QPushButton>(QStringLiteral("Button8"))->text();
}

// Answers the colour dialog that the next command opens, and notes which dialog it was and
// the colour it opened on. An answer is "#RRGGBB" to confirm that colour, or "cancel",
// "close" or "escape" after picking another colour that must then be dropped.
void AnswerColorDialog(const QString &answer, QStringList *opened)
{
    WhenModal([answer, opened](QWidget *modal) {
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
QString RunStep(const QString &step, QStringList *opened)
{
    const QString caption = step.section(u'|', 0, 0);
    const QString answer = step.section(u'|', 1);
    QAbstractButton *button = FindButton(ana_frm->ClientArea(), caption);
    if (!button || !button->isVisible())
        return QStringLiteral("no visible button ") + caption;
    if (!answer.isEmpty())
        AnswerColorDialog(answer, opened);
    if (caption == QLatin1String("Temizle"))
        AnswerMessage(QStringLiteral("&Yes"));
    QTest::mouseClick(button, Qt::LeftButton);
    CancelModalActions();
    return QString();
}

// The swatch's text, and the colour it is drawn in when that differs from the text.
QString SwatchState(const QString &name)
{
    auto *swatch = Control<ColorSwatch>(name);
    const QImage drawn = swatch->grab().toImage();
    const QString ground = drawn.pixelColor(drawn.width() - 3, drawn.height() / 2).name().toUpper();
    QString state = swatch->text();
    if (ground != state)
        state += QStringLiteral(" drawn ") + ground;
    if (swatch->Color().name().toUpper() != swatch->text())
        state += QStringLiteral(" holds ") + swatch->Color().name().toUpper();
    return state;
}

QString FontStyle(const QFont &font)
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

QPoint InWindow(QPoint clientPoint)
{
    return ana_frm->ClientArea()->mapTo(ana_frm, clientPoint);
}

} // namespace

class TestMarkup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_windows = std::make_unique<WindowSet>(); }
    // Every test starts from a freshly started program: the colours are part of the state.
    void init()
    {
        m_windows.reset();
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(ShowComposer());
        MessageLog::Reset();
    }
    void cleanup() { CancelModalActions(); }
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
        QTest::newRow("colour cancelled at start") << "abc" << QStringList{"Renk Seç|cancel"} << "[c=#000000]abc[/c]" << black << QStringList{"ColorDialog1 #000000"} << kToggleHidden;
        QTest::newRow("colour closed at start") << "abc" << QStringList{"Renk Seç|close"} << "[c=#000000]abc[/c]" << black << QStringList{"ColorDialog1 #000000"} << kToggleHidden;
        QTest::newRow("colour escaped at start") << "abc" << QStringList{"Renk Seç|escape"} << "[c=#000000]abc[/c]" << black << QStringList{"ColorDialog1 #000000"} << kToggleHidden;
        QTest::newRow("colour confirmed then cancelled") << "abc" << QStringList{"Renk Seç|#FF8000", "Renk Seç|cancel"} << "[c=#FF8000][c=#FF8000]abc[/c][/c]" << QStringList{"#FF8000", kBlack, kBlack} << QStringList{"ColorDialog1 #000000", "ColorDialog1 #FF8000"} << kToggleHidden;
        QTest::newRow("leading zero kept") << "abc" << QStringList{"Renk Seç|#0A00FF"} << "[c=#0A00FF]abc[/c]" << QStringList{"#0A00FF", kBlack, kBlack} << QStringList{"ColorDialog1 #000000"} << kToggleHidden;
        QTest::newRow("add on a fresh panel") << "abc" << QStringList{"Geçişli renk", "Ekle"} << "[c=#000000]abc[/c=#000000]" << black << QStringList{} << kToggleHidden;
        QTest::newRow("gradient blue to green") << "abc" << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Son renk|#00FF00", "Ekle"} << "[c=#0000FF]abc[/c=#00FF00]" << blueGreen << QStringList{"ColorDialog2 #000000", "ColorDialog3 #000000"} << kToggleHidden;
        QTest::newRow("three dialogs apart") << "abc" << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Son renk|#00FF00", "Renk Seç|cancel", "Baş renk|cancel", "Son renk|close"} << "[c=#000000]abc[/c]" << blueGreen << QStringList{"ColorDialog2 #000000", "ColorDialog3 #000000", "ColorDialog1 #000000", "ColorDialog2 #0000FF", "ColorDialog3 #00FF00"} << kToggleShown;
        QTest::newRow("colours survive hiding") << "abc" << QStringList{"Geçişli renk", "Baş renk|#0000FF", "Son renk|#00FF00", "Kapat", "Geçişli renk", "Geçişli renk açık", "Geçişli renk", "Baş renk|escape"} << "abc" << blueGreen << QStringList{"ColorDialog2 #000000", "ColorDialog3 #000000", "ColorDialog2 #0000FF"} << kToggleShown;
        QTest::newRow("colours survive clearing") << "abc" << QStringList{"Renk Seç|#FF8000", "Geçişli renk", "Baş renk|#0000FF", "Temizle", "Ekle", "Renk Seç|escape"} << "[c=#FF8000][c=#0000FF][/c=#000000][/c]" << QStringList{"#FF8000", "#0000FF", kBlack} << QStringList{"ColorDialog1 #000000", "ColorDialog2 #000000", "ColorDialog1 #FF8000"} << kToggleHidden;
        QTest::newRow("toggle shows") << "abc" << QStringList{"Geçişli renk"} << "abc" << black << QStringList{} << kToggleShown;
        QTest::newRow("toggle hides") << "abc" << QStringList{"Geçişli renk", "Geçişli renk açık"} << "abc" << black << QStringList{} << kToggleHidden;
        QTest::newRow("close hides") << "abc" << QStringList{"Geçişli renk", "Kapat"} << "abc" << black << QStringList{} << kToggleHidden;
        QTest::newRow("styles and colour with the panel shown") << "abc" << QStringList{"Geçişli renk", "Kalın", "Renk Seç|cancel"} << "[c=#000000][b]abc[/b][/c]" << black << QStringList{"ColorDialog1 #000000"} << kToggleShown;
    }
    void commands()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, nick);
        QFETCH(QStringList, swatches);
        QFETCH(QStringList, opened);
        QFETCH(QString, toggle);

        Nick()->setText(start);
        QStringList seen;
        for (const QString &step : steps)
            QCOMPARE(RunStep(step, &seen), QString());
        QCOMPARE(Nick()->text(), nick);
        QCOMPARE(seen, opened);
        const QStringList swatchStates{SwatchState("Edit1"), SwatchState("Edit2"), SwatchState("Edit3")};
        QCOMPARE(swatchStates, swatches);
        QCOMPARE(ToggleCaption(), toggle);
        QCOMPARE(Panel()->isVisible(), toggle == kToggleShown);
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
        QCOMPARE(ColorToHexText(colorRef), text);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("style");
        QTest::newRow("GroupBox1") << "GroupBox1" << "ClientArea" << QRect(8, 8, 353, 97) << "Messenger Plus! Live Özellikleri" << "";
        QTest::newRow("Button1") << "Button1" << "GroupBox1" << QRect(208, 24, 65, 25) << "Kalın" << "bold";
        QTest::newRow("Button2") << "Button2" << "GroupBox1" << QRect(272, 24, 65, 25) << "İtalik" << "italic";
        QTest::newRow("Button3") << "Button3" << "GroupBox1" << QRect(208, 48, 65, 25) << "Altı çizili" << "underline";
        QTest::newRow("Button4") << "Button4" << "GroupBox1" << QRect(272, 48, 65, 25) << "Üstü çizili" << "strikeout";
        QTest::newRow("Button5") << "Button5" << "GroupBox1" << QRect(16, 24, 57, 25) << "Renk Seç" << "";
        QTest::newRow("Edit1") << "Edit1" << "GroupBox1" << QRect(16, 56, 57, 19) << "#000000" << "";
        QTest::newRow("Button8") << "Button8" << "GroupBox1" << QRect(88, 24, 105, 17) << "Geçişli renk" << "";
        QTest::newRow("Panel1") << "Panel1" << "ClientArea" << QRect(96, 48, 155, 121) << "" << "";
        QTest::newRow("Button6") << "Button6" << "Panel1" << QRect(8, 8, 65, 25) << "Baş renk" << "";
        QTest::newRow("Button7") << "Button7" << "Panel1" << QRect(80, 8, 65, 25) << "Son renk" << "";
        QTest::newRow("Edit2") << "Edit2" << "Panel1" << QRect(8, 40, 65, 19) << "#000000" << "";
        QTest::newRow("Edit3") << "Edit3" << "Panel1" << QRect(80, 40, 65, 19) << "#000000" << "";
        QTest::newRow("Label1") << "Label1" << "Panel1" << QRect(8, 64, 33, 13) << "Örnek:" << "";
        QTest::newRow("Image4") << "Image4" << "Panel1" << QRect(48, 65, 57, 17) << "" << "";
        QTest::newRow("Button10") << "Button10" << "Panel1" << QRect(56, 88, 43, 17) << "Kapat" << "";
        QTest::newRow("Button9") << "Button9" << "Panel1" << QRect(104, 88, 41, 17) << "Ekle" << "";
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, style);
        QWidget *widget = Control(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(widget->font().pixelSize(), 11);
        QCOMPARE(FontStyle(widget->font()), style);
        QCOMPARE(CaptionOf(widget), caption);
    }

    void startState()
    {
        QVERIFY(Panel()->isHidden());
        QCOMPARE(ToggleCaption(), kToggleHidden);
        for (const char *name : {"Edit1", "Edit2", "Edit3"}) {
            auto *swatch = Control<ColorSwatch>(name);
            QVERIFY2(!swatch->isEnabled() && !swatch->hasFrame(), name);
            QCOMPARE(swatch->focusPolicy(), Qt::NoFocus);
            QCOMPARE(swatch->Color(), QColor(Qt::black));
        }
        QStringList dialogs;
        for (const char *name : {"ColorDialog1", "ColorDialog2", "ColorDialog3"}) {
            auto *dialog = Control<ColorDialog>(name);
            QVERIFY2(dialog && dialog->parent() == ana_frm, name);
            dialogs << dialog->Color().name();
        }
        QCOMPARE(dialogs, QStringList(3, QStringLiteral("#000000")));
    }

    void tabOrder()
    {
        // Disabled swatches and pictures are passed over; "Ekle" comes before "Kapat".
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button8")), Qt::LeftButton);
        QVERIFY(Panel()->isVisible());
        Control(QStringLiteral("Button1"))->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"Button1", "Button2", "Button3", "Button4", "Button5", "Button8", "Button6", "Button7", "Button9", "Button10", "nick"}));
    }

    void panelLiesInFront_data()
    {
        QTest::addColumn<QPoint>("point"); // in the client area
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("toggle above the panel") << QPoint(150, 47) << "Button8" << "Button8";
        QTest::newRow("toggle's lowest row") << QPoint(150, 48) << "Panel1" << "Button8";
        QTest::newRow("left part of Kalın") << QPoint(240, 52) << "Panel1" << "Button1";
        QTest::newRow("right part of Kalın") << QPoint(260, 52) << "Button1" << "Button1";
        QTest::newRow("left part of Altı çizili") << QPoint(248, 78) << "Panel1" << "Button3";
        QTest::newRow("markup group ground") << QPoint(100, 90) << "Panel1" << "GroupBox1";
        QTest::newRow("emoticon group") << QPoint(120, 160) << "Panel1" << "GroupBox2";
        QTest::newRow("panel button") << QPoint(200, 70) << "Button7" << "GroupBox1";
    }
    void panelLiesInFront()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        // Palette pictures may sit in the emoticon group; only their group matters here.
        const auto nameAt = [point] {
            QWidget *widget = ana_frm->ClientArea()->childAt(point);
            while (widget && qobject_cast<PictureBox *>(widget) && widget->parentWidget() != Panel())
                widget = widget->parentWidget();
            return widget ? widget->objectName() : QString();
        };
        QCOMPARE(nameAt(), hidden);
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button8")), Qt::LeftButton);
        QCOMPARE(nameAt(), shown);
    }

    void toggleStaysClickableOverThePanel()
    {
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button8")), Qt::LeftButton);
        QVERIFY(Panel()->isVisible());
        // A click on the covered lowest row lands on the panel, one just above it on the toggle.
        QTest::mouseClick(ana_frm->windowHandle(), Qt::LeftButton, {}, InWindow({150, 48}));
        QVERIFY(Panel()->isVisible());
        QTest::mouseClick(ana_frm->windowHandle(), Qt::LeftButton, {}, InWindow({150, 40}));
        QVERIFY(Panel()->isHidden());
        QCOMPARE(ToggleCaption(), kToggleHidden);
    }

    void panelLook()
    {
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button8")), Qt::LeftButton);
        const QImage panel = Panel()->grab().toImage();
        QCOMPARE(panel.pixelColor(4, 115), QColor(Qt::white));
        QCOMPARE(panel.pixelColor(4, 115), Panel()->palette().color(QPalette::Light));
        QVERIFY(panel.pixelColor(154, 120) != QColor(Qt::white)); // the bevel
        QVERIFY(panel.pixelColor(154, 60) != QColor(Qt::white));
    }

    void gradientSample()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/art/gradient_sample.png")));
        auto *image = Control<PictureBox>(QStringLiteral("Image4"));
        QCOMPARE(image->pixmap().size(), QSize(40, 11));
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button8")), Qt::LeftButton);
        // Drawn at the top-left, its black ground letting the panel's white through.
        const QImage sample(QStringLiteral(":/art/gradient_sample.png"));
        const QImage drawn = Panel()->grab().toImage().copy(image->geometry());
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
    std::unique_ptr<WindowSet> m_windows;
};

QUORVEL_TEST_MAIN(TestMarkup)
#include "tst_markup.moc"
