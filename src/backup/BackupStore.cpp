/*
 * Reads sale data through a given database connection for the backup check and the restore
 * summary. `countSaleTables` counts rows in a fixed list of six sale tables, and `restoredSales`
 * counts bills and their business-date range. Each runs inside one transaction and returns a
 * failure carrying the database's error text.
 */
#include "backup/BackupStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

const QStringList &BackupStore::saleTables()
{
    // `BackupJob::check` compares exactly these tables, so a table missing here is never verified.
    static const QStringList tables {
        QStringLiteral("HSALETOTAL"), QStringLiteral("HSALE"),    QStringLiteral("WHSALETOTAL"),
        QStringLiteral("WHSALE"),     QStringLiteral("CLOSESALE"), QStringLiteral("INOUT"),
    };
    return tables;
}

StoreResult<TableCounts> BackupStore::countSaleTables()
{
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return StoreResult<TableCounts>::failure(m_db.lastError().text());
    TableCounts counts;
    QSqlQuery query(m_db);
    // The names come from the fixed list above, never from outside.
    for (const QString &table : saleTables()) {
        // One failed table makes the whole count a failure naming that table; the transaction is
        // then not committed.
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
            return StoreResult<TableCounts>::failure(table + QStringLiteral(": ") + query.lastError().text());
        counts.insert(table, query.value(0).toLongLong());
    }
    // The query's result set is released before the commit.
    query.clear();
    transaction.commit();
    return counts;
}

StoreResult<RestoredSales> BackupStore::restoredSales()
{
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return StoreResult<RestoredSales>::failure(m_db.lastError().text());
    QSqlQuery query(m_db);
    // UNION ALL counts the bills of both tables together, and the date range spans both.
    const QString sql = QStringLiteral(
        "SELECT COUNT(*), MIN(MJDT), MAX(MJDT) FROM ("
        " SELECT MJDT FROM HSALETOTAL UNION ALL SELECT MJDT FROM WHSALETOTAL)");
    if (!query.exec(sql) || !query.next())
        return StoreResult<RestoredSales>::failure(query.lastError().text());
    RestoredSales sales;
    sales.bills = query.value(0).toLongLong();
    sales.firstDate = query.value(1).toString();
    sales.lastDate = query.value(2).toString();
    query.clear();
    transaction.commit();
    return sales;
}
