#include "sources/symbolgroupdialog.h"

#include "platform/controls.h"
#include "platform/simplecombobox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>

namespace {

struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (SymbolGroupDialog::*handler)();
};

static constexpr ButtonRow kButtons[] = {
    { "openGroupButton", u"Grubu başlat", { 8, 176, 73, 25 }, &SymbolGroupDialog::openGroup },
    { "closeGroupButton", u"Grubu bitir", { 88, 176, 73, 25 }, &SymbolGroupDialog::closeGroup },
    { "addButton", u"Ekle", { 224, 240, 73, 25 }, &SymbolGroupDialog::addToNickname },
    { "clearButton", u"Temizle", { 168, 176, 73, 25 }, &SymbolGroupDialog::clearWorkingText },
    { "closeButton", u"Kapat", { 144, 240, 73, 25 }, &SymbolGroupDialog::dismiss },
};

struct SymbolGroup
{
    const char16_t *text;
};

// Entries 8 and 11 are the same group; the list has always held it twice.
// clang-format off
static constexpr SymbolGroup kSymbolGroups[] = {
    {u"(_.·°·._.·°·._."},
    {u"»¦«"},
    {u"(='.'=)"},
    {u"(\\__/)"},
    {u"(\")_(\")"},
    {u"-=("},
    {u"((¯¨¤»"},
    {u"((¯`»._.«¦¤¦"},
    {u"ºº»«ºº"},
    {u"(¯\\_/¯`¤´¯×\\<"},
    {u"((¯`»._.«¦¤¦"},
    {u"(¯`·.(¯`·."},
    {u"((¯`»¦«´¯))"},
    {u"_(¯`·.____(¯`"},
    {u"(_.¤´¯`·"},
    {u"«§»}¦{«("},
    {u"((¯`·.¤¥§¦§¥¤.·´¯"},
    {u"º¤¦¦"},
    {u".·´¯`·»«*"},
    {u"¥¥"},
    {u"· ··^v´¯`×)"},
    {u"•·.·´¯`·.·•"},
    {u"×º°”˜`”°º×"},
    {u"(¯`·._.•"},
    {u"°¤*(¯`°(F)("},
};
// clang-format on

struct MirrorPair
{
    char16_t from;
    char16_t to;
};

// The whole exchange table: every other character keeps its identity.
static constexpr MirrorPair kMirrorPairs[] = {
    { u'(', u')' },
    { u')', u'(' },
    { u'k', u'm' },
    { u'm', u'k' },
    { u'\u2030', u'\u2039' }, // per mille sign and single left-pointing angle quotation mark
    { u'\u2039', u'\u2030' },
};

QChar mirrorChar(QChar c)
{
    for (const MirrorPair &pair : kMirrorPairs) {
        if (c == QChar(pair.from))
            return QChar(pair.to);
    }
    return c;
}

// For each position of the text, and its end, whether Qt's finder sees a grapheme boundary.
QList<bool> graphemeBoundaries(const QString &text)
{
    QList<bool> bounds(text.size() + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at != -1; at = finder.toNextBoundary())
        bounds[at] = true;
    return bounds;
}

