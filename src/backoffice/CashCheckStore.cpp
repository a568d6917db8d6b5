/*
 * Runs the read-only SQL behind the cash check reports. Each CashCheckStore method prepares one
 * statement with named parameters through run, copies the rows into the header's plain structs,
 * and returns either those or the driver's error text as a StoreResult failure. SaleTables selects
 * the open-day tables (HSALETOTAL, HSALE) or the history tables (WHSALETOTAL, WHSALE) for the bill
 * and line queries; floats, movements, vouchers and registered cash read their own tables by date.
 * The summary and cashier figures come from FigureColumn lists that figureSelect turns into paired
 * conditional sums, which readFigures reads back by position. The methods share only the database
 * handle.
 */
#include "backoffice/CashCheckStore.h"

#include "core/Transaction.h"
#include "core/VietnameseWords.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace {

using Binding = std::pair<const char *, QVariant>;

// The bill header table the date's bills are read from: the open day's working table or the
// history table the day close fills.
QString billsTable(SaleTables tables)
{
    return tables == SaleTables::OpenDay ? QStringLiteral("HSALETOTAL") : QStringLiteral("WHSALETOTAL");
}

// The sale line table that matches billsTable for the same SaleTables value, so the bill and line
// queries of one report read the same day.
QString linesTable(SaleTables tables)
{
    return tables == SaleTables::OpenDay ? QStringLiteral("HSALE") : QStringLiteral("WHSALE");
}

// Prepares and runs `sql` with the bindings; the error text when it fails.
QString run(QSqlQuery &query, const QString &sql, std::initializer_list<Binding> bindings)
{
    // A prepare failure returns before any value is bound, so the caller gets the prepare error
    // rather than an exec error.
    if (!query.prepare(sql))
        return query.lastError().text();
    // Each binding name is given without its colon, and one is added here: {"mjdt", date} fills
    // ":mjdt". The SQL text must use exactly these names.
    for (const Binding &b : bindings)
        query.bindValue(QLatin1Char(':') + QLatin1String(b.first), b.second);
    // An empty return means success. Callers test error.isEmpty() before reading rows, so a failed
    // statement never yields partial rows.
    if (!query.exec())
        return query.lastError().text();
    return {};
}

// The figure rows of a bill query as "count, amount" column pairs: the
// count of the bills that meet the condition and the sum of the value over
// them. One pass over the day's bills gives every row at once.
struct FigureColumn
{
    // An SQL boolean expression over the bill columns. It may use the :sale and :cancel
    // placeholders, which billFigures always binds.
    QString condition;
    QString count; // an expression summed for the count; "1" counts bills
    // An expression summed over the matching bills. The summary's first column puts "1" here and
    // GAKSU in count, so that row's count holds guests and its amount holds bills.
    QString amount;
};

// Builds the select list with two sums per column, count first and then amount. Column i is
// therefore at result positions 2i and 2i+1: with 15 columns the row has 30 values, and column 3
// is read from values 6 and 7.
QString figureSelect(const QList<FigureColumn> &columns)
{
    QStringList parts;
    for (const FigureColumn &c : columns) {
        parts << QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(c.condition, c.count);
        parts << QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(c.condition, c.amount);
    }
    return parts.join(QStringLiteral(", "));
}

// Reads the row that figureSelect laid out. N must equal the number of columns passed to
// figureSelect, or the figures shift against their meanings.
template <std::size_t N>
std::array<BillFigure, N> readFigures(const QSqlQuery &query)
{
    std::array<BillFigure, N> figures {};
    for (std::size_t i = 0; i < N; ++i) {
        // A SUM over no matching bills is NULL, and a null value converts to 0 here, so a missing
        // kind of bill reads as a zero figure.
        figures[i].count = query.value(int(2 * i)).toLongLong();
        figures[i].amount = query.value(int(2 * i + 1)).toLongLong();
    }
    return figures;
}

// The sale condition every sale figure starts from. Its :sale placeholder is bound to the sale
// word of GetVietnam().
const QString Sale = QStringLiteral("PANMEGB = :sale");

