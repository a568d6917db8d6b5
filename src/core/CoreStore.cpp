/*
 * Hands out running numbers from the database behind m_db: the next value of any column, the next
 * bill number of a terminal on a date, and the next order number from the shared HORDNO counter.
 * NextSeq, MaxBillNo and tryTakeOrderNumber open and commit their own Transaction, while
 * nextBillNo and nextOrderNumber run inside whatever transaction the caller holds. Order numbers
 * go through takeOrderNumber, which retries tryTakeOrderNumber (one transaction around
 * nextOrderNumber) for as long as isDatabaseRace says another terminal won.
 */
#include "core/CoreStore.h"

#include "core/DatabaseRace.h"
#include "core/Transaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// Table and column names cannot be bound as parameters, so NextSeq formats them into the SQL text.
// Only a letter or '_' followed by letters, digits, '_' or '$' passes, so a name holding a space,
// quote, dot or ';' never reaches the statement.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return pattern.match(name).hasMatch();
}

}

// Example: MAX is 41, so the result is 42. An empty table yields NULL, toLongLong turns it into 0,
// and the result is 1. A maximum of 0 or below also gives 1.
StoreResult<int> CoreStore::NextSeq(const QString &table, const QString &column)
{
    if (!isIdentifier(table) || !isIdentifier(column))
        return StoreResult<int>::failure(QStringLiteral("not a table or column name: %1.%2").arg(table, column));
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table)))
        return StoreResult<int>::failure(query.lastError().text());
    // A query that returns no row counts as a maximum of 0.
    const qint64 max = query.next() ? query.value(0).toLongLong() : 0;
    // Releases the result set before the commit so that the statement no longer holds the
    // transaction.
    query.clear();
    tx.commit();
    return max > 0 ? int(max + 1) : 1;
}

// posNo arrives as text and is converted with toInt, so non-numeric text asks for terminal 0. The
// commit runs whether nextBillNo succeeded or failed.
StoreResult<int> CoreStore::MaxBillNo(const QString &saleDate, const QString &posNo)
{
    Transaction tx(m_db);
    StoreResult<int> next = nextBillNo(saleDate, posNo.toInt());
    tx.commit();
    return next;
}

StoreResult<int> CoreStore::nextBillNo(const QString &saleDate, int posNo)
{
    // Open and archived bills of the date together: a number is never given
    // twice even when both tables hold bills of the same business date.
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral(
            "SELECT MAX(PSEQ) FROM ("
            " SELECT PSEQ FROM HSALETOTAL WHERE MJDT = :mjdt1 AND POSNO = :posno1"
            " UNION ALL"
            " SELECT PSEQ FROM WHSALETOTAL WHERE MJDT = :mjdt2 AND POSNO = :posno2)")))
        return StoreResult<int>::failure(query.lastError().text());
    // Each named placeholder appears only once in the SQL, so the date and terminal are bound
    // twice under separate names.
    query.bindValue(QStringLiteral(":mjdt1"), saleDate);
    query.bindValue(QStringLiteral(":posno1"), posNo);
    query.bindValue(QStringLiteral(":mjdt2"), saleDate);
    query.bindValue(QStringLiteral(":posno2"), posNo);
    if (!query.exec() || !query.next())
        return StoreResult<int>::failure(query.lastError().text());
    // With no bills in either table MAX is NULL, which reads as 0, so the first bill is 1. If the
    // highest stored bill is 57, the result is 58.
    return int(query.value(0).toLongLong() + 1);
}

StoreResult<int> CoreStore::takeOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax)
{
    // Only failures marked raced are retried, and at most 50 times. Any other failure, or a
    // number, is returned from the first attempt that gives one.
    for (int attempt = 0; attempt < 50; ++attempt) {
        Attempt tried = tryTakeOrderNumber(saleDate, firstNumber, rotate, rotateMax);
        if (!tried.raced)
            return tried.number;
        // The pause grows from 2 ms to 51 ms across the attempts, so the retries wait about 1.3 s
        // in total before giving up.
        QThread::msleep(2 + attempt);
    }
    return StoreResult<int>::failure(QStringLiteral("the order number counter stayed busy"));
}

