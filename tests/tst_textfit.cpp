/*
 * Checks that each text the program's windows, menus and message boxes draw fits the space its
 * control gives it, and that the design font keeps its line pitch and bold weight. inkOf paints
 * into an off-screen image with a spare border and returns the bounding box of every pixel that is
 * not white; inkOfText does this for QPainter::drawText. FitCheck walks a window's visible
 * descendants and works out, for each kind of control, the rectangle its style gives the text. It
 * measures the ink there and records a readable line for each text whose ink leaves the visible
 * area. Tests fail with those lines joined, and several also fail when nothing was measured.
 */
#include "downloadserver.h"
#include "modal.h"
#include "testmain.h"

#include "composer/composerwindow.h"
#include "help/aboutbox.h"
#include "help/addondownloaddialog.h"
#include "help/updatedialog.h"
#include "help/usagedialog.h"
#include "platform/application.h"
#include "platform/download.h"
#include "platform/messagebox.h"
#include "sources/personaltextdialog.h"
#include "sources/readynicknamesdialog.h"
#include "sources/sayingsdialog.h"
#include "sources/styledtextdialog.h"
#include "sources/symbolgroupdialog.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Capitals with their marks, the cedilla's tail and the descenders: the tallest ink a line of
// Turkish text can have.
const QString kTallestLetters = QStringLiteral("ÂÉÖÜİĞŞÇ çşğgjy");

// Chooses which of askYesNo, showNotice or showError misfitsInBox calls.
enum class BoxKind { Question, Notice, Error };

// What the program says in its message boxes, and in which kind of box.
struct BoxText
{
    // Row name in messageBoxTextsFit's data table.
    const char *where;
    BoxKind kind;
    // A UTF-16 literal, turned into a QString with fromUtf16 when the row is added.
    const char16_t *text;
};

// Each entry becomes one row of messageBoxTextsFit. The first is also shown by
// messageBoxLinesKeepTheirPitch to read its pitch.
const BoxText kBoxTexts[] = {
    { "copied", BoxKind::Notice,
        u"Oluşturduğunuz nick başarıyla panoya kopyalandı. Artık Msn Messengerdaki nick bölümüne "
        u"ctrl+v tuş kombinasyonu ile yapıştırabilirsiniz. Bu nicki kişisel ileti bölümünde de "
        u"kullanabilirsiniz." },
    { "copy failed", BoxKind::Notice,
        u"Nick panoya kopyalanamadı. Pano şu anda başka bir program tarafından kullanılıyor "
        u"olabilir; lütfen biraz sonra yeniden deneyin." },
    { "clear", BoxKind::Question, u"Şimdiye kadar oluşturduğunuz nicki silmek istiyor musunuz?" },
    { "download", BoxKind::Question,
        u"Dosya inene kadar program kendini kilitleyecektir. Dosyanın boyutu 5,31 mb dir. Dosya "
        u"indirilsin mi?" },
    { "run", BoxKind::Question, u"İndirme işlemi başarılı. Dosyayı çalıştırmak ister misiniz?" },
    { "download failed", BoxKind::Notice, u"İndirme işlemi sırasında bir sorun oluştu!" },
    { "cannot run", BoxKind::Notice,
        u"İndirilen dosya çalıştırılamadı. Dosyayı kaydettiğiniz yerden kendiniz açabilirsiniz:\n"
        u"/home/kullanıcı/İndirilenler/MsgPlusLive-420.exe" },
    { "unexpected error", BoxKind::Error, u"Beklenmeyen bir hata oluştu." },
    { "sayings missing", BoxKind::Error, u"The sayings text is missing from the program." },
};

