/*
 * Writes a product's sale price to HSTOCK.SALEAMT inside a Transaction and commits only when the
 * UPDATE touched at least one row. Any prepare, exec or commit error, or a code with no row, comes
 * back as a StoreResult failure carrying the error text.
 */
#include "order/ProductPriceStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

StoreResult<> ProductPriceStore::setSaleAmt(const QString &code, qint64 price)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("UPDATE HSTOCK SET SALEAMT = :price WHERE STOCKCODE = :code")))
        return StoreResult<>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":price"), price);
    query.bindValue(QStringLiteral(":code"), code);
    if (!query.exec())
        return StoreResult<>::failure(query.lastError().text());
    const int changed = query.numRowsAffected();
    query.clear();
    // Zero affected rows means no HSTOCK row has this code, so the method returns before the
    // commit.
    if (changed < 1)
        return StoreResult<>::failure(QStringLiteral("no product with the code %1").arg(code));
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}
