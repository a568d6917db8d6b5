/*
 * Writes a settled order as a sale in one database transaction, and serves the receipt-due marks
 * and stored bills that reprinting reads. record calls tryRecord up to MaxAttempts times while the
 * failure is a database race. tryRecord checks the stored total, takes a bill number, inserts the
 * bill header and copies the open order's lines into it, stamps the discount check-out, and
 * deletes the open order. It then takes the next order number, marks the receipt due and writes
 * the journal row before it commits; any early return leaves without a commit. pass lets a test
 * stop at named points.
 */
#include "payment/SaleStore.h"

#include "core/CoreStore.h"
#include "core/DatabaseRace.h"
#include "core/Transaction.h"
#include "core/VietnameseWords.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

// The stored lines that make the sale: neither cancelled by word nor by flag.
const QString ValidRows = QStringLiteral(
    " FROM HTABLE WHERE POSNO = :tableset AND TABLENO = :tableno"
    " AND (CANGB IS NULL OR CANGB NOT IN ('1', :cancelword))");

// Sale and payment words are kept to ten characters.
QString word(const QString &text)
{
    // Longer words are cut without notice, so a 14-character name stores only its first 10
    // characters; shorter words are kept as they are.
    return text.left(10);
}

}

// Does nothing without a probe; with one, the probe receives the point's name and can stop the
// process there, so a test can check what an interrupted sale leaves behind.
void SaleStore::pass(const QString &point) const
{
    if (m_probe)
        m_probe(point);
}

// Each attempt starts from a fresh outcome, so no field of a failed try carries into the next;
// only a try that returns Retry loops.
SaleOutcome SaleStore::record(const SaleRecord &sale)
{
    SaleOutcome outcome;
    // Between tries the sleep is 2 ms plus a random value below 3 + 2*attempt, so 2–4 ms after the
    // first try and 2–8 ms after the third.
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        outcome = SaleOutcome();
        if (tryRecord(sale, &outcome) == Attempt::Done)
            return outcome;
        // Let the other settlement finish before looking again.
        QThread::msleep(2 + QRandomGenerator::global()->bounded(3 + 2 * attempt));
    }
    // Reached only when every attempt raced; the last database error is kept after the busy
    // prefix.
    outcome.status = SaleOutcome::Failed;
    outcome.error = QStringLiteral("the database stayed busy: ") + outcome.error;
    return outcome;
}

