/*
 * Moves settled sales from the open-day tables HSALE and HSALETOTAL into WHSALE and WHSALETOTAL,
 * and tidies up lines a day close leaves behind. A close calls moveSalesToHistory with
 * LeaveForRemoval and markClosedLines inside its own transaction. Once that commits,
 * removeClosedLines reads the names in CLOSEDLINES and calls deleteClosedLines batch by batch.
 * CLOSEDLINES is the state all of them share: while it holds any row, a move only touches lines
 * whose bill is still open.
 */
#include "backoffice/SaleHistory.h"

#include "core/BoundStatement.h"
#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlQuery>

// Used both as the insert column list and as the select list, so each value lands in the column of
// the same name; the history tables' stamp columns come first.
const QString SaleLineColumns = QStringLiteral(
    "ISEQ, POSNO, PNDT, PSEQ, MJDT, PNTM, STOCKCODE, QTY, DANGA, AMOUNT, SVCGB, DCGB, DCAMT, VAT,"
    " PANMEGB, GJGB, JRAMT, JRUSEAMT, SMAN, TABLENO, CHECKIN, NAM, YU, GRSNO, SNO, SENDGB,"
    " STOCKNAME, OTIME, UNIT");

const QString SaleBillColumns = QStringLiteral(
    "POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, ADVAMT, GIFTAMT, POINTAMT, DIVAMT, SALEAMT,"
    " ACCEPTAMT, RECVAMT, SENDAMT, VATGB, VAT, SVCAMT, PANMEGB, GJGB, GAKCH, GAKSU, CHECKIN,"
    " CHECKOUT, CARDNO, REGNO, REGSEQ, POINTCARD, PREGNO, PREGSEQ, ADVCARD, AREGNO, AREGSEQ,"
    " GIFTCARD, GREGNO, GREGSEQ, INPUTID, INPUTDT, UPDATEID, UPDATEDT, CANGB, CANDT, CANMAN,"
    " SALEAMT2, GAKSUSEQ, TABLENO, TABLENM, SENDGB, ORDPOS, ORDNO, SMAN, DTIME, ITIME, OTIME,"
    " DLNAME, DLTELNO, DLHPNO, DLADDR, DLCARDNO, DSEQ");

// `where` is appended to statements on HSALE (alias L) and on HSALETOTAL, so its conditions must
// name unqualified columns that both tables have.
StoreResult<> moveSalesToHistory(const QSqlDatabase &db, const QString &where, const QVariantMap &values,
                                 const QString &stampDate, const QString &stampTime, MovedLines lines,
                                 const std::function<void(int)> &step)
{
    // The first test does not depend on the line, so the engine makes it
    // once: with nothing named, no line's bill is looked up.
    const QString openLines = where
        + QStringLiteral(" AND (NOT EXISTS (SELECT 1 FROM CLOSEDLINES) OR EXISTS (SELECT 1 FROM HSALETOTAL B"
                         " WHERE B.MJDT = L.MJDT AND B.POSNO = L.POSNO AND B.PSEQ = L.PSEQ))");
    // The stamp placeholders go only to the two copy statements. The deletes are bound with
    // `values` alone, chosen by whether their text contains :stampdt.
    QVariantMap stamped = values;
    stamped.insert(QStringLiteral("stampdt"), stampDate);
    stamped.insert(QStringLiteral("stamptm"), stampTime);
    QStringList statements {
        QStringLiteral("INSERT INTO WHSALE (INPUTDT, INPUTTM, %1, ASEQ)"
                       " SELECT CAST(:stampdt AS VARCHAR(8)), CAST(:stamptm AS VARCHAR(6)), %1, ISEQ"
                       " FROM HSALE L")
                .arg(SaleLineColumns) + openLines,
        QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, SALETM, %1, ASEQ, DIVSEQ)"
                       " SELECT CAST(:stampdt AS VARCHAR(8)), CAST(:stamptm AS VARCHAR(6)), %1, PSEQ,"
                       " DIVSEQ FROM HSALETOTAL")
                .arg(SaleBillColumns) + where,
    };
    // Lines are deleted before bills because, while CLOSEDLINES names anything, openLines keeps
    // only lines whose bill is still in HSALETOTAL; once the bills are gone no line would match.
    // With LeaveForRemoval the lines stay and only the bills go.
    if (lines == MovedLines::Delete)
        statements << QStringLiteral("DELETE FROM HSALE L") + openLines;
    statements << QStringLiteral("DELETE FROM HSALETOTAL") + where;
    // `done` counts the statements run: three with LeaveForRemoval, four with Delete.
    int done = 0;
    for (const QString &sql : std::as_const(statements)) {
        QSqlQuery query(db);
        // The first failing statement ends the move. What the earlier statements did is undone
        // only if the caller rolls back its transaction.
        if (!execBound(query, sql, sql.contains(QLatin1String(":stampdt")) ? stamped : values))
            return failed(query);
        if (step)
            step(++done);
    }
    return StoreResult<>::success();
}

