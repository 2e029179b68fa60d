#include "sources/symbolfinderdialog.h"

#include "platform/controls.h"
#include "sources/symbolcells.h"
#include "sources/symbolfinderfonts.h"
#include "sources/symbolmemory.h"
#include "sources/symbolvariantpopup.h"
#include "text/symbolcatalogue.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

namespace {

// Laid out in pixels for Tahoma 11 px, as the other dialogs are. The grid shows eleven
// columns and eight rows of cells large enough to tell similar symbols apart.
constexpr QSize kClientSize(440, 455);
constexpr QPoint kScreenPosition(585, 100);
constexpr QRect kSearchLabelRect(8, 11, 28, 15);
constexpr QRect kSearchEditRect(38, 8, 394, 21);
constexpr QRect kSetListRect(8, 36, 424, 46);
constexpr QRect kGridRect(8, 88, 424, 292);
constexpr QRect kCaptionRect(8, 386, 424, 30);
constexpr QRect kAddButtonRect(276, 422, 75, 25);
constexpr QRect kCloseButtonRect(357, 422, 75, 25);

enum class Source { Recent, Favourites, Emoticons, Table };

struct SetRow
{
    const char16_t *caption;
    Source source;
    SymbolSet set; // for Source::Table
};

// The sets to browse, in the order of the row.
constexpr SetRow kSets[] = {
    { u"Son kullanılanlar", Source::Recent, {} },
    { u"Sık kullanılanlar", Source::Favourites, {} },
    { u"Gülücükler", Source::Emoticons, {} },
    { u"Emoji", Source::Table, SymbolSet::Emoji },
    { u"Semboller", Source::Table, SymbolSet::Symbols },
    { u"Süslemeler", Source::Table, SymbolSet::Dingbats },
    { u"Yıldız ve şekiller", Source::Table, SymbolSet::StarsAndShapes },
    { u"Oklar", Source::Table, SymbolSet::Arrows },
    { u"Çerçeveler", Source::Table, SymbolSet::Frames },
    { u"Harf benzeri", Source::Table, SymbolSet::LetterLike },
};
constexpr int kRecentRow = 0;
constexpr int kEmojiRow = 3;

const SymbolCatalogue &catalogue()
{
    return SymbolCatalogue::instance();
}

// What this machine's fonts can draw, one cell per emoji: the first of an emoji's tones.
QList<int> cellsOf(const QList<int> &ids)
{
    QList<int> cells;
    QSet<int> emoji;
    for (const int id : ids) {
        const int base = catalogue().baseOf(id);
        if (SymbolFinderFonts::instance().draws(id) && !emoji.contains(base)) {
            cells.append(id);
            emoji.insert(base);
        }
    }
    return cells;
}

QList<int> idsOf(const QStringList &texts)
{
    QList<int> ids;
    for (const QString &text : texts) {
        // What an older table had and this one has not is simply not shown.
        const int id = catalogue().idOf(text);
        if (id >= 0)
            ids.append(id);
    }
    return cellsOf(ids);
}

} // namespace

SymbolFinderDialog::SymbolFinderDialog(QWidget *parent)
    : Form(parent), m_memory(new SymbolMemory(this))
{
    setObjectName(QStringLiteral("symbolFinderDialog"));
    setupFrame(QStringLiteral("Simge bul"), kClientSize, kScreenPosition, Border::Dialog);
    // Nobody sees it at start-up: its controls are made once the composer is up, and the
    // symbols themselves are first read when it opens.
    makeContentsLater([this] { makeContents(); });
}

