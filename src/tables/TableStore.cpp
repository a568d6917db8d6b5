/*
 * Reads and writes the stored open orders: lines in HTABLE, the header in HTABLE_SUB, whole-order
 * discounts in HDC, guest counts in HGAKSU, cancellations in ORDERCANCEL, and card and point
 * approvals in VAN and HPTAPPR. Every statement goes through prepared, which keeps one prepared
 * query per SQL text, and through run, which turns a failed execution into a StoreResult carrying
 * the database's error text. Readers turn NULL or unconvertible columns into empty text or zero,
 * and writers bind a null string as empty text. Line readers skip cancelled lines (CANGB '1').
 */
#include "tables/TableStore.h"

#include "core/Rounding.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A null QString is bound as '' so the column never receives SQL NULL through this helper.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// Bound as qlonglong so 64-bit amounts and quantities keep their full range.
QVariant integer(qint64 value)
{
    return QVariant(qlonglong(value));
}

// A null QVariant typed as a string, so the column receives SQL NULL; used for CANGB on insert and
// for an absent CANDL.
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// A NULL column becomes a null QString, which text() later writes back as ''.
QString textOf(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// NULL or text that is not a number reads as 0, e.g. a NULL CHASU gives Chasu 0.
int intOf(const QVariant &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : 0;
}

qint64 int64Of(const QVariant &value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? n : 0;
}

// NULL needs its own test: in SQL, NULL <> '1' is not true, so without IS NULL a line with no
// cancel mark would be dropped.
const QString notCancelled = QStringLiteral("(CANGB <> '1' OR CANGB IS NULL)");

// The failure of a statement, as the result of a call that returns a value.
template<typename T>
StoreResult<T> failed(const StoreResult<> &ran)
{
    // Carries a statement's error text into the typed result a reader returns.
    return StoreResult<T>::failure(ran.error());
}

} // namespace

TableStore::TableStore(QSqlDatabase db) : m_db(std::move(db)) {}

TableStore::~TableStore() = default;

// Walks the text, counting each character's UTF-8 size: 1 below 0x80, 2 below 0x800, 4 for a
// surrogate pair, 3 otherwise. It stops before the first character that would pass maxBytes, so a
// character, including a surrogate pair, is never split. Example: "aé한" with maxBytes 5 counts a=1
// and é=2 (3 bytes); 한 would make 6, so "aé" is returned.
QString TableStore::cutToBytes(const QString &value, int maxBytes)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < value.size()) {
        const QChar c = value.at(i);
        int units = 1;
        int size = 3;
        if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            units = 2;
            size = 4;
        } else if (c.unicode() < 0x80) {
            size = 1;
        } else if (c.unicode() < 0x800) {
            size = 2;
        }
        // The size is checked before adding, so the result is at most maxBytes bytes and may be
        // shorter.
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        i += units;
    }
    return value.left(i);
}

// Counts characters rather than UTF-16 units after composing to NFC, so a letter and its combining
// accent that compose count as one. A surrogate pair counts as one, and marks that stay separate
// are kept with the character before them. Example: count 1 on "a" followed by two uncomposable
// marks returns all three units.
QString TableStore::cutToCharacters(const QString &text, int count)
{
    const QString value = text.normalized(QString::NormalizationForm_C);
    qsizetype i = 0;
    for (int taken = 0; i < value.size() && taken < count; ++taken) {
        // A high surrogate with a following unit advances by two, so a character outside the BMP
        // counts once.
        i += value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        // Marks that could not be composed belong to the character before.
        while (i < value.size() && value.at(i).isMark())
            ++i;
    }
    return value.left(i);
}

// Each distinct SQL text is prepared once and kept in m_queries. Later calls with the same text
// get the same QSqlQuery back, so every caller binds all of its placeholders again, because values
// from the previous call are still bound. Forward-only suits the single in-order pass every reader
// makes over its results.
QSqlQuery &TableStore::prepared(const QString &sql)
{
    auto at = m_queries.find(sql);
    if (at == m_queries.end()) {
        auto query = std::make_unique<QSqlQuery>(m_db);
        query->setForwardOnly(true);
        query->prepare(sql);
        at = m_queries.emplace(sql, std::move(query)).first;
    }
    return *at->second;
}

