#pragma once

#include "core/StoreResult.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Rows per table, by table name.
using TableCounts = QMap<QString, qint64>;

// What a restored database holds: its bills and the business dates they span.
struct RestoredSales
{
    qint64 bills = 0;     // open-day and archived bills
    QString firstDate;    // "YYYYMMDD", empty without bills
    QString lastDate;
};

// The SQL of the backups: the row counts a backup is checked by, and the
// summary of a restored database.
class BackupStore
{
public:
    explicit BackupStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The tables whose rows a backup must carry over whole: the open day's
    // and the archived bills and lines, the closes and the cash movements.
    static const QStringList &saleTables();

    // The rows of each sale table, read in one snapshot.
    StoreResult<TableCounts> countSaleTables();

    // The bills of the open day and of the archive, and their first and last
    // business date.
    StoreResult<RestoredSales> restoredSales();

private:
    QSqlDatabase m_db;
};