// Where the ink of a drawing lands: `draw` paints black on white around the origin of `room`,
// with room to spare on every side so that ink outside `room` shows too. Null when no ink.
QRect inkOf(const QRect &room, const std::function<void(QPainter &)> &draw)
{
    // 48 pixels on each side catch ink that overhangs the room; ink further out than that is not
    // seen.
    constexpr int kSpare = 48;
    QImage canvas(room.size() + QSize(2 * kSpare, 2 * kSpare), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Puts the room's top-left at canvas (48, 48), so the drawing keeps its own coordinates.
    // Example: room (10, 20, 100x30) gives a 196x126 canvas and an offset of (38, 28).
    painter.translate(kSpare - room.x(), kSpare - room.y());
    painter.setPen(Qt::black);
    draw(painter);
    painter.end();
    // The bounds start inverted so that the first dark pixel sets all four; right stays -1 when
    // there is no ink.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Any pixel short of pure white counts, antialiased grey edges included.
            if (qGray(line[x]) == 255)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // A QRect built from two corners includes both of them, so one dark pixel gives 1x1. The
    // translation undoes the canvas offset: canvas (50, 49) in room (0, 0) becomes (2, 1).
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .translated(room.x() - kSpare, room.y() - kSpare);
}

// The ink of `text` laid out as QPainter::drawText(room, flags, text) lays it out, which is how
// labels, buttons and captions draw theirs; unclipped, so that what the control would cut off
// shows.
QRect inkOfText(const QFont &font, const QRect &room, int flags, const QString &text)
{
    return inkOf(room, [&](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(room, flags | Qt::TextDontClip, text);
    });
}

// The distance between the baselines of two wrapped lines, as a painter lays them out.
int linePitch(const QFont &font)
{
    const QFontMetrics metrics(font);
    const QRect page(0, 0, 1000, 1000);
    // Two lines' height minus one line's height leaves the step from baseline to baseline, leading
    // included. For the 11-pixel design font the tests expect 13.
    return metrics.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x\nx")).height()
        - metrics.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x")).height();
}

// Collects every text of a window that does not fit the place its control gives it.
class FitCheck
{
public:
    // One readable line per text that does not fit, naming the control by its path of object
    // names.
    QStringList misfits() const { return m_misfits; }
    // How many texts were measured, so that a check that found nothing to measure shows.
    int measured() const { return m_measured; }

    void checkWindow(QWidget *window)
    {
        // findChildren reaches every descendant, so controls inside group boxes and panels are
        // checked too. isVisibleTo compares against the window, so a window that is not yet shown
        // can still be walked.
        const auto widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(window))
                continue;
            // The first matching kind wins; widgets of any other kind are not measured.
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *button = qobject_cast<QPushButton *>(widget))
                checkPushButton(button);
            else if (auto *button = qobject_cast<QToolButton *>(widget))
                checkToolButton(button);
            else if (auto *box = qobject_cast<QGroupBox *>(widget))
                checkGroupBox(box);
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                checkEdit(edit);
            else if (auto *list = qobject_cast<QListWidget *>(widget))
                checkList(list);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
                checkMemo(memo);
            else if (auto *bar = qobject_cast<QMenuBar *>(widget))
                checkMenuBar(bar);
        }
    }

    void checkLabel(QLabel *label)
    {
        // An empty label has nothing to draw.
        if (label->text().isEmpty())
            return;
        const QFontMetrics metrics(label->font());
        QRect room = label->contentsRect();
        const int margin = label->margin();
        // The text area is the contents rectangle shrunk by the margin on all four sides.
        room.adjust(margin, margin, -margin, -margin);
        int indent = label->indent();
        // A framed label with a negative indent gets half the width of 'x' less the margin: a
        // 6-pixel x with margin 0 gives 3. An unframed label with a negative indent gets none.
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        const Qt::Alignment align = label->alignment();
        // The indent moves the room in only from the sides the text is aligned to, so a label
        // centred both ways gets no indent.
        if (indent > 0) {
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        const int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The whole label rectangle is the visible area: ink may fall on the frame or margins, but
        // not outside the label.
        checkText(label, label->font(), room, flags, label->text(), label->rect());
    }

    void checkPushButton(QPushButton *button)
    {
        // The option is filled as the button would fill it, including the default features, so the
        // style returns the contents rectangle the button paints its caption into.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The contents rectangle serves as both the room and the visible area, so all of the
        // caption's ink must stay inside it.
        checkText(button, button->font(), room, Qt::AlignCenter | Qt::TextShowMnemonic,
            button->text(), room);
    }

    void checkToolButton(QToolButton *button)
    {
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.text = button->text();
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = button->toolButtonStyle();
        // The tool button's room is its button subcontrol shrunk by the style's default frame
        // width on every side.
        const int frame
            = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        const QRect room
            = button->style()
                  ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button)
                  .adjusted(frame, frame, -frame, -frame);
        checkText(button, button->font(), room, Qt::AlignCenter | Qt::TextShowMnemonic,
            button->text(), room);
    }

    void checkGroupBox(QGroupBox *box)
    {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // With a one-pixel frame line, the style places the title label as a plain group box draws
        // it.
        option.lineWidth = 1;
        const QRect room = box->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int flags = Qt::TextShowMnemonic | Qt::AlignHCenter | int(box->alignment());
        // The title is laid out in the label rectangle, but it only has to stay inside the whole
        // box.
        checkText(box, box->font(), room, flags, box->title(), box->rect());
    }

    void checkEdit(QLineEdit *edit)
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        // Frame width as the style reports it, or 0 when the edit draws no frame.
        option.lineWidth = edit->hasFrame()
            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
            : 0;
        const QRect room = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        // An empty field is measured with the tallest letters a user may type into it.
        const QString text = edit->text().isEmpty() ? kTallestLetters : edit->text();
        const QFontMetrics metrics(edit->font());
        // As QLineEdit places its single line: centred with the odd pixel below, 2 pixels in.
        const int top = room.y() + (room.height() - metrics.height() + 1) / 2;
        const QPoint origin(room.x() + 2, top + metrics.ascent());
        QRect ink = inkOf(room, [&](QPainter &painter) {
            painter.setFont(edit->font());
            painter.drawText(origin, text);
        });
        if (edit->text().isEmpty()) // only the height counts for the sample
            ink.setWidth(qMin(ink.width(), room.width()));
        report(edit, text, ink, room); // QLineEdit draws clipped to these contents
    }

    void checkList(QListWidget *list)
    {
        // Each row's option is built the way the view builds it: the row's visual rectangle, the
        // list's font, and left, vertically centred text.
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.rect = list->visualItemRect(item);
            // A row wider than the view counts only up to the viewport's width, where it can show.
            option.rect.setWidth(qMin(option.rect.width(), list->viewport()->width()));
            option.font = list->font();
            option.fontMetrics = QFontMetrics(option.font);
            option.text = item->text();
            option.features = QStyleOptionViewItem::HasDisplay;
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            // The style draws the text this far inside the rectangle it gives the text.
            const int textMargin
                = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            const QRect room = list->style()
                                   ->subElementRect(QStyle::SE_ItemViewItemText, &option, list)
                                   .adjusted(textMargin, 0, -textMargin, 0);
            // The row's rectangle is the visible area; the row number is put in front of the text
            // in the report.
            checkText(list, option.font, room,
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item->text(), option.rect,
                QStringLiteral("row %1").arg(row + 1));
        }
    }

    // Each line of a memo, where the text layout put it: its ink must keep within the viewport
    // and within the step to the next line, or it runs into its neighbours.
    void checkMemo(QPlainTextEdit *memo)
    {
        QTextDocument *document = memo->document();
        const int viewportWidth = memo->viewport()->width();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QString text = block.text().mid(line.textStart(), line.textLength());
                // A negative leading shortens the step to the next line, while a positive one is
                // ignored. Example: height 15.3 with leading -1 gives a step of 14.
                const int step = qFloor(line.height() + qMin(qreal(0), line.leading()));
                const QRect room(0, 0, qFloor(line.width()), step);
                // Starts at minus the line's x, so the area spans the viewport measured from the
                // line's own origin.
                const QRect visible(-qFloor(line.x()), 0, viewportWidth, step);
                // Leading and trailing white space is trimmed off before measuring.
                checkText(memo, block.charFormat().font(), room, Qt::AlignLeft | Qt::AlignTop,
                    text.trimmed(), visible,
                    QStringLiteral("line %1.%2").arg(block.blockNumber() + 1).arg(i + 1));
            }
        }
    }

    void checkMenuBar(QMenuBar *bar)
    {
        // Each top-level menu title is measured inside its own slot in the bar.
        for (QAction *action : bar->actions()) {
            const QRect item = bar->actionGeometry(action);
            checkText(bar, bar->font(), item,
                Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, action->text(), item);
        }
    }

    // A menu's items: the style places the text beside the check column, so only the height of
    // its row and the width of the whole menu are measured here.
    void checkMenu(QMenu *menu)
    {
        const QFontMetrics metrics(menu->font());
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QRect row = menu->actionGeometry(action);
            const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
            // "&x" marks the access key, "&&" is a literal ampersand.
            static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
            // Removes the access-key marks to leave the text as shown: "&File" becomes "File", and
            // "&&" becomes one "&".
            const QString shown = QString(action->text()).replace(mnemonic, QStringLiteral("\\1"));
            // The shown text, plus the shortcut and 12 pixels between the two when there is a
            // shortcut. Example: 60 pixels of text and a 40-pixel shortcut need 112.
            const int needed = metrics.horizontalAdvance(shown)
                + (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut) + 12);
            // One pixel wider than needed, starting at the row's left, so the ink check mainly
            // tests the height and any overhang. The width against the row is tested just below.
            QRect room(row.x(), row.y(), needed + 1, row.height());
            checkText(menu, menu->font(), room,
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                action->text(), room);
            if (needed > row.width())
                m_misfits << QStringLiteral("%1 \"%2\": needs %3 pixels, row is %4")
                                 .arg(nameOf(menu), action->text())
                                 .arg(needed)
                                 .arg(row.width());
        }
    }