// The error text is trimmed so callers can show or compare it without trailing whitespace.
StoreResult<> TableStore::run(QSqlQuery &query)
{
    if (query.exec())
        return StoreResult<>::success();
    return StoreResult<>::failure(query.lastError().text().trimmed());
}

// ---- Reading a table ---------------------------------------------------------------------------

StoreResult<QList<TableStore::LineRow>> TableStore::lines(Key key)
{
    // One row per stored line of the table that is not cancelled, in ISEQ order, which is the
    // order the lines were given their numbers.
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT ISEQ, STOCKCODE, STOCKNAME, DANGA, QTY, AMOUNT, CHECKIN, KITPRN, SVCGB, DCGB, DCAMT, CHASU,"
        " SMAN, OTIME, ORDNO, VATGB, UNIT, DLCARDNO FROM HTABLE"
        " WHERE TABLENO = :t AND POSNO = :p AND ") + notCancelled + QStringLiteral(" ORDER BY ISEQ"));
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<QList<LineRow>>(ran);
    QList<LineRow> rows;
    while (q.next()) {
        LineRow r;
        r.iSeq = intOf(q.value(0));
        r.StockCode = textOf(q.value(1));
        r.StockName = textOf(q.value(2));
        r.Danga = int64Of(q.value(3));
        r.Qty = int64Of(q.value(4));
        r.Amount = int64Of(q.value(5));
        r.CheckIn = textOf(q.value(6));
        r.KitPrn = textOf(q.value(7));
        r.SVCgb = textOf(q.value(8));
        r.DCgb = textOf(q.value(9));
        r.DCAmt = int64Of(q.value(10));
        r.Chasu = intOf(q.value(11));
        r.sMan = textOf(q.value(12));
        r.oTime = textOf(q.value(13));
        r.ORDNO = intOf(q.value(14));
        r.VatGB = textOf(q.value(15));
        r.UNIT = int64Of(q.value(16));
        r.dlCardNo = textOf(q.value(17));
        rows << r;
    }
    // Releases the result set so the cached query can be run again by the next call.
    q.finish();
    return rows;
}

// Sums lines that share product, name, price, printer, discount, service and VAT marks and order
// number. Each result row carries the smallest ISEQ of its group, and the rows are ordered by it.
// With groupNo, every table whose header has that GROUPNO is included. Tables are matched by POSNO
// * 1000 + TABLENO (terminal 2, table 15 gives 2015), so the match tells tables apart only while
// TABLENO stays below 1000.
StoreResult<QList<TableStore::LineRow>> TableStore::summedLines(Key key, bool withSetComponents,
                                                               std::optional<int> groupNo)
{
    QString sql = QStringLiteral(
        "SELECT STOCKCODE, STOCKNAME, DANGA, KITPRN, DCGB, SVCGB, VATGB, ORDNO, SUM(QTY), SUM(AMOUNT),"
        " SUM(DCAMT), MIN(CHECKIN), MAX(CHASU), SUM(UNIT), MIN(ISEQ) FROM HTABLE WHERE ");
    if (groupNo)
        sql += QStringLiteral("POSNO * 1000 + TABLENO IN"
                              " (SELECT POSNO * 1000 + TABLENO FROM HTABLE_SUB WHERE GROUPNO = :g)");
    else
        sql += QStringLiteral("TABLENO = :t AND POSNO = :p");
    sql += QStringLiteral(" AND ") + notCancelled;
    // Set components (SVCGB '9') are left out unless asked for; a NULL SVCGB is kept.
    if (!withSetComponents)
        sql += QStringLiteral(" AND (SVCGB <> '9' OR SVCGB IS NULL)");
    sql += QStringLiteral(" GROUP BY STOCKCODE, STOCKNAME, DANGA, KITPRN, DCGB, SVCGB, VATGB, ORDNO"
                          " ORDER BY MIN(ISEQ)");
    // The SQL text depends on both options, so up to four different statements are cached for this
    // reader.
    QSqlQuery &q = prepared(sql);
    if (groupNo) {
        q.bindValue(QStringLiteral(":g"), *groupNo);
    } else {
        q.bindValue(QStringLiteral(":t"), key.tableNo);
        q.bindValue(QStringLiteral(":p"), key.posNo);
    }
    if (const StoreResult<> ran = run(q); !ran)
        return failed<QList<LineRow>>(ran);
    QList<LineRow> rows;
    while (q.next()) {
        LineRow r;
        r.StockCode = textOf(q.value(0));
        r.StockName = textOf(q.value(1));
        r.Danga = int64Of(q.value(2));
        r.KitPrn = textOf(q.value(3));
        r.DCgb = textOf(q.value(4));
        r.SVCgb = textOf(q.value(5));
        r.VatGB = textOf(q.value(6));
        r.ORDNO = intOf(q.value(7));
        r.Qty = int64Of(q.value(8));
        r.Amount = int64Of(q.value(9));
        r.DCAmt = int64Of(q.value(10));
        r.CheckIn = textOf(q.value(11));
        r.Chasu = intOf(q.value(12));
        r.UNIT = int64Of(q.value(13));
        r.iSeq = intOf(q.value(14));
        rows << r;
    }
    q.finish();
    return rows;
}