// The figures of `columns` over the date's bills of one terminal or one
// cashier (`whose`: the column and its value), read in one pass; all zero
// when there is no bill.
template <std::size_t N>
StoreResult<std::array<BillFigure, N>> billFigures(const QSqlDatabase &db, SaleTables tables,
                                                   const QList<FigureColumn> &columns, const QString &date,
                                                   const Binding &whose)
{
    // The column name in `whose` doubles as the placeholder name. {"POSNO", 3} produces "POSNO =
    // :POSNO", and run binds ":POSNO" to 3.
    Transaction tx(db);
    QSqlQuery query(db);
    const QString error = run(query,
                              QStringLiteral("SELECT %1 FROM %2 WHERE MJDT = :mjdt AND %3 = :%3")
                                  .arg(figureSelect(columns), billsTable(tables), QLatin1String(whose.first)),
                              {{"sale", GetVietnam().V_PANME}, {"cancel", GetVietnam().V_CANCEL}, {"mjdt", date}, whose});
    // A failed query aborts the whole figure set. The caller gets only the error text, never a
    // partly filled array.
    if (!error.isEmpty())
        return StoreResult<std::array<BillFigure, N>>::failure(error);
    // An aggregate query without GROUP BY normally returns one row even when no bill matches. The
    // no-row branch still answers with all zeros.
    if (!query.next())
        return std::array<BillFigure, N> {};
    return readFigures<N>(query);
}

// The day's lines of the terminal that meet `condition`, summed per product
// and line name: the product reports join the catalogue to these few rows
// rather than to every line of the day. A day close leaves the lines it
// copied into the history in HSALE for a moment after its commit, without
// their bills; while the date has such lines, a line of the open day counts
// only when its bill is there (the first test does not depend on the line,
// so the engine makes it once).
QString perProduct(SaleTables tables, const QString &condition)
{
    // The extra test runs only on the open-day tables. The history lines need no check against
    // their bills. The test refers to the outer line through the alias L and reuses :mjdt, so
    // callers bind :mjdt and :posno for every use of this subquery.
    const QString billOpen = tables == SaleTables::OpenDay
        ? QStringLiteral(" AND (NOT EXISTS (SELECT 1 FROM CLOSEDLINES WHERE MJDT = :mjdt)"
                         " OR EXISTS (SELECT 1 FROM HSALETOTAL OB WHERE OB.MJDT = L.MJDT AND OB.POSNO = L.POSNO"
                         " AND OB.PSEQ = L.PSEQ))")
        : QString();
    // With condition "PANMEGB = :sale", the WHERE clause reads "MJDT = :mjdt AND POSNO = :posno
    // AND PANMEGB = :sale" followed by the bill test. Grouping by code and name gives one row per
    // product and line name pair.
    return QStringLiteral("SELECT STOCKCODE, STOCKNAME, SUM(QTY) AS QTY, SUM(AMOUNT) AS AMOUNT, SUM(DCAMT) AS DCAMT"
                          " FROM %1 L WHERE MJDT = :mjdt AND POSNO = :posno AND %2%3 GROUP BY STOCKCODE, STOCKNAME")
        .arg(linesTable(tables), condition, billOpen);
}

} // namespace

