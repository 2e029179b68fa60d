#pragma once

#include "text/edithistory.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>

#include <memory>

class QStyleOptionFrame;
class QTextLayout;

// A single-line edit that stays quick however long its text grows.
//
// QLineEdit shapes its whole text again on every paint, each blink of the caret included, and
// records one undo step per character it inserts or deletes. With millions of characters that
// keeps a processor busy while nothing happens, and makes a paste cost many times what setting
// the text costs. So from kLongTextLength characters on, this edit draws only the stretch of
// text around the caret, blinks its own caret, and finds the character under the mouse in that
// stretch; and a paste, drop or deletion of kBulkEditLength characters or more replaces the
// text at once and is undone (Ctrl+Z, the context menu) as one step. Shorter texts and smaller
// edits are QLineEdit's own, in looks and behaviour, but for one thing: the caret, a selection's
// ends, Backspace and Delete never stop inside a character as text/characters.h finds them (Qt
// would split an emoji after Thai or Tamil letters, or half a flag).
//
// setText() starts a new history, as in QLineEdit; replaceText() is a step the user can undo.
// Typing is undone by QLineEdit's own steps back to the last whole step, then whole steps are
// undone, typing between them taken back at once; text/edithistory.h keeps the whole steps
// and says how many it keeps.
class LongTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kLongTextLength = 4096;
    static constexpr int kBulkEditLength = 64 * 1024;
    static constexpr qsizetype kHistoryChars = EditHistory::kHistoryChars;
    static constexpr int kHistorySteps = EditHistory::kHistorySteps;

    explicit LongTextEdit(QWidget *parent = nullptr);
    ~LongTextEdit() override;

    // True while the text is long enough for the edit to draw it itself.
    bool drawsTextItself() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Replaces the whole text as one step of the history, the caret at the end.
    void replaceText(const QString &text);
    // Puts `text` in place of the selection, or at the caret, as one step of the history, the
    // caret after it.
    void insertAsStep(const QString &text);
    // Shown in the context menu right after Paste, enabled as Paste is.
    void addPasteAction(QAction *action);
    // Undo and Redo as Ctrl+Z and Ctrl+Y do them: QLineEdit's steps of typing first, then
    // the edit's own.
    void undoStep();
    void redoStep();
    bool canUndo() const;
    bool canRedo() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Stretch;

    // Drawing and finding positions while the text is long
    QRect lineRect(const QStyleOptionFrame &panel) const;
    int inkHeight() const;
    void placeStretch(const QRect &line) const;
    void layOutStretch(const QString &text, int from, int to) const;
    qreal stretchX(int position) const;
    int positionAt(QPoint point) const;
    QRect caretRect() const;
    bool caretShown() const;
    void restartBlinking();
    void selectWordAt(int position);

    // Whole characters
    void keepCaretBetweenCharacters(int oldPosition, int newPosition);
    bool deleteWholeCharacter(QKeyEvent *event);

    // Bulk edits
    bool handleKeyInBulk(QKeyEvent *event);
    bool pasteInBulk(QClipboard::Mode mode);
    bool replaceInBulk(int from, int to, const QString &insertion);
    bool replaceAsStep(int from, int to, QStringView insertion);
    bool replaceSelectionInBulk(const QString &insertion);

    // History
    EditState currentState() const;
    void pushStep(EditState after, bool edited);
    QString applyState(const EditState &state, bool edited);
    void stepThroughHistory(bool back);

    QObject *m_lineControl = nullptr;
    // What the last paint drew; mouse positions are found in it.
    mutable std::unique_ptr<Stretch> m_stretch;
    quint64 m_textGeneration = 1;
    mutable quint64 m_inkGeneration = 0;
    mutable int m_inkHeight = 0;
    bool m_drewLastFrame = false; // false while QLineEdit draws
    QBasicTimer m_blinkTimer;
    bool m_caretOn = true;
    bool m_caretVisible = false; // what QLineEdit calls cursorVisible
    QBasicTimer m_tripleClickTimer;
    QPoint m_tripleClickPoint;
    int m_dragAnchor = 0;
    EditHistory m_history;
    bool m_applyingStep = false;
    bool m_userEdit = false;
    bool m_lineEditUndo = false;
    QList<QPointer<QAction>> m_pasteActions;
};
