/*
 * Toggles a product's stop mark with a single UPDATE that adds or removes 10 on HSTOCK.QTY.
 * RETURNING reads the new quantity back in the same statement, and the change is committed only
 * when a row came back.
 */
#include "order/ProductStopMark.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

StoreResult<bool> ProductStopMark::StockClose(const QString &code)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // For example, QTY 3 becomes 13 (stopped) and 13 becomes 3 again; a NULL QTY counts as 0 and
    // becomes 10.
    if (!query.prepare(QStringLiteral(
            "UPDATE HSTOCK SET QTY = CASE WHEN COALESCE(QTY, 0) < 10 THEN COALESCE(QTY, 0) + 10"
            " ELSE QTY - 10 END WHERE STOCKCODE = :code RETURNING QTY")))
        return StoreResult<bool>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":code"), code);
    if (!query.exec())
        return StoreResult<bool>::failure(query.lastError().text());
    if (!query.next() || query.value(0).isNull())
        return StoreResult<bool>::failure(QStringLiteral("no product with the code %1").arg(code));
    const int qty = query.value(0).toInt();
    query.clear();
    if (!tx.commit())
        return StoreResult<bool>::failure(m_db.lastError().text());
    // The mark is read from the new quantity: 10 or more counts as stopped.
    return qty >= 10;
}
