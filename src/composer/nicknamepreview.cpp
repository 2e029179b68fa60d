#include "composer/nicknamepreview.h"
#include "composer/targettexts.h"

#include "platform/styledletterfonts.h"
#include "text/previewlayout.h"
#include "text/styledletters.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

// Room between the frame and the text, as an edit field leaves it.
constexpr int kMargin = 2;
// Measured characters are remembered per style; a nickname of ever new characters must not
// make the memory grow without end.
constexpr qsizetype kAdvanceCacheLimit = 8192;

int styleIndex(const PreviewRun &run)
{
    return (run.bold ? 1 : 0) | (run.italic ? 2 : 0) | (run.underline ? 4 : 0)
        | (run.strikeOut ? 8 : 0);
}

} // namespace

// The rendered nickname, laid out as text/previewlayout.h says. Positions for the selection
// are cell boundaries: 0 before the first cell, cellCount() after the last.
class NicknamePreview::TextView : public QAbstractScrollArea
{
public:
    explicit TextView(QWidget *parent);

    void setContent(ParsedNickname content);
    void setPictures(const QList<QPixmap> &pictures);

    QString selectedText() const;
    void selectAll();
    void copy() const;

    // The height that shows `lines` lines of text without a scroll bar.
    int heightForLines(int lines) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateFonts();
    void measure();
    void relayout();
    qreal advance(int style, QStringView text);
    // The font index for a character of this style: the styled letters' own fonts for a
    // mathematical, circled or fullwidth letter.
    static int withLetterFonts(int style, QStringView character);
    const QPixmap &scaledPicture(int emoticon);
    qreal pictureWidth(int emoticon);

    qsizetype cellCount() const { return m_layout.cells.size(); }
    bool isEllipsis(qsizetype cell) const { return cell >= m_content.characters.size(); }
    qsizetype lineOf(qsizetype position) const { return m_layout.lineOf(position); }
    qsizetype lineEnd(qsizetype line) const { return m_layout.lineEnd(line); }
    qreal xOf(qsizetype position) const { return m_layout.xOf(position); }
    qsizetype positionAt(QPoint viewportPoint) const;
    qsizetype cellAt(QPoint viewportPoint) const;
    qsizetype visibleOffset(qsizetype position) const;
    int contentHeight() const;
    int scrollOffset() const { return verticalScrollBar()->value(); }
    bool hasSelection() const { return m_anchor != m_cursor; }
    bool isWordCell(qsizetype cell) const;

    void setCursorPosition(qsizetype position, bool keepAnchor);
    void ensureVisible(qsizetype position);
    void publishSelection() const;
    bool handleNavigation(QKeyEvent *event);

    ParsedNickname m_content;
    PreviewLayout m_layout;
    QSize m_laidOutFor;

    // Indexed by styleIndex() plus 16 for mathematical letters and 32 for circled and
    // fullwidth ones, which are drawn with the fonts that put their marks in place.
    std::array<QFont, 48> m_fonts;
    std::array<QHash<char16_t, qreal>, 12> m_unitAdvances;
    std::array<QHash<QString, qreal>, 12> m_clusterAdvances;
    int m_lineHeight = 0;
    qreal m_ascent = 0;

    QList<QPixmap> m_pictures;
    QList<QPixmap> m_scaledPictures;
    qreal m_scaledRatio = 0;
    int m_scaledHeight = 0;

    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
    bool m_selecting = false;
};

NicknamePreview::TextView::TextView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateFonts();
}

void NicknamePreview::TextView::setContent(ParsedNickname content)
{
    m_content = std::move(content);
    m_anchor = m_cursor = 0;
    m_selecting = false;
    measure();
    relayout();
}

void NicknamePreview::TextView::setPictures(const QList<QPixmap> &pictures)
{
    m_pictures = pictures;
    m_scaledPictures.clear();
}