private:
    static QString nameOf(const QWidget *widget)
    {
        // The object name with each named ancestor in front, outermost first, joined by '/'.
        // Unnamed ancestors are skipped: "x" in an unnamed panel in "dlg" gives "dlg/x".
        QString name = widget->objectName();
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (!up->objectName().isEmpty())
                name.prepend(up->objectName() + u'/');
        }
        return name;
    }

    // `text` laid out in `room` as the control lays it out; its ink must show whole where the
    // control shows it: inside `visible`, and inside `room` too where the painter clips to it,
    // which it does once the laid-out lines need more than the room.
    void checkText(QWidget *control, const QFont &font, const QRect &room, int flags,
        const QString &text, const QRect &visible, const QString &part = {})
    {
        if (text.isEmpty())
            return;
        // Example: a one-line text laid out 120 pixels wide in a 100-pixel room does not fit. The
        // clip then becomes room ∩ visible, and any ink past 100 pixels counts.
        const QRect laidOut = QFontMetrics(font).boundingRect(room, flags, text);
        const QRect clip = room.contains(laidOut) ? visible : visible & room;
        report(control, part.isEmpty() ? text : part + u' ' + text,
            inkOfText(font, room, flags, text), clip);
    }

    void report(QWidget *control, const QString &text, const QRect &ink, const QRect &room)
    {
        // Counted before the ink test, so texts that fit also count as measured.
        ++m_measured;
        // When nothing was drawn, the ink is null and nothing is reported.
        if (ink.isNull() || room.contains(ink))
            return;
        m_misfits << QStringLiteral("%1 \"%2\": ink %3,%4 %5x%6 outside %7,%8 %9x%10")
                         .arg(nameOf(control), text)
                         .arg(ink.x())
                         .arg(ink.y())
                         .arg(ink.width())
                         .arg(ink.height())
                         .arg(room.x())
                         .arg(room.y())
                         .arg(room.width())
                         .arg(room.height());
    }

    QStringList m_misfits;
    int m_measured = 0;
};


