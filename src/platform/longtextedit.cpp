#include "platform/longtextedit.h"

#include "text/characters.h"

#include <QApplication>
#include <QBitArray>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace {

// QLineEdit's own spacing between its contents rectangle and the text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// Characters laid out on each side of the visible ones at first; more when they do not reach
// across the field (zero-width characters, say).
constexpr int kInitialSlack = 512;
// A caret that moved further than this from where the view stood is taken to have jumped, as
// with Home or End; the view then shows it at the edge it moved towards.
constexpr int kNearDistance = 8192;

// Shown as QLineEdit shows them: control characters other than tab, and line and paragraph
// separators, as spaces.
bool showsAsSpace(QChar c)
{
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

QString displayedText(QStringView text)
{
    QString shown = text.toString();
    for (QChar &c : shown) {
        if (showsAsSpace(c))
            c = u' ';
    }
    return shown;
}

// Every character of the text once, in the order they first appear: what the height of the
// text's ink depends on, found in one quick pass.
QString distinctCharacters(const QString &text)
{
    QString sample;
    QBitArray seen(0x10000);
    QSet<char32_t> seenAbove;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < length && text.at(i + 1).isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (!seenAbove.contains(codePoint)) {
                seenAbove.insert(codePoint);
                sample.append(c);
                sample.append(text.at(i + 1));
            }
            ++i;
        } else if (!seen.testBit(c.unicode())) {
            seen.setBit(c.unicode());
            sample.append(showsAsSpace(c) ? QChar(u' ') : c);
        }
    }
    return sample;
}

// The end of a selection that stays put while the other end follows the caret.
int selectionAnchor(const QLineEdit *edit)
{
    if (!edit->hasSelectedText())
        return edit->cursorPosition();
    return edit->cursorPosition() == edit->selectionStart() ? edit->selectionEnd()
                                                            : edit->selectionStart();
}

void selectFromTo(QLineEdit *edit, int anchor, int position)
{
    if (anchor == position)
        edit->setCursorPosition(position);
    else
        edit->setSelection(anchor, position - anchor);
}

bool isRedoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        || (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

bool isCaption(const QAction *action, const char *caption)
{
    return action->text().section(u'\t', 0, 0) == QLineEdit::tr(caption);
}

} // namespace

// The stretch of text the edit draws while the text is long, and where it stands.
struct LongTextEdit::Stretch
{
    QTextLayout layout;
    quint64 generation = 0; // of the text it was laid out from
    int start = 0; // text position of its first character
    int end = 0; // text position after its last character
    // The line rectangle it was placed in and the layout x shown at that rectangle's left
    // edge (what QLineEdit calls its horizontal scroll).
    QRect line;
    int scroll = 0;
    // Where the view stood: the first visible text position and its x in the line
    // rectangle. The next placement starts from there, so the text stays put while the
    // caret moves or the user types, until the caret reaches an edge.
    int anchor = -1;
    qreal anchorX = 0;
    QRect caretArea;
};

LongTextEdit::LongTextEdit(QWidget *parent) : QLineEdit(parent)
{
    // QLineEdit keeps its text, caret and blink timer in a child object; each of its blinks
    // measures the caret's place across the whole text, so they are held back while the text
    // is long and this edit blinks its caret itself.
    for (QObject *child : children()) {
        if (child->inherits("QWidgetLineControl")) {
            m_lineControl = child;
            child->installEventFilter(this);
        }
    }
    // textEdited comes just before textChanged for the user's own changes; a change without
    // it came from setText() and starts a new history.
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdit = !m_applyingStep; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        ++m_textGeneration;
        if (m_applyingStep || m_lineEditUndo) {
            // the history moves by itself
        } else if (!m_userEdit) {
            m_history.start(currentState());
        } else {
            m_history.noteTyping(currentState());
        }
        m_userEdit = false;
        restartBlinking();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &LongTextEdit::restartBlinking);
    connect(
        this, &QLineEdit::cursorPositionChanged, this, &LongTextEdit::keepCaretBetweenCharacters);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        // As in QLineEdit: with text selected the caret shows where the style says so, even
        // without the keyboard.
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        m_caretVisible = hasSelectedText()
            ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this)
            : hasFocus();
        restartBlinking();
    });
}

LongTextEdit::~LongTextEdit() = default;

