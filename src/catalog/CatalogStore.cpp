/*
 * Runs the catalog's reads one table at a time. Each read prepares a forward-only query, converts
 * a row's columns into a record with the small helpers below, and passes it to the callback
 * through runRows. Menu slots and products go through the bulk reader instead, and filter or
 * convert in its row callback. changeMark and staffName open a Transaction of their own; the rest
 * use whatever transaction the connection is in.
 */
#include "catalog/CatalogStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString text(const QSqlQuery &q, int column)
{
    return q.value(column).toString();
}

QString trimmed(const QSqlQuery &q, int column)
{
    return q.value(column).toString().trimmed();
}

// A whole number from a numeric or text column; NULL, empty or not a number is 0.
qint64 whole(const QSqlQuery &q, int column)
{
    // Integer column types convert directly; any other value is parsed from its trimmed text, so "
    // 42 " gives 42 and "abc" gives 0.
    const QVariant value = q.value(column);
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return value.toLongLong();
    default:
        break;
    }
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

int integer(const QSqlQuery &q, int column)
{
    return int(whole(q, column));
}

// The failure of a statement, with the database's text.
StoreResult<> failed(const QSqlQuery &q)
{
    return StoreResult<>::failure(q.lastError().text());
}

// Runs the prepared query and hands each row to perRow until it returns false.
template <typename PerRow>
StoreResult<> runRows(QSqlQuery &q, PerRow perRow)
{
    // A failed exec returns before any row reaches the callback.
    if (!q.exec())
        return failed(q);
    while (q.next()) {
        if (!perRow())
            break;
    }
    // next() returns false both at the end and on an error, so the error is checked after the
    // loop; rows already passed to the callback stay passed even when this then fails.
    if (q.lastError().isValid())
        return failed(q);
    return StoreResult<>::success();
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    // Only spaces at the end are dropped: "X  " becomes "X", while " X" keeps its leading space.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// Guest count and stop mark packed in a product's quantity: the last digit
// counts guests, ten or more means the product is stopped.
void unpackQty(qint64 qty, int *gaksu, bool *stopped)
{
    *gaksu = int(qty % 10);
    *stopped = qty >= 10;
}

}

StoreResult<> CatalogStore::readGroups(const Rows<TMenuGubun> &row)
{
    QSqlQuery q(m_db);
    // Rows are visited once in order, so a forward-only cursor is enough and spares the driver
    // from keeping rows for going back.
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT ISEQ, GUBUNNM, BACKCOLOR, FONTCOLOR FROM HMENUGUBUN ORDER BY ISEQ")))
        return failed(q);
    // The lambda reads the current row of q by reference; the callback's false stops runRows.
    return runRows(q, [&] {
        TMenuGubun g;
        g.iSeq = integer(q, 0);
        g.Name = text(q, 1);
        g.BackColor = text(q, 2);
        g.FontColor = text(q, 3);
        return row(std::move(g));
    });
}

StoreResult<> CatalogStore::readMenuSlots(const Rows<TMenus> &row)
{
    // Slots go to their own numbers, so the rows need no order.
    return m_bulk.select(QStringLiteral("SELECT ISEQ, MENUNO, STOCKCODE, BACKCOLOR, FONTCOLOR FROM HMENU"),
                         [&](const BulkRow &r) {
                             TMenus m;
                             m.iSeq = int(r.whole(0));
                             m.MenuNo = int(r.whole(1));
                             // The code is trimmed as product codes are in readProducts, so a
                             // button's code matches its product; colours stay as stored.
                             m.StockCode = r.text(2).trimmed();
                             m.BackColor = r.text(3);
                             m.FontColor = r.text(4);
                             return row(std::move(m));
                         });
}

StoreResult<> CatalogStore::readGubunCodes(const Rows<TGubunCode> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT GUBUNCODE, GUBUNNAME, GUBUNNAME2 FROM HSTOCKGOO ORDER BY GUBUNCODE")))
        return failed(q);
    return runRows(q, [&] {
        TGubunCode c;
        c.Code = text(q, 0);
        c.Name = text(q, 1);
        c.Term = text(q, 2);
        return row(std::move(c));
    });
}

StoreResult<> CatalogStore::readSets(const Rows<TSet> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT SETCODE, SETNAME, ISEQ1, ISEQ2, ISEQ3, ISEQ4, ISEQ5, ISEQ6, ISEQ7, ISEQ8, ISEQ9,"
            " ISEQ10, GUBUN, CNT FROM HSET")))
        return failed(q);
    return runRows(q, [&] {
        TSet s;
        s.Code = text(q, 0);
        s.MenuName = text(q, 1);
        // ISEQ1..ISEQ10 sit in columns 2..11, so step k reads column 1+k: k=1 is column 2 and k=10
        // is column 11. iSeq[0] stays 0, and GUBUN and CNT follow at 12 and 13.
        for (int k = 1; k <= 10; ++k)
            s.iSeq[size_t(k)] = integer(q, 1 + k);
        s.Gubun = text(q, 12);
        s.Cnt = integer(q, 13);
        return row(std::move(s));
    });
}