StoreResult<SummaryFigures> CashCheckStore::summary(SaleTables tables, const QString &date, int posNo)
{
    // Adds an extra test to the sale condition. sale("CASH < 0") becomes "PANMEGB = :sale AND CASH
    // < 0".
    const auto sale = [](const char *extra) { return Sale + QStringLiteral(" AND ") + QLatin1String(extra); };
    // The order of this list is the row order of SummaryFigures in the header. Adding or moving a
    // column means changing the array size passed to billFigures and every reader of the rows.
    const QList<FigureColumn> columns = {
        {sale("TOTALAMT >= 0"), QStringLiteral("GAKSU"), QStringLiteral("1")},
        {Sale, QStringLiteral("1"),
         QStringLiteral("(CASE WHEN VATGB = 2 THEN TOTALAMT + SVCAMT + VAT ELSE TOTALAMT + SVCAMT END)")},
        {sale("SALEAMT2 <> 0"), QStringLiteral("1"), QStringLiteral("SALEAMT2")},
        {sale("SALEAMT <> 0"), QStringLiteral("1"), QStringLiteral("SALEAMT")},
        {sale("VAT <> 0"), QStringLiteral("1"), QStringLiteral("VAT")},
        {sale("SVCAMT > 0"), QStringLiteral("1"), QStringLiteral("SVCAMT")},
        {sale("CASH <> 0"), QStringLiteral("1"), QStringLiteral("CASH")},
        {sale("CREDIT <> 0"), QStringLiteral("1"), QStringLiteral("CREDIT")},
        {sale("GIFTAMT <> 0"), QStringLiteral("1"), QStringLiteral("GIFTAMT")},
        {sale("DIVAMT > 0"), QStringLiteral("1"), QStringLiteral("DIVAMT")},
        {QStringLiteral("PANMEGB = 'AA'"), QStringLiteral("1"), QStringLiteral("TOTALAMT")},
        {QStringLiteral("PANMEGB = 'BB'"), QStringLiteral("1"), QStringLiteral("TOTALAMT")},
        {QStringLiteral("PANMEGB = :cancel"), QStringLiteral("1"), QStringLiteral("TOTALAMT")},
        {sale("CASH < 0"), QStringLiteral("1"), QStringLiteral("CASH")},
        {sale("CREDIT < 0"), QStringLiteral("1"), QStringLiteral("CREDIT")},
    };
    // Filters on the terminal only, so the figures are of terminal posNo across all its cashiers.
    return billFigures<15>(m_db, tables, columns, date, {"POSNO", posNo});
}

// Follows the same pattern as summary, but filters on the cashier through INPUTID with no terminal
// filter, so bills the cashier took on any terminal count.
StoreResult<CashierFigures> CashCheckStore::cashierFigures(SaleTables tables, const QString &date,
                                                           const QString &userID)
{
    // Sales whose `column` passes `test`: their count and the column's sum.
    const auto saleOf = [](const char *column, const char *test) {
        return FigureColumn {Sale + QStringLiteral(" AND ") + QLatin1String(column) + QLatin1String(test),
                             QStringLiteral("1"), QLatin1String(column)};
    };
    // Row 0 matches every bill of the cashier, whatever its PANMEGB, and only its count is
    // meaningful because its amount sums the constant 0. Row 1 likewise uses only its count, the
    // guests of the sales.
    const QList<FigureColumn> columns = {
        {QStringLiteral("1 = 1"), QStringLiteral("1"), QStringLiteral("0")},
        {Sale, QStringLiteral("GAKSU"), QStringLiteral("0")},
        {Sale, QStringLiteral("1"), QStringLiteral("TOTALAMT")},
        saleOf("SALEAMT2", " > 0"),
        saleOf("SALEAMT", " > 0"),
        saleOf("VAT", " > 0"),
        saleOf("SVCAMT", " > 0"),
        saleOf("CASH", " <> 0"),
        saleOf("CREDIT", " > 0"),
        saleOf("GIFTAMT", " > 0"),
        saleOf("DIVAMT", " > 0"),
        {QStringLiteral("PANMEGB = 'AA'"), QStringLiteral("1"), QStringLiteral("TOTALAMT")},
        {QStringLiteral("PANMEGB = 'BB'"), QStringLiteral("1"), QStringLiteral("TOTALAMT")},
        {QStringLiteral("PANMEGB = :cancel"), QStringLiteral("1"), QStringLiteral("TOTALAMT")},
    };
    // The 14 must match the length of the column list above and the CashierFigures array.
    return billFigures<14>(m_db, tables, columns, date, {"INPUTID", userID});
}

