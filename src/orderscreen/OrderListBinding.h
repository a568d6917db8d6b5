#pragma once

#include <QObject>

class OrderLines;
class QTreeWidget;
class QTreeWidgetItem;

// Keeps the order list LV in step with the order lines: one row per line, the
// caption in column 0 and field i in column i + 1. Only the rows the order
// reports as inserted, removed or changed are touched, so a touch on an order
// of hundreds of lines costs one row. Cancelled and reduction lines are shown
// struck through, takeaway lines are marked, and touching a row selects the
// line.
class OrderListBinding : public QObject
{
    Q_OBJECT

public:
    OrderListBinding(OrderLines &order, QTreeWidget *list, QObject *parent = nullptr);

    // Mark shown before the name of a takeaway line ("mang về").
    static QString takeawayMark() { return QStringLiteral("[MV] "); }

    // Rebuilds every row.
    void rebuild();

private:
    void fill(QTreeWidgetItem *item, int row) const;
    void insertRow(int row);
    void removeRow(int row);
    void changeRow(int row);
    void showSelection(int row);
    void listCurrentChanged(QTreeWidgetItem *current);

    OrderLines &m_order;
    QTreeWidget *m_list;
    bool m_updating = false;
};
