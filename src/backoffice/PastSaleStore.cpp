/*
 * Runs the SQL for settled bills, which live in two pairs of tables: the open day's (HSALETOTAL
 * with HSALE) and the closed days' history (WHSALETOTAL with WHSALE). The searches go through
 * billsOfBoth, which runs one prepared SELECT on each bill table and maps each row with billOf.
 * Every PastBill therefore remembers which pair it came from. change() uses that remembered value
 * to update the bill row and its lines in the same pair. It then writes the ORDERCANCEL rows when
 * asked and the journal row, and commits only after all of those steps return without failure.
 */
#include "backoffice/PastSaleStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"
#include "core/VietnameseWords.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// OpenDay gives the open day's bill table; any other value gives the history table.
QString billTable(SaleTables tables)
{
    return tables == SaleTables::OpenDay ? QStringLiteral("HSALETOTAL") : QStringLiteral("WHSALETOTAL");
}

// Makes the same choice as billTable, so a bill's row and its lines are always read or changed in
// matching tables.
QString lineTable(SaleTables tables)
{
    return tables == SaleTables::OpenDay ? QStringLiteral("HSALE") : QStringLiteral("WHSALE");
}

// The column order is the index order that billOf reads, so changing one means changing the other.
// The text ends with FROM so that a table name and a WHERE tail can be appended.
const QString BillColumns = QStringLiteral(
    "SELECT MJDT, PSEQ, TOTALAMT, CHECKOUT, CASH, CREDIT, DIVAMT, SALEAMT, ACCEPTAMT, RECVAMT, SENDAMT, VAT,"
    " POSNO, PANMEGB, TABLENM, GIFTAMT, GJGB, SVCAMT, INPUTID, CANGB, OTIME FROM ");

// The three parts of a bill key as named placeholders. It starts with a space so it can follow a
// table name directly, and bindKey fills it.
const QString KeyCondition = QStringLiteral(" WHERE MJDT = :mjdt AND POSNO = :posno AND PSEQ = :pseq");

// Reads the columns by position. Every text column except MJDT is trimmed of surrounding spaces,
// and the tables value is stored so that later changes go back to the same tables.
PastBill billOf(const QSqlQuery &q, SaleTables tables)
{
    PastBill b;
    b.tables = tables;
    b.mjDT = q.value(0).toString();
    b.pSeq = q.value(1).toInt();
    b.TotalAmt = q.value(2).toLongLong();
    b.CheckOut = q.value(3).toString().trimmed();
    b.Cash = q.value(4).toLongLong();
    b.Credit = q.value(5).toLongLong();
    b.DivAmt = q.value(6).toLongLong();
    b.SaleAmt = q.value(7).toLongLong();
    b.AcceptAmt = q.value(8).toLongLong();
    b.RecvAmt = q.value(9).toLongLong();
    b.SendAmt = q.value(10).toLongLong();
    b.VAT = q.value(11).toLongLong();
    b.PosNo = q.value(12).toInt();
    b.PanmeGB = q.value(13).toString().trimmed();
    b.TableNM = q.value(14).toString().trimmed();
    b.GiftAmt = q.value(15).toLongLong();
    b.GjGB = q.value(16).toString().trimmed();
    b.SVCAMT = q.value(17).toLongLong();
    b.INPUTID = q.value(18).toString().trimmed();
    b.CanGB = q.value(19).toString().trimmed();
    b.OTIME = q.value(20).toString().trimmed();
    return b;
}

// Binds only the three names used in KeyCondition. A query that repeats the key under other names
// must bind those names itself.
void bindKey(QSqlQuery &q, const BillKey &key)
{
    q.bindValue(QStringLiteral(":mjdt"), key.mjDT);
    q.bindValue(QStringLiteral(":posno"), key.PosNo);
    q.bindValue(QStringLiteral(":pseq"), key.pSeq);
}

BillKey keyOf(const PastBill &bill)
{
    return BillKey {bill.mjDT, bill.PosNo, bill.pSeq};
}