StoreResult<QList<CashEntry>> CashCheckStore::floats(const QString &date, int posNo, const std::optional<QString> &sman)
{
    // Floats and movements are read by SALEDT from their own tables, whatever SaleTables the
    // report uses.
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    const QString sql = QStringLiteral("SELECT INPUTTM, AMOUNT FROM READYAMT WHERE SALEDT = :saledt"
                                       " AND (CANGB IS NULL OR CANGB <> '1') AND ")
                        + (sman ? QStringLiteral("SMAN = :sman") : QStringLiteral("POSNO = :posno"))
                        + QStringLiteral(" ORDER BY ISEQ");
    // Only the placeholder that the chosen filter puts into the SQL is bound, either :sman or
    // :posno, never both.
    const QString error = sman ? run(query, sql, {{"saledt", date}, {"sman", *sman}})
                               : run(query, sql, {{"saledt", date}, {"posno", posNo}});
    if (!error.isEmpty())
        return StoreResult<QList<CashEntry>>::failure(error);
    QList<CashEntry> entries;
    // Rows come in ISEQ order. accCode and inOutGB stay empty, which the header documents as
    // marking a float.
    while (query.next()) {
        CashEntry entry;
        entry.time = query.value(0).toString().trimmed();
        entry.amount = query.value(1).toLongLong();
        entries << entry;
    }
    return entries;
}

StoreResult<QList<CashEntry>> CashCheckStore::movements(const QString &date, int posNo, const std::optional<QString> &sman)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    const QString sql = QStringLiteral("SELECT ACCCODE, INOUTTM, ACCNAME, INOUTGB, AMOUNT FROM INOUT"
                                       " WHERE (CANGB IS NULL OR CANGB <> '1') AND SALEDT = :saledt AND ")
                        + (sman ? QStringLiteral("SMAN = :sman") : QStringLiteral("POSNO = :posno"))
                        + QStringLiteral(" ORDER BY ACCCODE, INOUTTM");
    // Binds the same way as floats: the cashier filter when sman is given, otherwise the terminal
    // filter.
    const QString error = sman ? run(query, sql, {{"saledt", date}, {"sman", *sman}})
                               : run(query, sql, {{"saledt", date}, {"posno", posNo}});
    if (!error.isEmpty())
        return StoreResult<QList<CashEntry>>::failure(error);
    QList<CashEntry> entries;
    // Rows arrive grouped by account code and in time order within each code. Text fields are
    // trimmed of column padding.
    while (query.next()) {
        CashEntry entry;
        entry.accCode = query.value(0).toString().trimmed();
        entry.time = query.value(1).toString().trimmed();
        entry.name = query.value(2).toString().trimmed();
        entry.inOutGB = query.value(3).toString().trimmed();
        entry.amount = query.value(4).toLongLong();
        entries << entry;
    }
    return entries;
}

StoreResult<qint64> CashCheckStore::vouchersSold(const QString &date, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // This query filters the terminal through CPOS rather than POSNO.
    const QString error = run(query,
                              QStringLiteral("SELECT SUM(QTY) FROM HGIFT WHERE (CANGB IS NULL OR CANGB <> '1')"
                                             " AND CPOS = :posno AND SALEDT = :saledt"),
                              {{"posno", posNo}, {"saledt", date}});
    if (!error.isEmpty())
        return StoreResult<qint64>::failure(error);
    // SUM(QTY) over no sold vouchers is NULL, which reads as 0, so a day without vouchers is not
    // an error.
    return query.next() ? query.value(0).toLongLong() : 0;
}