// Returns Retry only through fail, and only when the database error is a race; every other ending,
// stored or not, is Done, with the details in *outcome.
SaleStore::Attempt SaleStore::tryRecord(const SaleRecord &sale, SaleOutcome *outcome)
{
    auto fail = [outcome](SaleStep step, const QSqlError &error) {
        outcome->status = SaleOutcome::Failed;
        outcome->step = step;
        outcome->error = error.text();
        return isDatabaseRace(error) ? Attempt::Retry : Attempt::Done;
    };
    // The cancel word is read once and bound in both the total check and the line copy, so both
    // statements filter the same rows.
    const QString cancelWord = GetVietnam().V_CANCEL;

    // Only this settlement's own work is committed: a transaction someone
    // else left open is neither committed nor rolled back here.
    Transaction tx(m_db);
    // A failed begin is never retried, even on a race; a blank driver error is reported as another
    // open transaction.
    if (!tx.isActive()) {
        outcome->status = SaleOutcome::Failed;
        outcome->step = SaleStep::Begin;
        const QString text = m_db.lastError().text().trimmed();
        outcome->error = text.isEmpty() ? QStringLiteral("another transaction is still open") : text;
        return Attempt::Done;
    }
    pass(QStringLiteral("begun"));

    {
        QSqlQuery total(m_db);
        // Sums amount plus line discount over the valid rows, which is the gross total the screen
        // shows; a line of 90000 with 10000 discount adds 100000, and COALESCE keeps a NULL column
        // from dropping a row out of the sum.
        total.prepare(QStringLiteral("SELECT COUNT(*), SUM(COALESCE(AMOUNT, 0) + COALESCE(DCAMT, 0))")
                      + ValidRows);
        total.bindValue(QStringLiteral(":tableset"), sale.tableSet);
        total.bindValue(QStringLiteral(":tableno"), sale.tableNo);
        total.bindValue(QStringLiteral(":cancelword"), cancelWord);
        if (!total.exec() || !total.next())
            return fail(SaleStep::TotalCheck, total.lastError());
        const int rows = total.value(0).toInt();
        // With no rows, SUM is NULL and toLongLong gives 0, which the row count below already
        // catches.
        outcome->storedTotal = total.value(1).toLongLong();
        // An order with no valid line is nothing to sell: this is also what a
        // second settlement of an order already sold finds.
        if (rows == 0 || outcome->storedTotal != sale.SaleTotal) {
            outcome->status = SaleOutcome::TotalMismatch;
            outcome->step = SaleStep::TotalCheck;
            return Attempt::Done;
        }
    }

    {
        const StoreResult<int> billNo = CoreStore(m_db).nextBillNo(sale.saleOrigin, sale.posNo);
        // The outcome's billNo is -1 while the number cannot be taken, and that is the number the
        // log line shows.
        outcome->billNo = billNo.valueOr(-1);
        // The error's text still tells a race from other failures.
        if (!billNo)
            return fail(SaleStep::BillNumber, QSqlError(QString(), billNo.error(), QSqlError::StatementError));
    }

    // Computed once so that the header and every line carry the same values; a blank check-in
    // takes the check-out time, so a settlement at 14:05:09 stores "140509" in both fields.
    const QString checkIn = sale.checkInTime();
    const QString stamp = sale.checkOutStamp();
    {
        QSqlQuery bill(m_db);
        // ADVAMT, GAKCH and ASEQ are written as 0 and GIFTCARD as empty; sale and payment words
        // are cut to ten characters.
        bill.prepare(QStringLiteral(
            "INSERT INTO HSALETOTAL (POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, ADVAMT,"
            " GIFTAMT, POINTAMT, DIVAMT, SALEAMT, ACCEPTAMT, RECVAMT, SENDAMT, VATGB, VAT, SVCAMT,"
            " PANMEGB, GJGB, GAKCH, GAKSU, CHECKIN, CHECKOUT, GIFTCARD, INPUTID, INPUTDT, ITIME,"
            " OTIME, ASEQ)"
            " VALUES (:POSNO, :PNDT, :PSEQ, :MJDT, :TOTALAMT, :CASH, :CREDIT, 0,"
            " :GIFTAMT, :POINTAMT, :DIVAMT, :SALEAMT, :ACCEPTAMT, :RECVAMT, :SENDAMT, :VATGB, :VAT, :SVCAMT,"
            " :PANMEGB, :GJGB, 0, :GAKSU, :CHECKIN, :CHECKOUT, '', :INPUTID, :INPUTDT, :ITIME,"
            " :OTIME, 0)"));
        bill.bindValue(QStringLiteral(":POSNO"), sale.posNo);
        bill.bindValue(QStringLiteral(":PNDT"), sale.saleDate());
        bill.bindValue(QStringLiteral(":PSEQ"), outcome->billNo);
        bill.bindValue(QStringLiteral(":MJDT"), sale.saleOrigin);
        bill.bindValue(QStringLiteral(":TOTALAMT"), sale.SaleTotal);
        bill.bindValue(QStringLiteral(":CASH"), sale.Cash);
        bill.bindValue(QStringLiteral(":CREDIT"), sale.Credit);
        bill.bindValue(QStringLiteral(":GIFTAMT"), sale.Gift);
        bill.bindValue(QStringLiteral(":POINTAMT"), sale.PointAmt);
        bill.bindValue(QStringLiteral(":DIVAMT"), sale.DivAmt);
        bill.bindValue(QStringLiteral(":SALEAMT"), sale.SaleAmt);
        bill.bindValue(QStringLiteral(":ACCEPTAMT"), sale.Accept);
        bill.bindValue(QStringLiteral(":RECVAMT"), sale.RecvAmt);
        bill.bindValue(QStringLiteral(":SENDAMT"), sale.SendAmt);
        bill.bindValue(QStringLiteral(":VATGB"), sale.vatGB);
        bill.bindValue(QStringLiteral(":VAT"), sale.Vat);
        bill.bindValue(QStringLiteral(":SVCAMT"), sale.Svc);
        bill.bindValue(QStringLiteral(":PANMEGB"), word(sale.panmeGB));
        bill.bindValue(QStringLiteral(":GJGB"), word(sale.gjGB));
        bill.bindValue(QStringLiteral(":GAKSU"), sale.storedGuests());
        bill.bindValue(QStringLiteral(":CHECKIN"), checkIn);
        bill.bindValue(QStringLiteral(":CHECKOUT"), sale.checkOutTime());
        bill.bindValue(QStringLiteral(":INPUTID"), sale.userID);
        bill.bindValue(QStringLiteral(":INPUTDT"), sale.now.toString(QStringLiteral("yyyyMMddHHmmss")));
        // ITIME joins the sale date with the check-in time, and OTIME joins the same date with the
        // check-out time.
        bill.bindValue(QStringLiteral(":ITIME"), sale.saleDate() + checkIn);
        bill.bindValue(QStringLiteral(":OTIME"), stamp);
        // On failure no line has been copied yet, and nothing is committed.
        if (!bill.exec())
            return fail(SaleStep::Bill, bill.lastError());
    }
    pass(QStringLiteral("bill"));

    {
        QSqlQuery lines(m_db);
        // Copies the valid open-order rows into HSALE in a single statement, in ISEQ order.
        // TABLENO becomes POSNO*1000+TABLENO, so table set 2, table 15 gives 2015. The open row's
        // OTIME fills PNTM, VATGB fills VAT, and ORDNO, UNIT, DLCARDNO, SMAN and KITPRN fill NAM,
        // YU, GRSNO, SNO and SENDGB.
        lines.prepare(QStringLiteral(
            "INSERT INTO HSALE (ISEQ, POSNO, PNDT, PSEQ, MJDT, PNTM, STOCKCODE, QTY, DANGA, AMOUNT,"
            " SVCGB, DCGB, DCAMT, VAT, PANMEGB, GJGB, JRAMT, JRUSEAMT, SMAN, TABLENO, CHECKIN, NAM,"
            " YU, GRSNO, SNO, SENDGB, STOCKNAME, OTIME, UNIT, ASEQ)"
            " SELECT 0, CAST(:posno AS INTEGER), CAST(:pndt AS VARCHAR(8)), CAST(:pseq AS INTEGER),"
            " CAST(:mjdt AS VARCHAR(8)), OTIME, STOCKCODE, QTY, DANGA, AMOUNT,"
            " SVCGB, DCGB, DCAMT, VATGB, CAST(:panmegb AS VARCHAR(20)), CAST(:gjgb AS VARCHAR(20)), 0, 0,"
            " CAST(:sman AS VARCHAR(20)), POSNO * 1000 + TABLENO, CAST(:checkin AS VARCHAR(6)), ORDNO,"
            " UNIT, DLCARDNO, SMAN, KITPRN, STOCKNAME, CAST(:otime AS VARCHAR(20)), UNIT, 0")
            + ValidRows + QStringLiteral(" ORDER BY ISEQ"));
        lines.bindValue(QStringLiteral(":posno"), sale.posNo);
        lines.bindValue(QStringLiteral(":pndt"), sale.saleDate());
        lines.bindValue(QStringLiteral(":pseq"), outcome->billNo);
        lines.bindValue(QStringLiteral(":mjdt"), sale.saleOrigin);
        lines.bindValue(QStringLiteral(":panmegb"), word(sale.panmeGB));
        lines.bindValue(QStringLiteral(":gjgb"), word(sale.gjGB));
        lines.bindValue(QStringLiteral(":sman"), sale.userID);
        lines.bindValue(QStringLiteral(":checkin"), checkIn);
        lines.bindValue(QStringLiteral(":otime"), stamp);
        lines.bindValue(QStringLiteral(":tableset"), sale.tableSet);
        lines.bindValue(QStringLiteral(":tableno"), sale.tableNo);
        lines.bindValue(QStringLiteral(":cancelword"), cancelWord);
        if (!lines.exec())
            return fail(SaleStep::Lines, lines.lastError());
        // lineCount is the driver's affected-row count for the copy.
        outcome->lineCount = lines.numRowsAffected();
    }
    pass(QStringLiteral("lines"));

    // Only a table with a whole-order discount record (ISEQ above 0) stamps that record's
    // check-out time.
    if (sale.discountSeq > 0) {
        // The sale does not depend on it: a failure is reported and the sale goes on.
        QSqlQuery discount(m_db);
        discount.prepare(QStringLiteral("UPDATE HDC SET CHECKOUT = :checkout WHERE ISEQ = :iseq"));
        discount.bindValue(QStringLiteral(":checkout"), sale.checkOutTime());
        discount.bindValue(QStringLiteral(":iseq"), sale.discountSeq);
        if (!discount.exec()) {
            // A race still ends the try so that the whole sale runs again; any other error is kept
            // in discountError and the sale continues.
            if (isDatabaseRace(discount.lastError()))
                return fail(SaleStep::DiscountCheckOut, discount.lastError());
            outcome->discountError = discount.lastError().text();
        }
    }

    {
        QSqlQuery order(m_db);
        // Removes every row of the table, cancelled ones too, because the filter is only the table
        // set and table number.
        order.prepare(QStringLiteral("DELETE FROM HTABLE WHERE TABLENO = :tableno AND POSNO = :tableset"));
        order.bindValue(QStringLiteral(":tableno"), sale.tableNo);
        order.bindValue(QStringLiteral(":tableset"), sale.tableSet);
        if (!order.exec())
            return fail(SaleStep::OrderLines, order.lastError());
    }
    {
        // A reserved table keeps its header row.
        QSqlQuery header(m_db);
        header.prepare(QStringLiteral("DELETE FROM HTABLE_SUB WHERE TABLENO = :tableno AND POSNO = :tableset"
                                      " AND (RESV = '' OR RESV IS NULL)"));
        header.bindValue(QStringLiteral(":tableno"), sale.tableNo);
        header.bindValue(QStringLiteral(":tableset"), sale.tableSet);
        if (!header.exec())
            return fail(SaleStep::OrderHeader, header.lastError());
        // tableCleared is true only when a header row was deleted, so a reserved table does not
        // take a next order number.
        outcome->tableCleared = header.numRowsAffected() > 0;
    }
    pass(QStringLiteral("deleted"));

    // A race ends the try; any other failure leaves the sale to be stored without a next number,
    // with the reason in nextOrderError.
    if (sale.nextOrder && outcome->tableCleared) {
        // Like the discount, the sale does not depend on it: the next order
        // takes a number of its own when this one cannot be taken.
        CoreStore numbers(m_db);
        const SaleRecord::OrderNumbering &numbering = *sale.nextOrder;
        const CoreStore::Attempt taken = numbers.nextOrderNumber(sale.saleOrigin, numbering.first,
                                                                 numbering.rotate, numbering.rotateMax);
        if (!taken.number) {
            if (taken.raced)
                return fail(SaleStep::NextOrderNumber, taken.error);
            outcome->nextOrderError = taken.number.error();
        } else {
            outcome->nextOrderNo = *taken.number;
        }
    }

    // The mark is written in the bill's own transaction, so the bill and its mark are committed
    // together; unlike the discount stamp, a failure here fails the sale.
    if (sale.receiptDue) {
        QSqlQuery due(m_db);
        due.prepare(QStringLiteral("INSERT INTO RECEIPTDUE (POSNO, MJDT, PSEQ) VALUES (:posno, :mjdt, :pseq)"));
        due.bindValue(QStringLiteral(":posno"), sale.posNo);
        due.bindValue(QStringLiteral(":mjdt"), sale.saleOrigin);
        due.bindValue(QStringLiteral(":pseq"), outcome->billNo);
        if (!due.exec())
            return fail(SaleStep::ReceiptDue, due.lastError());
    }

    if (sale.journal) {
        JournalEntry row = *sale.journal;
        // The bill number is known only inside this transaction, so the journal row's After value
        // is filled here; bill 42 gives "42".
        row.After = QString::number(outcome->billNo);
        if (const StoreResult<int> written = JournalStore(m_db).append(row); !written)
            return fail(SaleStep::Journal, QSqlError(QString(), written.error(), QSqlError::StatementError));
    }

    // Probe points before and after the commit let a test tell an interruption that loses the sale
    // from one that keeps it.
    pass(QStringLiteral("committing"));
    if (!tx.commit())
        return fail(SaleStep::Commit, m_db.lastError());
    outcome->status = SaleOutcome::Stored;
    // The step stays at Commit on success as well.
    outcome->step = SaleStep::Commit;
    pass(QStringLiteral("committed"));
    return Attempt::Done;
}

