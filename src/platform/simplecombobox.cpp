#include "platform/simplecombobox.h"

#include "platform/designstyle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <limits>

namespace {

// The edit part is as tall as a single-line edit of the design font.
constexpr int kEditHeight = 21;

// Some fonts (the Wine Tahoma among them) draw accented capitals and the cedilla beyond
// their declared ascent and descent; rows sized by those alone would cut the marks off.
class RoomyRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(qMax(size.height(), rowHeight(option.fontMetrics)));
        return size;
    }

private:
    static int rowHeight(const QFontMetrics &metrics)
    {
        const InkOverhang overhang = measureInkOverhang(metrics);
        // The text is centred in its row, so both sides get the larger margin.
        return metrics.height() + 2 * qMax(overhang.above, overhang.below);
    }
};

} // namespace

SimpleComboBox::SimpleComboBox(QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setMaxLength(std::numeric_limits<int>::max()); // never cut what the user typed
    m_edit->installEventFilter(this);

    // The list is worked with the mouse or through the edit's arrow keys, so the whole box
    // is a single tab stop.
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new RoomyRowDelegate(m_list));

    setFocusProxy(m_edit);
    // A press copies the item even when it is already the selected one.
    connect(m_list, &QListWidget::itemPressed, this, &SimpleComboBox::copyItem);
    connect(m_list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem *current) {
        if (current)
            copyItem(current);
    });
}

void SimpleComboBox::addItem(const QString &text)
{
    m_list->addItem(text);
}

QString SimpleComboBox::text() const
{
    return m_edit->text();
}

void SimpleComboBox::setText(const QString &text)
{
    m_edit->setText(text);
}

void SimpleComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_edit->setGeometry(0, 0, width(), kEditHeight);
    m_list->setGeometry(0, kEditHeight, width(), qMax(0, height() - kEditHeight));
}

bool SimpleComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up)
                return stepSelection(-1);
            if (key->key() == Qt::Key_Down)
                return stepSelection(1);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::copyItem(const QListWidgetItem *item)
{
    m_edit->setText(item->text());
    m_edit->selectAll();
}

bool SimpleComboBox::stepSelection(int step)
{
    if (m_list->count() == 0)
        return true;
    const int current = m_list->currentRow();
    const int row = current < 0 ? 0 : qBound(0, current + step, m_list->count() - 1);
    m_list->setCurrentRow(row);
    m_list->scrollToItem(m_list->item(row));
    copyItem(m_list->item(row));
    return true;
}