bool isRegionalIndicatorAt(const QString &text, qsizetype at)
{
    if (at + 1 >= text.size() || !text[at].isHighSurrogate() || !text[at + 1].isLowSurrogate())
        return false;
    const char32_t c = QChar::surrogateToUcs4(text[at], text[at + 1]);
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// For each position of the text, and its end, whether one character a reader sees ends there
// and the next begins. Qt's finder needs two corrections. For some scripts (Indic, Thai,
// Tibetan and others) it tailors the boundaries over the whole run of text around such a
// letter, and there it cuts emoji sequences and even surrogate pairs apart; the same text with
// every letter and mark of a script made Latin is free of that, and a boundary counts where
// both agree. And after an emoji it no longer pairs the regional indicators of flags; they are
// paired here, counted from the first of each run.
QList<bool> characterBoundaries(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain) {
        if (c.isSurrogate() || c.script() <= QChar::Script_Common)
            continue;
        const QChar::Category category = c.category();
        const bool mark = category == QChar::Mark_NonSpacing
            || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
        c = mark ? QChar(0x0301) : QChar(u'a'); // a combining acute, or a letter
    }
    QList<bool> bounds = graphemeBoundaries(text);
    const QList<bool> untailored = graphemeBoundaries(plain);
    for (qsizetype at = 0; at < bounds.size(); ++at)
        bounds[at] = bounds[at] && untailored[at];
    qsizetype run = 0; // regional indicators so far in an unbroken row
    for (qsizetype at = 0; at < text.size();) {
        if (!isRegionalIndicatorAt(text, at)) {
            run = 0;
            ++at;
            continue;
        }
        if (run > 0)
            bounds[at] = run % 2 == 0;
        ++run;
        at += 2;
    }
    return bounds;
}

// The single space that joins a group and the working text, also when either is empty.
constexpr QChar kJoin = u' ';

} // namespace

QString mirrorGroup(const QString &group)
{
    // Reversed by what a reader sees as one character: a flag, an emoji sequence or a letter
    // with its combining marks keeps its code points in their order, and the exchange applies
    // to its first character. CR LF is the one such pair the 8-bit character set can hold; it
    // is reversed character by character, as it always was.
    const QList<bool> bounds = characterBoundaries(group);
    QString result;
    result.reserve(group.size());
    qsizetype end = group.size();
    for (qsizetype start = end - 1; start >= 0; --start) {
        if (!bounds[start])
            continue;
        const QStringView character = QStringView(group).mid(start, end - start);
        if (character == u"\r\n") {
            result.append(u'\n');
            result.append(u'\r');
        } else {
            result.append(mirrorChar(character.front()));
            result.append(character.mid(1));
        }
        end = start;
    }
    return result;
}

SymbolGroupDialog::SymbolGroupDialog(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("symbolGroupDialog"));
    setupFrame(
        QStringLiteral("Hazır karakter grupları"), { 305, 273 }, { 590, 117 }, Border::Dialog);

    // Nobody sees the controls before the window opens; they are made after start-up.
    makeContentsLater([this] { makeContents(); });
}

void SymbolGroupDialog::makeContents()
{
    m_groupList = new SimpleComboBox(this);
    m_groupList->setObjectName(QStringLiteral("groupList"));
    m_groupList->setGeometry(8, 8, 289, 161);
    for (const SymbolGroup &group : kSymbolGroups)
        m_groupList->addItem(QString::fromUtf16(group.text));

    QPushButton **members[]
        = { &m_openGroupButton, &m_closeGroupButton, &m_addButton, &m_clearButton, &m_closeButton };
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonRow &row = kButtons[i];
        auto *button = newButton(this, row.name, QString::fromUtf16(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }

    m_workingEdit = newEdit(this, "workingText", { 8, 208, 289, 21 });

    // The working text follows "Grubu başlat"; "Ekle" comes before "Kapat" though it stands
    // to its right.
    QWidget *const tabOrder[] = { m_groupList, m_openGroupButton, m_workingEdit, m_closeGroupButton,
        m_clearButton, m_addButton, m_closeButton };
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    m_groupList->setFocus();
}

void SymbolGroupDialog::openGroup()
{
    m_workingEdit->setText(m_groupList->text() + kJoin + m_workingEdit->text());
}

void SymbolGroupDialog::closeGroup()
{
    m_workingEdit->setText(m_workingEdit->text() + kJoin + mirrorGroup(m_groupList->text()));
}

void SymbolGroupDialog::addToNickname()
{
    emit textChosen(m_workingEdit->text());
    close();
}

void SymbolGroupDialog::clearWorkingText()
{
    m_workingEdit->setText(QString());
}

void SymbolGroupDialog::dismiss()
{
    close();
}