// At most one header row is read; no row gives an empty optional rather than a failure. The text
// columns are trimmed.
StoreResult<std::optional<TableStore::HeaderRow>> TableStore::header(Key key)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT ORDERINC, CHECKIN, CARDSEQ, POINTSEQ, ORDNO, ORDPOS, SALEDT, GAKSU, DSEQ, GAKSUSEQ, GROUPNO,"
        " ADVSEQ, CASHSEQ, GSEQ, CASH, SMAN, SPEC, BIGO FROM HTABLE_SUB WHERE POSNO = :p AND TABLENO = :t"));
    q.bindValue(QStringLiteral(":p"), key.posNo);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<std::optional<HeaderRow>>(ran);
    std::optional<HeaderRow> found;
    if (q.next()) {
        HeaderRow row;
        row.ORDERINC = intOf(q.value(0));
        row.CheckIN = textOf(q.value(1)).trimmed();
        row.CardSeq = intOf(q.value(2));
        row.PointSeq = intOf(q.value(3));
        row.OrdNo = intOf(q.value(4));
        row.OrdPos = intOf(q.value(5));
        row.SaleDT = textOf(q.value(6)).trimmed();
        row.GakSu = intOf(q.value(7));
        row.dSeq = intOf(q.value(8));
        row.GaksuSeq = intOf(q.value(9));
        row.GroupNo = intOf(q.value(10));
        row.AdvSeq = intOf(q.value(11));
        row.CashSeq = intOf(q.value(12));
        row.GSEQ = intOf(q.value(13));
        row.CASH = int64Of(q.value(14));
        row.sMan = textOf(q.value(15)).trimmed();
        row.Spec = intOf(q.value(16));
        row.Bigo = textOf(q.value(17));
        found = row;
    }
    q.finish();
    return found;
}

// The card approval stored under one ISEQ; none found gives an empty optional.
StoreResult<std::optional<TableStore::CardApproval>> TableStore::cardApproval(int iSeq)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT TOTAMOUNT, TRKDATA, SERINO, SALEDATE, MONTHDIV FROM VAN WHERE ISEQ = :i"));
    q.bindValue(QStringLiteral(":i"), iSeq);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<std::optional<CardApproval>>(ran);
    std::optional<CardApproval> found;
    if (q.next()) {
        CardApproval row;
        row.TotAmount = int64Of(q.value(0));
        row.TrkData = textOf(q.value(1));
        row.SeriNo = textOf(q.value(2));
        row.SaleDate = textOf(q.value(3));
        row.MonthDiv = textOf(q.value(4));
        found = row;
    }
    q.finish();
    return found;
}

