#pragma once

#include "platform/form.h"
#include "text/targets.h"

#include <QList>
#include <QStringList>

class ColorDialog;
class ColorSwatch;
class GradientPanel;
class NicknameModel;
class NicknamePreview;
class PictureBox;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class LongTextEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// The composer window: the nickname field, the markup commands, the emoticon palette, the
// Tools group, copy and clear, and the main menu. It is the main window.
class ComposerWindow : public Form
{
    Q_OBJECT
public:
    // The windows the composer opens; whoever owns them shows the one asked for.
    enum class Tool {
        ReadyNicknames,
        PersonalText,
        Sayings,
        SymbolGroups,
        Update,
        AddonDownload,
        Usage,
        About,
        StyledText,
        SymbolFinder,
    };
    Q_ENUM(Tool)

    explicit ComposerWindow(QWidget *parent = nullptr);
    ~ComposerWindow() override;

    // The one way commands change the nickname: each replaces the field's whole text at once,
    // as one step the user can undo.
    void appendToNick(const QString &text);
    void wrapNick(const QString &prefix, const QString &suffix);

    QWidget *clientArea() const { return m_client; }

    // The nickname as the field holds it; restoring puts the caret at its end.
    QString nickname() const;
    void restoreNickname(const QString &nickname);

    // The last copied nicknames, newest first, offered again under Dosya.
    QStringList recentCopies() const { return m_recentCopies; }
    void setRecentCopies(const QStringList &copies);
    void loadRecentCopy(int index);
    void clearRecentCopies();

    // The place the nickname is composed for ("Hedef"): the preview shows it as that place
    // does, the length line counts as it counts. Dosya → Farklı kopyala copies for a target
    // and makes it the current one; Ctrl+Shift+C copies for the current one.
    Target target() const;
    void setTarget(Target target);
    void copyFor(Target target);

    // Tools group, menu, copy, clear and exit
    void openReadyNicknames();
    void openPersonalText();
    void openSayings();
    void openSymbolGroups();
    void openUpdate();
    void openAddonDownload();
    void openUsage();
    void openAbout();
    void openStyledText();
    void openSymbolFinder();
    void copyToClipboard();
    void askAndClear();
    void exitProgram();

    // Markup commands
    void wrapInBold();
    void wrapInItalic();
    void wrapInUnderline();
    void wrapInStrike();
    void wrapInColor();

    // Emoticon palette: one handler for the 75 pictures, looking the code up in the table.
    void appendEmoticon(int entry);

signals:
    void toolRequested(ComposerWindow::Tool tool);
    void nicknameChanged(const QString &nickname);
    void recentCopiesChanged(const QStringList &copies);
    void targetChanged(Target target);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void createMarkupGroup();
    void createGradientPanel();
    void createPalette();
    void createNickField();
    void createToolsGroup();
    void createCopyAndClear();
    void createPreview();
    void createRecentMenu(QMenu *fileMenu);
    void fillRecentMenu();
    void rememberCopy(const QString &nickname);
    void createCopyAsMenu(QMenu *fileMenu);
    void createTargetBox();
    void copyNickname(const QString &text, const QString &notice);

    QMenuBar *m_menuBar = nullptr;
    QMenu *m_recentMenu = nullptr;
    QStringList m_recentCopies;
    QMenu *m_copyAsMenu = nullptr;
    QComboBox *m_targetBox = nullptr;
    QWidget *m_client = nullptr;

    QGroupBox *m_markupGroup = nullptr;
    QPushButton *m_boldButton = nullptr;
    QPushButton *m_italicButton = nullptr;
    QPushButton *m_underlineButton = nullptr;
    QPushButton *m_strikeButton = nullptr;
    QPushButton *m_colorButton = nullptr;
    ColorSwatch *m_colorSwatch = nullptr;
    QPushButton *m_gradientToggle = nullptr;

    QGroupBox *m_paletteGroup = nullptr;
    QList<PictureBox *> m_pictures;

    GradientPanel *m_gradientPanel = nullptr;

    LongTextEdit *m_nickEdit = nullptr;
    NicknameModel *m_nickname = nullptr;
    QLabel *m_nickLabel = nullptr;

    QGroupBox *m_toolsGroup = nullptr;
    QPushButton *m_readyNicknamesButton = nullptr;
    QPushButton *m_personalTextButton = nullptr;
    QPushButton *m_sayingsButton = nullptr;
    QPushButton *m_symbolGroupsButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_clearButton = nullptr;

    QGroupBox *m_previewGroup = nullptr;
    NicknamePreview *m_preview = nullptr;

    ColorDialog *m_colorDialog = nullptr;
};

// The recent copies after `nickname` was copied: it goes to the top, once, and the list keeps
// at most `limit` entries.
QStringList withRecentCopy(QStringList copies, const QString &nickname, int limit = 10);
// How a recent copy is shown in the menu: its first 60 characters, then "…" when longer.
QString recentCopyCaption(const QString &nickname);


// The six upper-case hex digits of a colour given with red in the lowest byte, then green,
// then blue; the highest byte is ignored.
QString colorToHexText(quint32 colorRef);
