#pragma once

#include <QTreeWidget>

class OrderLines;
class OrderSession;

// The order list LV: one row per line of the session's order, the caption in
// column 0 and field i in column i + 1 (and two spare columns); only name,
// quantity, unit price, discount and amount show, the name taking the width
// the numbers leave (a longer name wraps onto a second line). The selected line is kept in view, also when the list
// gets shorter. Only the rows the
// order reports as inserted, removed or changed are touched, so a touch on an
// order of hundreds of lines costs one row. Cancelled and reduction lines are
// struck through, takeaway lines are marked, and touching a row selects the
// line in the order.
class OrderListView : public QTreeWidget
{
    Q_OBJECT

public:
    // Height of a row with a one-line name.
    static constexpr int RowHeight = 26;

    explicit OrderListView(OrderSession &session, QWidget *parent = nullptr);

    // Mark shown before the name of a takeaway line ("mang về").
    static QString takeawayMark() { return QStringLiteral("[MV] "); }

    // Rebuilds every row.
    void rebuild();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpColumns();
    void fill(QTreeWidgetItem *item, int row) const;
    void insertRow(int row);
    void removeRow(int row);
    void changeRow(int row);
    void showSelection(int row);
    void listCurrentChanged(QTreeWidgetItem *current);

    OrderLines &m_order;
    bool m_updating = false;
};