// Only an approval that is not cancelled is returned, and the first row when several match.
StoreResult<std::optional<TableStore::PointApproval>> TableStore::pointApproval(int regNo)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT POINT, CARDNO, APPRGB, BPOINT, INPUTDT, APPRNO FROM HPTAPPR"
        " WHERE REGNO = :r AND ((CANGB IS NULL) OR (CANGB <> '1'))"));
    // The registration number is bound as its decimal text.
    q.bindValue(QStringLiteral(":r"), QString::number(regNo));
    if (const StoreResult<> ran = run(q); !ran)
        return failed<std::optional<PointApproval>>(ran);
    std::optional<PointApproval> found;
    if (q.next()) {
        PointApproval row;
        row.POINT = int64Of(q.value(0));
        row.CardNo = textOf(q.value(1));
        row.apprgb = textOf(q.value(2)).trimmed();
        row.BPOINT = int64Of(q.value(3));
        row.INPUTDT = textOf(q.value(4));
        row.ApprNO = textOf(q.value(5));
        found = row;
    }
    q.finish();
    return found;
}

// All rows stored under one discount number, in PSEQ order. A RATE that does not convert reads as
// 0.0.
StoreResult<QList<WholeOrderDiscount>> TableStore::discounts(int dSeq)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT DNAME, AMOUNT, DCODE, RATE FROM HDC WHERE ISEQ = :i ORDER BY PSEQ"));
    q.bindValue(QStringLiteral(":i"), dSeq);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<QList<WholeOrderDiscount>>(ran);
    QList<WholeOrderDiscount> rows;
    while (q.next()) {
        WholeOrderDiscount d;
        d.DNAME = textOf(q.value(0));
        d.Amount = int64Of(q.value(1));
        d.DCODE = intOf(q.value(2));
        d.RATE = q.value(3).toDouble();
        rows << d;
    }
    q.finish();
    return rows;
}

// One statement counts both the lines and the header rows of the table, selected from the
// single-row RDB$DATABASE. The table is in use when either count is above zero. Each subquery has
// its own placeholders, so all four are bound.
StoreResult<bool> TableStore::tableInUse(Key key)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM HTABLE WHERE POSNO = :p1 AND TABLENO = :t1)"
        " + (SELECT COUNT(*) FROM HTABLE_SUB WHERE POSNO = :p2 AND TABLENO = :t2) FROM RDB$DATABASE"));
    q.bindValue(QStringLiteral(":p1"), key.posNo);
    q.bindValue(QStringLiteral(":t1"), key.tableNo);
    q.bindValue(QStringLiteral(":p2"), key.posNo);
    q.bindValue(QStringLiteral(":t2"), key.tableNo);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<bool>(ran);
    // No result row also reads as not in use.
    const bool used = q.next() && intOf(q.value(0)) > 0;
    q.finish();
    return used;
}

// Every table of the terminal that has at least one line row, with or without a cancel mark. Each
// comes with its header's amount and its latest order time; the LEFT JOIN keeps tables that have
// no header row.
StoreResult<QList<TableStore::TableWithLines>> TableStore::tablesWithLines(int posNo)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "SELECT h.TABLENO, MAX(s.AMOUNT), MAX(h.OTIME) FROM HTABLE h "
        "LEFT JOIN HTABLE_SUB s ON s.POSNO = h.POSNO AND s.TABLENO = h.TABLENO "
        "WHERE h.POSNO = :p GROUP BY h.TABLENO"));
    q.bindValue(QStringLiteral(":p"), posNo);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<QList<TableWithLines>>(ran);
    QList<TableWithLines> tables;
    while (q.next())
        tables << TableWithLines{intOf(q.value(0)), q.value(1).toLongLong(), q.value(2).toString().trimmed()};
    q.finish();
    return tables;
}

// ---- Lines -----------------------------------------------------------------------------------------

StoreResult<int> TableStore::nextLineSeq()
{
    QSqlQuery &q = prepared(QStringLiteral("SELECT MAX(ISEQ) FROM HTABLE"));
    if (const StoreResult<> ran = run(q); !ran)
        return failed<int>(ran);
    const int max = q.next() ? intOf(q.value(0)) : 0;
    q.finish();
    return max + 1;
}

