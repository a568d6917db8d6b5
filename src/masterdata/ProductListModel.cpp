#include "masterdata/ProductListModel.h"

#include "core/TextFormat.h"
#include "masterdata/ProductStore.h"

#include <QCoreApplication>

#include <algorithm>

ProductListModel::ProductListModel(QSqlDatabase db, QObject *parent) : QAbstractTableModel(parent), m_db(std::move(db))
{
}

bool ProductListModel::search(const QString &text)
{
    beginResetModel();
    m_text = text;
    m_rows.clear();
    m_more = true;
    m_error.clear();
    const bool ok = readPage();
    endResetModel();
    return ok;
}

bool ProductListModel::readPage()
{
    const QString after = m_rows.isEmpty() ? QString() : m_rows.last().StockCode;
    const StoreResult<QList<Product>> page = ProductStore(m_db).search(m_text, after, PageSize);
    if (!page) {
        m_error = page.error();
        m_more = false;
        return false;
    }
    m_more = page->size() == PageSize;
    m_rows += *page;
    return true;
}

bool ProductListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void ProductListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more)
        return;
    const QString after = m_rows.isEmpty() ? QString() : m_rows.last().StockCode;
    const StoreResult<QList<Product>> page = ProductStore(m_db).search(m_text, after, PageSize);
    if (!page) {
        m_error = page.error();
        m_more = false;
        return;
    }
    m_more = page->size() == PageSize;
    if (page->isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + page->size() - 1));
    m_rows += *page;
    endInsertRows();
}

const Product *ProductListModel::productAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

int ProductListModel::lowerBound(const QString &code) const
{
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), code,
                                     [](const Product &p, const QString &c) { return p.StockCode < c; });
    return int(it - m_rows.cbegin());
}

int ProductListModel::rowOf(const QString &code) const
{
    const int row = lowerBound(code);
    return row < m_rows.size() && m_rows.at(row).StockCode == code ? row : -1;
}

void ProductListModel::put(const Product &product)
{
    const int row = lowerBound(product.StockCode);
    if (row < m_rows.size() && m_rows.at(row).StockCode == product.StockCode) {
        m_rows[row] = product;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    // Past the last row read it comes with a later page.
    if (row == m_rows.size() && m_more)
        return;
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, product);
    endInsertRows();
}

void ProductListModel::take(const QString &code)
{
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
