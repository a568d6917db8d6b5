/*
 * Holds the SQL of the product download, on two databases. marker() and writeProducts() use the
 * local database given to the constructor. fetchChanged() is static and runs on the central
 * connection opened by the worker thread. The stamp links them: the greatest local STOCKNAME3
 * becomes the marker, and central rows with a later stamp are fetched. Once those rows are
 * written, their stamps raise the marker for the next start.
 */
#include "sync/ProductDownloadStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A text column of the central row, trimmed; null stays null.
QString text(const QSqlQuery &query, const QSqlRecord &record, const char *column)
{
    // A column missing from the result gives a null string rather than an error.
    const int index = record.indexOf(QLatin1String(column));
    if (index < 0)
        return {};
    const QVariant value = query.value(index);
    return value.isNull() ? QString() : value.toString().trimmed();
}

// A number column as a whole number; amounts may come as decimals.
qint64 whole(const QSqlQuery &query, const QSqlRecord &record, const char *column)
{
    const int index = record.indexOf(QLatin1String(column));
    if (index < 0)
        return 0;
    const QVariant value = query.value(index);
    if (value.isNull())
        return 0;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (ok)
        return n;
    // A value that does not convert straight to a whole number, such as the text "12.5", is parsed
    // as a decimal and rounded half away from zero, here to 13. Anything unreadable, infinite or
    // NaN gives 0.
    const double d = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::llround(d) : 0;
}

} // namespace

StoreResult<QString> ProductDownloadStore::marker()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Stamps are "YYYYMMDDHHNNSS" texts of equal width, so the greatest text is also the latest
    // time.
    if (!query.exec(QStringLiteral("SELECT MAX(STOCKNAME3) FROM HSTOCK")))
        return failed<QString>(query);
    const QString stamp = query.next() ? query.value(0).toString().trimmed() : QString();
    // An empty table gives NULL, which reads as an empty text, so the download starts from
    // FirstMarker.
    return stamp.isEmpty() ? FirstMarker : stamp;
}

StoreResult<> ProductDownloadStore::writeProducts(const CentralProducts &products,
                                                  const std::function<void(int)> &progress)
{
    Transaction tx(m_db);
    // A transaction that cannot begin stops the write before any row is touched.
    if (!tx.isActive())
        return StoreResult<>::failure(m_db.lastError().text());
    QSqlQuery remove(m_db);
    QSqlQuery insert(m_db);
    if (!remove.prepare(QStringLiteral("DELETE FROM HSTOCK WHERE STOCKCODE = :code")))
        return failed(remove);
    // A downloaded product is the service's product as a whole: the till's own
    // kitchen printer, purchase price, size, unit and tax word start again.
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME1, STOCKNAME2, STOCKNAME3, GUBUNCODE, CUSTCODE,"
            " KITPRN, MAEIPAMT, SALEAMT, STANDARD, UNIT, VAT, QTY, INPUTDT, NOWMAEIP, GUBUNCODE2, GUBUNCODE3, SETCODE)"
            " VALUES (:code, :name, :name1, :name2, :name3, :gubun, :cust, '0', 0, :saleamt, '', '', '', :qty,"
            " :inputdt, :nowmaeip, :gubun2, :gubun3, :setcode)")))
        return failed(insert);

    int written = 0;
    for (const CentralProduct &p : products) {
        // Cut to the columns' sizes, so that a long value cannot stop the
        // whole download at every start.
        const QString code = leftUtf8Bytes(p.STOCKCODE, 40);
        // Delete then insert, rather than update, also covers a code that is new to the till. If
        // two rows share a code, the later row's delete removes the earlier insert, so the last
        // row wins.
        remove.bindValue(QStringLiteral(":code"), code);
        if (!remove.exec())
            return StoreResult<>::failure(QStringLiteral("%1: %2").arg(code, remove.lastError().text()));
        insert.bindValue(QStringLiteral(":code"), code);
        insert.bindValue(QStringLiteral(":name"), downloadedStockName(p));
        insert.bindValue(QStringLiteral(":name1"), leftUtf8Bytes(p.STOCKNAME1, 100));
        insert.bindValue(QStringLiteral(":name2"), leftUtf8Bytes(p.STOCKNAME2, 100));
        insert.bindValue(QStringLiteral(":name3"), leftUtf8Bytes(p.STOCKNAME3, 100));
        insert.bindValue(QStringLiteral(":gubun"), leftUtf8Bytes(p.GUBUNCODE, 20));
        insert.bindValue(QStringLiteral(":cust"), leftUtf8Bytes(p.CUSTCODE, 20));
        insert.bindValue(QStringLiteral(":saleamt"), p.SALEAMT);
        // QTY is cut to the int range: 3000000000 is stored as 2147483647.
        insert.bindValue(QStringLiteral(":qty"), static_cast<int>(std::clamp<qint64>(p.QTY, INT_MIN, INT_MAX)));
        insert.bindValue(QStringLiteral(":inputdt"), leftUtf8Bytes(p.INPUTDT, 20));
        insert.bindValue(QStringLiteral(":nowmaeip"), p.NOWMAEIP);
        insert.bindValue(QStringLiteral(":gubun2"), leftUtf8Bytes(p.GUBUNCODE2, 20));
        insert.bindValue(QStringLiteral(":gubun3"), leftUtf8Bytes(p.GUBUNCODE3, 20));
        insert.bindValue(QStringLiteral(":setcode"), leftUtf8Bytes(p.SETCODE, 20));
        if (!insert.exec())
            return StoreResult<>::failure(QStringLiteral("%1: %2").arg(code, insert.lastError().text()));
        ++written;
        // progress gets the running count, so after the third row it hears 3.
        if (progress)
            progress(written);
    }
    remove.clear();
    insert.clear();
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