// A new line is stored with CANGB NULL, so the line readers' notCancelled condition keeps it.
StoreResult<> TableStore::insertLine(Key key, const LineRow &row)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, STOCKNAME, DANGA, QTY, AMOUNT, CHECKIN, KITPRN,"
        " CANGB, SVCGB, DCGB, DCAMT, CHASU, SMAN, OTIME, ORDNO, VATGB, UNIT, DLCARDNO)"
        " VALUES (:iseq, :t, :p, :code, :name, :danga, :qty, :amount, :checkin, :kitprn, :cangb, :svc, :dc,"
        " :dcamt, :chasu, :sman, :otime, :ordno, :vat, :unit, :dlcard)"));
    q.bindValue(QStringLiteral(":iseq"), row.iSeq);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    q.bindValue(QStringLiteral(":code"), text(row.StockCode));
    q.bindValue(QStringLiteral(":name"), text(row.StockName));
    q.bindValue(QStringLiteral(":danga"), integer(row.Danga));
    q.bindValue(QStringLiteral(":qty"), integer(row.Qty));
    q.bindValue(QStringLiteral(":amount"), integer(row.Amount));
    q.bindValue(QStringLiteral(":checkin"), text(row.CheckIn));
    q.bindValue(QStringLiteral(":kitprn"), text(row.KitPrn));
    q.bindValue(QStringLiteral(":cangb"), nullText());
    q.bindValue(QStringLiteral(":svc"), text(row.SVCgb));
    q.bindValue(QStringLiteral(":dc"), text(row.DCgb));
    q.bindValue(QStringLiteral(":dcamt"), integer(row.DCAmt));
    q.bindValue(QStringLiteral(":chasu"), row.Chasu);
    q.bindValue(QStringLiteral(":sman"), text(row.sMan));
    q.bindValue(QStringLiteral(":otime"), text(row.oTime));
    q.bindValue(QStringLiteral(":ordno"), row.ORDNO);
    q.bindValue(QStringLiteral(":vat"), text(row.VatGB));
    q.bindValue(QStringLiteral(":unit"), integer(row.UNIT));
    q.bindValue(QStringLiteral(":dlcard"), text(row.dlCardNo));
    return run(q);
}

// Rewrites price, quantity, amounts, marks, printer, order taker, order number, name and UNIT of
// one line. CHECKIN, OTIME, CHASU and DLCARDNO keep their stored values. The statement succeeds
// even when no line matches.
StoreResult<> TableStore::updateLine(Key key, const LineRow &row)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "UPDATE HTABLE SET DANGA = :danga, QTY = :qty, AMOUNT = :amount, SVCGB = :svc, DCGB = :dc,"
        " DCAMT = :dcamt, KITPRN = :kitprn, SMAN = :sman, ORDNO = :ordno, VATGB = :vat, STOCKNAME = :name,"
        " UNIT = :unit WHERE ISEQ = :iseq AND TABLENO = :t AND POSNO = :p"));
    q.bindValue(QStringLiteral(":danga"), integer(row.Danga));
    q.bindValue(QStringLiteral(":qty"), integer(row.Qty));
    q.bindValue(QStringLiteral(":amount"), integer(row.Amount));
    q.bindValue(QStringLiteral(":svc"), text(row.SVCgb));
    q.bindValue(QStringLiteral(":dc"), text(row.DCgb));
    q.bindValue(QStringLiteral(":dcamt"), integer(row.DCAmt));
    q.bindValue(QStringLiteral(":kitprn"), text(row.KitPrn));
    q.bindValue(QStringLiteral(":sman"), text(row.sMan));
    q.bindValue(QStringLiteral(":ordno"), row.ORDNO);
    q.bindValue(QStringLiteral(":vat"), text(row.VatGB));
    q.bindValue(QStringLiteral(":name"), text(row.StockName));
    q.bindValue(QStringLiteral(":unit"), integer(row.UNIT));
    q.bindValue(QStringLiteral(":iseq"), row.iSeq);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    return run(q);
}