// Runs a prepared bill query on the open day's tables, then the history's,
// with the same bindings; rows of both in one list, the open day's first.
template <typename Bind> StoreResult<QList<PastBill>> billsOfBoth(QSqlDatabase db, const QString &tail, Bind bind)
{
    // The Transaction object lives until the function returns, including on the early failure
    // returns.
    Transaction tx(db);
    QList<PastBill> bills;
    // The order of this list puts open-day rows first. Inside each table, the tail's ORDER BY
    // applies. A failure on the second table discards the rows already read from the first.
    for (const SaleTables tables : {SaleTables::OpenDay, SaleTables::History}) {
        QSqlQuery q(db);
        if (!q.prepare(BillColumns + billTable(tables) + tail))
            return failed<QList<PastBill>>(q);
        // Each pass makes a new query, so the bindings are applied again after every prepare.
        bind(q);
        if (!q.exec())
            return failed<QList<PastBill>>(q);
        while (q.next())
            bills << billOf(q, tables);
    }
    return bills;
}

} // namespace

QString PastSaleStore::notChangedText()
{
    return QCoreApplication::translate("PastSaleStore", "Hóa đơn đã thay đổi, xin tìm lại.");
}

StoreResult<QList<int>> PastSaleStore::terminals()
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT POSNO FROM VI_POS ORDER BY POSNO")))
        return failed<QList<int>>(q);
    QList<int> list;
    // Rows with a NULL POSNO are skipped rather than turned into terminal 0.
    while (q.next())
        if (!q.value(0).isNull())
            list << q.value(0).toInt();
    return list;
}

StoreResult<QList<PastBill>> PastSaleStore::find(const BillSearch &search)
{
    // The tail is built from the same tests the binding lambda below makes, so each placeholder in
    // the text is bound. For example, amount 0 and posNo 3 give "WHERE MJDT = :mjdt AND POSNO =
    // :posno" plus the ordering.
    QString tail = QStringLiteral(" WHERE MJDT = :mjdt");
    switch (search.tender) {
    case TenderFilter::All: break;
    case TenderFilter::Cash: tail += QStringLiteral(" AND CASH > 0"); break;
    case TenderFilter::Card: tail += QStringLiteral(" AND CREDIT > 0"); break;
    case TenderFilter::Voucher: tail += QStringLiteral(" AND GIFTAMT > 0"); break;
    }
    // The amount on the receipt is what was paid; the gross total is found too.
    if (search.amount > 0)
        tail += QStringLiteral(" AND (TOTALAMT = :amount OR ACCEPTAMT = :amount2)");
    if (search.posNo > 0)
        tail += QStringLiteral(" AND POSNO = :posno");
    // Bills are ordered by business date, then by bill number descending, so the newest bill comes
    // first. The ordering holds only within each table, because each table is queried separately.
    tail += QStringLiteral(" ORDER BY MJDT, PSEQ DESC");
    return billsOfBoth(m_db, tail, [&search](QSqlQuery &q) {
        q.bindValue(QStringLiteral(":mjdt"), search.mjDT);
        if (search.amount > 0) {
            // The condition uses the amount twice under two placeholder names, so the same value
            // is bound to both.
            q.bindValue(QStringLiteral(":amount"), search.amount);
            q.bindValue(QStringLiteral(":amount2"), search.amount);
        }
        if (search.posNo > 0)
            q.bindValue(QStringLiteral(":posno"), search.posNo);
    });
}

// Returns a list, not a single bill: if the same key exists in both tables, both rows come back,
// with the open day's row first.
StoreResult<QList<PastBill>> PastSaleStore::find(const BillKey &key)
{
    return billsOfBoth(m_db, KeyCondition, [&key](QSqlQuery &q) { bindKey(q, key); });
}

// A NULL CANGB counts as not cancelled; a plain CANGB <> '1' would drop those rows. The dates are
// compared as "YYYYMMDD" strings, which order the same way as the dates they hold.
StoreResult<QList<PastBill>> PastSaleStore::findSettled(const QString &from, const QString &to, int posNo)
{
    const QString tail = QStringLiteral(" WHERE (CANGB IS NULL OR CANGB <> '1') AND MJDT >= :from AND MJDT <= :to"
                                        " AND POSNO = :posno ORDER BY MJDT DESC, POSNO, PSEQ DESC");
    return billsOfBoth(m_db, tail, [&](QSqlQuery &q) {
        q.bindValue(QStringLiteral(":from"), from);
        q.bindValue(QStringLiteral(":to"), to);
        q.bindValue(QStringLiteral(":posno"), posNo);
    });
}