CoreStore::Attempt CoreStore::tryTakeOrderNumber(const QString &saleDate, int firstNumber, bool rotate,
                                                 int rotateMax)
{
    Transaction tx(m_db);
    // A transaction that could not start is reported as a failure but never as a race, so
    // takeOrderNumber does not retry it.
    if (!tx.isActive())
        return {StoreResult<int>::failure(m_db.lastError().text()), false, m_db.lastError()};
    Attempt taken = nextOrderNumber(saleDate, firstNumber, rotate, rotateMax);
    // A failure inside nextOrderNumber keeps its own raced flag and returns before any commit.
    if (!taken.number)
        return taken;
    // Conflicts can surface only at commit, so the commit error is classified as well.
    if (!tx.commit()) {
        const QSqlError error = m_db.lastError();
        return {StoreResult<int>::failure(error.text()), isDatabaseRace(error), error};
    }
    return taken;
}

CoreStore::Attempt CoreStore::nextOrderNumber(const QString &saleDate, int firstNumber, bool rotate, int rotateMax)
{
    // Every SQL failure below carries its error and whether isDatabaseRace takes it for a lost
    // race.
    auto fail = [](const QSqlError &error) {
        return Attempt {StoreResult<int>::failure(error.text()), isDatabaseRace(error), error};
    };

    // A counter of 0 (or empty) counts as no number given yet today.
    QSqlQuery update(m_db);
    // Example with firstNumber 1, rotate on and rotateMax 99: a counter of 5 becomes 6, 99 becomes
    // 1, and 0 or NULL becomes 1. With rotate off, 99 becomes 100.
    if (!update.prepare(QStringLiteral(
            "UPDATE HORDNO SET ISEQ = CASE"
            " WHEN COALESCE(ISEQ, 0) = 0 THEN :first1"
            " WHEN :rotate = 1 AND ISEQ + 1 > :rotatemax THEN :first2"
            " ELSE ISEQ + 1 END"
            " WHERE SALEDT = :saledt RETURNING OLD.ISEQ, NEW.ISEQ")))
        return fail(update.lastError());
    update.bindValue(QStringLiteral(":first1"), firstNumber);
    update.bindValue(QStringLiteral(":rotate"), rotate ? 1 : 0);
    update.bindValue(QStringLiteral(":rotatemax"), rotateMax);
    update.bindValue(QStringLiteral(":first2"), firstNumber);
    update.bindValue(QStringLiteral(":saledt"), saleDate);
    if (!update.exec())
        return fail(update.lastError());
    // Without a HORDNO row for the date the UPDATE touches nothing and returns no row, so updated
    // stays false.
    const bool updated = update.next() && !update.value(1).isNull();
    // A day starts either when no row existed yet or when the old counter was 0.
    const bool firstOfDay = !updated || update.value(0).toInt() == 0;
    // For a new row the number taken is firstNumber, which is the value the INSERT below stores.
    const int taken = updated ? update.value(1).toInt() : firstNumber;
    update.clear();

    // If another terminal inserts the same date at the same moment, this INSERT fails. When
    // isDatabaseRace accepts the error, the attempt is marked raced and retried, and the retry
    // then finds the row.
    if (!updated) {
        QSqlQuery insert(m_db);
        if (!insert.prepare(QStringLiteral("INSERT INTO HORDNO (SALEDT, ISEQ) VALUES (:saledt, :ordno)")))
            return fail(insert.lastError());
        insert.bindValue(QStringLiteral(":saledt"), saleDate);
        insert.bindValue(QStringLiteral(":ordno"), firstNumber);
        if (!insert.exec())
            return fail(insert.lastError());
        insert.clear();
    }
    // Counters of earlier dates are removed only once per day, on the first number of the date.
    if (firstOfDay) {
        QSqlQuery purge(m_db);
        if (!purge.prepare(QStringLiteral("DELETE FROM HORDNO WHERE SALEDT < :saledt")))
            return fail(purge.lastError());
        purge.bindValue(QStringLiteral(":saledt"), saleDate);
        if (!purge.exec())
            return fail(purge.lastError());
        purge.clear();
    }
    // Built with only the number, so raced stays false and the error stays empty.
    return {taken};
}

StoreResult<> CoreStore::checkConnection()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Only whether the query succeeds matters; no rows are read.
    if (!query.exec(QStringLiteral("SELECT * FROM ACCCODE WHERE ISEQ = 1")))
        return StoreResult<>::failure(query.lastError().text());
    query.clear();
    return StoreResult<>::success();
}
