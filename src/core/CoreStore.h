#pragma once

#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The SQL of the core: running numbers over tables, bill numbers, the shared
// order-number counter and the connection check.
class CoreStore
{
public:
    explicit CoreStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // MAX(column) + 1 over the table, 1 when the table is empty or its maximum
    // is 0. Fails when the query fails or a name is not a plain identifier.
    StoreResult<int> NextSeq(const QString &table, const QString &column);

    // Next bill number of a terminal on a business date, continuing after the
    // archived bills of that date.
    StoreResult<int> MaxBillNo(const QString &saleDate, const QString &posNo);
    // The same inside the caller's transaction (the sale takes its number in
    // the transaction that stores it).
    StoreResult<int> nextBillNo(const QString &saleDate, int posNo);

    // Takes the next order number of a business date from the shared counter in
    // one short transaction, retried when another terminal got there first, so
    // two terminals never receive the same number. The first number of a date
    // is firstNumber and removes the counters of earlier dates; with rotation
    // the number after rotateMax is firstNumber again.
    StoreResult<int> takeOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax);

    // One try at the order-number counter: the number, or why it failed and
    // whether that was another terminal getting there first.
    struct Attempt
    {
        StoreResult<int> number;
        bool raced = false;
        QSqlError error;
    };
    // The same inside the caller's transaction (a sale takes the number of
    // the table's next order in the transaction that stores it).
    Attempt nextOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax);

    // Succeeds when a simple read of the account codes succeeds.
    StoreResult<> checkConnection();

private:
    Attempt tryTakeOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax);

    QSqlDatabase m_db;
};