bool LongTextEdit::drawsTextItself() const
{
    return text().size() >= kLongTextLength && echoMode() == Normal && inputMask().isEmpty();
}

bool LongTextEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineControl && event->type() == QEvent::Timer && drawsTextItself())
        return true;
    return QLineEdit::eventFilter(watched, event);
}

void LongTextEdit::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        ++m_textGeneration; // what was laid out no longer holds
        break;
    default:
        break;
    }
    QLineEdit::changeEvent(event);
}

// The rectangle QLineEdit draws its line of text in.
QRect LongTextEdit::lineRect(const QStyleOptionFrame &panel) const
{
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    // QLineEdit makes room for the ink of the whole text, which may reach beyond the font's
    // ascent and descent.
    const int height = qMax(inkHeight(), fontMetrics().height());
    int top = contents.y() + (contents.height() - height + 1) / 2;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    if (vertical == Qt::AlignTop)
        top = contents.y() + kVerticalMargin;
    else if (vertical == Qt::AlignBottom)
        top = contents.y() + contents.height() - height - kVerticalMargin;
    return QRect(
        contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin, height);
}

int LongTextEdit::inkHeight() const
{
    if (m_inkGeneration != m_textGeneration) {
        m_inkHeight = fontMetrics().boundingRect(distinctCharacters(text())).height();
        m_inkGeneration = m_textGeneration;
    }
    return m_inkHeight;
}

void LongTextEdit::layOutStretch(const QString &text, int from, int to) const
{
    from = qBound(0, from, int(text.size()));
    to = qBound(from, to, int(text.size()));
    // A character is never cut in two: half a flag or an emoji would be drawn as something
    // else.
    if (!isCharacterBoundary(text, from))
        from = int(previousCharacterBoundary(text, from));
    if (!isCharacterBoundary(text, to))
        to = int(nextCharacterBoundary(text, to));

    Stretch &stretch = *m_stretch;
    QTextLayout &layout = stretch.layout;
    layout.clearLayout();
    layout.setText(displayedText(QStringView(text).sliced(from, to - from)));
    layout.setFont(font());
    QTextOption option = layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    stretch.start = from;
    stretch.end = to;
    stretch.generation = m_textGeneration;
}

qreal LongTextEdit::stretchX(int position) const
{
    const Stretch &stretch = *m_stretch;
    return stretch.layout.lineAt(0).cursorToX(
        qBound(0, position - stretch.start, stretch.end - stretch.start));
}

// Lays out the stretch around the caret and scrolls it as QLineEdit scrolls its whole text:
// the view stays put until the caret would leave it, and then moves just enough to show the
// caret at the edge; the end of the text never stands left of the right edge.
void LongTextEdit::placeStretch(const QRect &line) const
{
    if (!m_stretch)
        m_stretch = std::make_unique<Stretch>();
    Stretch &stretch = *m_stretch;
    const QString text = this->text();
    const int length = int(text.size());
    const int caret = cursorPosition();
    const int width = line.width();
    const bool placedBefore = stretch.anchor >= 0;
    const int anchor = placedBefore ? qMin(stretch.anchor, length) : caret;
    const bool near = placedBefore && qAbs(caret - anchor) <= kNearDistance;
    const int from = near ? qMin(anchor, caret) : caret;
    const int to = near ? qMax(anchor, caret) : caret;

    bool laidOut
        = stretch.generation == m_textGeneration && stretch.start <= from && to <= stretch.end;
    int scroll = 0;
    for (int slack = kInitialSlack;; slack *= 2) {
        if (!laidOut)
            layOutStretch(text, from - slack, to + slack);
        laidOut = false;

        const int caretX = qRound(stretchX(caret));
        if (near)
            scroll = qRound(stretchX(anchor) - stretch.anchorX);
        else
            scroll = placedBefore && caret < anchor ? caretX : caretX - width + 1;
        const int widthUsed = qRound(stretch.layout.lineAt(0).naturalTextWidth()) + 1;
        const bool wholeText = stretch.start == 0 && stretch.end == length;
        if (wholeText && widthUsed <= width) {
            const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment())
                & Qt::AlignHorizontal_Mask;
            scroll = horizontal == Qt::AlignRight ? widthUsed - width + 1
                : horizontal == Qt::AlignHCenter  ? (widthUsed - width) / 2
                                                  : 0;
        } else if (caretX - scroll >= width) {
            scroll = caretX - width + 1;
        } else if (caretX - scroll < 0) {
            scroll = caretX;
        } else if (stretch.end == length && widthUsed - scroll < width) {
            scroll = widthUsed - width + 1;
        } else if (stretch.start == 0) {
            scroll = qMax(0, scroll);
        }

        // Done once the stretch reaches across the whole field.
        const bool coversLeft = stretch.start == 0 || scroll >= 0;
        const bool coversRight = stretch.end == length || widthUsed - scroll >= width;
        if ((coversLeft && coversRight) || wholeText)
            break;
    }

    stretch.line = line;
    stretch.scroll = scroll;
    const int firstVisible = stretch.start
        + stretch.layout.lineAt(0).xToCursor(scroll, QTextLine::CursorBetweenCharacters);
    stretch.anchor = firstVisible;
    stretch.anchorX = stretchX(firstVisible) - scroll;
}