StoreResult<CentralProducts> ProductDownloadStore::fetchChanged(QSqlDatabase central, const QString &company,
                                                                const QString &store, const QString &marker)
{
    QSqlQuery query(central);
    // Forward-only: rows are read once, in order, without the driver keeping them for scrolling
    // back.
    query.setForwardOnly(true);
    // The comparison is strictly later, so the row carrying the marker itself, already stored, is
    // not fetched again. The left join keeps products that have no description row, with a null
    // VN_NAME.
    if (!query.prepare(QStringLiteral(
            "SELECT A.*, B.VN_NAME FROM HSTOCK A LEFT OUTER JOIN HSTOCKINFO B"
            " ON A.COMPNO = B.COMPNO AND A.GMZNO = B.GMZNO AND A.STOCKCODE = B.STOCKCODE"
            " WHERE A.COMPNO = ? AND A.GMZNO = ? AND A.STOCKNAME3 > ? ORDER BY A.STOCKNAME3")))
        return failed<CentralProducts>(query);
    // Bound in the order of the three '?': company, store, marker.
    query.addBindValue(company);
    query.addBindValue(store);
    query.addBindValue(marker);
    if (!query.exec())
        return failed<CentralProducts>(query);
    // The record is taken once, so each helper finds its column by name in every row.
    const QSqlRecord record = query.record();
    CentralProducts products;
    while (query.next()) {
        CentralProduct p;
        p.STOCKCODE = text(query, record, "STOCKCODE");
        p.STOCKNAME = text(query, record, "STOCKNAME");
        // Not trimmed: the name is cut to its byte limit as it stands.
        const int vn = record.indexOf(QLatin1String("VN_NAME"));
        p.VN_NAME = vn < 0 || query.value(vn).isNull() ? QString() : query.value(vn).toString();
        p.STOCKNAME1 = text(query, record, "STOCKNAME1");
        p.STOCKNAME2 = text(query, record, "STOCKNAME2");
        p.STOCKNAME3 = text(query, record, "STOCKNAME3");
        p.GUBUNCODE = text(query, record, "GUBUNCODE");
        p.GUBUNCODE2 = text(query, record, "GUBUNCODE2");
        p.GUBUNCODE3 = text(query, record, "GUBUNCODE3");
        p.CUSTCODE = text(query, record, "CUSTCODE");
        p.INPUTDT = text(query, record, "INPUTDT");
        p.SETCODE = text(query, record, "SETCODE");
        p.SALEAMT = whole(query, record, "SALEAMT");
        p.QTY = whole(query, record, "QTY");
        p.NOWMAEIP = whole(query, record, "NOWMAEIP");
        // A product without a code cannot be stored.
        if (!p.STOCKCODE.isEmpty())
            products << p;
    }
    // A driver error while stepping through rows also ends next(), just as the end of the data
    // does. Checking lastError keeps such an error from passing as a short list.
    if (query.lastError().isValid())
        return failed<CentralProducts>(query);
    return products;
}
