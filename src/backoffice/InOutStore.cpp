/*
 * Runs the cash in/out screen's SQL on one database handle: it reads the account list and a
 * terminal's uncancelled movements for a business date, books and cancels movements, and adds,
 * changes or removes accounts. Every method first opens a Transaction on m_db. The writing methods
 * call commit() only after every step has succeeded, so an early return never reaches commit().
 * Booking and cancelling write the movement and its journal row through JournalStore on the same
 * handle, inside that one transaction. Failures come back as a StoreResult carrying the error
 * text.
 */
#include "backoffice/InOutStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

StoreResult<QList<Account>> InOutStore::accounts()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT ACCCODE, ACCNAME, INOUTGB FROM ACCCODE ORDER BY ACCCODE")))
        return failed<QList<Account>>(query);
    QList<Account> list;
    // Codes, names and the in/out marker are trimmed of surrounding spaces; an empty table gives
    // an empty list, not a failure.
    while (query.next())
        list << Account {query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                         query.value(2).toString().trimmed()};
    return list;
}

StoreResult<QList<Movement>> InOutStore::movements(const QString &saleDate, int posNo, const QString &sman)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // A movement counts while CANGB is NULL or anything but '1', which is the mark cancel() sets.
    QString sql = QStringLiteral("SELECT ISEQ, INOUTDT, INOUTTM, POSNO, ACCCODE, ACCNAME, INOUTGB, AMOUNT, JUKYO,"
                                 " SMAN, SALEDT FROM INOUT WHERE (CANGB IS NULL OR CANGB <> '1')"
                                 " AND POSNO = :posno AND SALEDT = :saledt");
    // The SMAN condition and its binding are both added only for a non-empty sman, so the
    // placeholders always match the bound values.
    if (!sman.isEmpty())
        sql += QStringLiteral(" AND SMAN = :sman");
    sql += QStringLiteral(" ORDER BY ISEQ");
    if (!query.prepare(sql))
        return failed<QList<Movement>>(query);
    query.bindValue(QStringLiteral(":posno"), posNo);
    query.bindValue(QStringLiteral(":saledt"), saleDate);
    if (!sman.isEmpty())
        query.bindValue(QStringLiteral(":sman"), sman);
    if (!query.exec())
        return failed<QList<Movement>>(query);
    QList<Movement> list;
    while (query.next()) {
        // Text columns are trimmed, but the date, time and SaleDT strings are kept exactly as
        // read.
        Movement m;
        m.iSeq = query.value(0).toInt();
        m.InOutDT = query.value(1).toString();
        m.inoutTM = query.value(2).toString();
        m.PosNo = query.value(3).toInt();
        m.AccCode = query.value(4).toString().trimmed();
        m.AccName = query.value(5).toString().trimmed();
        m.InOutGB = query.value(6).toString().trimmed();
        m.Amount = query.value(7).toLongLong();
        m.JukYo = query.value(8).toString().trimmed();
        m.SMan = query.value(9).toString().trimmed();
        m.SaleDT = query.value(10).toString();
        list << m;
    }
    return list;
}

StoreResult<int> InOutStore::book(const Movement &movement, const JournalEntry &journal)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The number and the row in one transaction, so the number read is the
    // one written.
    if (!query.exec(QStringLiteral("SELECT MAX(ISEQ) FROM INOUT")))
        return failed<int>(query);
    // MAX over an empty table yields NULL, which reads as 0, so numbering starts at 1; otherwise
    // the number is one past the highest, e.g. 41 gives 42.
    const qint64 max = query.next() ? query.value(0).toLongLong() : 0;
    const int iSeq = max > 0 ? int(max + 1) : 1;
    // finish() drops the MAX result set so the same query object can be prepared for the insert.
    query.finish();
    if (!query.prepare(QStringLiteral(
            "INSERT INTO INOUT (ISEQ, INOUTDT, INOUTTM, POSNO, ACCCODE, ACCNAME, INOUTGB, AMOUNT, JUKYO, SMAN, SALEDT)"
            " VALUES (:iseq, :dt, :tm, :posno, :acccode, :accname, :inoutgb, :amount, :jukyo, :sman, :saledt)")))
        return failed<int>(query);
    query.bindValue(QStringLiteral(":iseq"), iSeq);
    query.bindValue(QStringLiteral(":dt"), movement.InOutDT);
    query.bindValue(QStringLiteral(":tm"), movement.inoutTM);
    query.bindValue(QStringLiteral(":posno"), movement.PosNo);
    query.bindValue(QStringLiteral(":acccode"), movement.AccCode);
    query.bindValue(QStringLiteral(":accname"), movement.AccName);
    query.bindValue(QStringLiteral(":inoutgb"), movement.InOutGB);
    query.bindValue(QStringLiteral(":amount"), movement.Amount);
    query.bindValue(QStringLiteral(":jukyo"), movement.JukYo);
    query.bindValue(QStringLiteral(":sman"), movement.SMan);
    query.bindValue(QStringLiteral(":saledt"), movement.SaleDT);
    if (!query.exec())
        return failed<int>(query);
    // clear() releases the insert statement before the journal write and the commit.
    query.clear();
    // The journal row is a copy whose After field is set to the new movement number, whatever the
    // caller put there.
    JournalEntry row = journal;
    row.After = QString::number(iSeq);
    // A journal failure returns before commit(), so the movement insert is never committed without
    // its journal row.
    if (const StoreResult<int> written = JournalStore(m_db).append(row); !written)
        return StoreResult<int>::failure(written.error());
    if (!tx.commit())
        return StoreResult<int>::failure(m_db.lastError().text());
    return iSeq;
}