void LongTextEdit::paintEvent(QPaintEvent *event)
{
    if (!drawsTextItself()) {
        QLineEdit::paintEvent(event);
        m_drewLastFrame = false;
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);

    const QRect line = lineRect(panel);
    if (!m_drewLastFrame) {
        // The text has just grown long: the view goes on from where QLineEdit showed the
        // caret.
        if (!m_stretch)
            m_stretch = std::make_unique<Stretch>();
        m_stretch->anchor = cursorPosition();
        m_stretch->anchorX = cursorRect().x() + 5 - line.left();
        m_drewLastFrame = true;
    }
    placeStretch(line);
    Stretch &stretch = *m_stretch;
    const QTextLine textLine = stretch.layout.lineAt(0);
    // The baseline stays where QLineEdit keeps it, whatever characters the stretch holds.
    const QPoint topLeft(line.left() - stretch.scroll,
        line.top() - (qRound(textLine.ascent()) - fontMetrics().ascent()));

    const QPalette palette = this->palette();
    painter.setPen(palette.text().color());
    QList<QTextLayout::FormatRange> selections;
    const int selectedFrom = qMax(selectionStart(), stretch.start);
    const int selectedTo = qMin(selectionEnd(), stretch.end);
    if (hasSelectedText() && selectedFrom < selectedTo) {
        QTextLayout::FormatRange selected;
        selected.start = selectedFrom - stretch.start;
        selected.length = selectedTo - selectedFrom;
        selected.format.setBackground(palette.brush(QPalette::Highlight));
        selected.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    stretch.layout.draw(&painter, topLeft, selections, contents);

    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    stretch.caretArea = caretRect();
    if (caretShown())
        stretch.layout.drawCursor(&painter, topLeft, cursorPosition() - stretch.start, caretWidth);
}

bool LongTextEdit::caretShown() const
{
    return m_caretVisible && m_caretOn && !isReadOnly();
}

// Where the caret stands, with room around it, as QLineEdit gives it to input methods and
// draws it again.
QRect LongTextEdit::caretRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect line = lineRect(panel);
    if (!m_stretch || m_stretch->generation != m_textGeneration || m_stretch->line != line)
        placeStretch(line);
    const QTextLine textLine = m_stretch->layout.lineAt(0);
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const int caretX = qRound(stretchX(cursorPosition()));
    return QRect(line.left() - m_stretch->scroll + caretX - 5,
        line.top() - (qRound(textLine.ascent()) - fontMetrics().ascent()), caretWidth + 9,
        int(textLine.height() + 1));
}

void LongTextEdit::restartBlinking()
{
    m_caretOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    const bool drawsItself = drawsTextItself();
    if (drawsItself && hasFocus() && !isReadOnly() && flashTime >= 2)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
    if (drawsItself)
        update();
}

void LongTextEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer.timerId()) {
        if (!drawsTextItself() || !hasFocus()) {
            m_blinkTimer.stop();
            m_caretOn = true;
            return;
        }
        m_caretOn = !m_caretOn;
        // Only the caret is drawn again, from the stretch already laid out.
        if (m_stretch && m_stretch->generation == m_textGeneration)
            update(m_stretch->caretArea);
        else
            update();
        return;
    }
    if (event->timerId() == m_tripleClickTimer.timerId()) {
        m_tripleClickTimer.stop();
        return;
    }
    QLineEdit::timerEvent(event);
}

