#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

// The cells of "Simge bul" and of its row of variants: one symbol each, by catalogue id.

inline constexpr int kSymbolCellSize = 36;

enum SymbolCellRole {
    SymbolIdRole = Qt::UserRole, // the id the cell shows and inserts
    SymbolHasVariantsRole, // a mark in the corner: skin tones or gender forms on demand
};

// The emoji as the cell shows it: in the skin tone the user chose last, where it has that
// tone and it can be drawn here.
int symbolInChosenTone(int id, int tone);

// What the row of variants offers for a cell: the emoji without tones and in each of the five
// tones, then its other gender forms (in the chosen tone where they have it); an emoji without
// tones offers all its gender forms. Only what can be drawn here; empty where that leaves less
// than two.
QList<int> symbolVariants(int id, int tone);

class SymbolGridModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // `defaultEntry`: the first cell is the row of variants' "Varsayılan ten rengi".
    void setIds(QList<int> ids, bool defaultEntry = false);
    void setSkinTone(int tone);
    int skinTone() const { return m_tone; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<int> m_ids;
    int m_tone = 0;
    bool m_defaultEntry = false;
};

// Draws each symbol large and centred, in the fonts this machine has for it; an emoticon as
// the palette's picture; a small mark in the corner of a cell with variants.
class SymbolCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};