StoreResult<> CatalogStore::readProducts(const QString &stoppedWord, const Rows<TStock> &row)
{
    // The stop word is compared here rather than bound into the statement,
    // which the bulk reader does not take parameters for. Trailing blanks do
    // not count, as in the database's own comparison of texts.
    const QString stopped = withoutTrailingBlanks(stoppedWord);
    return m_bulk.select(
        QStringLiteral("SELECT STOCKCODE, STOCKNAME, SALEAMT, KITPRN, SETCODE, VAT, NOWMAEIP, GUBUNCODE, QTY,"
                       " STOCKNAME2 FROM HSTOCK"),
        [&](const BulkRow &r) {
            // Stopped products are skipped by returning true, so reading goes on. The raw VAT text
            // is compared, so only its trailing spaces are ignored: stop word "X " matches "X" but
            // not " X".
            const QString vat = r.text(5);
            if (withoutTrailingBlanks(vat) == stopped)
                return true;
            TStock s;
            s.StockCode = r.text(0).trimmed();
            s.StockName = r.text(1).trimmed();
            s.Amount = r.whole(2);
            s.KitPrn = int(r.whole(3));
            s.SetCode = r.text(4);
            // The kept tax word is trimmed on both sides, unlike the text it was compared in.
            s.VatGB = vat.trimmed();
            // NOWMAEIP goes through whole, so SaleRate only ever holds a whole number.
            s.SaleRate = double(r.whole(6));
            s.GubunCode = r.text(7);
            // QTY 13 gives MenuGaksu 3 and Close true; QTY 7 gives 7 and not stopped.
            unpackQty(r.whole(8), &s.MenuGaksu, &s.Close);
            s.StockName2 = r.text(9).trimmed();
            return row(std::move(s));
        });
}

StoreResult<> CatalogStore::readSetComponents(const Rows<TSetMenu> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The outer join keeps components whose code has no product; their NULL KITPRN and VAT come
    // out as 0 and empty text.
    if (!q.prepare(QStringLiteral(
            "SELECT a.ISEQ, a.SETCODE, a.MENUNAME, b.KITPRN, a.INPUTQTY, a.INPUTAMT, b.VAT"
            " FROM HSETMENU a LEFT OUTER JOIN HSTOCK b ON a.SETCODE = b.STOCKCODE"
            " ORDER BY a.ISEQ, a.SETCODE")))
        return failed(q);
    return runRows(q, [&] {
        TSetMenu m;
        m.iSeq = integer(q, 0);
        m.SetCode = text(q, 1);
        m.SetName = text(q, 2);
        m.KitPrn = integer(q, 3);
        m.Qty = integer(q, 4);
        m.Amount = whole(q, 5);
        m.VatGB = text(q, 6);
        return row(std::move(m));
    });
}

StoreResult<> CatalogStore::readCoupons(const QString &today, const Rows<TCoupon> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Dates compare as text, which orders fixed-width YYYYMMDD the same way as dates. The three
    // date clauses admit an open end, a closed range and an open start; kinds 3 and 5 come
    // whatever their dates.
    if (!q.prepare(QStringLiteral(
            "SELECT ISEQ, CNAME, IMAGEPATH, GUBUN, RATE, DT1, DT2 FROM CHIP"
            " WHERE (DT1 <= :today1 AND (DT2 = '' OR DT2 IS NULL))"
            " OR (DT1 <= :today2 AND DT2 >= :today3)"
            " OR (DT2 >= :today4 AND (DT1 = '' OR DT1 IS NULL))"
            " OR GUBUN = '3' OR GUBUN = '5'"
            " ORDER BY ISEQ")))
        return failed(q);
    // Each placeholder appears once in the statement, so the same date is bound under four names.
    q.bindValue(QStringLiteral(":today1"), today);
    q.bindValue(QStringLiteral(":today2"), today);
    q.bindValue(QStringLiteral(":today3"), today);
    q.bindValue(QStringLiteral(":today4"), today);
    return runRows(q, [&] {
        TCoupon c;
        c.iSeq = integer(q, 0);
        c.CName = text(q, 1);
        c.IPATH = text(q, 2);
        c.Gubun = text(q, 3);
        // Rate is read as a double, not through whole, so fractions are kept.
        c.Rate = q.value(4).toDouble();
        c.OPT1 = text(q, 5);
        c.OPT2 = text(q, 6);
        return row(std::move(c));
    });
}

StoreResult<> CatalogStore::readCouponProducts(const Rows<TCpStock> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Coupon products without a matching product still come, with an empty StockName and KitPrn 0.
    if (!q.prepare(QStringLiteral(
            "SELECT a.ISEQ, a.STOCKCODE, b.STOCKNAME, b.KITPRN, a.QTY, a.AMOUNT"
            " FROM CHIPSTOCK a LEFT OUTER JOIN HSTOCK b ON a.STOCKCODE = b.STOCKCODE"
            " ORDER BY a.ISEQ")))
        return failed(q);
    return runRows(q, [&] {
        TCpStock c;
        c.iSeq = integer(q, 0);
        c.StockCode = text(q, 1);
        c.StockName = text(q, 2);
        c.KitPrn = integer(q, 3);
        c.Qty = integer(q, 4);
        c.Amount = whole(q, 5);
        return row(std::move(c));
    });
}

