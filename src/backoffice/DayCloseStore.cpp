/*
 * Runs the SQL behind a day close: reading a business date's settlement figures, counting open
 * tables, listing older unclosed dates, and three writes (day close, cashier change, close
 * cancel). terminalCondition and run work as a pair, adding and binding a POSNO filter only when a
 * terminal is given, so one statement covers one terminal or every terminal. Each write opens one
 * Transaction, does its inserts, moves and updates, appends the journal row and commits only at
 * the end; every failure returns before commit(). A day close stamps its history batch with the
 * close's own time, and cancelLastClose uses that stamp to find the batch and move it back into
 * the open tables.
 */
#include "backoffice/DayCloseStore.h"

#include "backoffice/SaleHistory.h"
#include "core/BoundStatement.h"
#include "core/SqlFailure.h"
#include "core/Transaction.h"
#include "core/VietnameseWords.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

namespace {

// A text column the reports read as a whole number; empty counts as 0.
QString asNumber(const char *column)
{
    // Builds an SQL expression, not a value: TRIM, then NULLIF turns a blank into NULL, COALESCE
    // turns NULL into '0', and the cast makes it summable. Example: ' 250 ' gives 250; '' and NULL
    // give 0.
    return QStringLiteral("CAST(COALESCE(NULLIF(TRIM(%1), ''), '0') AS BIGINT)").arg(QLatin1String(column));
}

// In SQL, NULL <> '1' is unknown rather than true, so without the IS NULL test rows never marked
// would drop out of every count and sum.
const QString NotCancelled = QStringLiteral("(CANGB IS NULL OR CANGB <> '1')");

// Returns the filter only when a terminal is given; pass ' WHERE' when it is the statement's first
// condition. It always names :posno, which run() binds from its own optional, so both must be
// given the same posNo.
QString terminalCondition(const std::optional<int> &posNo, const QString &word = QStringLiteral(" AND"))
{
    return posNo ? word + QStringLiteral(" POSNO = :posno") : QString();
}

// Runs one statement with `values` and, for one terminal, its :posno;
// false with the query's error set.
bool run(QSqlQuery &query, const QString &sql, QVariantMap values, const std::optional<int> &posNo = {})
{
    // `values` is a copy, so adding posno here leaves the caller's map unchanged.
    if (posNo)
        values.insert(QStringLiteral("posno"), *posNo);
    return execBound(query, sql, values);
}

} // namespace