void LongTextEdit::focusInEvent(QFocusEvent *event)
{
    m_caretVisible = true;
    QLineEdit::focusInEvent(event);
    restartBlinking();
}

void LongTextEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_caretVisible = false;
    m_blinkTimer.stop();
    m_caretOn = true;
    if (drawsTextItself())
        update();
}

int LongTextEdit::positionAt(QPoint point) const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect line = lineRect(panel);
    // Found in what the field shows; laid out again only if the text changed since.
    if (!m_stretch || m_stretch->generation != m_textGeneration || m_stretch->line != line)
        placeStretch(line);
    const Stretch &stretch = *m_stretch;
    const int x = point.x() - line.left() + stretch.scroll;
    return stretch.start
        + stretch.layout.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

void LongTextEdit::selectWordAt(int position)
{
    // As QLineEdit does, in the stretch around the position: from the start of the word to
    // its end, trailing spaces left out.
    const Stretch &stretch = *m_stretch;
    const QTextLayout &layout = stretch.layout;
    const int local = position - stretch.start;
    const int next = qMin(local + 1, stretch.end - stretch.start);
    const int wordStart = layout.previousCursorPosition(next, QTextLayout::SkipWords);
    int wordEnd = layout.nextCursorPosition(wordStart, QTextLayout::SkipWords);
    const QString text = this->text();
    while (wordEnd > local && text.at(stretch.start + wordEnd - 1).isSpace())
        --wordEnd;
    selectFromTo(this, stretch.start + wordStart, stretch.start + wordEnd);
}

void LongTextEdit::mousePressEvent(QMouseEvent *event)
{
    if (!drawsTextItself() || event->button() == Qt::RightButton) {
        QLineEdit::mousePressEvent(event);
        m_dragAnchor = selectionAnchor(this);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_tripleClickTimer.isActive()
        && (point - m_tripleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const int position = positionAt(point);
    if (event->modifiers() & Qt::ShiftModifier) {
        m_dragAnchor = selectionAnchor(this);
        selectFromTo(this, m_dragAnchor, position);
    } else {
        m_dragAnchor = position;
        setCursorPosition(position);
    }
}

void LongTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (drawsTextItself() && (event->buttons() & Qt::LeftButton))
        selectFromTo(this, m_dragAnchor, positionAt(event->position().toPoint()));
    else
        QLineEdit::mouseMoveEvent(event);
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection, where the desktop has one.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (selection.size() >= kBulkEditLength) {
            deselect();
            replaceInBulk(cursorPosition(), cursorPosition(), selection);
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LongTextEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!drawsTextItself() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    selectWordAt(positionAt(point));
    m_dragAnchor = selectionAnchor(this);
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    m_tripleClickPoint = point;
}

void LongTextEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (drawsTextItself())
        dragMoveEvent(event);
    else
        QLineEdit::dragEnterEvent(event);
}

void LongTextEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!drawsTextItself()) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        event->acceptProposedAction();
        setCursorPosition(positionAt(event->position().toPoint()));
        m_caretVisible = true;
        update();
    }
}

void LongTextEdit::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_caretVisible = false;
    QLineEdit::dragLeaveEvent(event);
}