// Lists this terminal's bills still waiting for a receipt, ordered by business date and then bill
// number; an empty list means none are due. The transaction is opened for the read only and is
// never committed.
StoreResult<QList<SaleStore::BillKey>> SaleStore::receiptsDue(int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT POSNO, MJDT, PSEQ FROM RECEIPTDUE WHERE POSNO = :posno ORDER BY MJDT, PSEQ"));
    query.bindValue(QStringLiteral(":posno"), posNo);
    if (!query.exec())
        return StoreResult<QList<BillKey>>::failure(query.lastError().text());
    QList<BillKey> bills;
    while (query.next())
        bills << BillKey {query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt()};
    return bills;
}

// Removes one bill's mark in its own committed transaction; deleting a mark that is not there
// still succeeds.
StoreResult<> SaleStore::receiptDone(const BillKey &bill)
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return StoreResult<>::failure(m_db.lastError().text());
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM RECEIPTDUE WHERE POSNO = :posno AND MJDT = :mjdt AND PSEQ = :pseq"));
    query.bindValue(QStringLiteral(":posno"), bill.posNo);
    query.bindValue(QStringLiteral(":mjdt"), bill.mjdt);
    query.bindValue(QStringLiteral(":pseq"), bill.pseq);
    if (!query.exec())
        return StoreResult<>::failure(query.lastError().text());
    // The statement is released before the commit, so no open query is left on the transaction.
    query.clear();
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