void NicknamePreview::TextView::updateFonts()
{
    const QFont base = font();
    const QStringList letterFamilies[]
        = { {}, fontFamiliesForStyledLetter(0x1D400), fontFamiliesForStyledLetter(0x24B6) };
    for (int style = 0; style < int(m_fonts.size()); ++style) {
        QFont styled = base;
        styled.setBold(style & 1);
        styled.setItalic(style & 2);
        styled.setUnderline(style & 4);
        styled.setStrikeOut(style & 8);
        if (!letterFamilies[style / 16].isEmpty())
            styled.setFamilies(letterFamilies[style / 16] + QStringList { base.family() });
        m_fonts[style] = styled;
    }
    for (auto &cache : m_unitAdvances)
        cache.clear();
    for (auto &cache : m_clusterAdvances)
        cache.clear();
    const QFontMetricsF metrics(base);
    m_lineHeight = qCeil(metrics.height());
    m_ascent = metrics.ascent();
    m_scaledPictures.clear();
}

int NicknamePreview::TextView::withLetterFonts(int style, QStringView character)
{
    if (character.isEmpty() || character.front().unicode() < 0x2100)
        return style; // the quick way out for most text
    const char32_t first = character.size() > 1 && character[0].isHighSurrogate()
        ? QChar::surrogateToUcs4(character[0], character[1])
        : character[0].unicode();
    if (fontFamiliesForStyledLetter(first).isEmpty())
        return style;
    return style + (first >= 0x1D400 || first < 0x2400 ? 16 : 32);
}

qreal NicknamePreview::TextView::advance(int style, QStringView text)
{
    // Underline and strike-out do not change the advance.
    style = withLetterFonts(style, text);
    const int measured = (style & 3) + 4 * (style / 16);
    if (text.size() == 1) {
        QHash<char16_t, qreal> &cache = m_unitAdvances[measured];
        const auto found = cache.constFind(text.front().unicode());
        if (found != cache.constEnd())
            return *found;
        if (cache.size() > kAdvanceCacheLimit)
            cache.clear();
        const qreal width = QFontMetricsF(m_fonts[measured]).horizontalAdvance(text.toString());
        cache.insert(text.front().unicode(), width);
        return width;
    }
    QHash<QString, qreal> &cache = m_clusterAdvances[measured];
    const QString key = text.toString();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() > kAdvanceCacheLimit)
        cache.clear();
    const qreal width = QFontMetricsF(m_fonts[measured]).horizontalAdvance(key);
    cache.insert(key, width);
    return width;
}

const QPixmap &NicknamePreview::TextView::scaledPicture(int emoticon)
{
    static const QPixmap none;
    if (emoticon < 0 || emoticon >= m_pictures.size())
        return none;
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_scaledRatio || m_lineHeight != m_scaledHeight
        || m_scaledPictures.size() != m_pictures.size()) {
        m_scaledPictures = QList<QPixmap>(m_pictures.size());
        m_scaledRatio = ratio;
        m_scaledHeight = m_lineHeight;
    }
    QPixmap &scaled = m_scaledPictures[emoticon];
    const QPixmap &picture = m_pictures[emoticon];
    if (scaled.isNull() && !picture.isNull()) {
        scaled = picture.scaledToHeight(
            qMax(1, qRound(m_lineHeight * ratio)), Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
    }
    return scaled;
}

qreal NicknamePreview::TextView::pictureWidth(int emoticon)
{
    const QPixmap &picture = scaledPicture(emoticon);
    // Without a picture the place stays free, a square of the line's height.
    return picture.isNull() ? m_lineHeight : picture.deviceIndependentSize().width();
}

// Widths and break opportunities of the cells; independent of the view's width.
void NicknamePreview::TextView::measure()
{
    m_layout = measurePreview(m_content, [this](const PreviewRun &run, QStringView character) {
        return run.isPicture() ? pictureWidth(run.emoticon) : advance(styleIndex(run), character);
    });
}

