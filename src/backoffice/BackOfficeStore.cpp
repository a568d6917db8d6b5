/*
 * Runs the back office's SQL on one database handle: staff lookup and password upgrade, privilege
 * lists, opening-float entries, each terminal's business-day row, and moving earlier sales into
 * history. Each public method opens a Transaction on m_db, prepares a statement with bound values,
 * and wraps either the result or the statement's or database's error in a StoreResult. Methods
 * that write commit explicitly and report a failed commit as a failure. The float methods share
 * the NotCancelled rule, and the archive methods use terminalCondition with bindTerminal so the
 * optional terminal filter and its value stay paired. insertFloat and cancelFloat can add a
 * journal row through JournalStore inside the same transaction.
 */
#include "backoffice/BackOfficeStore.h"

#include "backoffice/SaleHistory.h"
#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// A row counts as live unless CANGB holds '1'. The explicit IS NULL is needed because a comparison
// with NULL is not true, so rows never marked would otherwise drop out.
const QString NotCancelled = QStringLiteral("(CANGB IS NULL OR CANGB <> '1')");

// " AND POSNO = :posno" when the statement is for one terminal.
QString terminalCondition(std::optional<int> posNo)
{
    return posNo ? QStringLiteral(" AND POSNO = :posno") : QString();
}

// Binds :posno under the same test that makes terminalCondition add it. With no terminal, nothing
// is bound and the statement covers every terminal.
void bindTerminal(QSqlQuery &query, std::optional<int> posNo)
{
    if (posNo)
        query.bindValue(QStringLiteral(":posno"), *posNo);
}

}

// ---- Login -------------------------------------------------------------------

StoreResult<std::optional<StaffRow>> BackOfficeStore::findStaff(const QString &userId)
{
    // IDs are at most 20 characters; a longer text cannot name anybody, and
    // binding it would overflow the column.
    if (userId.size() > 20)
        return {std::nullopt};
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral(
            "SELECT USERNO, USERID, USERNAME, PWD, LVL, CANGB FROM HSTAFF WHERE USERID = :userid")))
        return failed<std::optional<StaffRow>>(query);
    query.bindValue(QStringLiteral(":userid"), userId);
    if (!query.exec())
        return failed<std::optional<StaffRow>>(query);
    // Finding no row is not an error: the caller gets an empty optional inside a successful
    // result. Only the first matching row is read.
    if (!query.next())
        return {std::nullopt};
    // UserNO and LVL stay QVariant so a NULL level reaches the caller as NULL rather than as 0.
    StaffRow row;
    row.UserNO = query.value(0);
    row.UserID = query.value(1).toString();
    row.UserName = query.value(2).toString();
    row.PWD = query.value(3).toString();
    row.LVL = query.value(4);
    row.CANGB = query.value(5).toString();
    return {std::move(row)};
}

StoreResult<> BackOfficeStore::replacePlainPassword(const QString &userId, const QString &plain, const QString &hashed)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The PWD = :plain condition makes the update conditional: if the stored password no longer
    // equals the plain text the caller read, no row matches and nothing is overwritten.
    if (!query.prepare(QStringLiteral("UPDATE HSTAFF SET PWD = :hashed WHERE USERID = :userid AND PWD = :plain")))
        return failed(query);
    query.bindValue(QStringLiteral(":hashed"), hashed);
    query.bindValue(QStringLiteral(":userid"), userId);
    query.bindValue(QStringLiteral(":plain"), plain);
    if (!query.exec())
        return failed(query);
    // The finished statement is released before the commit; each writing method keeps this order.
    query.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<std::optional<QString>> BackOfficeStore::privilegeList(int level)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The level is used as the AUTHORITY row key. Only the first row is read, and a missing row
    // gives an empty optional rather than a failure.
    if (!query.prepare(QStringLiteral("SELECT AU_SCREENID FROM AUTHORITY WHERE ISEQ = :iseq")))
        return failed<std::optional<QString>>(query);
    query.bindValue(QStringLiteral(":iseq"), level);
    if (!query.exec())
        return failed<std::optional<QString>>(query);
    if (!query.next())
        return {std::nullopt};
    return {query.value(0).toString()};
}

