#include "sources/symbolcells.h"

#include "sources/symbolfinderfonts.h"
#include "text/emoticons.h"
#include "text/symbolcatalogue.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

namespace {

constexpr int kGlyphSize = 24;
constexpr int kMarkSize = 5;

const SymbolCatalogue &catalogue()
{
    return SymbolCatalogue::instance();
}

bool drawn(int id)
{
    return id >= 0 && SymbolFinderFonts::instance().draws(id);
}

QIcon emoticonIcon(int index)
{
    QIcon icon(emoticonPictureFile(index));
    QString doubleSize = emoticonPictureFile(index);
    doubleSize.insert(doubleSize.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    icon.addFile(doubleSize);
    return icon;
}

QString defaultEntryName(int id)
{
    return QStringLiteral("Varsayılan ten rengi: ") + catalogue().spokenName(id);
}

// The colours of the cell the style has just filled: the style picks its group by the
// option's state rather than by the palette's current group, and an inactive window's
// selection (light grey on Windows) needs the dark ink, not the white one.
QColor inkOf(const QStyleOptionViewItem &option)
{
    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state & QStyle::State_Enabled)
        group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    return option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
}

} // namespace

int symbolInChosenTone(int id, int tone)
{
    if (tone == 0 || catalogue().skinToneOf(id) != 0)
        return id;
    const int toned = catalogue().inSkinTone(id, tone);
    return drawn(toned) ? toned : id;
}

QList<int> symbolVariants(int id, int tone)
{
    const int base = catalogue().baseOf(id);
    QList<int> variants;
    if (drawn(catalogue().inSkinTone(base, 1))) {
        for (int t = 0; t <= 5; ++t) {
            if (const int toned = catalogue().inSkinTone(base, t); drawn(toned))
                variants << toned;
        }
    }
    for (const int form : catalogue().genderForms(base)) {
        const int shown = symbolInChosenTone(form, tone);
        if ((variants.isEmpty() || form != base) && drawn(shown))
            variants << shown;
    }
    return variants.size() > 1 ? variants : QList<int>();
}

void SymbolGridModel::setIds(QList<int> ids, bool defaultEntry)
{
    beginResetModel();
    m_ids = std::move(ids);
    m_defaultEntry = defaultEntry;
    endResetModel();
}

void SymbolGridModel::setSkinTone(int tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    if (!m_ids.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

int SymbolGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant SymbolGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    const int id = symbolInChosenTone(m_ids[index.row()], m_tone);
    const bool defaultEntry = m_defaultEntry && index.row() == 0;
    switch (role) {
    case SymbolIdRole:
        return id;
    case Qt::DisplayRole:
        return catalogue().textOf(id);
    case Qt::AccessibleTextRole:
        return defaultEntry ? defaultEntryName(id) : catalogue().spokenName(id);
    case Qt::ToolTipRole:
        return defaultEntry ? defaultEntryName(id) : catalogue().caption(id);
    case Qt::DecorationRole: {
        const int emoticon = catalogue().entry(id).emoticon;
        return emoticon >= 0 ? QVariant(emoticonIcon(emoticon)) : QVariant();
    }
    case SymbolHasVariantsRole:
        return !m_defaultEntry && !symbolVariants(id, m_tone).isEmpty();
    default:
        return {};
    }
}

QSize SymbolCellDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return { kSymbolCellSize, kSymbolCellSize };
}

void SymbolCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QIcon icon = cell.icon;
    const QString text = cell.text;
    cell.text.clear();
    cell.icon = QIcon();
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    const QColor ink = inkOf(option);
    if (!icon.isNull()) {
        QRect glyph(0, 0, kGlyphSize, kGlyphSize);
        glyph.moveCenter(option.rect.center());
        icon.paint(painter, glyph);
    } else {
        const SymbolFinderFonts &fonts = SymbolFinderFonts::instance();
        const int id = index.data(SymbolIdRole).toInt();
        painter->setPen(ink);
        painter->setFont(catalogue().entry(id).emoji ? fonts.emojiFont() : fonts.symbolFont());
        painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    if (index.data(SymbolHasVariantsRole).toBool()) {
        // A small triangle in the lower right corner, as pickers mark a cell with more inside.
        const QPoint corner = option.rect.bottomRight() - QPoint(2, 2);
        const QPoint mark[]
            = { corner, corner - QPoint(kMarkSize, 0), corner - QPoint(0, kMarkSize) };
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        painter->drawPolygon(mark, 3);
    }
    painter->restore();
}