StoreResult<> CatalogStore::readOpenPrices(const Rows<TOpenDangaCode> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The rows are ordered by ISEQ although it is not selected, so records arrive in the table's
    // set order.
    if (!q.prepare(QStringLiteral("SELECT POSGR, DANGANAME, AMOUNT FROM OPENDANGA ORDER BY ISEQ")))
        return failed(q);
    return runRows(q, [&] {
        TOpenDangaCode d;
        d.PosGrNo = text(q, 0);
        d.DangaName = text(q, 1);
        d.Amount = whole(q, 2);
        return row(std::move(d));
    });
}

StoreResult<> CatalogStore::readCancelReasons(const Rows<TordCancel> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT CANCODE, CANNAME FROM CANCELCODE ORDER BY ISEQ")))
        return failed(q);
    return runRows(q, [&] {
        TordCancel c;
        c.CanCode = text(q, 0);
        c.CanName = text(q, 1);
        return row(std::move(c));
    });
}

StoreResult<> CatalogStore::readGiftCodes(const Rows<TGiftCode> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT GIFTCODE, GUBUN, GIFTNAME, AMOUNT FROM HGIFTCODE ORDER BY GIFTCODE")))
        return failed(q);
    return runRows(q, [&] {
        TGiftCode g;
        g.Code = integer(q, 0);
        g.Gubun = text(q, 1);
        g.Name = text(q, 2);
        g.Amount = whole(q, 3);
        return row(std::move(g));
    });
}

StoreResult<> CatalogStore::readPayGubun(const Rows<TPayGubun> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT ISEQ, PCODE FROM PAYGUBUN ORDER BY ISEQ")))
        return failed(q);
    return runRows(q, [&] {
        TPayGubun p;
        p.iseq = integer(q, 0);
        p.PCode = text(q, 1);
        return row(std::move(p));
    });
}

StoreResult<> CatalogStore::readHeldTables(const QString &posNo, const Rows<int> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT DISTINCT TABLENO FROM HTABLE WHERE POSNO = :posno")))
        return failed(q);
    // POSNO is compared as a number: the terminal number is trimmed and converted, and text that
    // is not a number binds 0.
    q.bindValue(QStringLiteral(":posno"), posNo.trimmed().toInt());
    return runRows(q, [&] { return row(integer(q, 0)); });
}

StoreResult<> CatalogStore::readStaff(bool kindAOnly, const Rows<TordUser> &row)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A NULL CANGB has to be admitted explicitly, as NULL <> '1' is not true in SQL; the kind
    // filter is fixed text, so no caller text enters the statement.
    if (!q.prepare(QStringLiteral("SELECT USERID, USERNAME, CARDNO, LVL, PWD FROM HSTAFF"
                                  " WHERE (CANGB IS NULL OR CANGB <> '1')")
                   + (kindAOnly ? QStringLiteral(" AND SIGUB = 'A'") : QString())
                   + QStringLiteral(" ORDER BY USERNAME")))
        return failed(q);
    return runRows(q, [&] {
        TordUser u;
        // Only the ID is trimmed; name, card number and password stay as stored.
        u.UserID = trimmed(q, 0);
        u.UserNM = text(q, 1);
        u.CardNO = text(q, 2);
        u.LVL = integer(q, 3);
        u.password = text(q, 4);
        return row(std::move(u));
    });
}

StoreResult<QString> CatalogStore::changeMark()
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return StoreResult<QString>::failure(QStringLiteral("a transaction is open"));
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Count and sum come from one statement and so from one snapshot. Example: change rows
    // numbered 4, 5 and 6 give "3/15"; an empty table gives a count of 0 with a NULL sum.
    if (!q.exec(QStringLiteral("SELECT COUNT(*), SUM(ISEQ) FROM CATALOG_CHANGE")) || !q.next())
        return StoreResult<QString>::failure(q.lastError().text());
    const QString mark = q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    // The result set is released before the commit.
    q.clear();
    tx.commit();
    return mark;
}

StoreResult<std::optional<QString>> CatalogStore::staffName(const QString &userID)
{
    // Joins the caller's transaction when one is open, else runs in its own.
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // COALESCE turns a NULL SIGUB into empty text, so staff with no kind count as not "A" instead
    // of dropping out of the comparison.
    if (!q.prepare(QStringLiteral(
            "SELECT USERNAME FROM HSTAFF WHERE USERID = :userid AND COALESCE(SIGUB, '') <> 'A'")))
        return StoreResult<std::optional<QString>>::failure(q.lastError().text());
    q.bindValue(QStringLiteral(":userid"), userID);
    if (!q.exec())
        return StoreResult<std::optional<QString>>::failure(q.lastError().text());
    std::optional<QString> name;
    // Only the first row is used; several rows with the same ID give whichever the database
    // returns first.
    if (q.next())
        name = q.value(0).toString();
    q.clear();
    tx.commit();
    return name;
}