void SymbolFinderDialog::makeContents()
{
    // The order of creation is the tab order: the field, the grid, the sets, the buttons.
    auto *searchLabel = new QLabel(QStringLiteral("Ara:"), this);
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    searchLabel->setGeometry(kSearchLabelRect);
    m_searchEdit = newEdit(this, "searchEdit", kSearchEditRect);
    m_searchEdit->setClearButtonEnabled(true);
    // The clear button is reachable by mouse and by a screen reader: it needs a name.
    for (QWidget *button : m_searchEdit->findChildren<QToolButton *>())
        button->setAccessibleName(QStringLiteral("Aramayı temizle"));
    m_searchEdit->installEventFilter(this);
    searchLabel->setBuddy(m_searchEdit);

    m_model = new SymbolGridModel(this);
    m_grid = new QListView(this);
    m_grid->setObjectName(QStringLiteral("symbolGrid"));
    m_grid->setAccessibleName(QStringLiteral("Simgeler"));
    m_grid->setGeometry(kGridRect);
    m_grid->setFlow(QListView::LeftToRight);
    m_grid->setWrapping(true);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setUniformItemSizes(true);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // What the fonts here draw, found out now rather than at the first opening.
    SymbolFinderFonts::instance();
    m_grid->setItemDelegate(new SymbolCellDelegate(m_grid));
    m_grid->setModel(m_model);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);

    makeSetList();

    m_captionLabel = new QLabel(this);
    m_captionLabel->setObjectName(QStringLiteral("captionLabel"));
    m_captionLabel->setGeometry(kCaptionRect);
    m_captionLabel->setWordWrap(true);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_addButton = newButton(this, "addButton", QStringLiteral("Ekle"), kAddButtonRect);
    auto *closeButton = newButton(this, "closeButton", QStringLiteral("Kapat"), kCloseButtonRect);

    m_favouriteAction = new QAction(QStringLiteral("Sık kullanılanlara ekle/çıkar"), this);
    m_favouriteAction->setObjectName(QStringLiteral("favouriteAction"));
    m_favouriteAction->setCheckable(true);
    m_favouriteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_favouriteAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_favouriteAction);

    connect(m_memory, &SymbolMemory::changed, this,
        [this] { m_model->setSkinTone(m_memory->skinTone()); });
    connect(m_searchEdit, &QLineEdit::textChanged, this, &SymbolFinderDialog::search);
    connect(m_setList, &QListWidget::currentRowChanged, this, &SymbolFinderDialog::showSet);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &SymbolFinderDialog::showCurrentCaption);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_grid->setCurrentIndex(m_model->index(0, 0));
        showCurrentCaption();
    });
    connect(m_grid, &QListView::doubleClicked, this, &SymbolFinderDialog::insertCurrent);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &SymbolFinderDialog::showCellMenu);
    connect(m_favouriteAction, &QAction::triggered, this, &SymbolFinderDialog::toggleFavourite);
    connect(m_addButton, &QPushButton::clicked, this, &SymbolFinderDialog::insertCurrent);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void SymbolFinderDialog::makeSetList()
{
    // One row of choices that wraps onto a second line; one stop of the tab order, with the
    // arrows moving between the sets.
    m_setList = new QListWidget(this);
    m_setList->setObjectName(QStringLiteral("setList"));
    m_setList->setAccessibleName(QStringLiteral("Kümeler"));
    m_setList->setGeometry(kSetListRect);
    m_setList->setFlow(QListView::LeftToRight);
    m_setList->setWrapping(true);
    m_setList->setSpacing(1);
    m_setList->setFrameShape(QFrame::NoFrame);
    // In the dialog's own colours, as a row of choices on the window rather than a list box;
    // given as the list's base and text colours, which every style paints an item view with.
    // Given as the viewport's window role instead, the row drew black on Windows under Wine.
    QPalette palette = m_setList->palette();
    for (const QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, this->palette().color(group, QPalette::Window));
        palette.setColor(group, QPalette::Text, this->palette().color(group, QPalette::WindowText));
    }
    m_setList->setPalette(palette);
    m_setList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_setList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const SetRow &set : kSets)
        new QListWidgetItem(QString::fromUtf16(set.caption), m_setList);
}

void SymbolFinderDialog::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (event->spontaneous())
        return;
    // Every opening starts afresh: on the last ones inserted, or on the emoji while there are
    // none yet, ready for typing.
    const int row = m_memory->recent().isEmpty() ? kEmojiRow : kRecentRow;
    m_model->setSkinTone(m_memory->skinTone());
    {
        const QSignalBlocker blocker(m_setList);
        m_setList->setCurrentRow(row);
    }
    showSet(row);
    m_searchEdit->setFocus();
}

void SymbolFinderDialog::showSet(int row)
{
    if (row < 0 || row >= int(std::size(kSets)))
        return;
    m_shownSet = row;
    {
        // Choosing a set ends the search.
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->clear();
    }
    fillGrid(row);
}

void SymbolFinderDialog::fillGrid(int row)
{
    const SetRow &set = kSets[row];
    switch (set.source) {
    case Source::Recent:
        m_model->setIds(idsOf(m_memory->recent()));
        break;
    case Source::Favourites:
        m_model->setIds(idsOf(m_memory->favourites()));
        break;
    case Source::Emoticons:
        m_model->setIds(catalogue().emoticonIds());
        break;
    case Source::Table:
        m_model->setIds(cellsOf(catalogue().members(set.set)));
        break;
    }
    m_grid->scrollToTop();
}

