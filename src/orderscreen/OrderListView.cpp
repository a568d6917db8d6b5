/*
 * Mirrors the session's OrderLines in a QTreeWidget, one top-level item per order line, so an
 * item's index is always the line's row. The constructor connects the order's reset, insert,
 * remove, change and selection signals to rebuild, insertRow, removeRow, changeRow and
 * showSelection, and connects the list's own current-item change back to OrderLines::select.
 * fill() writes one row's texts, font and colour from its line. While the view itself adds,
 * removes or moves the current item, m_updating is raised through a scoped rollback, so
 * listCurrentChanged ignores those changes and no selection is echoed back into the order.
 */
#include "orderscreen/OrderListView.h"

#include <QCoreApplication>

#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "orderscreen/OrderNameDelegate.h"
#include "session/OrderSession.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QScopedValueRollback>

namespace {

// Columns past ShownColumns exist but fill() never writes them.
constexpr int ColumnCount = 27;
// Column 0 holds the caption, and each field f goes in column 1 + f; fill() styles exactly these
// columns.
constexpr int ShownColumns = 1 + OrderLine::FieldCount;

// Columns that hold numbers and read right-aligned.
bool rightAligned(int column)
{
    return column == 1 + OrderLine::fQty || column == 1 + OrderLine::fAmount
        || column == 1 + OrderLine::fDCAmt || column == 1 + OrderLine::fDanga;
}

} // namespace

// Only a reference to the session's order is kept, so that order must outlive the view.
OrderListView::OrderListView(OrderSession &session, QWidget *parent)
    : QTreeWidget(parent), m_order(session.order())
{
    setObjectName(QStringLiteral("LV"));
    setUpColumns();

    connect(&m_order, &OrderLines::linesReset, this, &OrderListView::rebuild);
    connect(&m_order, &OrderLines::lineInserted, this, &OrderListView::insertRow);
    connect(&m_order, &OrderLines::lineRemoved, this, &OrderListView::removeRow);
    connect(&m_order, &OrderLines::lineChanged, this, &OrderListView::changeRow);
    connect(&m_order, &OrderLines::selectionChanged, this, &OrderListView::showSelection);
    // The lambda keeps only the new current item and drops the previous one the signal also
    // passes.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { listCurrentChanged(current); });
    // The signals only report later changes, so the lines the order already holds are loaded here.
    rebuild();
}

void OrderListView::setUpColumns()
{
    setColumnCount(ColumnCount);
    setRootIsDecorated(false);
    // A long name wraps onto a second line of its row.
    setUniformRowHeights(false);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    // The delegate reads column 0's width from the header to wrap long names, and keeps each row
    // at least RowHeight high.
    setItemDelegate(new OrderNameDelegate(this, 0, RowHeight));
    setAlternatingRowColors(true);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList headers;
    for (int c = 0; c < ColumnCount; ++c)
        headers << QString();
    // Only columns 0 to 4 and 8 get a caption; every other column stays unnamed and is hidden by
    // the loop below.
    headers[0] = QCoreApplication::translate("OrderListView", "Tên món");
    headers[1] = QCoreApplication::translate("OrderListView", "SL");
    headers[2] = QCoreApplication::translate("OrderListView", "Thành tiền");
    headers[3] = QCoreApplication::translate("OrderListView", "Giảm");
    headers[4] = QCoreApplication::translate("OrderListView", "Giờ");
    headers[8] = QCoreApplication::translate("OrderListView", "Đơn giá");
    setHeaderLabels(headers);
    for (int c = 0; c < ColumnCount; ++c) {
        if (c > 4 && c != 8)
            setColumnHidden(c, true);
    }
    QHeaderView *head = header();
    head->setStretchLastSection(false);
    head->setSectionsMovable(false);
    // Shown left to right: name, quantity, unit price, discount, amount. The
    // order time keeps its column but is not shown: the name gets the room.
    head->moveSection(head->visualIndex(8), 2);
    head->moveSection(head->visualIndex(2), 4);
    setColumnHidden(1 + OrderLine::fOrderTime, true);
    // The name column takes whatever width the fixed number columns leave.
    head->setSectionResizeMode(0, QHeaderView::Stretch);
    setColumnWidth(1, 32);
    setColumnWidth(8, 66);
    setColumnWidth(3, 46);
    setColumnWidth(2, 78);
    // The name column's width follows the scroll bar: the wrapped rows are
    // measured again.
    connect(head, &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 0)
            scheduleDelayedItemsLayout();
    });
    for (int c : {1, 2, 3, 8})
        headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void OrderListView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    // A shorter list (held orders shown, a banner) keeps the selected line in view.
    if (QTreeWidgetItem *item = currentItem())
        scrollToItem(item);
}