// Runs six reads on one query object, calling finish() after each before it is reused. The float
// and cash movements filter on :pos from `posNo`, the bills on the scope's optional :posno, so a
// shop-wide settlement still reads only this terminal's float and movements.
StoreResult<Settlement> DayCloseStore::settlement(const SalesScope &sales, int posNo)
{
    const VietnameseWords &words = GetVietnam();
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    Settlement s;

    if (!run(query,
             QStringLiteral("SELECT SUM(AMOUNT) FROM READYAMT WHERE SALEDT = :saledt AND ") + NotCancelled
                 + QStringLiteral(" AND POSNO = :pos"),
             {{QStringLiteral("saledt"), sales.saleDate}, {QStringLiteral("pos"), posNo}}))
        return failed<Settlement>(query);
    // SUM over no rows yields NULL, which toLongLong reads as 0.
    if (query.next())
        s.ReadyAmt = query.value(0).toLongLong();
    query.finish();

    if (!run(query,
             QStringLiteral("SELECT INOUTGB, COUNT(AMOUNT), SUM(AMOUNT) FROM INOUT WHERE ") + NotCancelled
                 + QStringLiteral(" AND POSNO = :pos AND SALEDT = :saledt GROUP BY INOUTGB"),
             {{QStringLiteral("saledt"), sales.saleDate}, {QStringLiteral("pos"), posNo}}))
        return failed<Settlement>(query);
    while (query.next()) {
        // Trimmed so padded column values still match the words; groups matching neither word are
        // ignored.
        const QString direction = query.value(0).toString().trimmed();
        if (direction == words.V_IN_AMT) {
            s.InCnt = query.value(1).toInt();
            s.InAmt = query.value(2).toLongLong();
        } else if (direction == words.V_OUT_AMT) {
            s.OutCnt = query.value(1).toInt();
            s.OutAmt = query.value(2).toLongLong();
        }
    }
    query.finish();

    // Shared tail of the four bill queries; :kind is rebound for each.
    const QString where = QStringLiteral(" FROM HSALETOTAL WHERE MJDT = :mjdt AND PANMEGB = :kind")
                          + terminalCondition(sales.posNo);
    // The takings and how many bills carry each kind of payment, in one pass.
    if (!run(query,
             QStringLiteral("SELECT SUM(CASH), SUM(CREDIT), SUM(DIVAMT), SUM(SALEAMT), SUM(GIFTAMT), SUM(POINTAMT),"
                            " SUM(%1), SUM(%2),"
                            " SUM(CASE WHEN CASH <> 0 THEN 1 ELSE 0 END), SUM(CASE WHEN CREDIT <> 0 THEN 1 ELSE 0 END),"
                            " SUM(CASE WHEN DIVAMT > 0 THEN 1 ELSE 0 END), SUM(CASE WHEN SALEAMT > 0 THEN 1 ELSE 0 END),"
                            " SUM(CASE WHEN GIFTAMT > 0 THEN 1 ELSE 0 END), SUM(CASE WHEN POINTAMT > 0 THEN 1 ELSE 0 END)")
                     .arg(asNumber("GREGNO"), asNumber("GIFTCARD"))
                 + where,
             {{QStringLiteral("mjdt"), sales.saleDate}, {QStringLiteral("kind"), words.V_PANME}}, sales.posNo))
        return failed<Settlement>(query);
    if (query.next()) {
        s.Cash = query.value(0).toLongLong();
        s.Credit = query.value(1).toLongLong();
        s.DivAmt = query.value(2).toLongLong();
        // Cut is read first because SaleAmt includes it: with SUM(SALEAMT) 5000 and a cut of 300,
        // SaleAmt becomes 5300. Columns 6 and 7 are the GREGNO and GIFTCARD sums built through
        // asNumber.
        s.Cut = query.value(7).toLongLong();
        s.SaleAmt = query.value(3).toLongLong() + s.Cut;
        s.GiftAmt = query.value(4).toLongLong();
        s.PointAmt = query.value(5).toLongLong();
        s.GiftRcv = query.value(6).toLongLong();
        // Cash and credit counts take any nonzero amount, negatives included; the other four
        // counts take only positive amounts.
        s.CashCnt = query.value(8).toInt();
        s.CreditCnt = query.value(9).toInt();
        s.DivCnt = query.value(10).toInt();
        s.SaleCnt = query.value(11).toInt();
        s.GiftCnt = query.value(12).toInt();
        s.PointCnt = query.value(13).toInt();
    }
    query.finish();

    // Service and loss bills use the same count-and-sum with a different :kind; each tuple holds
    // pointers into s, so one loop body fills both pairs.
    for (const auto &[word, count, amount] :
         {std::tuple {words.V_SVC, &s.SvcCnt, &s.SvcAmt}, std::tuple {words.V_LOSS, &s.LossCnt, &s.LossAmt}}) {
        if (!run(query, QStringLiteral("SELECT COUNT(TOTALAMT), SUM(TOTALAMT)") + where,
                 {{QStringLiteral("mjdt"), sales.saleDate}, {QStringLiteral("kind"), word}}, sales.posNo))
            return failed<Settlement>(query);
        if (query.next()) {
            *count = query.value(0).toInt();
            *amount = query.value(1).toLongLong();
        }
        query.finish();
    }

    // Only bills whose voucher exceeds the accepted amount; the remainder kept is that excess less
    // the change paid in cash. Example: voucher 100000, accepted 70000 and change 20000 keep
    // 10000.
    if (!run(query,
             QStringLiteral("SELECT COUNT(TOTALAMT), SUM(GIFTAMT - ACCEPTAMT - %1)").arg(asNumber("GREGNO")) + where
                 + QStringLiteral(" AND GIFTAMT > 0 AND GIFTAMT > ACCEPTAMT"),
             {{QStringLiteral("mjdt"), sales.saleDate}, {QStringLiteral("kind"), words.V_PANME}}, sales.posNo))
        return failed<Settlement>(query);
    if (query.next()) {
        s.GiftDivCnt = query.value(0).toInt();
        s.GiftDiv = query.value(1).toLongLong();
    }
    return s;
}

