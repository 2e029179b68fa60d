#include "sources/symbolvariantpopup.h"

#include "sources/symbolcells.h"
#include "text/symbolcatalogue.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

SymbolVariantPopup::SymbolVariantPopup(QAction *favouriteAction, QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("variantPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    m_model = new SymbolGridModel(this);
    m_row = new QListView(this);
    m_row->setObjectName(QStringLiteral("variantRow"));
    m_row->setAccessibleName(QStringLiteral("Ten rengi ve biçimler"));
    m_row->setFlow(QListView::LeftToRight);
    m_row->setWrapping(false);
    m_row->setUniformItemSizes(true);
    m_row->setFrameShape(QFrame::NoFrame);
    m_row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_row->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_row->setItemDelegate(new SymbolCellDelegate(m_row));
    m_row->setModel(m_model);
    m_row->installEventFilter(this);
    connect(m_row, &QListView::clicked, this, &SymbolVariantPopup::choose);

    auto *favourite = new QToolButton(this);
    favourite->setObjectName(QStringLiteral("variantFavouriteButton"));
    favourite->setDefaultAction(favouriteAction);
    favourite->setAutoRaise(true);
    favourite->setFocusPolicy(Qt::StrongFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_row);
    layout->addWidget(favourite, 0, Qt::AlignLeft);
}

void SymbolVariantPopup::open(const QList<int> &variants, int tone, const QRect &cell)
{
    const bool hasTones = SymbolCatalogue::instance().inSkinTone(variants.first(), 1) >= 0;
    m_model->setIds(variants, hasTones);
    // The variant in the tone in use is where the keyboard starts.
    int current = 0;
    for (int row = 0; row < variants.size(); ++row) {
        if (SymbolCatalogue::instance().skinToneOf(variants[row]) == tone) {
            current = row;
            break;
        }
    }
    m_row->setCurrentIndex(m_model->index(current, 0));
    m_row->setFixedSize(int(variants.size()) * kSymbolCellSize, kSymbolCellSize);
    layout()->activate();

    // Below the cell, or above it where the screen ends.
    QPoint at = cell.bottomLeft() + QPoint(0, 1);
    const QScreen *screen = QGuiApplication::screenAt(cell.center());
    if (screen || (screen = QWidget::screen())) {
        const QRect area = screen->availableGeometry();
        if (at.y() + height() > area.bottom())
            at.setY(cell.top() - height());
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - width())));
    }
    move(at);
    show();
    m_row->setFocus(Qt::PopupFocusReason);
}

void SymbolVariantPopup::choose()
{
    const QModelIndex current = m_row->currentIndex();
    if (!current.isValid())
        return;
    const int id = current.data(SymbolIdRole).toInt();
    close();
    emit chosen(id);
}

bool SymbolVariantPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
