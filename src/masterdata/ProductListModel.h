#pragma once

#include "masterdata/Product.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlDatabase>

// The product list of the product screen: the products whose code, name or
// second name contain the search text (in any case), by code. Code and names
// of every product are read once (reload()) and searched in memory, so a
// search as you type costs the same with fifty thousand products as with
// fifty; the full rows are read a page at a time as the view scrolls to them
// (canFetchMore / fetchMore). Columns: code, name, sale price, unit,
// standard, purchase price, tax kind, second name.
class ProductListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ProductListModel(QSqlDatabase db, QObject *parent = nullptr);

    // Reads the products' codes and names again and shows the current
    // search. False with the reason in error() when the database failed.
    bool reload();
    // Shows the products matching `text` (empty: all), from the first page.
    // False with the reason in error() when the database failed.
    bool search(const QString &text);
    QString searchText() const { return m_text; }
    QString error() const { return m_error; }
    // How many products match the search, read or not.
    int matchCount() const { return int(m_matches.size()); }

    const Product *productAt(int row) const;
    // The row of `code` among the rows read so far; -1 when not there.
    int rowOf(const QString &code) const;
    // Shows a saved product: replaces its row (or drops it when it no longer
    // matches the search), or adds it in code order when it matches and
    // falls among the rows read so far.
    void put(const Product &product);
    // Removes a deleted product.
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
    bool matches(const ProductKey &key) const;
    void match();
    // The full rows of the next page of matches; false on a database error.
    bool readPage(QList<Product> &page);
    int keyPosition(const QString &code) const;
    int rowPosition(const QString &code) const;

    QSqlDatabase m_db;
    QString m_text;
    QList<ProductKey> m_keys; // every product, by code
    QList<int> m_matches;     // positions in m_keys matching the search
    QList<Product> m_rows;    // the full rows of the first matches
    bool m_keysRead = false;
    QString m_error;
};