// Reads one bill that is not cancelled, looking first in the open day's tables and then in the
// history; it gives nothing when neither holds the bill, and a failure on any query error.
StoreResult<std::optional<SaleStore::StoredBill>> SaleStore::storedBill(const BillKey &bill, bool setComponents,
                                                                        bool zeroLines)
{
    using Result = StoreResult<std::optional<StoredBill>>;
    Transaction tx(m_db);
    // The open day's tables first; a closed day's bills are in the history.
    const QList<QPair<QString, QString>> tables {{QStringLiteral("HSALETOTAL"), QStringLiteral("HSALE")},
                                                 {QStringLiteral("WHSALETOTAL"), QStringLiteral("WHSALE")}};
    for (const auto &[totals, lines] : tables) {
        QSqlQuery head(m_db);
        head.prepare(QStringLiteral("SELECT ACCEPTAMT, RECVAMT, SENDAMT, CASH, CREDIT, SALEAMT, INPUTID FROM ") + totals
                     + QStringLiteral(" WHERE POSNO = :posno AND MJDT = :mjdt AND PSEQ = :pseq"
                                      " AND (CANGB IS NULL OR CANGB <> '1')"));
        head.bindValue(QStringLiteral(":posno"), bill.posNo);
        head.bindValue(QStringLiteral(":mjdt"), bill.mjdt);
        head.bindValue(QStringLiteral(":pseq"), bill.pseq);
        if (!head.exec())
            return Result::failure(head.lastError().text());
        // No header row in this pair of tables: the next pair is tried, so a bill held in both
        // pairs is read from the open day.
        if (!head.next())
            continue;
        StoredBill stored;
        stored.key = bill;
        stored.accept = head.value(0).toLongLong();
        stored.received = head.value(1).toLongLong();
        stored.change = head.value(2).toLongLong();
        stored.cash = head.value(3).toLongLong();
        stored.credit = head.value(4).toLongLong();
        stored.discount = head.value(5).toLongLong();
        stored.cashier = head.value(6).toString().trimmed();
        head.clear();

        // Lines are summed per product, price, service, discount and VAT marks and ordered by
        // their first ISEQ (column 11), so a product rung up three times comes back as one line,
        // in the place where it was first rung up.
        QString sql = QStringLiteral("SELECT STOCKCODE, STOCKNAME, DANGA, SVCGB, DCGB, VAT, SUM(QTY), SUM(AMOUNT),"
                                     " SUM(DCAMT), SUM(UNIT), MIN(ISEQ) FROM ")
            + lines + QStringLiteral(" WHERE POSNO = :posno AND MJDT = :mjdt AND PSEQ = :pseq");
        // Both filters apply before grouping: setComponents false drops rows with SVCGB '9', and
        // zeroLines false drops rows with zero amount.
        if (!setComponents)
            sql += QStringLiteral(" AND (SVCGB IS NULL OR SVCGB <> '9')");
        if (!zeroLines)
            sql += QStringLiteral(" AND AMOUNT <> 0");
        sql += QStringLiteral(" GROUP BY STOCKCODE, STOCKNAME, DANGA, SVCGB, DCGB, VAT ORDER BY 11");
        QSqlQuery rows(m_db);
        rows.prepare(sql);
        rows.bindValue(QStringLiteral(":posno"), bill.posNo);
        rows.bindValue(QStringLiteral(":mjdt"), bill.mjdt);
        rows.bindValue(QStringLiteral(":pseq"), bill.pseq);
        if (!rows.exec())
            return Result::failure(rows.lastError().text());
        while (rows.next()) {
            StoredBill::Line line;
            line.stockCode = rows.value(0).toString().trimmed();
            line.stockName = rows.value(1).toString().trimmed();
            line.danga = rows.value(2).toLongLong();
            line.svcGB = rows.value(3).toString();
            line.dcGB = rows.value(4).toString();
            line.vat = rows.value(5).toString();
            line.qty = rows.value(6).toLongLong();
            line.amount = rows.value(7).toLongLong();
            line.dcAmt = rows.value(8).toLongLong();
            line.unit = rows.value(9).toLongLong();
            stored.lines << line;
        }
        // The first pair of tables that holds the bill ends the search.
        return Result(std::optional<StoredBill>(stored));
    }
    return Result(std::optional<StoredBill>());
}