// Adds a new line's quantity and amounts onto an equal stored line. Example: a stored QTY 2 and
// AMOUNT 10000, merged with QTY 1 and AMOUNT 5000, becomes QTY 3 and AMOUNT 15000. The service and
// discount marks and the order time are replaced by the added line's.
StoreResult<bool> TableStore::mergeIntoLine(Key key, int iSeq, const LineRow &added)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "UPDATE HTABLE SET QTY = QTY + :qty, AMOUNT = AMOUNT + :amount, DCAMT = DCAMT + :dcamt, SVCGB = :svc,"
        " DCGB = :dc, UNIT = UNIT + :unit, OTIME = :otime WHERE ISEQ = :iseq AND TABLENO = :t AND POSNO = :p"));
    q.bindValue(QStringLiteral(":qty"), integer(added.Qty));
    q.bindValue(QStringLiteral(":amount"), integer(added.Amount));
    q.bindValue(QStringLiteral(":dcamt"), integer(added.DCAmt));
    q.bindValue(QStringLiteral(":svc"), text(added.SVCgb));
    q.bindValue(QStringLiteral(":dc"), text(added.DCgb));
    q.bindValue(QStringLiteral(":unit"), integer(added.Qty));
    q.bindValue(QStringLiteral(":otime"), text(added.oTime));
    q.bindValue(QStringLiteral(":iseq"), iSeq);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    if (const StoreResult<> ran = run(q); !ran)
        return failed<bool>(ran);
    // True only when a stored line matched, so the caller can tell whether that line was still
    // there to add into.
    return q.numRowsAffected() > 0;
}

StoreResult<> TableStore::deleteLine(Key key, int iSeq)
{
    QSqlQuery &q = prepared(QStringLiteral("DELETE FROM HTABLE WHERE ISEQ = :iseq AND TABLENO = :t AND POSNO = :p"));
    q.bindValue(QStringLiteral(":iseq"), iSeq);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    return run(q);
}

// Keeps the line's row and its number but sets quantity, amount and discount to zero.
StoreResult<> TableStore::zeroLine(Key key, int iSeq)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "UPDATE HTABLE SET QTY = 0, AMOUNT = 0, DCAMT = 0 WHERE ISEQ = :iseq AND TABLENO = :t AND POSNO = :p"));
    q.bindValue(QStringLiteral(":iseq"), iSeq);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    return run(q);
}

// Removes every line row of the table, whether cancelled or not.
StoreResult<> TableStore::deleteLines(Key key)
{
    QSqlQuery &q = prepared(QStringLiteral("DELETE FROM HTABLE WHERE TABLENO = :t AND POSNO = :p"));
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    return run(q);
}

// Logs one cancellation or reduction. CANCODE, CANNAME and JUKYO are always written as empty text,
// and CANDL is its number as text, or NULL when absent.
StoreResult<> TableStore::insertCancel(const CancelRow &row)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "INSERT INTO ORDERCANCEL (CANDT, CANTM, POSNO, CANTABLE, CMAN, STOCKCODE, QTY, DANGA, AMOUNT, CANCODE,"
        " CANNAME, JUKYO, ORDTM, CANDL, SALEDT) VALUES (:candt, :cantm, :posno, :cantable, :cman, :name, :qty,"
        " :danga, :amount, '', '', '', :ordtm, :candl, :saledt)"));
    q.bindValue(QStringLiteral(":candt"), text(row.CanDT));
    q.bindValue(QStringLiteral(":cantm"), text(row.CanTM));
    q.bindValue(QStringLiteral(":posno"), row.PosNo);
    q.bindValue(QStringLiteral(":cantable"), text(row.CanTable));
    q.bindValue(QStringLiteral(":cman"), text(row.CMAN));
    q.bindValue(QStringLiteral(":name"), text(row.StockName));
    q.bindValue(QStringLiteral(":qty"), integer(row.Qty));
    q.bindValue(QStringLiteral(":danga"), integer(row.Danga));
    q.bindValue(QStringLiteral(":amount"), integer(row.Amount));
    q.bindValue(QStringLiteral(":ordtm"), text(row.ORDTM));
    q.bindValue(QStringLiteral(":candl"), row.CANDL ? QVariant(QString::number(*row.CANDL)) : nullText());
    q.bindValue(QStringLiteral(":saledt"), text(row.SALEDT));
    return run(q);
}