// ---- Opening float -------------------------------------------------------------

StoreResult<int> BackOfficeStore::floatCount(const QString &saleDate, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM READYAMT WHERE SALEDT = :saledt AND ")
                       + NotCancelled + QStringLiteral(" AND POSNO = :posno")))
        return failed<int>(query);
    query.bindValue(QStringLiteral(":saledt"), saleDate);
    query.bindValue(QStringLiteral(":posno"), posNo);
    // COUNT(*) always yields one row, so a missing row is reported like a failed exec, through the
    // statement's error.
    if (!query.exec() || !query.next())
        return failed<int>(query);
    return query.value(0).toInt();
}

StoreResult<int> BackOfficeStore::insertFloat(const NewFloat &entry, const std::optional<JournalEntry> &journal)
{
    // Column names cannot be bound, so the user column is chosen from two fixed names. Any
    // userColumn other than exactly "SMAN" writes to USERID.
    const QString userColumn = entry.userColumn == QLatin1String("SMAN") ? QStringLiteral("SMAN")
                                                                          : QStringLiteral("USERID");
    // The number and the row in one transaction, so the number read is the
    // one written.
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(ISEQ) FROM READYAMT")))
        return failed<int>(query);
    // MAX over an empty table is NULL, which reads as 0, so the first entry gets 1. If the largest
    // number is 41, the new entry gets 42.
    const qint64 max = query.next() ? query.value(0).toLongLong() : 0;
    const int iSeq = max > 0 ? int(max + 1) : 1;
    // finish() closes the SELECT's result set before the same query object is prepared again for
    // the INSERT.
    query.finish();
    if (!query.prepare(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTDT, POSNO, INPUTTM, %1, AMOUNT, SALEDT)"
                                      " VALUES (:iseq, :inputdt, :posno, :inputtm, :userid, :amount, :saledt)")
                           .arg(userColumn)))
        return failed<int>(query);
    query.bindValue(QStringLiteral(":iseq"), iSeq);
    query.bindValue(QStringLiteral(":inputdt"), entry.InputDT);
    query.bindValue(QStringLiteral(":posno"), entry.PosNo);
    query.bindValue(QStringLiteral(":inputtm"), entry.InputTM);
    query.bindValue(QStringLiteral(":userid"), entry.user);
    query.bindValue(QStringLiteral(":amount"), entry.Amount);
    query.bindValue(QStringLiteral(":saledt"), entry.SaleDT);
    if (!query.exec())
        return failed<int>(query);
    query.clear();
    // The journal row is a copy of the caller's, with After set to the new entry number, e.g.
    // "42". If writing it fails, the method returns before commit is reached.
    if (journal) {
        JournalEntry row = *journal;
        row.After = QString::number(iSeq);
        if (const StoreResult<int> written = JournalStore(m_db).append(row); !written)
            return StoreResult<int>::failure(written.error());
    }
    if (!tx.commit())
        return failed<int>(m_db);
    return iSeq;
}

