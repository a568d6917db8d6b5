#include "order/ProductStopMark.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

std::optional<bool> ProductStopMark::StockClose(const QString &code)
{
    m_lastError.clear();
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "UPDATE HSTOCK SET QTY = CASE WHEN COALESCE(QTY, 0) < 10 THEN COALESCE(QTY, 0) + 10"
        " ELSE QTY - 10 END WHERE STOCKCODE = :code RETURNING QTY"));
    query.bindValue(QStringLiteral(":code"), code);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next() || query.value(0).isNull()) {
        m_lastError = QStringLiteral("no product with the code %1").arg(code);
        return std::nullopt;
    }
    const int qty = query.value(0).toInt();
    query.clear();
    if (!tx.commit()) {
        m_lastError = m_db.lastError().text();
        return std::nullopt;
    }
    return qty >= 10;
}