StoreResult<QList<PastBillLine>> PastSaleStore::lines(const BillKey &key)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // A bill's lines are in one of the two tables; both are asked. Lines a
    // day close copied into the history stay in HSALE for a moment after
    // it, without their bill: those are not the bill's lines a second time.
    const QString select = QStringLiteral("SELECT STOCKNAME, QTY, AMOUNT, ISEQ, STOCKCODE, NAM FROM ");
    // ORDER BY 4 sorts the whole union by ISEQ, the fourth selected column. The HSALE half uses
    // its own placeholder names for the key.
    if (!q.prepare(select + QStringLiteral("WHSALE") + KeyCondition + QStringLiteral(" UNION ALL ") + select
                   + QStringLiteral("HSALE WHERE MJDT = :mjdt2 AND POSNO = :posno2 AND PSEQ = :pseq2"
                                    " AND EXISTS (SELECT 1 FROM HSALETOTAL B WHERE B.MJDT = HSALE.MJDT"
                                    " AND B.POSNO = HSALE.POSNO AND B.PSEQ = HSALE.PSEQ) ORDER BY 4")))
        return failed<QList<PastBillLine>>(q);
    // The key is bound twice: once under KeyCondition's names for WHSALE, and once under the names
    // ending in 2 for HSALE.
    bindKey(q, key);
    q.bindValue(QStringLiteral(":mjdt2"), key.mjDT);
    q.bindValue(QStringLiteral(":posno2"), key.PosNo);
    q.bindValue(QStringLiteral(":pseq2"), key.pSeq);
    if (!q.exec())
        return failed<QList<PastBillLine>>(q);
    QList<PastBillLine> list;
    while (q.next()) {
        PastBillLine line;
        line.StockName = q.value(0).toString().trimmed();
        line.Qty = q.value(1).toLongLong();
        line.Amount = q.value(2).toLongLong();
        line.ISEQ = q.value(3).toInt();
        line.StockCode = q.value(4).toString().trimmed();
        line.NAM = q.value(5).toInt();
        list << line;
    }
    return list;
}