StoreResult<> markClosedLines(const QSqlDatabase &db, const QString &saleDate, std::optional<int> posNo)
{
    QSqlQuery query(db);
    // An absent terminal is stored as POSNO 0, which removeClosedLines reads back as every
    // terminal.
    if (!execBound(query, QStringLiteral("INSERT INTO CLOSEDLINES (MJDT, POSNO) VALUES (:mjdt, :posno)"),
             {{QStringLiteral("mjdt"), saleDate}, {QStringLiteral("posno"), posNo.value_or(0)}}))
        return failed(query);
    return StoreResult<>::success();
}

StoreResult<> deleteClosedLines(const QSqlDatabase &db, const QString &saleDate, std::optional<int> posNo)
{
    QVariantMap values {{QStringLiteral("mjdt"), saleDate}};
    QString terminal;
    if (posNo) {
        values.insert(QStringLiteral("posno"), *posNo);
        terminal = QStringLiteral(" AND POSNO = :posno");
    }
    QSqlQuery query(db);
    // Without a name for the date there is nothing to delete, and the
    // look-up spares walking the date's lines.
    if (!execBound(query, QStringLiteral("SELECT FIRST 1 1 FROM CLOSEDLINES WHERE MJDT = :mjdt"), values))
        return failed(query);
    if (!query.next())
        return StoreResult<>::success();
    // finish() releases the look-up's result before the same query object runs the deletes.
    query.finish();
    // Only lines whose bill has left HSALETOTAL are deleted, so lines of a bill sold later on the
    // same date stay; the names go in the same transaction.
    if (!execBound(query,
             QStringLiteral("DELETE FROM HSALE L WHERE MJDT = :mjdt") + terminal
                 + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM HSALETOTAL B WHERE B.MJDT = L.MJDT"
                                  " AND B.POSNO = L.POSNO AND B.PSEQ = L.PSEQ)"),
             values)
        || !execBound(query, QStringLiteral("DELETE FROM CLOSEDLINES WHERE MJDT = :mjdt") + terminal, values))
        return failed(query);
    return StoreResult<>::success();
}

StoreResult<> removeClosedLines(const QSqlDatabase &db)
{
    QList<std::pair<QString, int>> batches;
    {
        // The names are read into a list first, in a transaction that ends at the closing brace,
        // so the per-batch transactions below do not run inside it. DISTINCT turns a date and
        // terminal named twice into a single batch.
        Transaction tx(db);
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT DISTINCT MJDT, POSNO FROM CLOSEDLINES")))
            return failed(query);
        while (query.next())
            batches.append({query.value(0).toString(), query.value(1).toInt()});
    }
    StoreResult<> outcome = StoreResult<>::success();
    for (const auto &[saleDate, posNo] : std::as_const(batches)) {
        Transaction tx(db);
        // A transaction that fails to start counts as that batch's failure; posNo 0 stands for
        // every terminal.
        StoreResult<> done = tx.isActive() ? deleteClosedLines(db, saleDate, posNo != 0 ? std::optional<int>(posNo)
                                                                                         : std::nullopt)
                                           : failed(db);
        if (done && !tx.commit())
            done = failed(db);
        // Later batches still run after a failure; only the first failure is returned.
        if (!done && outcome)
            outcome = done;
    }
    return outcome;
}
