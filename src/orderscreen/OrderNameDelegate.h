#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// Draws the order list's rows at least `rowHeight` high and wraps a name that
// is wider than its column onto a second line (the row grows for it), so that
// long product names are read whole rather than cut. The tree view does not
// give its delegate the column's width when it asks for a row's height, so
// the width is read from the view's header.
class OrderNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int MaxNameLines = 2;

    OrderNameDelegate(QTreeView *view, int nameColumn, int rowHeight);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QTreeView *m_view;
    int m_nameColumn;
    int m_rowHeight;
};