// Counts distinct (POSNO, TABLENO) pairs, so a table with many live lines counts once; a missing
// result row is a failure, just as a failed statement is.
StoreResult<int> DayCloseStore::openOrders(std::optional<int> posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!run(query,
             QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT POSNO, TABLENO FROM HTABLE WHERE ") + NotCancelled
                 + terminalCondition(posNo) + QLatin1Char(')'),
             {}, posNo)
        || !query.next())
        return failed<int>(query);
    return query.value(0).toInt();
}

StoreResult<QStringList> DayCloseStore::unclosedDates(const QString &saleDate, std::optional<int> posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!run(query,
             QStringLiteral("SELECT DISTINCT MJDT FROM HSALETOTAL WHERE MJDT < :mjdt") + terminalCondition(posNo)
                 + QStringLiteral(" ORDER BY MJDT"),
             {{QStringLiteral("mjdt"), saleDate}}, posNo))
        return failed<QStringList>(query);
    QStringList dates;
    while (query.next())
        dates << query.value(0).toString().trimmed();
    return dates;
}

// Opens no transaction: it runs inside the caller's, so its row is committed only together with
// the rest of that write.
StoreResult<> DayCloseStore::insertCloseRow(const CloseRecord &record)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(ISEQ) FROM CLOSESALE")))
        return failed(query);
    // An empty table gives NULL, read as 0, so the first row gets ISEQ 1; a maximum of 41 gives
    // 42.
    const qint64 max = query.next() ? query.value(0).toLongLong() : 0;
    query.finish();
    const Settlement &f = record.figures;
    // SUBTOTAL stores the expected cash and CALCAMT2 counted minus expected: counted 1050000
    // against expected 1000000 stores 50000, and a shortfall stores a negative amount. MEIPAMT and
    // both SALETOTAL columns are always 0.
    const QVariantMap values {
        {QStringLiteral("iseq"), max > 0 ? max + 1 : 1},
        {QStringLiteral("inputdt"), record.InputDT},
        {QStringLiteral("pos"), record.PosNo},
        {QStringLiteral("itime"), record.iTime},
        {QStringLiteral("ready"), f.ReadyAmt},
        {QStringLiteral("cash"), f.Cash},
        {QStringLiteral("credit"), f.Credit},
        {QStringLiteral("creditcnt"), f.CreditCnt},
        {QStringLiteral("divamt"), f.DivAmt},
        {QStringLiteral("divcnt"), f.DivCnt},
        {QStringLiteral("saleamt"), f.SaleAmt},
        {QStringLiteral("salecnt"), f.SaleCnt},
        {QStringLiteral("inamt"), f.InAmt},
        {QStringLiteral("outamt"), f.OutAmt},
        {QStringLiteral("subtotal"), f.expectedCash()},
        {QStringLiteral("calc1"), record.CalcAmt1},
        {QStringLiteral("calc2"), record.CalcAmt1 - f.expectedCash()},
        {QStringLiteral("salegb"), record.SaleGB},
        {QStringLiteral("SaleMan"), record.SMan},
    };
    if (!run(query,
             QStringLiteral("INSERT INTO CLOSESALE (ISEQ, INPUTDT, POSNO, ITIME, READYAMT, CASH, CREDIT, CREDITCNT,"
                            " DIVAMT, DIVCNT, SALEAMT, SALECNT, INAMT, OUTAMT, SUBTOTAL, CALCAMT1, CALCAMT2, MEIPAMT,"
                            " SALETOTAL1, SALETOTAL2, SALEGB, SMAN) VALUES (:iseq, :inputdt, :pos, :itime, :ready,"
                            " :cash, :credit, :creditcnt, :divamt, :divcnt, :saleamt, :salecnt, :inamt, :outamt,"
                            " :subtotal, :calc1, :calc2, 0, 0, 0, :salegb, :SaleMan)"),
             values))
        return failed(query);
    return StoreResult<>::success();
}

