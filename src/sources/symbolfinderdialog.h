#pragma once

#include "platform/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QModelIndex;
class QPushButton;
class SymbolGridModel;
class SymbolMemory;
class SymbolVariantPopup;

// "Simge bul": finds any emoji or symbol by its Turkish name (or its English one), by the
// symbol itself pasted, or by browsing a set, and hands the chosen one on. One cell per
// emoji: its skin tones and gender forms open from the cell (right click, the context menu key,
// Shift+Enter), and the tone chosen last is the one shown from then on. Remembers the last
// ones inserted and the user's favourites; offers the palette's emoticons to the keyboard
// too, giving their codes.
class SymbolFinderDialog : public Form
{
    Q_OBJECT
public:
    explicit SymbolFinderDialog(QWidget *parent = nullptr);

    // Exists from the start, so that the session can restore and save it before the dialog
    // has controls.
    SymbolMemory *memory() const { return m_memory; }

signals:
    // The chosen symbol, or an emoticon's code; the dialog closes right after.
    void textChosen(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeContents();
    void makeSetList();
    void showSet(int row);
    void fillGrid(int row);
    void search(const QString &query);
    void showCurrentCaption();
    void insertCurrent();
    void insert(int id);
    void insertVariant(int id);
    void toggleFavourite();
    void showCellMenu(const QPoint &pos);
    // Opens the current cell's row of variants; false where it has none.
    bool showVariants();
    int currentId() const;

    SymbolMemory *m_memory = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QListWidget *m_setList = nullptr;
    QListView *m_grid = nullptr;
    SymbolGridModel *m_model = nullptr;
    QLabel *m_captionLabel = nullptr;
    QPushButton *m_addButton = nullptr;
    QAction *m_favouriteAction = nullptr;
    SymbolVariantPopup *m_variantPopup = nullptr;
    int m_shownSet = 0; // the row of the set shown while nothing is searched
};