StoreResult<> PastSaleStore::change(const PastBill &bill, BillChange change, const ChangeStamp &stamp,
                                    const std::optional<CancelRecord> &cancelRecord, const JournalEntry &journal,
                                    QString *cancelRecordError)
{
    const VietnameseWords &words = GetVietnam();
    const BillKey key = keyOf(bill);
    const QString bills = billTable(bill.tables);
    const QString lines = lineTable(bill.tables);

    QString set;
    QString word;
    // The lines take the new word in PANMEGB for a cancel or a take-back, and in GJGB for a
    // re-booking.
    QString lineColumn = QStringLiteral("PANMEGB");
    switch (change) {
    case BillChange::Cancel:
        set = QStringLiteral("CANGB = '1', CANDT = :candt, CANMAN = :user, PANMEGB = :word");
        word = words.V_CANCEL;
        break;
    case BillChange::TakeBack:
        // The take-back clears the cancel fields to empty strings rather than NULL. The searches'
        // "CANGB IS NULL OR CANGB <> '1'" test counts both as not cancelled.
        set = QStringLiteral("CANGB = '', CANDT = '', CANMAN = '', PANMEGB = :word");
        word = words.V_PANME;
        break;
    // For example, Cash 100, Credit 200 and GiftAmt 50 become Cash 350, Credit 0 and GiftAmt 0.
    // DivAmt is left as it is.
    case BillChange::ToCash:
        // Everything tendered becomes cash: what was paid, not the gross
        // total, which a discount makes larger.
        set = QStringLiteral("CASH = COALESCE(CASH, 0) + COALESCE(CREDIT, 0) + COALESCE(GIFTAMT, 0), CREDIT = 0,"
                             " GIFTAMT = 0, GJGB = :word");
        word = words.V_CASH;
        lineColumn = QStringLiteral("GJGB");
        break;
    // SQL evaluates every SET expression on the row's values before the update, so setting CASH to
    // 0 in the same statement does not reduce the sum.
    case BillChange::ToCard:
        set = QStringLiteral("CREDIT = COALESCE(CASH, 0) + COALESCE(CREDIT, 0) + COALESCE(GIFTAMT, 0), CASH = 0,"
                             " GIFTAMT = 0, GJGB = :word");
        word = words.V_CREDIT;
        lineColumn = QStringLiteral("GJGB");
        break;
    }
    QString where = KeyCondition;
    // A cancel or its taking back applies only to a bill still in the other
    // state, so that the first cancel's date and user are never overwritten.
    if (change == BillChange::Cancel)
        where += QStringLiteral(" AND (CANGB IS NULL OR CANGB <> '1')");
    else if (change == BillChange::TakeBack)
        where += QStringLiteral(" AND CANGB = '1'");

    // The transaction begins only after the SQL text is built. If it cannot begin, the database's
    // last error is returned and no statement runs.
    Transaction tx(m_db);
    if (!tx.isActive())
        return StoreResult<>::failure(m_db.lastError().text());
    {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("UPDATE ") + bills + QStringLiteral(" SET ") + set
                       + QStringLiteral(", UPDATEDT = :now, UPDATEID = :user2") + where))
            return failed(q);
        bindKey(q, key);
        q.bindValue(QStringLiteral(":word"), word);
        q.bindValue(QStringLiteral(":now"), stamp.now);
        q.bindValue(QStringLiteral(":user2"), stamp.user);
        // :candt and :user appear only in the Cancel SET text, so they are bound only for a
        // cancel. UPDATEID always takes :user2.
        if (change == BillChange::Cancel) {
            q.bindValue(QStringLiteral(":candt"), stamp.today);
            q.bindValue(QStringLiteral(":user"), stamp.user);
        }
        if (!q.exec())
            return failed(q);
        // No row: the day close moved the bill since it was found, or
        // another terminal cancelled (or took back) the same bill first.
        if (q.numRowsAffected() == 0)
            return StoreResult<>::failure(notChangedText());
    }
    {
        QSqlQuery q(m_db);
        // The lines update has no row-count check, so a bill with no lines still counts as
        // changed.
        if (!q.prepare(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET ") + lineColumn
                       + QStringLiteral(" = :word") + KeyCondition))
            return failed(q);
        bindKey(q, key);
        q.bindValue(QStringLiteral(":word"), word);
        if (!q.exec())
            return failed(q);
    }
    // The cancel record is written only for a cancel; a record passed with any other change is
    // ignored.
    if (change == BillChange::Cancel && cancelRecord) {
        const CancelRecord &r = *cancelRecord;
        // The bill's own row: the cancel word for a product, the number of
        // its lines and its total. Its failure is told but stops nothing.
        // The values both inserts below share: the cancel's stamp and the bill.
        const auto bindRecord = [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":candt"), r.CanDT);
            query.bindValue(QStringLiteral(":cantm"), r.CanTM);
            query.bindValue(QStringLiteral(":posno"), r.PosNo);
            // CANTABLE holds the bill number as text.
            query.bindValue(QStringLiteral(":cantable"), QString::number(bill.pSeq));
            query.bindValue(QStringLiteral(":cman"), r.CMan);
            query.bindValue(QStringLiteral(":ordtm"), r.ORDTM);
            query.bindValue(QStringLiteral(":candl"), r.CANDL);
            query.bindValue(QStringLiteral(":saledt"), r.SALEDT);
            query.bindValue(QStringLiteral(":mjdt"), key.mjDT);
            // The bill's own terminal is bound as :billpos to find its lines. It is kept apart
            // from :posno, which is the terminal that cancels, because the two can differ.
            query.bindValue(QStringLiteral(":billpos"), key.PosNo);
            query.bindValue(QStringLiteral(":pseq"), key.pSeq);
        };
        QSqlQuery q(m_db);
        QString billRowError;
        // An aggregate SELECT with no GROUP BY yields exactly one row. The bill's summary row is
        // therefore inserted even when the bill has no lines, with QTY 0, and AMOUNT holds the
        // gross total.
        if (!q.prepare(QStringLiteral("INSERT INTO ORDERCANCEL (CANDT, CANTM, POSNO, CANTABLE, CMAN, STOCKCODE, QTY,"
                                      " DANGA, AMOUNT, CANCODE, CANNAME, JUKYO, ORDTM, CANDL, SALEDT)"
                                      " SELECT CAST(:candt AS VARCHAR(8)), CAST(:cantm AS VARCHAR(6)),"
                                      " CAST(:posno AS INTEGER), CAST(:cantable AS VARCHAR(40)),"
                                      " CAST(:cman AS VARCHAR(20)), CAST(:word AS VARCHAR(100)), COUNT(*), 0,"
                                      " CAST(:amount AS BIGINT), '', '', '', CAST(:ordtm AS VARCHAR(20)),"
                                      " CAST(:candl AS VARCHAR(20)), CAST(:saledt AS VARCHAR(8)) FROM ")
                       + lines + QStringLiteral(" WHERE MJDT = :mjdt AND POSNO = :billpos AND PSEQ = :pseq"))) {
            // A prepare failure here is kept, not returned, so the per-line rows and the change
            // still go ahead.
            billRowError = q.lastError().text();
        } else {
            bindRecord(q);
            q.bindValue(QStringLiteral(":word"), words.V_CANCEL);
            q.bindValue(QStringLiteral(":amount"), bill.TotalAmt);
            if (!q.exec())
                billRowError = q.lastError().text();
        }
        // The error reaches the caller only when a place to put it was given; otherwise it is
        // dropped.
        if (!billRowError.isEmpty() && cancelRecordError)
            *cancelRecordError = billRowError;
        // Frees this statement before the next insert runs on the same connection.
        q.clear();

        // One row per line of the bill.
        QSqlQuery each(m_db);
        // STOCKCODE receives the first 14 characters of each line's stock name, and CANMAN
        // receives the canceller. Unlike the summary row, a failure here returns before commit.
        if (!each.prepare(QStringLiteral("INSERT INTO ORDERCANCEL (CANDT, CANTM, POSNO, CANTABLE, CMAN, STOCKCODE,"
                                         " QTY, DANGA, AMOUNT, CANCODE, CANNAME, JUKYO, SMAN, CANMAN, ORDTM, CANDL,"
                                         " SALEDT) SELECT CAST(:candt AS VARCHAR(8)), CAST(:cantm AS VARCHAR(6)),"
                                         " CAST(:posno AS INTEGER), CAST(:cantable AS VARCHAR(40)), '',"
                                         " SUBSTRING(STOCKNAME FROM 1 FOR 14), QTY, DANGA, AMOUNT, '', '', '', '',"
                                         " CAST(:cman AS VARCHAR(20)), CAST(:ordtm AS VARCHAR(20)),"
                                         " CAST(:candl AS VARCHAR(20)), CAST(:saledt AS VARCHAR(8)) FROM ")
                          + lines + QStringLiteral(" WHERE MJDT = :mjdt AND POSNO = :billpos AND PSEQ = :pseq")))
            return failed(each);
        bindRecord(each);
        if (!each.exec())
            return failed(each);
    }
    // The journal row is appended on the same database handle before commit. A failed append
    // returns without committing the bill change.
    if (const StoreResult<int> written = JournalStore(m_db).append(journal); !written)
        return StoreResult<>::failure(written.error());
    // Nothing above is committed until this point, and every earlier failure returns before it.
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