void LongTextEdit::dropEvent(QDropEvent *event)
{
    m_caretVisible = false;
    const QString dropped = event->mimeData()->text();
    const bool ownDrag = event->source() == this;
    if (dropped.isNull() || isReadOnly() || ownDrag
        || (!drawsTextItself() && dropped.size() < kBulkEditLength)) {
        QLineEdit::dropEvent(event);
        return;
    }
    // QLineEdit has moved the caret to the drop point while the text was dragged over it.
    const int position
        = drawsTextItself() ? positionAt(event->position().toPoint()) : cursorPosition();
    event->acceptProposedAction();
    if (!replaceInBulk(position, position, dropped)) {
        setCursorPosition(position);
        insert(dropped);
    }
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The standard entries know nothing of whole steps: Undo and Redo go through the history,
    // and Paste, Cut and Delete make them where they are large.
    const auto rewire = [this](QAction *action, auto handler) {
        disconnect(action, &QAction::triggered, this, nullptr);
        if (m_lineControl)
            disconnect(action, &QAction::triggered, m_lineControl, nullptr);
        connect(action, &QAction::triggered, this, handler);
    };
    const bool largeSelection = hasSelectedText() && selectionLength() >= kBulkEditLength;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (isCaption(action, "&Undo")) {
            action->setEnabled(!isReadOnly() && canUndo());
            rewire(action, [this] { undoStep(); });
        } else if (isCaption(action, "&Redo")) {
            action->setEnabled(!isReadOnly() && canRedo());
            rewire(action, [this] { redoStep(); });
        } else if (isCaption(action, "&Paste")) {
            rewire(action, [this] {
                if (!pasteInBulk(QClipboard::Clipboard))
                    paste();
            });
            m_pasteActions.removeAll(nullptr);
            for (const QPointer<QAction> &extra : std::as_const(m_pasteActions)) {
                extra->setEnabled(action->isEnabled());
                menu->insertAction(actions.value(actions.indexOf(action) + 1), extra);
            }
        } else if (isCaption(action, "Cu&t") && largeSelection) {
            rewire(action, [this] {
                copy();
                replaceSelectionInBulk(QString());
            });
        } else if (isCaption(action, "Delete") && largeSelection) {
            rewire(action, [this] { replaceSelectionInBulk(QString()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // QLineEdit would measure the whole text, and place the caret by a scroll it no longer
    // keeps.
    if (drawsTextItself() && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle))
        return QRectF(caretRect());
    return QLineEdit::inputMethodQuery(query);
}

// QLineEdit steps by the places its text layout offers a caret, which Qt's grapheme finder
// puts inside emoji after Thai, Tamil or Devanagari letters; wherever a key, the mouse or an
// edit leaves the caret inside a character, it goes on to the character's edge in the
// direction it was moving.
void LongTextEdit::keepCaretBetweenCharacters(int oldPosition, int newPosition)
{
    if (!inputMask().isEmpty())
        return;
    const QString text = this->text();
    if (isCharacterBoundary(text, newPosition))
        return;
    const qsizetype edge = newPosition < oldPosition ? previousCharacterBoundary(text, newPosition)
                                                     : nextCharacterBoundary(text, newPosition);
    const int anchor = hasSelectedText() ? selectionAnchor(this) : int(edge);
    selectFromTo(this, anchor, int(edge));
}

// Backspace and Delete take the whole character before or after the caret: QLineEdit would
// take a mark or half a flag, or, after Thai or Tamil letters, half an emoji.
bool LongTextEdit::deleteWholeCharacter(QKeyEvent *event)
{
    if (isReadOnly() || hasSelectedText() || !inputMask().isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool backwards = event->key() == Qt::Key_Backspace
        && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
    if (!backwards && !event->matches(QKeySequence::Delete))
        return false;
    const QString text = this->text();
    const int caret = cursorPosition();
    const qsizetype edge
        = backwards ? previousCharacterBoundary(text, caret) : nextCharacterBoundary(text, caret);
    if (edge < 0)
        return true; // nothing to take, as in QLineEdit
    setSelection(caret, int(edge) - caret);
    del();
    return true;
}

void LongTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (handleKeyInBulk(event) || deleteWholeCharacter(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The keys that would insert or delete kBulkEditLength characters or more, and undo and redo
// while a bulk edit is the last one.
bool LongTextEdit::handleKeyInBulk(QKeyEvent *event)
{
    if (isReadOnly())
        return false;
    if (event->matches(QKeySequence::Undo)) {
        undoStep();
        return true;
    }
    if (isRedoKey(event)) {
        redoStep();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Shift+Ctrl+Insert pastes the selection where the desktop has one, as in QLineEdit.
        const bool fromSelection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        return pasteInBulk(fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
    }
    if (event->matches(QKeySequence::DeleteCompleteLine) && text().size() >= kBulkEditLength) {
        selectAll();
        copy();
        return replaceSelectionInBulk(QString());
    }
    if (event->matches(QKeySequence::DeleteEndOfLine)
        && text().size() - cursorPosition() >= kBulkEditLength) {
        setSelection(cursorPosition(), int(text().size()) - cursorPosition());
        copy();
        return replaceSelectionInBulk(QString());
    }
    if (!hasSelectedText() || selectionLength() < kBulkEditLength)
        return false;
    if (event->matches(QKeySequence::Cut)) {
        copy();
        return replaceSelectionInBulk(QString());
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plainKey = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    if (plainKey && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        return replaceSelectionInBulk(QString());
    const QString typed = event->text();
    if (plainKey && !typed.isEmpty() && typed.at(0).isPrint())
        return replaceSelectionInBulk(typed);
    return false;
}

bool LongTextEdit::pasteInBulk(QClipboard::Mode mode)
{
    if (isReadOnly())
        return false;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (hasSelectedText())
        return replaceInBulk(selectionStart(), selectionEnd(), pasted);
    return replaceInBulk(cursorPosition(), cursorPosition(), pasted);
}

bool LongTextEdit::replaceSelectionInBulk(const QString &insertion)
{
    return hasSelectedText() && replaceInBulk(selectionStart(), selectionEnd(), insertion);
}

// Replaces the text from `from` to `to` by `insertion` in one step, when the change is large
// enough to matter; smaller ones are left to QLineEdit, with its undo step per character.
bool LongTextEdit::replaceInBulk(int from, int to, const QString &insertion)
{
    if (qMax(qsizetype(to - from), insertion.size()) < kBulkEditLength)
        return false;
    return replaceAsStep(from, to, insertion);
}

bool LongTextEdit::replaceAsStep(int from, int to, QStringView insertion)
{
    if (isReadOnly() || echoMode() != Normal || !inputMask().isEmpty())
        return false;
    const QString before = text();
    const qsizetype kept = before.size() - (to - from);
    // Like QLineEdit, what would pass the maximum length is left out.
    const QStringView inserted
        = QStringView(insertion).left(qMax<qsizetype>(0, maxLength() - kept));
    EditState after;
    after.text.reserve(kept + inserted.size());
    after.text.append(QStringView(before).left(from));
    after.text.append(inserted);
    after.text.append(QStringView(before).sliced(to));
    after.cursor = from + int(inserted.size());
    pushStep(std::move(after), true);
    return true;
}

void LongTextEdit::replaceText(const QString &text)
{
    pushStep({ text, int(text.size()) }, false);
}

void LongTextEdit::insertAsStep(const QString &text)
{
    if (hasSelectedText())
        replaceAsStep(selectionStart(), selectionEnd(), text);
    else
        replaceAsStep(cursorPosition(), cursorPosition(), text);
}

void LongTextEdit::addPasteAction(QAction *action)
{
    m_pasteActions.append(action);
}

EditState LongTextEdit::currentState() const
{
    return { text(), cursorPosition(), selectionStart(), selectionLength() };
}

void LongTextEdit::pushStep(EditState after, bool edited)
{
    m_history.push(currentState(), std::move(after),
        [this, edited](const EditState &state) { return applyState(state, edited); });
}

// Sets the text of a step as QLineEdit's own edits do, marked modified; `edited` announces it
// as the user's edit (undo and redo are not, as in QLineEdit). Gives back the text the field
// then holds.
QString LongTextEdit::applyState(const EditState &state, bool edited)
{
    m_applyingStep = true;
    setText(state.text);
    if (state.selectionLength <= 0)
        setCursorPosition(state.cursor);
    else if (state.cursor == state.selectionStart)
        setSelection(state.selectionStart + state.selectionLength, -state.selectionLength);
    else
        setSelection(state.selectionStart, state.selectionLength);
    setModified(true);
    if (edited)
        emit textEdited(state.text);
    m_applyingStep = false;
    return text();
}

bool LongTextEdit::canUndo() const
{
    return isUndoAvailable() || m_history.canUndo();
}

bool LongTextEdit::canRedo() const
{
    return isRedoAvailable() || m_history.canRedo();
}

void LongTextEdit::undoStep()
{
    stepThroughHistory(true);
}

void LongTextEdit::redoStep()
{
    stepThroughHistory(false);
}

// QLineEdit's own steps of typing first, then the edit's whole steps.
void LongTextEdit::stepThroughHistory(bool back)
{
    if (isReadOnly())
        return;
    if (back ? isUndoAvailable() : isRedoAvailable()) {
        m_lineEditUndo = true;
        back ? undo() : redo();
        m_lineEditUndo = false;
        return;
    }
    const auto show = [this](const EditState &state) { return applyState(state, false); };
    back ? m_history.undo(currentState(), show) : m_history.redo(show);
}

bool LongTextEdit::event(QEvent *event)
{
    // Ctrl+Y and Ctrl+Shift+Z both redo here, whatever the desktop's own keys; no shortcut of
    // the window takes them from the field.
    if (event->type() == QEvent::ShortcutOverride && isRedoKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}