// ---- Header ------------------------------------------------------------------------------------------

StoreResult<> TableStore::insertHeader(Key key, const HeaderRow &row)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "INSERT INTO HTABLE_SUB (POSNO, TABLENO, GAKSU, CHECKIN, SMAN, SALEDT, AMOUNT, ORDNO, ORDERINC, ORDPOS,"
        " SPEC, BIGO) VALUES (:p, :t, :gaksu, :checkin, :sman, :saledt, :amount, :ordno, :orderinc, :ordpos,"
        " :spec, :bigo)"));
    q.bindValue(QStringLiteral(":p"), key.posNo);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":gaksu"), row.GakSu);
    q.bindValue(QStringLiteral(":checkin"), text(row.CheckIN));
    q.bindValue(QStringLiteral(":sman"), text(row.sMan));
    q.bindValue(QStringLiteral(":saledt"), text(row.SaleDT));
    q.bindValue(QStringLiteral(":amount"), integer(row.Amount));
    q.bindValue(QStringLiteral(":ordno"), row.OrdNo);
    q.bindValue(QStringLiteral(":orderinc"), row.ORDERINC);
    q.bindValue(QStringLiteral(":ordpos"), row.OrdPos);
    q.bindValue(QStringLiteral(":spec"), row.Spec);
    q.bindValue(QStringLiteral(":bigo"), text(row.Bigo));
    return run(q);
}

// CHECKIN, DSEQ and the card and point references keep their stored values.
StoreResult<> TableStore::updateHeader(Key key, const HeaderRow &row)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "UPDATE HTABLE_SUB SET AMOUNT = :amount, ORDERINC = :orderinc, SALEDT = :saledt, ORDNO = :ordno,"
        " ORDPOS = :ordpos, GAKSU = :gaksu, SMAN = :sman, SPEC = :spec, BIGO = :bigo"
        " WHERE POSNO = :p AND TABLENO = :t"));
    q.bindValue(QStringLiteral(":amount"), integer(row.Amount));
    q.bindValue(QStringLiteral(":orderinc"), row.ORDERINC);
    q.bindValue(QStringLiteral(":saledt"), text(row.SaleDT));
    q.bindValue(QStringLiteral(":ordno"), row.OrdNo);
    q.bindValue(QStringLiteral(":ordpos"), row.OrdPos);
    q.bindValue(QStringLiteral(":gaksu"), row.GakSu);
    q.bindValue(QStringLiteral(":sman"), text(row.sMan));
    q.bindValue(QStringLiteral(":spec"), row.Spec);
    q.bindValue(QStringLiteral(":bigo"), text(row.Bigo));
    q.bindValue(QStringLiteral(":p"), key.posNo);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    return run(q);
}

StoreResult<> TableStore::deleteHeader(Key key)
{
    QSqlQuery &q = prepared(QStringLiteral("DELETE FROM HTABLE_SUB WHERE TABLENO = :t AND POSNO = :p"));
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    return run(q);
}

// Keeps the header row but empties its order fields. DSEQ, CARDSEQ and POINTSEQ keep their stored
// values.
StoreResult<> TableStore::resetHeader(Key key)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "UPDATE HTABLE_SUB SET GAKCH = 0, CHECKIN = '', GAKSU = 0, ORDERINC = 0, SALEDT = '', AMOUNT = 0,"
        " ORDNO = 0, GAKSUSEQ = 0 WHERE POSNO = :p AND TABLENO = :t"));
    q.bindValue(QStringLiteral(":p"), key.posNo);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    return run(q);
}

// Points the header at the discount rows stored under dSeq.
StoreResult<> TableStore::setHeaderDiscount(Key key, int dSeq)
{
    QSqlQuery &q = prepared(QStringLiteral("UPDATE HTABLE_SUB SET DSEQ = :dseq WHERE POSNO = :p AND TABLENO = :t"));
    q.bindValue(QStringLiteral(":dseq"), dSeq);
    q.bindValue(QStringLiteral(":p"), key.posNo);
    q.bindValue(QStringLiteral(":t"), key.tableNo);
    return run(q);
}