// Reads only WHSALETOTAL, so the open day never appears in the calendar figures.
StoreResult<QList<DayFigures>> PastSaleStore::closedDays(const QString &from, const QString &to)
{
    Transaction tx(m_db);
    // For example, TOTALAMT 100000, SVCAMT 5000, VAT 10500 and SALEAMT 2000 give a net of 113500
    // when VATGB is 2, and 98000 otherwise.
    QSqlQuery q(m_db);
    // The rows are read once, in order, so the query needs no scrolling back.
    q.setForwardOnly(true);
    // Net sales: with VAT added on top (vatGB 2) service and VAT count too.
    // Every bill that is not cancelled counts, those settled through the
    // payment-kind list as well.
    if (!q.prepare(
            QStringLiteral("SELECT MJDT,"
                           " SUM(CASE VATGB WHEN 2 THEN COALESCE(TOTALAMT, 0) + COALESCE(SVCAMT, 0) + COALESCE(VAT, 0)"
                           " - COALESCE(SALEAMT, 0) ELSE COALESCE(TOTALAMT, 0) - COALESCE(SALEAMT, 0) END),"
                           " SUM(COALESCE(CASH, 0)), SUM(COALESCE(CREDIT, 0))"
                           " FROM WHSALETOTAL WHERE MJDT BETWEEN :from AND :to AND (CANGB IS NULL OR CANGB <> '1')"
                           " GROUP BY MJDT ORDER BY MJDT")))
        return failed<QList<DayFigures>>(q);
    q.bindValue(QStringLiteral(":from"), from);
    q.bindValue(QStringLiteral(":to"), to);
    if (!q.exec())
        return failed<QList<DayFigures>>(q);
    QList<DayFigures> days;
    // A day with no bill left uncancelled yields no row, so the list can skip dates between from
    // and to.
    while (q.next())
        days << DayFigures {q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                            q.value(3).toLongLong()};
    return days;
}
