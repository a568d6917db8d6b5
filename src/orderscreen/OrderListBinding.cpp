/*
 * Mirrors an OrderLines model into a QTreeWidget row for row and keeps the two selections in step.
 * Model signals drive incremental edits (insert, remove, change, full rebuild), so list row i
 * always shows order line i. Selection flows both ways: the model's selectionChanged sets the
 * list's current item, and a pick in the list calls select on the model. The m_updating flag is
 * raised while the binding itself changes the list, which stops the second path from echoing the
 * first.
 */
#include "orderscreen/OrderListBinding.h"

#include "core/TextFormat.h"
#include "order/OrderLines.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTreeWidget>

#include <QScopedValueRollback>

namespace {

// Column 0 holds the caption and line field f is shown in column f + 1, hence the offset in
// rightAligned and fill.
constexpr int ShownColumns = 1 + OrderLine::FieldCount;

// Columns that hold numbers and read right-aligned.
bool rightAligned(int column)
{
    return column == 1 + OrderLine::fQty || column == 1 + OrderLine::fAmount
        || column == 1 + OrderLine::fDCAmt || column == 1 + OrderLine::fDanga;
}

} // namespace

OrderListBinding::OrderListBinding(OrderLines &order, QTreeWidget *list, QObject *parent)
    : QObject(parent), m_order(order), m_list(list)
{
    connect(&order, &OrderLines::linesReset, this, &OrderListBinding::rebuild);
    connect(&order, &OrderLines::lineInserted, this, &OrderListBinding::insertRow);
    connect(&order, &OrderLines::lineRemoved, this, &OrderListBinding::removeRow);
    connect(&order, &OrderLines::lineChanged, this, &OrderListBinding::changeRow);
    connect(&order, &OrderLines::selectionChanged, this, &OrderListBinding::showSelection);
    connect(list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { listCurrentChanged(current); });
    rebuild();
}

void OrderListBinding::fill(QTreeWidgetItem *item, int row) const
{
    const OrderLine &line = m_order.line(row);
    const bool takeaway = line.state == OrderLine::Takeaway;
    // Takeaway lines get takeawayMark in front of the caption, as well as bold text in their own
    // colour.
    item->setText(0, takeaway ? takeawayMark() + line.caption : line.caption);
    for (int f = 0; f < OrderLine::FieldCount; ++f)
        item->setText(f + 1, line.field(f));
    // The unit price reads like the other amounts on screen.
    item->setText(1 + OrderLine::fDanga, FormatAmount(line.Danga));

    QFont font = m_list->font();
    font.setStrikeOut(line.state == OrderLine::Cancelled);
    font.setBold(takeaway);
    // Each listed state gets its own colour; a line in none of them keeps this default.
    QColor colour(0x0f, 0x17, 0x2a);                      // new lines
    if (line.state == OrderLine::Cancelled)
        colour = QColor(0xb9, 0x1c, 0x1c);                // cancelled and reduction lines
    else if (line.state == OrderLine::Loaded || line.state == OrderLine::ZeroLoaded)
        colour = QColor(0x47, 0x55, 0x69);                // stored lines
    else if (line.state == OrderLine::Changed)
        colour = QColor(0xb4, 0x53, 0x09);                // stored lines changed here
    else if (takeaway)
        colour = QColor(0x1d, 0x4e, 0xd8);
    for (int c = 0; c < ShownColumns; ++c) {
        item->setFont(c, font);
        item->setForeground(c, QBrush(colour));
        if (rightAligned(c))
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void OrderListBinding::rebuild()
{
    // m_updating stays true for the whole rebuild, clear included, so currentItemChanged signals
    // from the list are not sent back to the model; the previous value returns when the guard
    // leaves scope.
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_order.count());
    for (int row = 0; row < m_order.count(); ++row) {
        auto *item = new QTreeWidgetItem;
        fill(item, row);
        items << item;
    }
    // All rows are added in one call, then the model's selection is applied, since the cleared
    // list has none.
    m_list->addTopLevelItems(items);
    showSelection(m_order.selected());
}

void OrderListBinding::insertRow(int row)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    auto *item = new QTreeWidgetItem;
    fill(item, row);
    // Inserting at the model's row keeps the indices of list and model aligned; fill reads the
    // line, so the line must already be in the model when lineInserted arrives.
    m_list->insertTopLevelItem(row, item);
    // Lines added after the selected one (set components) come into view too.
    m_list->scrollToItem(item);
}

void OrderListBinding::removeRow(int row)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    // takeTopLevelItem only detaches the item, so it is deleted here; later rows shift up, as the
    // model's do.
    delete m_list->takeTopLevelItem(row);
}

void OrderListBinding::changeRow(int row)
{
    // No guard is needed: refilling an item's text and format does not change the current item. A
    // row the list does not have is ignored.
    if (QTreeWidgetItem *item = m_list->topLevelItem(row))
        fill(item, row);
}

void OrderListBinding::showSelection(int row)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    // A negative row, or one the list does not have, clears both the current item and the
    // selection.
    QTreeWidgetItem *item = row >= 0 ? m_list->topLevelItem(row) : nullptr;
    if (!item) {
        m_list->setCurrentItem(nullptr);
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentItem(item);
    m_list->scrollToItem(item);
}

void OrderListBinding::listCurrentChanged(QTreeWidgetItem *current)
{
    // Skips changes the binding made itself, and a null current item, which the list reports when
    // it is cleared or emptied.
    if (m_updating || !current)
        return;
    const int row = m_list->indexOfTopLevelItem(current);
    // Avoids calling select for the row the model already has selected.
    if (row != m_order.selected())
        m_order.select(row);
}
