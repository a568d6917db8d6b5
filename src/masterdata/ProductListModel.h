#pragma once

#include "masterdata/Product.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlDatabase>

// The product list of the product screen: the products whose code, name or
// second name contain the search text, by code. Rows are read a page at a
// time as the view scrolls to them (canFetchMore / fetchMore), so a shop with
// tens of thousands of products opens and searches as fast as a small one.
// Columns: code, name, sale price, unit, standard, purchase price, tax kind,
// second name.
class ProductListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ProductListModel(QSqlDatabase db, QObject *parent = nullptr);

    // Shows the products matching `text` (empty: all), from the first page.
    // False with the reason in error() when the database failed; the list
    // is then empty.
    bool search(const QString &text);
    // Reads the current search again.
    bool refresh() { return search(m_text); }
    QString searchText() const { return m_text; }
    QString error() const { return m_error; }

    const Product *productAt(int row) const;
    // The row of `code` among the rows read so far; -1 when not there.
    int rowOf(const QString &code) const;
    // Shows a saved product: replaces its row, or adds it in code order when
    // it falls among the rows read so far.
    void put(const Product &product);
    // Removes the row of a deleted product.
    void take(const QString &code);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    static constexpr int PageSize = 100;
    static constexpr int ColumnCount = 8;

private:
    // Reads the page after the last row; false on a database error.
    bool readPage();
    // Where `code` is or would go among the rows read so far.
    int lowerBound(const QString &code) const;

    QSqlDatabase m_db;
    QString m_text;
    QList<Product> m_rows;
    bool m_more = false;
    QString m_error;
};