int NicknamePreview::TextView::contentHeight() const
{
    return int(m_layout.lineStarts.size()) * m_lineHeight + 2 * kMargin;
}

void NicknamePreview::TextView::relayout()
{
    // Whether the scroll bar is needed is decided on the full width, so that showing it
    // (and narrowing the text) can never make it unneeded again.
    const QRect area = contentsRect();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    wrapPreview(m_layout, area.width() - 2 * kMargin);
    const bool scrolls = contentHeight() > area.height();
    if (scrolls)
        wrapPreview(m_layout, area.width() - barWidth - 2 * kMargin);
    m_laidOutFor = area.size();
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, scrolls ? contentHeight() - area.height() : 0);
    bar->setPageStep(area.height());
    bar->setSingleStep(m_lineHeight);
    viewport()->update();
}

int NicknamePreview::TextView::heightForLines(int lines) const
{
    return lines * m_lineHeight + 2 * kMargin + 2 * frameWidth();
}

QSize NicknamePreview::TextView::sizeHint() const
{
    return { fontMetrics().averageCharWidth() * 60 + 2 * kMargin + 2 * frameWidth(),
        heightForLines(2) };
}

QSize NicknamePreview::TextView::minimumSizeHint() const
{
    return { fontMetrics().averageCharWidth() * 8 + 2 * kMargin + 2 * frameWidth(),
        heightForLines(1) };
}

qsizetype NicknamePreview::TextView::positionAt(QPoint viewportPoint) const
{
    const int y = viewportPoint.y() + scrollOffset() - kMargin;
    const qsizetype row = y < 0 ? 0 : y / qMax(1, m_lineHeight);
    const qsizetype line = std::min(row, m_layout.lineStarts.size() - 1);
    const qreal x = viewportPoint.x() - kMargin;
    const qsizetype end = lineEnd(line);
    for (qsizetype cell = m_layout.lineStarts[line]; cell < end; ++cell) {
        if (x < m_layout.cells[cell].x + m_layout.cells[cell].width / 2)
            return cell;
    }
    return end;
}

qsizetype NicknamePreview::TextView::cellAt(QPoint viewportPoint) const
{
    const qsizetype position = positionAt(viewportPoint);
    if (position >= cellCount())
        return cellCount() - 1;
    // positionAt gives the nearer boundary; the cell under the point may be the one before.
    const qreal x = viewportPoint.x() - kMargin;
    if (position > m_layout.lineStarts[lineOf(position)] && x < m_layout.cells[position].x)
        return position - 1;
    return position;
}

qsizetype NicknamePreview::TextView::visibleOffset(qsizetype position) const
{
    const QList<PreviewCharacter> &characters = m_content.characters;
    if (position < characters.size())
        return characters[position].start;
    if (position < cellCount() && !characters.isEmpty()) // the "…": where drawing stopped
        return characters.last().start + characters.last().length;
    return m_content.visibleText.size();
}

QString NicknamePreview::TextView::selectedText() const
{
    const qsizetype from = visibleOffset(qMin(m_anchor, m_cursor));
    const qsizetype to = visibleOffset(qMax(m_anchor, m_cursor));
    return m_content.visibleText.sliced(from, to - from);
}

void NicknamePreview::TextView::selectAll()
{
    m_anchor = 0;
    m_cursor = cellCount();
    viewport()->update();
    publishSelection();
}

void NicknamePreview::TextView::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

// On X11 a selection is also offered for pasting with the middle button.
void NicknamePreview::TextView::publishSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void NicknamePreview::TextView::setCursorPosition(qsizetype position, bool keepAnchor)
{
    m_cursor = qBound<qsizetype>(0, position, cellCount());
    if (!keepAnchor)
        m_anchor = m_cursor;
    ensureVisible(m_cursor);
    viewport()->update();
}