StoreResult<BillFigure> CashCheckStore::registeredCash(const QString &date, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Sums every SALEGB '3' close row of the terminal and date, so several registrations on one
    // day add up.
    const QString error = run(query,
                              QStringLiteral("SELECT SUM(CURCASH), SUM(SALETOTAL2) FROM CLOSESALE"
                                             " WHERE INPUTDT = :inputdt AND POSNO = :posno AND SALEGB = '3'"),
                              {{"inputdt", date}, {"posno", posNo}});
    if (!error.isEmpty())
        return StoreResult<BillFigure>::failure(error);
    if (!query.next())
        return BillFigure {};
    // BillFigure is reused here: count carries the counted cash (CURCASH) and amount the till's
    // cash (SALETOTAL2), not a number of bills.
    return BillFigure {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

StoreResult<QList<ProductFigure>> CashCheckStore::salesByProduct(SaleTables tables, const QString &date, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The left joins keep a product missing from HSTOCK or HSTOCKGOO in the list, with an empty
    // group code and name.
    const QString error = run(
        query,
        QStringLiteral("SELECT A.STOCKCODE, A.STOCKNAME, A.QTY, A.AMOUNT, A.DCAMT, B.GUBUNCODE, C.GUBUNNAME"
                       " FROM (%1) A LEFT OUTER JOIN HSTOCK B ON A.STOCKCODE = B.STOCKCODE"
                       " LEFT OUTER JOIN HSTOCKGOO C ON C.GUBUNCODE = B.GUBUNCODE"
                       " ORDER BY B.GUBUNCODE, A.STOCKCODE")
            .arg(perProduct(tables, QStringLiteral("PANMEGB = :sale"))),
        {{"mjdt", date}, {"posno", posNo}, {"sale", GetVietnam().V_PANME}});
    if (!error.isEmpty())
        return StoreResult<QList<ProductFigure>>::failure(error);
    QList<ProductFigure> rows;
    while (query.next()) {
        ProductFigure row;
        row.code = query.value(0).toString().trimmed();
        row.name = query.value(1).toString().trimmed();
        row.qty = query.value(2).toLongLong();
        row.amount = query.value(3).toLongLong();
        row.discount = query.value(4).toLongLong();
        row.groupCode = query.value(5).toString().trimmed();
        row.groupName = query.value(6).toString().trimmed();
        rows << row;
    }
    return rows;
}

StoreResult<QList<ProductFigure>> CashCheckStore::quantitiesByProduct(SaleTables tables, const QString &date,
                                                                      int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The inner join to HSTOCK drops products missing from the catalogue. Regrouping by code with
    // the catalogue name merges one product sold under several line names into a single row.
    const QString error = run(query,
                              QStringLiteral("SELECT A.STOCKCODE, B.STOCKNAME, SUM(A.QTY) FROM (%1) A"
                                             " JOIN HSTOCK B ON A.STOCKCODE = B.STOCKCODE"
                                             " GROUP BY A.STOCKCODE, B.STOCKNAME ORDER BY A.STOCKCODE")
                                  .arg(perProduct(tables, QStringLiteral("PANMEGB <> :cancel"))),
                              {{"mjdt", date}, {"posno", posNo}, {"cancel", GetVietnam().V_CANCEL}});
    if (!error.isEmpty())
        return StoreResult<QList<ProductFigure>>::failure(error);
    QList<ProductFigure> rows;
    while (query.next()) {
        ProductFigure row;
        row.code = query.value(0).toString().trimmed();
        row.name = query.value(1).toString().trimmed();
        row.qty = query.value(2).toLongLong();
        rows << row;
    }
    return rows;
}

StoreResult<QList<ProductFigure>> CashCheckStore::salesByCategory(SaleTables tables, const QString &date, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Both joins are inner joins, so a product with no catalogue entry or no known category adds
    // nothing to any category row.
    const QString error = run(query,
                              QStringLiteral("SELECT C.GUBUNCODE, C.GUBUNNAME, SUM(A.QTY), SUM(A.AMOUNT),"
                                             " SUM(A.DCAMT) FROM (%1) A JOIN HSTOCK B ON A.STOCKCODE = B.STOCKCODE"
                                             " JOIN HSTOCKGOO C ON B.GUBUNCODE = C.GUBUNCODE"
                                             " GROUP BY C.GUBUNCODE, C.GUBUNNAME ORDER BY C.GUBUNCODE")
                                  .arg(perProduct(tables, QStringLiteral("PANMEGB = :sale"))),
                              {{"mjdt", date}, {"posno", posNo}, {"sale", GetVietnam().V_PANME}});
    if (!error.isEmpty())
        return StoreResult<QList<ProductFigure>>::failure(error);
    QList<ProductFigure> rows;
    while (query.next()) {
        ProductFigure row;
        row.groupCode = query.value(0).toString().trimmed();
        row.groupName = query.value(1).toString().trimmed();
        // Copies the category name into name as well, so list code that shows name also shows the
        // category.
        row.name = row.groupName;
        row.qty = query.value(2).toLongLong();
        row.amount = query.value(3).toLongLong();
        row.discount = query.value(4).toLongLong();
        rows << row;
    }
    return rows;
}

StoreResult<QList<TimedBill>> CashCheckStore::timedBills(SaleTables tables, const QString &date, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Rows are read once, front to back, so the query need not keep them for scrolling back.
    query.setForwardOnly(true);
    const QString error = run(query,
                              QStringLiteral("SELECT OTIME, TOTALAMT, SVCAMT, VAT, SALEAMT, GIFTCARD, VATGB, GAKSU"
                                             " FROM %1 WHERE MJDT = :mjdt AND POSNO = :posno AND PANMEGB = :sale"
                                             " ORDER BY PNDT, PSEQ")
                                  .arg(billsTable(tables)),
                              {{"mjdt", date}, {"posno", posNo}, {"sale", GetVietnam().V_PANME}});
    if (!error.isEmpty())
        return StoreResult<QList<TimedBill>>::failure(error);
    QList<TimedBill> bills;
    while (query.next()) {
        TimedBill bill;
        bill.oTime = query.value(0).toString().trimmed();
        qint64 amount = query.value(1).toLongLong();
        // The bill amount is TOTALAMT, plus service and VAT when VATGB is 2, minus the SALEAMT
        // discount and any voucher. With TOTALAMT 100000, VATGB 2, SVCAMT 5000, VAT 10000, SALEAMT
        // 15000 and GIFTCARD "20000", the result is 100000 + 15000 - 15000 - 20000 = 80000.
        if (query.value(6).toInt() == 2)
            amount += query.value(2).toLongLong() + query.value(3).toLongLong();
        amount -= query.value(4).toLongLong();
        // A voucher amount kept as text: only a whole number counts; an empty
        // or unreadable text is no voucher (it never stops the report).
        bool isNumber = false;
        const qint64 voucher = query.value(5).toString().trimmed().toLongLong(&isNumber);
        if (isNumber)
            amount -= voucher;
        bill.amount = amount;
        bill.guests = query.value(7).toLongLong();
        bills << bill;
    }
    return bills;
}

StoreResult<std::array<qint64, 3>> CashCheckStore::shortSummary(SaleTables tables, const QString &date, int posNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The CASE expressions have no ELSE, so non-positive discounts and VAT become NULL and SUM
    // skips them. A day without sales reads as three zeros.
    const QString error = run(query,
                              QStringLiteral("SELECT SUM(TOTALAMT), SUM(CASE WHEN SALEAMT > 0 THEN SALEAMT END),"
                                             " SUM(CASE WHEN VAT > 0 THEN VAT END) FROM %1"
                                             " WHERE MJDT = :mjdt AND POSNO = :posno AND PANMEGB = :sale")
                                  .arg(billsTable(tables)),
                              {{"mjdt", date}, {"posno", posNo}, {"sale", GetVietnam().V_PANME}});
    if (!error.isEmpty())
        return StoreResult<std::array<qint64, 3>>::failure(error);
    std::array<qint64, 3> sums {};
    if (query.next())
        for (int i = 0; i < 3; ++i)
            sums[i] = query.value(i).toLongLong();
    return sums;
}

StoreResult<QList<CashierRow>> CashCheckStore::cashiers(SaleTables tables, const QString &date)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Filters by date only, so cashiers from every terminal are listed. The left join keeps a
    // cashier missing from HSTAFF, whose name then reads as empty. MAX picks a single name when
    // the staff list has several rows for one ID.
    const QString error = run(query,
                              QStringLiteral("SELECT T.INPUTID, MAX(S.USERNAME) FROM %1 T"
                                             " LEFT OUTER JOIN HSTAFF S ON S.USERID = T.INPUTID"
                                             " WHERE T.MJDT = :mjdt GROUP BY T.INPUTID")
                                  .arg(billsTable(tables)),
                              {{"mjdt", date}});
    if (!error.isEmpty())
        return StoreResult<QList<CashierRow>>::failure(error);
    QList<CashierRow> rows;
    while (query.next())
        rows << CashierRow {query.value(0).toString().trimmed(), query.value(1).toString().trimmed()};
    return rows;
}
