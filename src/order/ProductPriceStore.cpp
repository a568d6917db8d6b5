#include "order/ProductPriceStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool ProductPriceStore::setSaleAmt(const QString &code, qint64 price)
{
    m_lastError.clear();
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE HSTOCK SET SALEAMT = :price WHERE STOCKCODE = :code"));
    query.bindValue(QStringLiteral(":price"), price);
    query.bindValue(QStringLiteral(":code"), code);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    const int changed = query.numRowsAffected();
    query.clear();
    if (changed < 1) {
        m_lastError = QStringLiteral("no product with the code %1").arg(code);
        return false;
    }
    if (!tx.commit()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    return true;
}