void NicknamePreview::TextView::ensureVisible(qsizetype position)
{
    const int top = int(lineOf(position)) * m_lineHeight + kMargin;
    const int height = viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top - kMargin);
    else if (top + m_lineHeight > bar->value() + height)
        bar->setValue(top + m_lineHeight + kMargin - height);
}

bool NicknamePreview::TextView::isWordCell(qsizetype cell) const
{
    if (cell < 0 || isEllipsis(cell) || !m_layout.cells[cell].drawn || m_layout.cells[cell].space)
        return false;
    return !m_content.runs[m_content.characters[cell].run].isPicture();
}

void NicknamePreview::TextView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    const QColor textColor = palette().color(group, QPalette::Text);
    const QColor highlight = palette().color(group, QPalette::Highlight);
    const QColor highlightedText = palette().color(group, QPalette::HighlightedText);
    const qsizetype selectionStart = qMin(m_anchor, m_cursor);
    const qsizetype selectionEnd = qMax(m_anchor, m_cursor);

    const QRect dirty = event->rect();
    const int top = kMargin - scrollOffset();
    const qsizetype firstLine = qMax(0, (dirty.top() - top) / qMax(1, m_lineHeight));
    const qsizetype lastLine = qMin<qsizetype>(
        m_layout.lineStarts.size() - 1, (dirty.bottom() - top) / qMax(1, m_lineHeight));
    int fontInUse = -1;
    for (qsizetype line = firstLine; line <= lastLine; ++line) {
        const qreal y = top + line * m_lineHeight;
        for (qsizetype index = m_layout.lineStarts[line], end = lineEnd(line); index < end;
             ++index) {
            const PreviewCell &cell = m_layout.cells[index];
            const QRectF box(kMargin + cell.x, y, cell.width, m_lineHeight);
            const bool selected = index >= selectionStart && index < selectionEnd;
            if (selected)
                painter.fillRect(box, highlight);
            if (!cell.drawn)
                continue;
            int style = 0;
            QColor color;
            QString text;
            if (isEllipsis(index)) {
                text = QString(QChar(kPreviewEllipsis));
            } else {
                const PreviewCharacter &character = m_content.characters[index];
                const PreviewRun &run = m_content.runs[character.run];
                if (run.isPicture()) {
                    const QPixmap &picture = scaledPicture(run.emoticon);
                    if (!picture.isNull())
                        painter.drawPixmap(box, picture, QRectF(picture.rect()));
                    continue;
                }
                style = styleIndex(run);
                color = run.color;
                text = m_content.visibleText.sliced(character.start, character.length);
            }
            style = withLetterFonts(style, text);
            if (style != fontInUse) {
                painter.setFont(m_fonts[style]);
                fontInUse = style;
            }
            painter.setPen(selected ? highlightedText : color.isValid() ? color : textColor);
            painter.drawText(QPointF(box.x(), y + m_ascent), text);
        }
    }

    if (hasFocus() && !hasSelection()) {
        const qreal x = kMargin + xOf(m_cursor);
        const qreal y = top + lineOf(m_cursor) * m_lineHeight;
        painter.setPen(textColor);
        painter.drawLine(QPointF(x, y), QPointF(x, y + m_lineHeight - 1));
    }
}

void NicknamePreview::TextView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (contentsRect().size() != m_laidOutFor)
        relayout();
}

void NicknamePreview::TextView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateFonts();
        measure();
        relayout();
    } else if (event->type() == QEvent::StyleChange) {
        // The frame and the scroll bar may have taken another width.
        relayout();
    }
}

void NicknamePreview::TextView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void NicknamePreview::TextView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void NicknamePreview::TextView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setCursorPosition(
        positionAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    m_selecting = true;
}

void NicknamePreview::TextView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls a line at a time.
    QScrollBar *bar = verticalScrollBar();
    if (point.y() < 0)
        bar->setValue(bar->value() - m_lineHeight);
    else if (point.y() >= viewport()->height())
        bar->setValue(bar->value() + m_lineHeight);
    point.setY(qBound(0, point.y(), viewport()->height() - 1));
    m_cursor = positionAt(point);
    viewport()->update();
}

