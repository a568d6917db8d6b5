#include "backoffice/SaleHistory.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlQuery>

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

namespace {

// Prepares, binds and runs one statement; false with the query's error set.
bool run(QSqlQuery &query, const QString &sql, const QVariantMap &values)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    return query.exec();
}

} // namespace

StoreResult<> moveSalesToHistory(const QSqlDatabase &db, const QString &where, const QVariantMap &values,
                                 const QString &stampDate, const QString &stampTime, MovedLines lines,
                                 const std::function<void(int)> &step)
{
    if (const StoreResult<> cleared = deleteClosedLines(db); !cleared)
        return cleared;
    QVariantMap stamped = values;
    stamped.insert(QStringLiteral("stampdt"), stampDate);
    stamped.insert(QStringLiteral("stamptm"), stampTime);
    QStringList statements {
        QStringLiteral("INSERT INTO WHSALE (INPUTDT, INPUTTM, %1, ASEQ)"
                       " SELECT CAST(:stampdt AS VARCHAR(8)), CAST(:stamptm AS VARCHAR(6)), %1, ISEQ"
                       " FROM HSALE")
                .arg(SaleLineColumns) + where,
        QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, SALETM, %1, ASEQ, DIVSEQ)"
                       " SELECT CAST(:stampdt AS VARCHAR(8)), CAST(:stamptm AS VARCHAR(6)), %1, PSEQ,"
                       " DIVSEQ FROM HSALETOTAL")
                .arg(SaleBillColumns) + where,
    };
    if (lines == MovedLines::Delete)
        statements << QStringLiteral("DELETE FROM HSALE") + where;
    statements << QStringLiteral("DELETE FROM HSALETOTAL") + where;
    int done = 0;
    for (const QString &sql : std::as_const(statements)) {
        QSqlQuery query(db);
        if (!run(query, sql, sql.contains(QLatin1String(":stampdt")) ? stamped : values))
            return failed(query);
        if (step)
            step(++done);
    }
    return StoreResult<>::success();
}

StoreResult<> markClosedLines(const QSqlDatabase &db, const QString &saleDate, std::optional<int> posNo)
{
    QSqlQuery query(db);
    if (!run(query, QStringLiteral("INSERT INTO CLOSEDLINES (MJDT, POSNO) VALUES (:mjdt, :posno)"),
             {{QStringLiteral("mjdt"), saleDate}, {QStringLiteral("posno"), posNo.value_or(0)}}))
        return failed(query);
    return StoreResult<>::success();
}

StoreResult<> deleteClosedLines(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT DISTINCT MJDT, POSNO FROM CLOSEDLINES")))
        return failed(query);
    QList<std::pair<QString, int>> batches;
    while (query.next())
        batches.append({query.value(0).toString(), query.value(1).toInt()});
    query.finish();
    for (const auto &[saleDate, posNo] : std::as_const(batches)) {
        const QVariantMap batch {{QStringLiteral("mjdt"), saleDate}, {QStringLiteral("posno"), posNo}};
        if (!run(query,
                 QStringLiteral("DELETE FROM HSALE L WHERE L.MJDT = :mjdt")
                     + (posNo != 0 ? QStringLiteral(" AND L.POSNO = :posno") : QString())
                     + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM HSALETOTAL B WHERE B.MJDT = L.MJDT"
                                      " AND B.POSNO = L.POSNO AND B.PSEQ = L.PSEQ)"),
                 posNo != 0 ? batch : QVariantMap {{QStringLiteral("mjdt"), saleDate}})
            || !run(query, QStringLiteral("DELETE FROM CLOSEDLINES WHERE MJDT = :mjdt AND POSNO = :posno"), batch))
            return failed(query);
    }
    return StoreResult<>::success();
}

StoreResult<> removeClosedLines(const QSqlDatabase &db)
{
    Transaction tx(db);
    if (!tx.isActive())
        return failed(db);
    if (const StoreResult<> deleted = deleteClosedLines(db); !deleted)
        return deleted;
    if (!tx.commit())
        return failed(db);
    return StoreResult<>::success();
}