// The row must be valid in the order. The field loop fills every column first, and the unit price
// is then written a second time over its raw field text.
void OrderListView::fill(QTreeWidgetItem *item, int row) const
{
    const OrderLine &line = m_order.line(row);
    const bool takeaway = line.state == OrderLine::Takeaway;
    item->setText(0, takeaway ? takeawayMark() + line.caption : line.caption);
    for (int f = 0; f < OrderLine::FieldCount; ++f)
        item->setText(f + 1, line.field(f));
    // The unit price reads like the other amounts on screen.
    item->setText(1 + OrderLine::fDanga, FormatAmount(line.Danga));

    QFont lineFont = font();
    lineFont.setStrikeOut(line.state == OrderLine::Cancelled);
    lineFont.setBold(takeaway);
    // Each state maps to exactly one colour, and any state not tested here keeps the new-line
    // colour.
    QColor colour(0x0f, 0x17, 0x2a);                      // new lines
    if (line.state == OrderLine::Cancelled)
        colour = QColor(0xb9, 0x1c, 0x1c);                // cancelled and reduction lines
    else if (line.state == OrderLine::Loaded || line.state == OrderLine::ZeroLoaded)
        colour = QColor(0x47, 0x55, 0x69);                // stored lines
    else if (line.state == OrderLine::Changed)
        colour = QColor(0xb4, 0x53, 0x09);                // stored lines changed here
    else if (takeaway)
        colour = QColor(0x1d, 0x4e, 0xd8);
    // Font, colour and alignment are set per column because QTreeWidgetItem holds them per column.
    for (int c = 0; c < ShownColumns; ++c) {
        item->setFont(c, lineFont);
        item->setForeground(c, QBrush(colour));
        if (rightAligned(c))
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void OrderListView::rebuild()
{
    // clear() and showSelection() both move the current item, and the guard stops those moves from
    // reaching OrderLines::select.
    const QScopedValueRollback<bool> guard(m_updating, true);
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_order.count());
    for (int row = 0; row < m_order.count(); ++row) {
        auto *item = new QTreeWidgetItem;
        fill(item, row);
        items << item;
    }
    addTopLevelItems(items);
    // The order's own selection is put back, since clear() dropped the current item.
    showSelection(m_order.selected());
}

void OrderListView::insertRow(int row)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    auto *item = new QTreeWidgetItem;
    fill(item, row);
    // Inserting at the same row keeps item index equal to order row for every later signal.
    insertTopLevelItem(row, item);
    // Lines added after the selected one (set components) come into view too.
    scrollToItem(item);
}

void OrderListView::removeRow(int row)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    // takeTopLevelItem returns null for a row that does not exist, and deleting null does nothing.
    // The guard is needed because removing the current item moves the current item.
    delete takeTopLevelItem(row);
}

void OrderListView::changeRow(int row)
{
    // An out-of-range row is ignored. No guard is needed here, because fill() leaves the current
    // item unchanged.
    if (QTreeWidgetItem *item = topLevelItem(row))
        fill(item, row);
}

void OrderListView::showSelection(int row)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    // A negative or out-of-range row clears both the current item and the selection.
    QTreeWidgetItem *item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    setCurrentItem(item);
    scrollToItem(item);
}

void OrderListView::listCurrentChanged(QTreeWidgetItem *current)
{
    // Only changes the user makes reach the order. A null current item leaves the order's
    // selection as it is.
    if (m_updating || !current)
        return;
    const int row = indexOfTopLevelItem(current);
    // The call is skipped when the order already has this row selected.
    if (row != m_order.selected())
        m_order.select(row);
}
