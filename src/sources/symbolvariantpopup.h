#pragma once

#include <QFrame>

class QAction;
class QListView;
class SymbolGridModel;

// The row of an emoji's variants, opened from its cell in "Simge bul": the emoji without
// tones ("Varsayılan ten rengi"), in the five skin tones, and its gender forms. The arrows
// move along it, Enter or a click chooses, Escape closes it. Under the row, the favourite
// toggle that the cell's context menu has for other cells.
class SymbolVariantPopup : public QFrame
{
    Q_OBJECT
public:
    SymbolVariantPopup(QAction *favouriteAction, QWidget *parent);

    // Shows `variants` below `cell` (in global coordinates), the one in `tone` current.
    void open(const QList<int> &variants, int tone, const QRect &cell);

signals:
    void chosen(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose();

    QListView *m_row = nullptr;
    SymbolGridModel *m_model = nullptr;
};