StoreResult<> InOutStore::cancel(int iSeq, const QString &canDT, const QString &cMan, const JournalEntry &journal,
                                 const QString &notFound)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Only a movement still counted: a second cancel (from another terminal
    // meanwhile) must not overwrite who cancelled it, nor journal it twice.
    if (!query.prepare(QStringLiteral("UPDATE INOUT SET CANGB = '1', CANDT = :candt, CMAN = :cman"
                                      " WHERE ISEQ = :iseq AND (CANGB IS NULL OR CANGB <> '1')")))
        return failed(query);
    query.bindValue(QStringLiteral(":candt"), canDT);
    query.bindValue(QStringLiteral(":cman"), cMan);
    query.bindValue(QStringLiteral(":iseq"), iSeq);
    if (!query.exec())
        return failed(query);
    // Zero rows means the number does not exist or is already cancelled. For example, when two
    // terminals cancel movement 7, the second update matches nothing and returns notFound without
    // writing a journal row.
    if (query.numRowsAffected() < 1)
        return StoreResult<>::failure(notFound);
    query.clear();
    if (const StoreResult<int> written = JournalStore(m_db).append(journal); !written)
        return StoreResult<>::failure(written.error());
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

StoreResult<> InOutStore::saveAccount(const Account &account)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM ACCCODE WHERE ACCCODE = :code")))
        return failed(query);
    query.bindValue(QStringLiteral(":code"), account.AccCode);
    if (!query.exec() || !query.next())
        return failed(query);
    // The code decides between update and insert: an existing account keeps its ISEQ, and only its
    // name and in/out marker change.
    const bool exists = query.value(0).toInt() > 0;
    query.finish();
    if (exists) {
        if (!query.prepare(QStringLiteral(
                "UPDATE ACCCODE SET ACCNAME = :name, INOUTGB = :gb WHERE ACCCODE = :code")))
            return failed(query);
    } else {
        if (!query.exec(QStringLiteral("SELECT MAX(ISEQ) FROM ACCCODE")))
            return failed(query);
        // A NULL MAX (no accounts yet) reads as 0 here, so the first account gets 1.
        const int iSeq = query.next() ? query.value(0).toInt() + 1 : 1;
        query.finish();
        if (!query.prepare(QStringLiteral(
                "INSERT INTO ACCCODE (ISEQ, ACCCODE, ACCNAME, INOUTGB) VALUES (:iseq, :code, :name, :gb)")))
            return failed(query);
        query.bindValue(QStringLiteral(":iseq"), iSeq);
    }
    // These bindings serve both the UPDATE and the INSERT prepared above.
    query.bindValue(QStringLiteral(":code"), account.AccCode);
    query.bindValue(QStringLiteral(":name"), account.AccName);
    query.bindValue(QStringLiteral(":gb"), account.InOutGB);
    if (!query.exec())
        return failed(query);
    query.clear();
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

StoreResult<> InOutStore::deleteAccount(const QString &accCode)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Only the ACCCODE row is removed; INOUT rows keep their own ACCCODE and ACCNAME. Deleting a
    // code that does not exist still succeeds, because affected rows are not checked.
    if (!query.prepare(QStringLiteral("DELETE FROM ACCCODE WHERE ACCCODE = :code")))
        return failed(query);
    query.bindValue(QStringLiteral(":code"), accCode);
    if (!query.exec())
        return failed(query);
    query.clear();
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}