StoreResult<QList<FloatEntry>> BackOfficeStore::floatEntries(const QString &saleDate, int posNo,
                                                             const QString &sman)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The correlated subselect takes the first name of a staff member whose SIGUB is not 'A'. When
    // none matches it yields NULL, which becomes an empty staffName.
    QString sql = QStringLiteral(
        "SELECT R.ISEQ, R.INPUTDT, R.INPUTTM, R.SMAN, R.AMOUNT,"
        " (SELECT FIRST 1 S.USERNAME FROM HSTAFF S WHERE S.USERID = R.SMAN AND S.SIGUB <> 'A')"
        " FROM READYAMT R WHERE R.SALEDT = :saledt AND R.POSNO = :posno"
        " AND (R.CANGB IS NULL OR R.CANGB <> '1')");
    // The optional staff filter is added to the text and bound under the same isEmpty test,
    // keeping placeholder and value in step.
    if (!sman.isEmpty())
        sql += QStringLiteral(" AND R.SMAN = :sman");
    sql += QStringLiteral(" ORDER BY R.ISEQ");
    if (!query.prepare(sql))
        return failed<QList<FloatEntry>>(query);
    query.bindValue(QStringLiteral(":saledt"), saleDate);
    query.bindValue(QStringLiteral(":posno"), posNo);
    if (!sman.isEmpty())
        query.bindValue(QStringLiteral(":sman"), sman);
    if (!query.exec())
        return failed<QList<FloatEntry>>(query);
    QList<FloatEntry> entries;
    // Each text column is trimmed of surrounding blanks; ORDER BY ISEQ gives the oldest entry
    // first.
    while (query.next()) {
        FloatEntry entry;
        entry.iSeq = query.value(0).toInt();
        entry.InputDT = query.value(1).toString().trimmed();
        entry.InputTM = query.value(2).toString().trimmed();
        entry.SMAN = query.value(3).toString().trimmed();
        entry.Amount = query.value(4).toLongLong();
        entry.staffName = query.value(5).toString().trimmed();
        entries << entry;
    }
    return entries;
}

StoreResult<> BackOfficeStore::cancelFloat(int iSeq, int posNo, const QString &cancelDate, const QString &cancelledBy,
                                           const std::optional<JournalEntry> &journal)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The update also matches POSNO, so an entry number belonging to another terminal is not
    // touched. A match of no rows is not reported as an error.
    if (!query.prepare(QStringLiteral("UPDATE READYAMT SET CANGB = '1', CANDT = :candt, CMAN = :canman"
                                      " WHERE ISEQ = :iseq AND POSNO = :posno")))
        return failed(query);
    query.bindValue(QStringLiteral(":candt"), cancelDate);
    query.bindValue(QStringLiteral(":canman"), cancelledBy);
    query.bindValue(QStringLiteral(":iseq"), iSeq);
    query.bindValue(QStringLiteral(":posno"), posNo);
    if (!query.exec())
        return failed(query);
    query.clear();
    if (journal) {
        // The amount of the entry cancelled, read in the same transaction.
        JournalEntry row = *journal;
        // The amount is read after the update, in the same transaction. If this read fails, the
        // journal keeps the amount the caller set and is still written.
        if (query.prepare(QStringLiteral("SELECT AMOUNT FROM READYAMT WHERE ISEQ = :iseq AND POSNO = :posno"))) {
            query.bindValue(QStringLiteral(":iseq"), iSeq);
            query.bindValue(QStringLiteral(":posno"), posNo);
            if (query.exec() && query.next())
                row.Amount = query.value(0).toLongLong();
        }
        query.finish();
        // The cancelled entry's number goes in Before, while insertFloat puts the new number in
        // After.
        row.Before = QString::number(iSeq);
        if (const StoreResult<int> written = JournalStore(m_db).append(row); !written)
            return StoreResult<>::failure(written.error());
    }
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<QList<StaffChoice>> BackOfficeStore::activeStaff()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Not deleted means CANGB empty or NULL. SIGUB 'A' keeps out the separate staff list. Rows
    // come in USERNO order.
    if (!query.exec(QStringLiteral("SELECT USERID, USERNAME FROM HSTAFF"
                                   " WHERE (CANGB = '' OR CANGB IS NULL) AND SIGUB <> 'A'"
                                   " ORDER BY USERNO")))
        return failed<QList<StaffChoice>>(query);
    QList<StaffChoice> staff;
    while (query.next())
        staff << StaffChoice {query.value(0).toString().trimmed(), query.value(1).toString().trimmed()};
    return staff;
}

// ---- Business day ----------------------------------------------------------------

