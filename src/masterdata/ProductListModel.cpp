/*
 * Keeps a searchable, lazily filled product table for a Qt view. reload() reads every product's
 * code and names into m_keys, and search() keeps in m_matches the positions of those keys that
 * match the text. Full rows are then read from ProductStore a page at a time into m_rows, which
 * always holds the first m_matches.size() or fewer matches in key order, so readPage can continue
 * from m_rows.size(). put() and take() change m_keys, m_matches and m_rows together and send the
 * matching view signals.
 */
#include "masterdata/ProductListModel.h"

#include "core/TextFormat.h"
#include "masterdata/ProductStore.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

ProductListModel::ProductListModel(QSqlDatabase db, QObject *parent) : QAbstractTableModel(parent), m_db(std::move(db))
{
}

bool ProductListModel::reload()
{
    const StoreResult<QList<ProductKey>> keys = ProductStore(m_db).searchKeys();
    // On failure the lists are emptied and m_keysRead is cleared, so the next search() calls
    // reload() again instead of searching stale keys.
    if (!keys) {
        beginResetModel();
        m_keys.clear();
        m_matches.clear();
        m_rows.clear();
        m_keysRead = false;
        m_error = keys.error();
        endResetModel();
        return false;
    }
    m_keys = *keys;
    // Set before search() so that search() does not call reload() again.
    m_keysRead = true;
    return search(m_text);
}

bool ProductListModel::matches(const ProductKey &key) const
{
    return m_text.isEmpty() || key.code.contains(m_text, Qt::CaseInsensitive)
           || key.name.contains(m_text, Qt::CaseInsensitive) || key.name2.contains(m_text, Qt::CaseInsensitive);
}

void ProductListModel::match()
{
    m_matches.clear();
    for (int i = 0; i < m_keys.size(); ++i) {
        if (matches(m_keys.at(i)))
            m_matches << i;
    }
}

bool ProductListModel::search(const QString &text)
{
    // Until the keys are read, a search only stores the text and reads the keys; reload() then
    // comes back here with m_keysRead set.
    if (!m_keysRead) {
        m_text = text;
        return reload();
    }
    beginResetModel();
    m_text = text;
    m_error.clear();
    // Emptying m_rows first makes readPage start at match 0.
    m_rows.clear();
    match();
    QList<Product> page;
    const bool ok = readPage(page);
    m_rows = page;
    endResetModel();
    return ok;
}

// Reads matches m_rows.size() .. m_rows.size()+PageSize-1. For example, with 250 matches and 100
// rows read it reads matches 100 to 199, and with 200 read it reads 200 to 249. Codes are looked
// up in one findMany call and put back in match order through byCode.
bool ProductListModel::readPage(QList<Product> &page)
{
    const int from = int(m_rows.size());
    const int to = std::min(from + PageSize, int(m_matches.size()));
    QStringList codes;
    for (int i = from; i < to; ++i)
        codes << m_keys.at(m_matches.at(i)).code;
    const StoreResult<QList<Product>> rows = ProductStore(m_db).findMany(codes);
    if (!rows) {
        m_error = rows.error();
        return false;
    }
    QHash<QString, Product> byCode;
    for (const Product &p : *rows)
        byCode.insert(p.StockCode, p);
    for (int i = from; i < to; ++i) {
        const ProductKey &key = m_keys.at(m_matches.at(i));
        // A product another till deleted meanwhile shows what is known of it.
        Product fallback;
        fallback.StockCode = key.code;
        fallback.StockName = key.name;
        fallback.StockName2 = key.name2;
        page << byCode.value(key.code, fallback);
    }
    return true;
}

bool ProductListModel::canFetchMore(const QModelIndex &parent) const
{
    // A failed page sets m_error, which stops further fetches until the next search clears it, so
    // the view does not retry again and again.
    return !parent.isValid() && m_error.isEmpty() && m_rows.size() < m_matches.size();
}

void ProductListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    QList<Product> page;
    // m_rows changes only after a page reads without error.
    if (!readPage(page) || page.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
}

const Product *ProductListModel::productAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

int ProductListModel::keyPosition(const QString &code) const
{
    // The binary search needs m_keys to be ascending under QString's <, which put() keeps by
    // inserting at this position.
    const auto it = std::lower_bound(m_keys.cbegin(), m_keys.cend(), code,
                                     [](const ProductKey &k, const QString &c) { return k.code < c; });
    return int(it - m_keys.cbegin());
}

int ProductListModel::rowPosition(const QString &code) const
{
    // m_rows is a prefix of the matches, in key order, so it is sorted the same way.
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), code,
                                     [](const Product &p, const QString &c) { return p.StockCode < c; });
    return int(it - m_rows.cbegin());
}

int ProductListModel::rowOf(const QString &code) const
{
    const int row = rowPosition(code);
    return row < m_rows.size() && m_rows.at(row).StockCode == code ? row : -1;
}

void ProductListModel::put(const Product &product)
{
    // The key list is updated first, because matching and row positions below depend on it.
    const ProductKey key {product.StockCode, product.StockName, product.StockName2};
    const int at = keyPosition(key.code);
    if (at < m_keys.size() && m_keys.at(at).code == key.code)
        m_keys[at] = key;
    else
        m_keys.insert(at, key);
    // Taken before match(), which may add this product to m_matches and make the counts differ.
    const bool allRead = m_rows.size() == m_matches.size();
    match();

    const int row = rowOf(product.StockCode);
    if (row >= 0 && matches(key)) {
        m_rows[row] = product;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    // The rows read stay the first matches, so that the next page follows on.
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        return;
    }
    if (!matches(key))
        return;
    // Past the last row read it comes with a later page.
    const int position = rowPosition(product.StockCode);
    // If the product would come right after the last row read while more pages remain, inserting
    // it would duplicate it when the next page is read. When every match was already read, it is
    // appended instead.
    if (position == m_rows.size() && !allRead)
        return;
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(position, product);
    endInsertRows();
}

void ProductListModel::take(const QString &code)
{
    const int at = keyPosition(code);
    if (at < m_keys.size() && m_keys.at(at).code == code)
        m_keys.removeAt(at);
    // Rematching after the key is removed keeps positions in m_matches valid for the shortened
    // m_keys.
    match();
    const int row = rowOf(code);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProductListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    const Product *p = productAt(index.row());
    if (!p)
        return {};
    if (role == Qt::TextAlignmentRole) {
        // Columns 2 and 5 are sale and purchase price, so they are right-aligned.
        const bool amount = index.column() == 2 || index.column() == 5;
        return QVariant::fromValue(Qt::AlignVCenter | (amount ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return p->StockCode;
    case 1: return p->StockName;
    case 2: return FormatAmount(p->SaleAmt);
    case 3: return p->Unit;
    case 4: return p->Standard;
    case 5: return FormatAmount(p->MaeipAmt);
    case 6: return p->Vat;
    case 7: return p->StockName2;
    }
    return {};
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return QCoreApplication::translate("ProductListModel", "CODE");
    case 1: return QCoreApplication::translate("ProductListModel", "tên");
    case 2: return QCoreApplication::translate("ProductListModel", "bán giá");
    case 3: return QCoreApplication::translate("ProductListModel", "Đơn vị");
    case 4: return QCoreApplication::translate("ProductListModel", "tiêu chuẩn");
    case 5: return QCoreApplication::translate("ProductListModel", "mua giá");
    case 6: return QCoreApplication::translate("ProductListModel", "thuế phụ");
    case 7: return QCoreApplication::translate("ProductListModel", "mã vạch");
    }
    return {};
}
