/*
 * Keeps the SQL of the three code lists and runs it on the connection CodeTableStore holds.
 * statementsOf picks a select, update, insert and delete for the store's kind, and bindRow fills
 * whichever of the code, name and amount placeholders a statement contains. rows, save and remove
 * each open a Transaction and run their statements through QSqlQuery, turning a driver error into
 * a failed StoreResult. Save and remove reach the commit only after their statement succeeded.
 */
#include "masterdata/CodeTableStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"
#include "core/UpdateOrInsert.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The statements of one table. The update and the delete name the row by
// the table's unique key; the insert takes a new running number in the same
// statement, so two tills saving at once do not share one.
struct Statements
{
    const char *select;
    const char *update;
    const char *insert;
    const char *remove;
};

// Every select yields four columns in the order of CodeTableRow (running number, code, name,
// amount), with a literal 0 in the place of a column the table lacks, so rows() reads them by
// position. The open price's update sets only the amount, because group and name are its key.
Statements statementsOf(CodeTableKind kind)
{
    switch (kind) {
    case CodeTableKind::OpenPrice:
        return {"SELECT ISEQ, POSGR, DANGANAME, AMOUNT FROM OPENDANGA ORDER BY POSGR, DANGANAME",
                "UPDATE OPENDANGA SET AMOUNT = :amount WHERE POSGR = :code AND DANGANAME = :name",
                "INSERT INTO OPENDANGA (ISEQ, POSGR, DANGANAME, AMOUNT)"
                " VALUES ((SELECT COALESCE(MAX(ISEQ), 0) + 1 FROM OPENDANGA), :code, :name, :amount)",
                "DELETE FROM OPENDANGA WHERE POSGR = :code AND DANGANAME = :name"};
    case CodeTableKind::CancelReason:
        return {"SELECT ISEQ, CANCODE, CANNAME, 0 FROM CANCELCODE ORDER BY CANCODE",
                "UPDATE CANCELCODE SET CANNAME = :name WHERE CANCODE = :code",
                "INSERT INTO CANCELCODE (ISEQ, CANCODE, CANNAME)"
                " VALUES ((SELECT COALESCE(MAX(ISEQ), 0) + 1 FROM CANCELCODE), :code, :name)",
                "DELETE FROM CANCELCODE WHERE CANCODE = :code"};
    case CodeTableKind::GiftVoucher:
        return {"SELECT 0, GIFTCODE, GIFTNAME, AMOUNT FROM HGIFTCODE ORDER BY GIFTCODE",
                "UPDATE HGIFTCODE SET GIFTNAME = :name, AMOUNT = :amount WHERE GIFTCODE = :code",
                "INSERT INTO HGIFTCODE (GIFTCODE, GIFTNAME, AMOUNT) VALUES (:code, :name, :amount)",
                "DELETE FROM HGIFTCODE WHERE GIFTCODE = :code"};
    }
    return {};
}

// Binds the placeholders a statement names (the driver refuses unknown ones).
void bindRow(QSqlQuery &q, const QString &sql, const CodeTableRow &row)
{
    if (sql.contains(QLatin1String(":code")))
        q.bindValue(QStringLiteral(":code"), row.code);
    if (sql.contains(QLatin1String(":name")))
        q.bindValue(QStringLiteral(":name"), row.name);
    if (sql.contains(QLatin1String(":amount")))
        q.bindValue(QStringLiteral(":amount"), row.amount);
}

}

StoreResult<QList<CodeTableRow>> CodeTableStore::rows()
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(statementsOf(m_kind).select)))
        return failed<QList<CodeTableRow>>(q);
    QList<CodeTableRow> rows;
    // Code and name are trimmed, so blanks around stored values reach neither the list nor the key
    // later sent to save and remove.
    while (q.next())
        rows << CodeTableRow {q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                              q.value(3).toLongLong()};
    return rows;
}

StoreResult<> CodeTableStore::save(const CodeTableRow &row)
{
    const Statements sql = statementsOf(m_kind);
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // The binder gets the text of the statement about to run, so only what that update or insert
    // names is bound.
    const StoreResult<bool> saved = updateOrInsert(q, QString::fromLatin1(sql.update), QString::fromLatin1(sql.insert),
                                                   [&](const QString &statement) { bindRow(q, statement, row); });
    if (!saved)
        return StoreResult<>::failure(saved.error());
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<bool> CodeTableStore::remove(const CodeTableRow &row)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    const QString remove = QString::fromLatin1(statementsOf(m_kind).remove);
    if (!q.prepare(remove))
        return failed<bool>(q);
    bindRow(q, remove, row);
    if (!q.exec())
        return failed<bool>(q);
    // No affected row means no row had the key; this is reported as false, not as a failure, so
    // the caller can tell a vanished row from a database error.
    const bool removed = q.numRowsAffected() > 0;
    q.clear();
    if (!tx.commit())
        return failed<bool>(m_db);
    return removed;
}
