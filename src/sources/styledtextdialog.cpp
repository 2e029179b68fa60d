#include "sources/styledtextdialog.h"

#include "platform/controls.h"
#include "platform/styledletterfonts.h"
#include "text/styledletters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

struct StyleName
{
    LetterStyle style;
    const char16_t *name;
};

// clang-format off
constexpr StyleName kStyleNames[] = {
    {LetterStyle::Bold, u"Kalın"},
    {LetterStyle::Italic, u"İtalik"},
    {LetterStyle::BoldItalic, u"Kalın italik"},
    {LetterStyle::Script, u"El yazısı"},
    {LetterStyle::BoldScript, u"Kalın el yazısı"},
    {LetterStyle::Fraktur, u"Gotik"},
    {LetterStyle::DoubleStruck, u"Çift çizgili"},
    {LetterStyle::Monospace, u"Daktilo"},
    {LetterStyle::SansBold, u"Kalın düz"},
    {LetterStyle::Fullwidth, u"Geniş"},
    {LetterStyle::Circled, u"Daire içinde"},
    {LetterStyle::SmallCaps, u"Küçük büyük harf"},
    {LetterStyle::Underlined, u"Altı çizili"},
    {LetterStyle::Struck, u"Üstü çizili"},
    {LetterStyle::UpsideDown, u"Ters"},
};
// clang-format on

// Laid out in pixels for Tahoma 11 px, as the other dialogs are. The list holds all fifteen
// rows without scrolling; rows are taller than Tahoma needs, because the fallback font's
// script capitals and the marks under a line reach further up and down.
constexpr QSize kClientSize(330, 420);
constexpr QPoint kScreenPosition(585, 100);
constexpr QRect kTextLabelRect(8, 11, 50, 15);
constexpr QRect kTextEditRect(60, 8, 262, 21);
constexpr QRect kStyleListRect(8, 37, 314, 319);
constexpr int kRowHeight = 21;
constexpr QRect kPlainButtonRect(8, 364, 75, 25);
constexpr QRect kAddButtonRect(166, 364, 75, 25);
constexpr QRect kCloseButtonRect(247, 364, 75, 25);
constexpr QRect kNoteLabelRect(8, 397, 314, 16);

LetterStyle styleOf(const QListWidgetItem *item)
{
    return LetterStyle(item->data(Qt::UserRole).toInt());
}

} // namespace

StyledTextDialog::StyledTextDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("styledTextDialog"));
    setupFrame(QStringLiteral("Süslü yazı"), kClientSize, kScreenPosition, Border::Dialog);
    // Nobody sees it at start-up: its controls are made once the composer is up.
    makeContentsLater([this] { makeContents(); });
}

void StyledTextDialog::makeContents()
{

    // Tahoma has none of the styled letters; without a fallback named here they would be left
    // to whatever the system finds, or drawn as empty boxes.
    QFont styledFont = font();
    styledFont.setFamilies(QStringList { font().family() } + styledLettersFontFamilies());

    // The order of creation is the tab order: the edit, the list, then the buttons.
    auto *textLabel = new QLabel(QStringLiteral("Yazınız:"), this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setGeometry(kTextLabelRect);

    m_textEdit = newEdit(this, "textEdit", kTextEditRect);
    m_textEdit->setFont(styledFont);
    textLabel->setBuddy(m_textEdit);

    m_styleList = new QListWidget(this);
    m_styleList->setObjectName(QStringLiteral("styleList"));
    m_styleList->setAccessibleName(QStringLiteral("Süslü yazı biçimleri"));
    m_styleList->setGeometry(kStyleListRect);
    m_styleList->setFont(styledFont);
    m_styleList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_styleList->setUniformItemSizes(true);
    m_styleList->installEventFilter(this);
    for (const LetterStyle style : letterStyles()) {
        auto *item = new QListWidgetItem(m_styleList);
        item->setData(Qt::UserRole, int(style));
        item->setSizeHint(QSize(0, kRowHeight));
        const QStringList families = styledLettersFontFamilies(style);
        if (!families.isEmpty()) {
            // The row's own fonts, so that the marks of İ Ç Ş Ğ Ö Ü sit on their letters.
            QFont rowFont = styledFont;
            rowFont.setFamilies(families + QStringList { font().family() });
            item->setFont(rowFont);
        }
        // Screen readers cannot read styled letters: they announce the style instead.
        item->setToolTip(letterStyleName(style));
        item->setData(Qt::AccessibleTextRole, letterStyleName(style));
    }

    auto *plainButton
        = newButton(this, "plainButton", QStringLiteral("Düz yazı"), kPlainButtonRect);
    m_addButton = newButton(this, "addButton", QStringLiteral("Ekle"), kAddButtonRect);
    auto *closeButton = newButton(this, "closeButton", QStringLiteral("Kapat"), kCloseButtonRect);

    auto *noteLabel = new QLabel(
        QStringLiteral("Ekran okuyucular ve bazı oyunlar süslü harfleri okuyamayabilir."), this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setGeometry(kNoteLabelRect);

    connect(m_textEdit, &QLineEdit::textChanged, this, &StyledTextDialog::updateRows);
    connect(m_styleList, &QListWidget::itemDoubleClicked, this, &StyledTextDialog::addChosenRow);
    connect(plainButton, &QPushButton::clicked, this, &StyledTextDialog::turnIntoPlainText);
    connect(m_addButton, &QPushButton::clicked, this, &StyledTextDialog::addChosenRow);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    updateRows();
}

void StyledTextDialog::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (event->spontaneous())
        return;
    // Every opening starts over at the first style, ready for typing.
    m_styleList->setCurrentRow(0);
    m_styleList->scrollToTop();
    m_textEdit->setFocus();
}

bool StyledTextDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_styleList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addChosenRow();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void StyledTextDialog::updateRows()
{
    const QString text = m_textEdit->text();
    for (int row = 0; row < m_styleList->count(); ++row) {
        QListWidgetItem *item = m_styleList->item(row);
        const LetterStyle style = styleOf(item);
        const QString styled = styledText(style, text.isEmpty() ? letterStyleName(style) : text);
        item->setText(styled);
        // Read out on request, for a reader that can spell what the style wrote.
        item->setData(Qt::AccessibleDescriptionRole, styled);
    }
    // With nothing typed the rows are only samples: there is nothing of the user's to add.
    m_addButton->setEnabled(!text.isEmpty());
}

void StyledTextDialog::addChosenRow()
{
    const QListWidgetItem *item = m_styleList->currentItem();
    if (!item || m_textEdit->text().isEmpty())
        return;
    emit textChosen(styledText(styleOf(item), m_textEdit->text()));
    close();
}

void StyledTextDialog::turnIntoPlainText()
{
    m_textEdit->setText(plainText(m_textEdit->text()));
}

QString letterStyleName(LetterStyle style)
{
    for (const StyleName &row : kStyleNames) {
        if (row.style == style)
            return QString::fromUtf16(row.name);
    }
    return {};
}