// ---- Discounts and guest counts -------------------------------------------------------------------------

StoreResult<int> TableStore::nextDiscountSeq()
{
    // A generator, not MAX + 1: two terminals saving at once must never share
    // a discount number, or their tables' discounts would mix.
    QSqlQuery &q = prepared(QStringLiteral("SELECT NEXT VALUE FOR GEN_HDC_ISEQ FROM RDB$DATABASE"));
    if (const StoreResult<> ran = run(q); !ran)
        return failed<int>(ran);
    // A generator that returns no row is a failure, not number 0.
    if (!q.next())
        return StoreResult<int>::failure(QStringLiteral("the discount number generator gave nothing"));
    const int next = intOf(q.value(0));
    q.finish();
    return next;
}

// One discount row; pSeq orders the rows stored under the same iSeq. The owner gives the terminal
// that wrote the row, the table, the sale date and the check-in.
StoreResult<> TableStore::insertDiscount(int iSeq, int pSeq, const WholeOrderDiscount &discount, const DiscountOwner &owner)
{
    QSqlQuery &q = prepared(QStringLiteral(
        "INSERT INTO HDC (CPOSNO, ISEQ, PSEQ, DCODE, DNAME, RATE, AMOUNT, POSNO, TABLENO, SALEDT, CHECKIN)"
        " VALUES (:cposno, :iseq, :pseq, :dcode, :dname, :rate, :amount, :p, :t, :saledt, :checkin)"));
    q.bindValue(QStringLiteral(":cposno"), owner.cPosNo);
    q.bindValue(QStringLiteral(":iseq"), iSeq);
    q.bindValue(QStringLiteral(":pseq"), pSeq);
    q.bindValue(QStringLiteral(":dcode"), discount.DCODE);
    q.bindValue(QStringLiteral(":dname"), text(discount.DNAME));
    // RATE is stored as a whole number produced by roundUpward from the fractional rate.
    q.bindValue(QStringLiteral(":rate"), integer(roundUpward(discount.RATE)));
    q.bindValue(QStringLiteral(":amount"), integer(discount.Amount));
    q.bindValue(QStringLiteral(":p"), owner.table.posNo);
    q.bindValue(QStringLiteral(":t"), owner.table.tableNo);
    q.bindValue(QStringLiteral(":saledt"), text(owner.SaleDT));
    q.bindValue(QStringLiteral(":checkin"), text(owner.CheckIN));
    return run(q);
}

// Removes every row stored under the discount number.
StoreResult<> TableStore::deleteDiscounts(int iSeq)
{
    QSqlQuery &q = prepared(QStringLiteral("DELETE FROM HDC WHERE ISEQ = :iseq"));
    q.bindValue(QStringLiteral(":iseq"), iSeq);
    return run(q);
}

// Removes every guest-count row stored under the number.
StoreResult<> TableStore::deleteGuestCounts(int iSeq)
{
    QSqlQuery &q = prepared(QStringLiteral("DELETE FROM HGAKSU WHERE ISEQ = :iseq"));
    q.bindValue(QStringLiteral(":iseq"), iSeq);
    return run(q);
}

// ---- Held orders ------------------------------------------------------------------------------------------

StoreResult<> TableStore::moveTable(int posNo, int from, int to)
{
    for (const QString &table : {QStringLiteral("HTABLE"), QStringLiteral("HTABLE_SUB")}) {
        QSqlQuery &q = prepared(QStringLiteral("UPDATE %1 SET TABLENO = :to WHERE POSNO = :p AND TABLENO = :from")
                                    .arg(table));
        q.bindValue(QStringLiteral(":to"), to);
        q.bindValue(QStringLiteral(":p"), posNo);
        q.bindValue(QStringLiteral(":from"), from);
        if (const StoreResult<> ran = run(q); !ran)
            return ran;
    }
    return StoreResult<>::success();
}