void SymbolFinderDialog::search(const QString &query)
{
    if (query.trimmed().isEmpty()) {
        const QSignalBlocker blocker(m_setList);
        m_setList->setCurrentRow(m_shownSet);
        fillGrid(m_shownSet);
        return;
    }
    // The results come from every set at once: none of them is the one shown.
    {
        const QSignalBlocker blocker(m_setList);
        m_setList->setCurrentRow(-1);
    }
    m_model->setIds(cellsOf(catalogue().search(query)));
    m_grid->scrollToTop();
}

int SymbolFinderDialog::currentId() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.data(SymbolIdRole).toInt() : -1;
}

void SymbolFinderDialog::showCurrentCaption()
{
    const int id = currentId();
    m_addButton->setEnabled(id >= 0);
    if (id < 0) {
        const bool searching = !m_searchEdit->text().trimmed().isEmpty();
        m_captionLabel->setText(searching ? QStringLiteral("Bulunamadı.") : QString());
        return;
    }
    // At most the two lines the label has; the tooltip of the cell holds it whole.
    const QString caption = catalogue().caption(id);
    const QFontMetrics metrics(m_captionLabel->font());
    m_captionLabel->setText(
        metrics.elidedText(caption, Qt::ElideRight, 2 * kCaptionRect.width() - 60));
}

void SymbolFinderDialog::insertCurrent()
{
    insert(currentId());
}

void SymbolFinderDialog::insert(int id)
{
    if (id < 0)
        return;
    const QString text = catalogue().textOf(id);
    m_memory->noteInserted(text);
    emit textChosen(text);
    close();
}

void SymbolFinderDialog::insertVariant(int id)
{
    // The tone of what was chosen is the one used from now on: none for the emoji's own.
    if (catalogue().inSkinTone(id, 1) >= 0)
        m_memory->setSkinTone(catalogue().skinToneOf(id));
    insert(id);
}

void SymbolFinderDialog::toggleFavourite()
{
    const int id = currentId();
    if (id < 0)
        return;
    m_memory->toggleFavourite(catalogue().textOf(id));
    const bool showingFavourites = kSets[m_shownSet].source == Source::Favourites
        && m_searchEdit->text().trimmed().isEmpty();
    if (showingFavourites) {
        const int row = m_grid->currentIndex().row();
        fillGrid(m_shownSet);
        m_grid->setCurrentIndex(m_model->index(qMin(row, m_model->rowCount() - 1), 0));
    }
}

void SymbolFinderDialog::showCellMenu(const QPoint &pos)
{
    const QModelIndex index = m_grid->indexAt(pos);
    if (!index.isValid())
        return;
    m_grid->setCurrentIndex(index);
    if (showVariants())
        return;
    QMenu menu(this);
    menu.addAction(m_favouriteAction);
    menu.exec(m_grid->viewport()->mapToGlobal(pos));
}

bool SymbolFinderDialog::showVariants()
{
    const int id = currentId();
    m_favouriteAction->setChecked(id >= 0 && m_memory->isFavourite(catalogue().textOf(id)));
    const QList<int> variants = id < 0 ? QList<int>() : symbolVariants(id, m_memory->skinTone());
    if (variants.isEmpty())
        return false;
    if (!m_variantPopup) {
        m_variantPopup = new SymbolVariantPopup(m_favouriteAction, this);
        connect(
            m_variantPopup, &SymbolVariantPopup::chosen, this, &SymbolFinderDialog::insertVariant);
    }
    const QRect cell = m_grid->visualRect(m_grid->currentIndex());
    m_variantPopup->open(variants, m_memory->skinTone(),
        QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
    return true;
}

void SymbolFinderDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

bool SymbolFinderDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_searchEdit && key->key() == Qt::Key_Down) {
        m_grid->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (watched == m_grid) {
        if (key->key() == Qt::Key_Menu) {
            showCellMenu(m_grid->visualRect(m_grid->currentIndex()).center());
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift+Enter opens an emoji's variants; on a cell without any it inserts.
            if (!(key->modifiers() & Qt::ShiftModifier) || !showVariants())
                insertCurrent();
            return true;
        }
        // From the top row, Up goes back to the field; so does typing.
        const int columns = qMax(1, m_grid->viewport()->width() / kSymbolCellSize);
        const bool topRow = m_grid->currentIndex().row() < columns;
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if ((key->key() == Qt::Key_Up && topRow) || typing) {
            // Not as Tab would: that selects the whole query, which typing would replace.
            m_searchEdit->setFocus(Qt::OtherFocusReason);
            if (typing)
                QCoreApplication::sendEvent(m_searchEdit, event);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
