#include "backoffice/SaleHistory.h"

#include "core/SqlFailure.h"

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

StoreResult<> moveSalesToHistory(const QSqlDatabase &db, const QString &where, const QVariantMap &values,
                                 const QString &stampDate, const QString &stampTime,
                                 const std::function<void(int)> &step)
{
    const QString statements[] = {
        QStringLiteral("INSERT INTO WHSALE (INPUTDT, INPUTTM, %1, ASEQ)"
                       " SELECT CAST(:stampdt AS VARCHAR(8)), CAST(:stamptm AS VARCHAR(6)), %1, ISEQ"
                       " FROM HSALE")
                .arg(SaleLineColumns) + where,
        QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, SALETM, %1, ASEQ, DIVSEQ)"
                       " SELECT CAST(:stampdt AS VARCHAR(8)), CAST(:stamptm AS VARCHAR(6)), %1, PSEQ,"
                       " DIVSEQ FROM HSALETOTAL")
                .arg(SaleBillColumns) + where,
        QStringLiteral("DELETE FROM HSALE") + where,
        QStringLiteral("DELETE FROM HSALETOTAL") + where,
    };
    int done = 0;
    for (const QString &sql : statements) {
        QSqlQuery query(db);
        if (!query.prepare(sql))
            return failed(query);
        if (sql.contains(QLatin1String(":stampdt"))) {
            query.bindValue(QStringLiteral(":stampdt"), stampDate);
            query.bindValue(QStringLiteral(":stamptm"), stampTime);
        }
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!query.exec())
            return failed(query);
        if (step)
            step(++done);
    }
    return StoreResult<>::success();
}