// Inserts a row holding only POSNO when the terminal has none, so a later UPDATE with a POSNO
// filter has a row to change.
StoreResult<> DayCloseStore::ensureTimeOriginRow(int posNo)
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT COUNT(*) FROM TIMEORIGIN WHERE POSNO = :pos"), {{QStringLiteral("pos"), posNo}})
        || !query.next())
        return failed(query);
    const bool hasRow = query.value(0).toInt() > 0;
    query.finish();
    if (!hasRow && !run(query, QStringLiteral("INSERT INTO TIMEORIGIN (POSNO) VALUES (:pos)"), {{QStringLiteral("pos"), posNo}}))
        return failed(query);
    return StoreResult<>::success();
}

StoreResult<> DayCloseStore::closeDay(const CloseRecord &record, const SalesScope &sales, const QString &batchDate,
                                      bool closesBusinessDay, const JournalEntry &journal)
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return failed(m_db);
    if (const StoreResult<> written = insertCloseRow(record); !written)
        return written;

    // Only the sales of the settled date go into the batch, so the history
    // batch holds exactly what the settlement counted. The copied lines
    // leave HSALE after the commit (removeClosedLines): the history is
    // whole at the commit, and the cashier does not wait for the deletion.
    QVariantMap values {{QStringLiteral("mjdt"), sales.saleDate}};
    // Bound by hand here because moveSalesToHistory, not run(), executes this filter.
    if (sales.posNo)
        values.insert(QStringLiteral("posno"), *sales.posNo);
    if (const StoreResult<> moved = moveSalesToHistory(m_db, QStringLiteral(" WHERE MJDT = :mjdt") + terminalCondition(sales.posNo),
                                                       values, batchDate, record.iTime, MovedLines::LeaveForRemoval);
        !moved)
        return moved;
    if (const StoreResult<> marked = markClosedLines(m_db, sales.saleDate, sales.posNo); !marked)
        return marked;

    // Uses record.PosNo, the terminal writing the close, even when the scope covers every
    // terminal.
    if (const StoreResult<> row = ensureTimeOriginRow(record.PosNo); !row)
        return row;
    const std::optional<int> terminal = sales.posNo;
    QSqlQuery query(m_db);
    // GMZ becomes '0' only when the business day itself closes, so settling a forgotten date
    // leaves that flag alone. With no terminal in the scope the UPDATE has no WHERE and changes
    // every TIMEORIGIN row.
    if (!run(query,
             QStringLiteral("UPDATE TIMEORIGIN SET CLOSEDAY = :closeday")
                 + (closesBusinessDay ? QStringLiteral(", GMZ = '0'") : QString())
                 + terminalCondition(terminal, QStringLiteral(" WHERE")),
             {{QStringLiteral("closeday"), sales.saleDate}}, terminal))
        return failed(query);
    query.clear();

    if (const StoreResult<int> written = JournalStore(m_db).append(journal); !written)
        return StoreResult<>::failure(written.error());
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

// Moves no sales; the day stays open and only the settlement row and the next cashier's float are
// added.
StoreResult<> DayCloseStore::changeCashier(const CloseRecord &record, const HandOverFloat &handOver,
                                           const JournalEntry &journal)
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return failed(m_db);
    if (const StoreResult<> written = insertCloseRow(record); !written)
        return written;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT MAX(ISEQ) FROM READYAMT")))
        return failed(query);
    const qint64 max = query.next() ? query.value(0).toLongLong() : 0;
    query.finish();
    // No SALEDT: the notes handed over are already in the day's expected cash
    // and must not be counted a second time as a float of the day.
    if (!run(query,
             QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTDT, POSNO, INPUTTM, USERID, AMOUNT)"
                            " VALUES (:iseq, :inputdt, :pos, :inputtm, :userid, :amount)"),
             {{QStringLiteral("iseq"), max > 0 ? max + 1 : 1},
              {QStringLiteral("inputdt"), handOver.InputDT},
              {QStringLiteral("pos"), handOver.PosNo},
              {QStringLiteral("inputtm"), handOver.InputTM},
              {QStringLiteral("userid"), handOver.UserID},
              {QStringLiteral("amount"), handOver.Amount}}))
        return failed(query);
    query.clear();
    if (const StoreResult<int> written = JournalStore(m_db).append(journal); !written)
        return StoreResult<>::failure(written.error());
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