StoreResult<> BackOfficeStore::openBusinessDay(const QString &openDay, int posNo, bool onlyThisTerminal)
{
    Transaction tx(m_db);
    // Checks that the transaction started and reports the database error before any statement
    // runs.
    if (!tx.isActive())
        return failed(m_db);
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM TIMEORIGIN WHERE POSNO = :posno")))
        return failed(query);
    query.bindValue(QStringLiteral(":posno"), posNo);
    if (!query.exec() || !query.next())
        return failed(query);
    const bool hasRow = query.value(0).toInt() > 0;
    query.finish();
    // The row is created first because the UPDATE limited to this POSNO would otherwise match no
    // row.
    if (!hasRow) {
        if (!query.prepare(QStringLiteral("INSERT INTO TIMEORIGIN (POSNO) VALUES (:posno)")))
            return failed(query);
        query.bindValue(QStringLiteral(":posno"), posNo);
        if (!query.exec())
            return failed(query);
    }
    // Without onlyThisTerminal the WHERE is left off, and every terminal's row gets the same
    // OPENDAY and GMZ '1'; :posno is then neither in the text nor bound.
    QString sql = QStringLiteral("UPDATE TIMEORIGIN SET OPENDAY = :openday, GMZ = '1'");
    if (onlyThisTerminal)
        sql += QStringLiteral(" WHERE POSNO = :posno");
    if (!query.prepare(sql))
        return failed(query);
    query.bindValue(QStringLiteral(":openday"), openDay);
    if (onlyThisTerminal)
        query.bindValue(QStringLiteral(":posno"), posNo);
    if (!query.exec())
        return failed(query);
    query.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<std::optional<QString>> BackOfficeStore::closedDay(int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // FIRST 1 keeps a single row if a terminal has several. GMZ '0' marks a closed day, so an open
    // terminal yields an empty optional.
    if (!query.prepare(QStringLiteral("SELECT FIRST 1 CLOSEDAY FROM TIMEORIGIN WHERE POSNO = :posno AND GMZ = '0'")))
        return failed<std::optional<QString>>(query);
    query.bindValue(QStringLiteral(":posno"), posNo);
    if (!query.exec())
        return failed<std::optional<QString>>(query);
    if (!query.next())
        return {std::nullopt};
    return {query.value(0).toString().trimmed()};
}

// ---- Archive of earlier business dates ---------------------------------------------

StoreResult<int> BackOfficeStore::countOlderSales(const QString &saleDate, std::optional<int> posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    const QString condition = terminalCondition(posNo);
    // The one arg call puts the terminal condition into both subqueries, and RDB$DATABASE supplies
    // the single row carrying the sum. For example, 10 bills and 35 lines before the date give 45.
    if (!query.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM HSALETOTAL WHERE MJDT < :mjdt%1)"
                                      " + (SELECT COUNT(*) FROM HSALE WHERE MJDT < :mjdt%1)"
                                      " FROM RDB$DATABASE")
                           .arg(condition)))
        return failed<int>(query);
    query.bindValue(QStringLiteral(":mjdt"), saleDate);
    bindTerminal(query, posNo);
    if (!query.exec() || !query.next())
        return failed<int>(query);
    return query.value(0).toInt();
}

StoreResult<> BackOfficeStore::moveOlderSales(const QString &saleDate, std::optional<int> posNo,
                                              const QString &stampDate, const QString &stampTime,
                                              const std::function<void(int)> &step)
{
    // Placeholder names are keyed without the colon. posno is added only when terminalCondition
    // will add its placeholder.
    QVariantMap values {{QStringLiteral("mjdt"), saleDate}};
    if (posNo)
        values.insert(QStringLiteral("posno"), *posNo);
    Transaction tx(m_db);
    if (!tx.isActive())
        return failed(m_db);
    // moveSalesToHistory receives the WHERE clause, its values, the stamp and MovedLines::Delete.
    // Its failure is returned unchanged, so commit is skipped.
    if (const StoreResult<> moved = moveSalesToHistory(m_db, QStringLiteral(" WHERE MJDT < :mjdt") + terminalCondition(posNo),
                                                       values, stampDate, stampTime, MovedLines::Delete, step);
        !moved)
        return moved;
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}
