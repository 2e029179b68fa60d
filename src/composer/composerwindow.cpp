#include "composer/composerwindow.h"

#include "composer/formattedpaste.h"
#include "platform/accesskeys.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/version.h"
#include "text/emoticons.h"
#include "text/nicknamemodel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <limits>

namespace {

constexpr QSize kClientSize(370, 575);
constexpr QPoint kScreenPos(229, 134);

const char16_t kCopiedNotice[]
    = u"Oluşturduğunuz nick başarıyla panoya kopyalandı. Artık Msn Messengerdaki nick bölümüne "
      u"ctrl+v tuş kombinasyonu ile yapıştırabilirsiniz. Bu nicki kişisel ileti bölümünde de "
      u"kullanabilirsiniz.";
const char16_t kCopyFailedNotice[]
    = u"Nick panoya kopyalanamadı. Pano şu anda başka bir program tarafından kullanılıyor "
      u"olabilir; lütfen biraz sonra yeniden deneyin.";
const char16_t kClearQuestion[] = u"Şimdiye kadar oluşturduğunuz nicki silmek istiyor musunuz?";

struct ButtonRow
{
    const char *name;
    const char16_t *caption;
    QRect geometry;
    void (ComposerWindow::*handler)();
};

// The Tools group, in tab order.
const ButtonRow kToolButtons[] = {
    { "readyNicknamesButton", u"Hazır nickler", { 16, 24, 153, 25 },
        &ComposerWindow::openReadyNicknames },
    { "personalTextButton", u"Kişiselleştirilmiş yazı", { 176, 24, 153, 25 },
        &ComposerWindow::openPersonalText },
    { "sayingsButton", u"Güzel sözler", { 16, 56, 153, 25 }, &ComposerWindow::openSayings },
    { "symbolGroupsButton", u"Hazır karakter grupları", { 176, 56, 153, 25 },
        &ComposerWindow::openSymbolGroups },
};

struct MenuItemRow
{
    const char *name; // empty for a separator
    const char16_t *caption;
    QKeySequence shortcut;
    void (ComposerWindow::*handler)();
};

struct MenuRow
{
    const char *name;
    const char16_t *caption;
    std::initializer_list<MenuItemRow> items;
};

const MenuRow kMenus[] = {
    { "fileMenu", u"Dosya",
        { { "exitAction", u"Çıkış", QKeySequence(Qt::CTRL | Qt::Key_Q),
            &ComposerWindow::exitProgram } } },
    { "toolsMenu", u"Araçlar",
        {
            { "readyNicknamesAction", u"Hazır nickler", {}, &ComposerWindow::openReadyNicknames },
            { "personalTextAction", u"Kişiselleştirilmiş yazı", {},
                &ComposerWindow::openPersonalText },
            { "sayingsAction", u"Güzel Sözler", {}, &ComposerWindow::openSayings },
            { "symbolGroupsAction", u"Hazır karakter grupları", {},
                &ComposerWindow::openSymbolGroups },
            { "toolsSeparator", nullptr, {}, nullptr },
            { "styledTextAction", u"Süslü yazı", {}, &ComposerWindow::openStyledText },
            { "symbolFinderAction", u"Simge bul", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                &ComposerWindow::openSymbolFinder },
        } },
    { "helpMenu", u"Yardım",
        {
            { "updateAction", u"Güncelle", QKeySequence(Qt::Key_F5), &ComposerWindow::openUpdate },
            { "helpSeparator1", nullptr, {}, nullptr },
            { "addonDownloadAction", u"Nickler anlamsız görünüyor", {},
                &ComposerWindow::openAddonDownload },
            { "usageAction", u"Kullanım", {}, &ComposerWindow::openUsage },
            { "helpSeparator2", nullptr, {}, nullptr },
            { "aboutAction", u"Hakkında", QKeySequence(Qt::Key_F1), &ComposerWindow::openAbout },
        } },
};

// Puts the caret and selection of an edit back as they were when it goes out of scope:
// a message box in between would otherwise drop them.
class KeptSelection
{
public:
    explicit KeptSelection(QLineEdit *edit)
        : m_edit(edit), m_start(edit->selectionStart()), m_length(edit->selectionLength()),
          m_cursor(edit->cursorPosition())
    { }
    ~KeptSelection()
    {
        if (m_length <= 0)
            m_edit->setCursorPosition(m_cursor);
        else if (m_cursor == m_start)
            m_edit->setSelection(m_start + m_length, -m_length);
        else
            m_edit->setSelection(m_start, m_length);
    }

private:
    QLineEdit *m_edit;
    int m_start;
    int m_length;
    int m_cursor;
};

QString uiText(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

ComposerWindow::ComposerWindow(QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("composerWindow"));
    createMenu();
    const int menuHeight = m_menuBar->sizeHint().height();
    setupFrame(
        programNameAndVersion(), kClientSize + QSize(0, menuHeight), kScreenPos, Border::Single);
    m_menuBar->setGeometry(0, 0, kClientSize.width(), menuHeight);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setGeometry(QRect(QPoint(0, menuHeight), kClientSize));

    // Created from back to front: a later control lies in front and follows in the tab order.
    createMarkupGroup();
    createPalette();
    createGradientPanel();
    createNickField();
    createToolsGroup();
    createCopyAndClear();
    createPreview();
    createTargetBox();
    if (m_boldButton)
        m_boldButton->setFocus();
}

ComposerWindow::~ComposerWindow() = default;

void ComposerWindow::createMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setNativeMenuBar(false);
    for (const MenuRow &menuRow : kMenus) {
        QMenu *menu = m_menuBar->addMenu(uiText(menuRow.caption));
        menu->setObjectName(QString::fromLatin1(menuRow.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(menuRow.name));
        for (const MenuItemRow &item : menuRow.items) {
            QAction *action
                = item.caption ? menu->addAction(uiText(item.caption)) : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            if (!item.shortcut.isEmpty())
                action->setShortcut(item.shortcut);
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
        }
        if (menu->objectName() == QLatin1String("fileMenu")) {
            createRecentMenu(menu);
            createCopyAsMenu(menu);
        }
        assignAccessKeys(menu);
    }
    assignAccessKeys(m_menuBar);
}

void ComposerWindow::createNickField()
{
    m_nickEdit = new SelectionKeepingEdit(m_client);
    m_nickEdit->setObjectName(QStringLiteral("nickEdit"));
    m_nickEdit->setGeometry(8, 408, 353, 21);
    m_nickEdit->setMaxLength(std::numeric_limits<int>::max()); // never cut what the user built
    // The one reading of the nickname, which the preview, its length line and the copy forms
    // share, follows the field before anyone else hears of the change.
    m_nickname = new NicknameModel(paletteEmoticonCodes(), this);
    connect(m_nickEdit, &QLineEdit::textChanged, m_nickname, &NicknameModel::setText);
    connect(m_nickEdit, &QLineEdit::textChanged, this, &ComposerWindow::nicknameChanged);
    new FormattedPaste(m_nickEdit); // owned by the field

    m_nickLabel = new QLabel(QStringLiteral("Nick'inizin Kodları"), m_client);
    m_nickLabel->setObjectName(QStringLiteral("nickLabel"));
    m_nickLabel->setGeometry(8, 392, 79, 13);
    m_nickLabel->setTextFormat(Qt::PlainText);
    growToText(m_nickLabel);
    m_nickLabel->setBuddy(m_nickEdit);
}

void ComposerWindow::createToolsGroup()
{
    m_toolsGroup = new QGroupBox(QStringLiteral("Araçlar"), m_client);
    m_toolsGroup->setObjectName(QStringLiteral("toolsGroup"));
    m_toolsGroup->setGeometry(8, 288, 353, 97);
    QPushButton **members[] = { &m_readyNicknamesButton, &m_personalTextButton, &m_sayingsButton,
        &m_symbolGroupsButton };
    for (size_t i = 0; i < std::size(kToolButtons); ++i) {
        const ButtonRow &row = kToolButtons[i];
        auto *button = newButton(m_toolsGroup, row.name, uiText(row.caption), row.geometry);
        connect(button, &QPushButton::clicked, this, row.handler);
        *members[i] = button;
    }
}

void ComposerWindow::createCopyAndClear()
{
    m_copyButton
        = newButton(m_client, "copyButton", QStringLiteral("Panoya Kopyala"), { 264, 432, 97, 17 });
    connect(m_copyButton, &QPushButton::clicked, this, &ComposerWindow::copyToClipboard);

    m_clearButton
        = newButton(m_client, "clearButton", QStringLiteral("Temizle"), { 160, 432, 97, 17 });
    connect(m_clearButton, &QPushButton::clicked, this, &ComposerWindow::askAndClear);
}

QString ComposerWindow::nickname() const
{
    return m_nickEdit->text();
}

void ComposerWindow::restoreNickname(const QString &nickname)
{
    m_nickEdit->setText(nickname);
    m_nickEdit->end(false);
}

void ComposerWindow::appendToNick(const QString &text)
{
    m_nickEdit->replaceText(m_nickEdit->text() + text);
}

void ComposerWindow::wrapNick(const QString &prefix, const QString &suffix)
{
    m_nickEdit->replaceText(prefix + m_nickEdit->text() + suffix);
}

void ComposerWindow::openReadyNicknames()
{
    emit toolRequested(Tool::ReadyNicknames);
}

void ComposerWindow::openPersonalText()
{
    emit toolRequested(Tool::PersonalText);
}

void ComposerWindow::openSayings()
{
    emit toolRequested(Tool::Sayings);
}

void ComposerWindow::openSymbolGroups()
{
    emit toolRequested(Tool::SymbolGroups);
}

void ComposerWindow::openUpdate()
{
    emit toolRequested(Tool::Update);
}

void ComposerWindow::openAddonDownload()
{
    emit toolRequested(Tool::AddonDownload);
}

void ComposerWindow::openUsage()
{
    emit toolRequested(Tool::Usage);
}

void ComposerWindow::openAbout()
{
    emit toolRequested(Tool::About);
}

void ComposerWindow::openStyledText()
{
    emit toolRequested(Tool::StyledText);
}

void ComposerWindow::openSymbolFinder()
{
    emit toolRequested(Tool::SymbolFinder);
}

void ComposerWindow::copyToClipboard()
{
    copyNickname(m_nickEdit->text(), uiText(kCopiedNotice));
}

void ComposerWindow::copyNickname(const QString &text, const QString &notice)
{
    // Success is claimed only when the clipboard really holds the text. The recent copies
    // keep the nickname as composed, whatever form went to the clipboard.
    const KeptSelection keep(m_nickEdit);
    const bool copied = ::copyToClipboard(text);
    const QString nickname = m_nickEdit->text();
    if (copied && !nickname.isEmpty()) // an empty copy is nothing to offer again
        rememberCopy(nickname);
    showNotice(copied ? notice : uiText(kCopyFailedNotice));
}

void ComposerWindow::askAndClear()
{
    if (askYesNo(uiText(kClearQuestion)) == Answer::Yes)
        m_nickEdit->replaceText(QString());
}

void ComposerWindow::exitProgram()
{
    close();
}

void ComposerWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