void NicknamePreview::TextView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_selecting) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_selecting = false;
    publishSelection();
}

void NicknamePreview::TextView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_layout.cells.isEmpty()) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const qsizetype cell = cellAt(event->position().toPoint());
    qsizetype from = cell;
    qsizetype to = cell + 1;
    if (isWordCell(cell)) {
        while (isWordCell(from - 1))
            --from;
        while (to < cellCount() && isWordCell(to))
            ++to;
    }
    m_anchor = from;
    m_cursor = to;
    m_selecting = false;
    viewport()->update();
    publishSelection();
}

bool NicknamePreview::TextView::event(QEvent *event)
{
    // Copying and moving in the text win over shortcuts of the window around it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool NicknamePreview::TextView::handleNavigation(QKeyEvent *event)
{
    const qsizetype line = lineOf(m_cursor);
    const auto sameXOnLine = [this](qsizetype target) {
        const qreal x = xOf(m_cursor);
        const qsizetype end = lineEnd(target);
        for (qsizetype cell = m_layout.lineStarts[target]; cell < end; ++cell) {
            if (x < m_layout.cells[cell].x + m_layout.cells[cell].width / 2)
                return cell;
        }
        return end;
    };
    // Moving with a selection collapses it at its edge; extending always goes from the cursor.
    struct Move
    {
        QKeySequence::StandardKey move;
        qsizetype moveTarget;
        QKeySequence::StandardKey select;
        qsizetype selectTarget;
    };
    const qsizetype selectionStart = qMin(m_anchor, m_cursor);
    const qsizetype selectionEnd = qMax(m_anchor, m_cursor);
    const qsizetype previousLine = line > 0 ? sameXOnLine(line - 1) : 0;
    const qsizetype nextLine
        = line + 1 < m_layout.lineStarts.size() ? sameXOnLine(line + 1) : cellCount();
    const Move moves[] = {
        { QKeySequence::MoveToPreviousChar, hasSelection() ? selectionStart : m_cursor - 1,
            QKeySequence::SelectPreviousChar, m_cursor - 1 },
        { QKeySequence::MoveToNextChar, hasSelection() ? selectionEnd : m_cursor + 1,
            QKeySequence::SelectNextChar, m_cursor + 1 },
        { QKeySequence::MoveToStartOfLine, m_layout.lineStarts[line],
            QKeySequence::SelectStartOfLine, m_layout.lineStarts[line] },
        { QKeySequence::MoveToEndOfLine, lineEnd(line), QKeySequence::SelectEndOfLine,
            lineEnd(line) },
        { QKeySequence::MoveToStartOfDocument, 0, QKeySequence::SelectStartOfDocument, 0 },
        { QKeySequence::MoveToEndOfDocument, cellCount(), QKeySequence::SelectEndOfDocument,
            cellCount() },
        { QKeySequence::MoveToPreviousLine, previousLine, QKeySequence::SelectPreviousLine,
            previousLine },
        { QKeySequence::MoveToNextLine, nextLine, QKeySequence::SelectNextLine, nextLine },
    };
    for (const Move &move : moves) {
        if (event->matches(move.select)) {
            setCursorPosition(move.selectTarget, true);
            publishSelection();
            return true;
        }
        if (event->matches(move.move)) {
            setCursorPosition(move.moveTarget, false);
            return true;
        }
    }
    return false;
}

void NicknamePreview::TextView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (!handleNavigation(event)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NicknamePreview::TextView::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(QStringLiteral("Kopyala"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    menu->addSeparator();
    QAction *selectAllAction = menu->addAction(QStringLiteral("Tümünü Seç"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!m_layout.cells.isEmpty());
    connect(selectAllAction, &QAction::triggered, this, [this] { selectAll(); });
    menu->popup(event->globalPos());
}

NicknamePreview::NicknamePreview(QWidget *parent) : QWidget(parent)
{
    m_view = new TextView(this);
    m_view->setObjectName(QStringLiteral("preview"));
    m_view->setAccessibleName(QStringLiteral("Önizleme"));
    m_lengthLabel = new QLabel(this);
    m_lengthLabel->setObjectName(QStringLiteral("lengthLabel"));
    m_lengthLabel->setTextFormat(Qt::PlainText);
    m_remarksLabel = new QLabel(this);
    m_remarksLabel->setObjectName(QStringLiteral("remarksLabel"));
    m_remarksLabel->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    // The lines under the view keep a line's height, empty or not; the view takes the rest.
    for (QLabel *line : { m_lengthLabel, m_remarksLabel }) {
        line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        line->setMinimumHeight(line->fontMetrics().height());
    }
    layout->addWidget(m_lengthLabel);
    layout->addWidget(m_remarksLabel);
    setModel(new NicknameModel({}, this));
}

NicknamePreview::~NicknamePreview() = default;

void NicknamePreview::setModel(NicknameModel *model)
{
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
        if (m_model->parent() == this)
            delete m_model;
    }
    m_model = model;
    connect(m_model, &NicknameModel::changed, this, &NicknamePreview::showReading);
    showReading();
}

void NicknamePreview::setPictures(const QList<QPixmap> &pictures)
{
    m_view->setPictures(pictures);
    showReading();
}

void NicknamePreview::setEmoticons(const QList<PreviewEmoticon> &emoticons)
{
    QStringList codes;
    QList<QPixmap> pictures;
    codes.reserve(emoticons.size());
    pictures.reserve(emoticons.size());
    for (const PreviewEmoticon &emoticon : emoticons) {
        codes.append(emoticon.code);
        pictures.append(emoticon.picture);
    }
    m_view->setPictures(pictures);
    m_model->setEmoticonCodes(codes);
}

QString NicknamePreview::selectedText() const
{
    return m_view->selectedText();
}

void NicknamePreview::selectAll()
{
    m_view->selectAll();
}

QSize NicknamePreview::sizeHint() const
{
    return { m_view->sizeHint().width(),
        m_view->sizeHint().height() + m_lengthLabel->sizeHint().height()
            + m_remarksLabel->sizeHint().height() };
}

QSize NicknamePreview::minimumSizeHint() const
{
    return { m_view->minimumSizeHint().width(),
        m_view->minimumSizeHint().height() + m_lengthLabel->minimumSizeHint().height()
            + m_remarksLabel->minimumSizeHint().height() };
}

void NicknamePreview::showReading()
{
    const ParsedNickname &shown = m_model->shownReading();
    const LengthLine length = lengthLine(m_model->target(), m_model->reading(), m_model->check());
    // Red only where the place takes no more; screen readers read the line without markup.
    const bool red = length.rich != length.plain.toHtmlEscaped();
    m_lengthLabel->setTextFormat(red ? Qt::RichText : Qt::PlainText);
    m_lengthLabel->setText(red ? length.rich : length.plain);
    m_lengthLabel->setAccessibleName(length.plain);
    m_remarks = remarksLine(m_model->target(), m_model->check());
    showRemarks();
    // What a screen reader reads: the text the contact sees, pictures by their codes.
    m_view->setAccessibleDescription(shown.visibleText);
    m_view->setContent(shown);
}

void NicknamePreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showRemarks();
}

// The remarks take one line: cut short there, whole in the tooltip and for screen readers.
void NicknamePreview::showRemarks()
{
    m_remarksLabel->setText(
        m_remarksLabel->fontMetrics().elidedText(m_remarks, Qt::ElideRight, width()));
    m_remarksLabel->setToolTip(m_remarks);
    m_remarksLabel->setAccessibleName(m_remarks);
}