// Order: find the close, check whether its history batch is still the newest, move it back, delete
// the settlement row, recompute the open and last-closed dates, update TIMEORIGIN, write the
// journal row, commit.
StoreResult<CloseCancelOutcome> DayCloseStore::cancelLastClose(std::optional<int> posNo, const QString &closedDate,
                                                                const QString &fallbackDate,
                                                                const JournalEntry &journal)
{
    using Result = StoreResult<CloseCancelOutcome>;
    Transaction tx(m_db);
    if (!tx.isActive())
        return failed<CloseCancelOutcome>(m_db);
    CloseCancelOutcome outcome;
    QSqlQuery query(m_db);

    // The latest day close (cashier changes are not taken back).
    QVariantMap dateValue;
    // SALEGB '1' keeps cashier-change rows out; an empty closedDate drops the date filter, so the
    // latest close of any date is taken.
    QString sql = QStringLiteral("SELECT FIRST 1 ISEQ, INPUTDT, ITIME, CALCAMT2 FROM CLOSESALE WHERE SALEGB = '1'")
                  + terminalCondition(posNo);
    if (!closedDate.isEmpty()) {
        sql += QStringLiteral(" AND INPUTDT = :inputdt");
        dateValue.insert(QStringLiteral("inputdt"), closedDate);
    }
    // ISEQ breaks ties between closes sharing date and time.
    if (!run(query, sql + QStringLiteral(" ORDER BY INPUTDT DESC, ITIME DESC, ISEQ DESC"), dateValue, posNo))
        return failed<CloseCancelOutcome>(query);
    int closeSeq = 0;
    QString closeTime;
    if (query.next()) {
        outcome.closeFound = true;
        closeSeq = query.value(0).toInt();
        outcome.closedDate = query.value(1).toString().trimmed();
        closeTime = query.value(2).toString().trimmed();
        outcome.overShort = query.value(3).toLongLong();
    }
    query.finish();

    if (outcome.closeFound) {
        // The close stamped its bills and lines with its own time and a date
        // not older than the closed one. They are taken back only while that
        // batch is still the newest of the history: a later batch (the
        // login's archive) stays where it is. Both reads go through indexes,
        // so a history of years costs no more than a day's.
        const QString terminal = terminalCondition(posNo);
        // Finds the batch date: any history bill of the closed date stamped with the close's time,
        // on a date not earlier than the closed date.
        if (!run(query,
                 QStringLiteral("SELECT FIRST 1 SALEDT FROM WHSALETOTAL WHERE MJDT = :closed AND SALETM = :tm"
                                " AND SALEDT >= :closed")
                     + terminal,
                 {{QStringLiteral("closed"), outcome.closedDate}, {QStringLiteral("tm"), closeTime}}, posNo))
            return failed<CloseCancelOutcome>(query);
        // No such bill leaves newest false: nothing is moved back and only the settlement row is
        // deleted.
        const QString batchDate = query.next() ? query.value(0).toString().trimmed() : QString();
        query.finish();
        bool newest = false;
        if (!batchDate.isEmpty()) {
            // Finds any bill later than (batch date, close time), ordered by date and then time.
            // Example: a batch stamped 183000 is not the newest when its date also holds a bill at
            // 190000, or any later date holds a bill. Times compare as stored text.
            if (!run(query,
                     QStringLiteral("SELECT FIRST 1 1 FROM WHSALETOTAL WHERE SALEDT >= :dt"
                                    " AND (SALEDT > :dt OR SALETM > :tm)")
                         + terminal,
                     {{QStringLiteral("dt"), batchDate}, {QStringLiteral("tm"), closeTime}}, posNo))
                return failed<CloseCancelOutcome>(query);
            newest = !query.next();
            query.finish();
        }
        if (newest) {
            // Lines the close left in HSALE go first: the bills taken back
            // below would otherwise own them a second time.
            if (const StoreResult<> cleared = deleteClosedLines(m_db, outcome.closedDate, posNo); !cleared)
                return Result::failure(cleared.error());
            const QVariantMap batch {{QStringLiteral("dt"), batchDate},
                                     {QStringLiteral("tm"), closeTime},
                                     {QStringLiteral("closed"), outcome.closedDate}};
            const QString lines = QStringLiteral(" WHERE MJDT = :closed AND INPUTDT = :dt AND INPUTTM = :tm") + terminal;
            const QString bills = QStringLiteral(" WHERE SALEDT = :dt AND SALETM = :tm") + terminal;
            // The open day's tables carry ASEQ 0 (the payment writes it so);
            // the history's ASEQ is its own copy of the key and stays there.
            if (!run(query,
                     QStringLiteral("INSERT INTO HSALE (%1, ASEQ) SELECT %1, 0 FROM WHSALE").arg(SaleLineColumns) + lines,
                     batch, posNo)
                || !run(query,
                        QStringLiteral("INSERT INTO HSALETOTAL (%1, ASEQ, DIVSEQ) SELECT %1, 0, DIVSEQ FROM WHSALETOTAL")
                                .arg(SaleBillColumns)
                            + bills,
                        batch, posNo))
                return failed<CloseCancelOutcome>(query);
            // Read after the bill insert, the last statement run, so it counts bills, not lines.
            outcome.restoredBills = query.numRowsAffected();
            if (!run(query, QStringLiteral("DELETE FROM WHSALE") + lines, batch, posNo)
                || !run(query, QStringLiteral("DELETE FROM WHSALETOTAL") + bills, batch, posNo))
                return failed<CloseCancelOutcome>(query);
        }
        // The settlement row is deleted whether or not the batch came back.
        if (!run(query,
                 QStringLiteral("DELETE FROM CLOSESALE WHERE ISEQ = :iseq AND INPUTDT = :dt AND ITIME = :tm"
                                " AND SALEGB = '1'")
                     + terminalCondition(posNo),
                 {{QStringLiteral("iseq"), closeSeq},
                  {QStringLiteral("dt"), outcome.closedDate},
                  {QStringLiteral("tm"), closeTime}},
                 posNo))
            return failed<CloseCancelOutcome>(query);
    }

    // MAX over an empty table yields NULL, which becomes an empty string here.
    const auto latest = [&](const char *table) -> StoreResult<QString> {
        if (!run(query,
                 QStringLiteral("SELECT MAX(MJDT) FROM %1").arg(QLatin1String(table))
                     + terminalCondition(posNo, QStringLiteral(" WHERE")),
                 {}, posNo)
            || !query.next())
            return failed<QString>(query);
        const QString date = query.value(0).toString().trimmed();
        query.finish();
        return date;
    };
    // Example: after every bill of the closed date comes back and no other bill is open, the open
    // table's latest date is the closed date; when the open table is empty, closedDate and then
    // fallbackDate take its place.
    const StoreResult<QString> open = latest("HSALETOTAL");
    if (!open)
        return Result::failure(open.error());
    const StoreResult<QString> closed = latest("WHSALETOTAL");
    if (!closed)
        return Result::failure(closed.error());
    // With no bill left open the day that was closed is open again (or,
    // when nothing was closed, the caller's business date).
    outcome.saleOrigin = !open->isEmpty() ? *open
                         : !outcome.closedDate.isEmpty() ? outcome.closedDate : fallbackDate;
    outcome.lastClosedDay = *closed;

    // A row is inserted only for a single terminal; with no terminal the UPDATE changes whatever
    // rows exist.
    if (posNo) {
        if (const StoreResult<> row = ensureTimeOriginRow(*posNo); !row)
            return Result::failure(row.error());
    }
    // GMZ '1' reverses closeDay's '0'; CLOSEDAY becomes the latest history date, empty when the
    // history holds none.
    if (!run(query,
             QStringLiteral("UPDATE TIMEORIGIN SET GMZ = '1', OPENDAY = :openday, CLOSEDAY = :closeday")
                 + terminalCondition(posNo, QStringLiteral(" WHERE")),
             {{QStringLiteral("openday"), outcome.saleOrigin}, {QStringLiteral("closeday"), outcome.lastClosedDay}},
             posNo))
        return failed<CloseCancelOutcome>(query);
    query.clear();

    // A cancel that found no close to take back records nothing.
    if (outcome.closeFound) {
        // Copies the caller's entry: Amount takes the close's over/short, Before its date, and
        // What falls back to that date when the caller leaves it blank.
        JournalEntry row = journal;
        row.Amount = outcome.overShort;
        row.Before = outcome.closedDate;
        if (row.What.isEmpty())
            row.What = outcome.closedDate;
        if (const StoreResult<int> written = JournalStore(m_db).append(row); !written)
            return Result::failure(written.error());
    }
    if (!tx.commit())
        return failed<CloseCancelOutcome>(m_db);
    return outcome;
}