// Opens a message box as the program does, checks it while it is up and closes it.
QStringList misfitsInBox(BoxKind kind, const QString &text)
{
    // Shared so that the handler, which holds it by value, and this function read the same list
    // after the box call returns.
    auto misfits = std::make_shared<QStringList>();
    whenModal([misfits](QWidget *box) {
        FitCheck check;
        check.checkWindow(box);
        *misfits = check.misfits();
        // A box in which nothing was measured is reported as a misfit too.
        if (check.measured() == 0)
            *misfits << QStringLiteral("no text measured");
        box->close();
    });
    switch (kind) {
    case BoxKind::Question:
        askYesNo(text);
        break;
    case BoxKind::Notice:
        showNotice(text);
        break;
    case BoxKind::Error:
        showError(text);
        break;
    }
    return *misfits;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One set of program windows for the whole case, with the composer shown.
        m_windows = std::make_unique<TestWindows>();
        QVERIFY(showComposer());
    }
    void init() { QVERIFY(showComposer()); }
    void cleanup() { cancelModalActions(); }
    void cleanupTestCase() { m_windows.reset(); }

    void windowTextsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("gradientPanel");
        // The composer is checked twice: with the gradient panel closed and with it open.
        QTest::newRow("composer") << "composerWindow" << false;
        QTest::newRow("composer, gradient panel open") << "composerWindow" << true;
        for (const char *name :
            { "readyNicknamesDialog", "personalTextDialog", "symbolGroupDialog", "aboutBox",
                "sayingsDialog", "addonDownloadDialog", "usageDialog", "updateDialog",
                "styledTextDialog" })
            QTest::newRow(name) << name << false;
    }
    void windowTextsFit()
    {
        QFETCH(QString, window);
        QFETCH(bool, gradientPanel);
        Form *form = windowNamed(window);
        QVERIFY(form);
        QPushButton *toggle
            = composer()->findChild<QPushButton *>(QStringLiteral("gradientToggle"));
        // The gradient panel is opened only for its row and closed again after the check, so the
        // composer is left as the next row expects.
        if (gradientPanel)
            toggle->click();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        FitCheck check;
        check.checkWindow(form);
        if (gradientPanel)
            toggle->click();
        // The composer stays shown for init; every other window is hidden again.
        if (form != composer())
            form->hide();
        // A window in which nothing was measured fails, rather than passing empty.
        QVERIFY(check.measured() > 0);
        QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
    }

    // The standard dialogs the program opens: the colour chooser and the save dialog.
    void standardDialogTextsFit()
    {
        auto misfits = std::make_shared<QStringList>();
        auto measured = std::make_shared<int>(0);
        // The handler measures the colour chooser while it is up and then closes it. The counts
        // come back through shared pointers.
        whenModal([misfits, measured](QWidget *dialog) {
            FitCheck check;
            check.checkWindow(dialog);
            *misfits = check.misfits();
            *measured = check.measured();
            dialog->close();
        });
        QTest::mouseClick(
            composer()->findChild<QWidget *>(QStringLiteral("colorButton")), Qt::LeftButton);
        // More than ten texts must have been measured, so a chooser that came up empty fails.
        QVERIFY(*measured > 10);
        QVERIFY2(misfits->isEmpty(), qPrintable(misfits->join(u'\n')));
        QWidget *save = addonDownloadDialog()->saveDialog();
        // The save dialog is shown here without being run, then measured and hidden again.
        save->show();
        QVERIFY(QTest::qWaitForWindowExposed(save));
        FitCheck check;
        check.checkWindow(save);
        save->hide();
        QVERIFY(check.measured() > 5);
        QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
    }

    void menusFit()
    {
        FitCheck check;
        // Each menu is popped up at the composer's top-left so that its items have real geometry
        // while they are measured.
        for (QMenu *menu : composer()->findChildren<QMenu *>()) {
            menu->popup(composer()->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            check.checkMenu(menu);
            menu->hide();
        }
        // Menus report only misfits; there is no minimum count here.
        QVERIFY2(check.misfits().isEmpty(), qPrintable(check.misfits().join(u'\n')));
    }

    void messageBoxTextsFit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The kind goes through the table as an int and is cast back to BoxKind in the test.
        for (const BoxText &box : kBoxTexts)
            QTest::newRow(box.where) << int(box.kind) << QString::fromUtf16(box.text);
    }
    void messageBoxTextsFit()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const QStringList misfits = misfitsInBox(BoxKind(kind), text);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    void progressBoxTextFits()
    {
        // A local server announces 5571234 bytes and sends 5000, so the transfer is still
        // unfinished while the box is measured.
        TestHttpServer server;
        CannedResponse slow;
        slow.body = QByteArray(5000, 'x');
        slow.announcedLength = 5571234;
        slow.silentAfterBody = true;
        server.serve("/dosya", slow);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList misfits;
        bool seen = false;
        whenModal([&](QWidget *box) {
            seen = box->objectName() == QLatin1String("DownloadProgress");
            // Waits until the box's text label contains a '/', which the progress text shows,
            // before measuring.
            QVERIFY(waitFor([box] {
                const auto *text = box->findChild<QLabel *>(QStringLiteral("text"));
                return text && text->text().contains(u'/');
            }));
            FitCheck check;
            check.checkWindow(box);
            misfits = check.misfits();
            if (check.measured() == 0)
                misfits << QStringLiteral("no text measured");
        });
        downloadUrlToFile(server.urlFor(QStringLiteral("/dosya")),
            folder.filePath(QStringLiteral("dosya.exe")), DownloadLimits { .silence = 1500ms });
        // The first modal window that came up must be the download progress box.
        QVERIFY(seen);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // Tahoma at 8 points, and at the two larger sizes the windows use, reads with the line
    // pitch of the desktop it was designed on; no line's ink reaches into the next.
    void wrappedLinesKeepTheirPitch_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("pitch");
        // Pixel size and expected pitch: 11 pixels give 13, 13 give 16, and 15 give 18.
        QTest::newRow("8 pt") << 11 << 13;
        QTest::newRow("10 pt") << 13 << 16;
        QTest::newRow("11 pt") << 15 << 18;
    }
    void wrappedLinesKeepTheirPitch()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, pitch);
        const QFont font = designFont(pixelSize);
        QCOMPARE(linePitch(font), pitch);
        const QRect ink
            = inkOfText(font, QRect(0, 0, 400, 100), Qt::AlignLeft | Qt::AlignTop, kTallestLetters);
        QVERIFY2(ink.height() <= pitch, qPrintable(QString::number(ink.height())));
    }

    void wrappedTextsUseThePitch_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::newRow("about terms") << "aboutBox"
                                     << "termsLabel";
        QTest::newRow("add-on explanation") << "addonDownloadDialog"
                                            << "explanationLabel";
    }
    void wrappedTextsUseThePitch()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        auto *text = windowNamed(window)->findChild<QLabel *>(label);
        QVERIFY(text && text->wordWrap());
        const QFontMetrics metrics(text->font());
        // Lines the text wraps to: the total wrapped height divided by one pitch, rounded down.
        const int lines = metrics
                              .boundingRect(text->contentsRect(), Qt::AlignLeft | Qt::TextWordWrap,
                                  text->text())
                              .height()
            / linePitch(text->font());
        QVERIFY(lines >= 2);
        // The label's font must have the same pitch as the design font of the same pixel size.
        QCOMPARE(linePitch(text->font()), linePitch(designFont(text->font().pixelSize())));
        // The label must be tall enough for all its lines: 3 lines at 13 pixels need 39.
        QVERIFY(text->height() >= lines * linePitch(text->font()));
    }

    void messageBoxLinesKeepTheirPitch()
    {
        auto pitch = std::make_shared<int>(0);
        whenModal([pitch](QWidget *box) {
            *pitch = linePitch(box->findChild<QLabel *>(QStringLiteral("text"))->font());
            box->close();
        });
        showNotice(QString::fromUtf16(kBoxTexts[0].text));
        QCOMPARE(*pitch, 13);
    }

    // The help text was broken into lines for its memo: each line stays whole, as it does in a
    // memo of that width whose text starts right inside its 2-pixel frame.
    void usageTextWrapsAsDesigned()
    {
        auto *memo = usageDialog()->findChild<QPlainTextEdit *>(QStringLiteral("usageText"));
        usageDialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(usageDialog()));
        QStringList wrapped;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            // Each block the layout broke into more than one line is collected, and the list must
            // end up empty.
            if (block.layout()->lineCount() != 1)
                wrapped << block.text();
        }
        const int frame = memo->frameWidth();
        const QTextLine first = memo->document()->begin().layout()->lineAt(0);
        // The text's left edge within the memo: the viewport's offset plus the first line's x.
        const int textLeft = memo->viewport()->x() + qRound(first.x());
        usageDialog()->hide();
        QCOMPARE(wrapped, QStringList());
        QCOMPARE(frame, 2);
        // With the 2-pixel frame, the text must start no further in than 4 pixels.
        QVERIFY2(textLeft <= 2 + frame, qPrintable(QString::number(textLeft)));
        QVERIFY(memo->document()->documentMargin() <= 2);
    }

    // Bold captions are drawn with strokes about twice the regular ones.
    void boldCaptionsAreBold_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("Kalın") << "composerWindow"
                               << "boldButton";
        QTest::newRow("update link") << "updateDialog"
                                     << "updateLink";
        QTest::newRow("add-on link") << "addonDownloadDialog"
                                     << "downloadLink";
    }
    void boldCaptionsAreBold()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QWidget *widget = windowNamed(window)->findChild<QWidget *>(control);
        QVERIFY(widget);
        const QString text = captionOf(widget);
        const QFont bold = widget->font();
        QVERIFY(bold.bold());
        // The same font with bold off and letter spacing reset to zero.
        QFont regular = bold;
        regular.setBold(false);
        regular.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const auto inkAmount = [&text](const QFont &font) {
            // Drawn at baseline 40 on a 400x60 grey canvas; ink past either edge is not counted.
            QImage canvas(400, 60, QImage::Format_Grayscale8);
            canvas.fill(255);
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.drawText(10, 40, text);
            painter.end();
            qint64 amount = 0;
            for (int y = 0; y < canvas.height(); ++y) {
                const uchar *line = canvas.constScanLine(y);
                for (int x = 0; x < canvas.width(); ++x)
                    amount += 255 - line[x];
            }
            return amount;
        };
        const qint64 boldInk = inkAmount(bold);
        const qint64 regularInk = inkAmount(regular);
        // Bold must have at least 1.4 times the regular ink, tested in integers: a regular 10000
        // needs bold of 14000 or more.
        QVERIFY2(boldInk * 10 >= regularInk * 14,
            qPrintable(QStringLiteral("bold %1, regular %2").arg(boldInk).arg(regularInk)));
    }

private:
    // Created in initTestCase and reset in cleanupTestCase.
    std::unique_ptr<TestWindows> m_windows;
};

QUORVEL_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
