/*
 * Runs the product screen's reads and writes on HSTOCK, HSTOCKGOO and HSET over one database
 * connection. Each public method opens its own Transaction, runs one statement and turns a failing
 * prepare, exec or commit into a failed StoreResult that carries the reason. Reads turn rows into
 * values through productOf, codeNames or inline conversions, and each of these trims the text
 * columns. Product and category writes go through updateOrInsert with a lambda that binds every
 * named value; the query is then cleared and the transaction committed. Codes and field values
 * reach the SQL as bound parameters, not as spliced text.
 */
#include "masterdata/ProductStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"
#include "core/UpdateOrInsert.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The order of these columns is the index order productOf reads by, so adding or moving a column
// means changing both places.
const QString ProductColumns = QStringLiteral("STOCKCODE, STOCKNAME, STOCKNAME2, STANDARD, UNIT, MAEIPAMT, SALEAMT,"
                                              " NOWMAEIP, KITPRN, GUBUNCODE, VAT, SETCODE, QTY");

Product productOf(const QSqlQuery &q)
{
    // Text columns are trimmed of surrounding blanks; the three amounts are read as 64-bit
    // integers and QTY as int, and a NULL in any of them reads as 0.
    Product p;
    p.StockCode = q.value(0).toString().trimmed();
    p.StockName = q.value(1).toString().trimmed();
    p.StockName2 = q.value(2).toString().trimmed();
    p.Standard = q.value(3).toString().trimmed();
    p.Unit = q.value(4).toString().trimmed();
    p.MaeipAmt = q.value(5).toLongLong();
    p.SaleAmt = q.value(6).toLongLong();
    p.NowMaeip = q.value(7).toLongLong();
    p.KitPrn = q.value(8).toString().trimmed();
    p.GubunCode = q.value(9).toString().trimmed();
    p.Vat = q.value(10).toString().trimmed();
    p.SETCODE = q.value(11).toString().trimmed();
    p.QTY = q.value(12).toInt();
    return p;
}

// Code and name pairs of a two-column query.
StoreResult<QList<CodeName>> codeNames(const QSqlDatabase &db, const QString &sql)
{
    Transaction tx(db);
    QSqlQuery q(db);
    // Forward-only, because the rows are read once in order; the SQL has no parameters, so it is
    // executed directly without a prepare.
    q.setForwardOnly(true);
    if (!q.exec(sql))
        return failed<QList<CodeName>>(q);
    QList<CodeName> rows;
    while (q.next())
        rows << CodeName {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
    return rows;
}

// Gives the single value of a MAX query bounded by :lo and :hi. MAX yields one row with a NULL
// value when nothing matches, so both that case and a missing row give an empty optional, which
// lets the caller tell an empty range from a failure.
StoreResult<std::optional<QString>> highest(const QSqlDatabase &db, const QString &sql, const QString &from,
                                            const QString &to)
{
    Transaction tx(db);
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return failed<std::optional<QString>>(q);
    q.bindValue(QStringLiteral(":lo"), from);
    q.bindValue(QStringLiteral(":hi"), to);
    if (!q.exec())
        return failed<std::optional<QString>>(q);
    if (!q.next() || q.value(0).isNull())
        return {std::nullopt};
    return {std::optional<QString>(q.value(0).toString().trimmed())};
}

}

StoreResult<QList<ProductKey>> ProductStore::searchKeys()
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Every product's code, name and second name, read in one pass and ordered by code.
    if (!q.exec(QStringLiteral("SELECT STOCKCODE, STOCKNAME, STOCKNAME2 FROM HSTOCK ORDER BY STOCKCODE")))
        return failed<QList<ProductKey>>(q);
    QList<ProductKey> keys;
    while (q.next())
        keys << ProductKey {q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                            q.value(2).toString().trimmed()};
    return keys;
}

StoreResult<QList<Product>> ProductStore::findMany(const QStringList &codes)
{
    // An empty list returns an empty success without touching the database, because an IN list
    // with no members is not valid SQL.
    if (codes.isEmpty())
        return QList<Product> {};
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    QStringList holders;
    // One named placeholder per code: for the codes "A100" and "B200" the clause becomes "IN (:c0,
    // :c1)", and the loop below binds each code to its own name.
    for (int i = 0; i < codes.size(); ++i)
        holders << QStringLiteral(":c%1").arg(i);
    if (!q.prepare(QStringLiteral("SELECT ") + ProductColumns + QStringLiteral(" FROM HSTOCK WHERE STOCKCODE IN (")
                   + holders.join(QStringLiteral(", ")) + QLatin1Char(')')))
        return failed<QList<Product>>(q);
    for (int i = 0; i < codes.size(); ++i)
        q.bindValue(holders.at(i), codes.at(i));
    if (!q.exec())
        return failed<QList<Product>>(q);
    QList<Product> rows;
    // Rows come back in whatever order the database gives; a code with no row simply produces
    // nothing.
    while (q.next())
        rows << productOf(q);
    return rows;
}

StoreResult<std::optional<Product>> ProductStore::find(const QString &code)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("SELECT ") + ProductColumns + QStringLiteral(" FROM HSTOCK WHERE STOCKCODE = :code")))
        return failed<std::optional<Product>>(q);
    q.bindValue(QStringLiteral(":code"), code);
    if (!q.exec())
        return failed<std::optional<Product>>(q);
    // No row for the code is a success with an empty optional, not a failure.
    if (!q.next())
        return {std::nullopt};
    return {std::optional<Product>(productOf(q))};
}

StoreResult<bool> ProductStore::save(const Product &p, const QString &inputDT)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // The lambda binds every named value that either statement uses. Its text argument is not
    // read, so the same bindings serve the update and the insert.
    const auto bindFields = [&](const QString &) {
        q.bindValue(QStringLiteral(":code"), p.StockCode);
        q.bindValue(QStringLiteral(":name"), p.StockName);
        q.bindValue(QStringLiteral(":name2"), p.StockName2);
        q.bindValue(QStringLiteral(":standard"), p.Standard);
        q.bindValue(QStringLiteral(":unit"), p.Unit);
        q.bindValue(QStringLiteral(":maeip"), p.MaeipAmt);
        q.bindValue(QStringLiteral(":sale"), p.SaleAmt);
        q.bindValue(QStringLiteral(":nowmaeip"), p.NowMaeip);
        q.bindValue(QStringLiteral(":kitprn"), p.KitPrn);
        q.bindValue(QStringLiteral(":gubun"), p.GubunCode);
        q.bindValue(QStringLiteral(":vat"), p.Vat);
        q.bindValue(QStringLiteral(":setcode"), p.SETCODE);
        q.bindValue(QStringLiteral(":inputdt"), inputDT);
    };
    // The stock quantity belongs to stock keeping, not to this screen: an
    // update leaves it as it is.
    const StoreResult<bool> inserted = updateOrInsert(
        q,
        QStringLiteral("UPDATE HSTOCK SET STOCKNAME = :name, STOCKNAME2 = :name2, STANDARD = :standard,"
                       " UNIT = :unit, MAEIPAMT = :maeip, SALEAMT = :sale, NOWMAEIP = :nowmaeip,"
                       " KITPRN = :kitprn, GUBUNCODE = :gubun, VAT = :vat, SETCODE = :setcode,"
                       " INPUTDT = :inputdt WHERE STOCKCODE = :code"),
        QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, STOCKNAME2, STANDARD, UNIT, MAEIPAMT,"
                       " SALEAMT, NOWMAEIP, KITPRN, GUBUNCODE, VAT, SETCODE, QTY, INPUTDT)"
                       " VALUES (:code, :name, :name2, :standard, :unit, :maeip, :sale, :nowmaeip,"
                       " :kitprn, :gubun, :vat, :setcode, 0, :inputdt)"),
        bindFields);
    // A failed write returns at once and the commit below is never reached.
    if (!inserted)
        return inserted;
    // The query is cleared before the commit, so no statement of this transaction is still open on
    // the connection while it commits.
    q.clear();
    // A failed commit is reported with the connection's error. The insert flag is handed back only
    // after the commit went through.
    if (!tx.commit())
        return failed<bool>(m_db);
    return inserted;
}

StoreResult<> ProductStore::remove(const QString &code)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // The affected-row count is not checked, so deleting a code that has no row still commits and
    // reports success.
    if (!q.prepare(QStringLiteral("DELETE FROM HSTOCK WHERE STOCKCODE = :code")))
        return failed(q);
    q.bindValue(QStringLiteral(":code"), code);
    if (!q.exec())
        return failed(q);
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<std::optional<QString>> ProductStore::highestOwnCode()
{
    // Only codes of eight digits: a longer code or one with a letter also
    // sorts into the range as text, and counting it would hand out a code
    // outside the range or one that is taken.
    return highest(m_db,
                   QStringLiteral("SELECT MAX(STOCKCODE) FROM HSTOCK WHERE STOCKCODE >= :lo AND STOCKCODE <= :hi"
                                  " AND STOCKCODE SIMILAR TO '[0-9]{8}'"),
                   QStringLiteral("99900001"), QStringLiteral("99999999"));
}

StoreResult<QList<CodeName>> ProductStore::categories()
{
    // Category codes and names in code order, read through the same two-column reader as sets().
    return codeNames(m_db, QStringLiteral("SELECT GUBUNCODE, GUBUNNAME FROM HSTOCKGOO ORDER BY GUBUNCODE"));
}

StoreResult<std::optional<ProductCategory>> ProductStore::findCategory(const QString &code)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("SELECT GUBUNCODE, GUBUNNAME, GUBUNNAME1, GUBUNNAME2 FROM HSTOCKGOO"
                                  " WHERE GUBUNCODE = :code")))
        return failed<std::optional<ProductCategory>>(q);
    q.bindValue(QStringLiteral(":code"), code);
    if (!q.exec())
        return failed<std::optional<ProductCategory>>(q);
    if (!q.next())
        return {std::nullopt};
    // The four category columns in query order: code, name, name1 and name2, each trimmed.
    return {std::optional<ProductCategory>(ProductCategory {q.value(0).toString().trimmed(),
                                                            q.value(1).toString().trimmed(),
                                                            q.value(2).toString().trimmed(),
                                                            q.value(3).toString().trimmed()})};
}

StoreResult<QStringList> ProductStore::categoryCodesInRange()
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The bounds compare as text. "A1" is left out because "A" sorts after "9", while a
    // one-character code such as "5" or a code such as "1A" still falls between "00" and "99".
    if (!q.exec(QStringLiteral("SELECT GUBUNCODE FROM HSTOCKGOO WHERE GUBUNCODE >= '00' AND GUBUNCODE <= '99'")))
        return failed<QStringList>(q);
    QStringList codes;
    while (q.next())
        codes << q.value(0).toString().trimmed();
    return codes;
}

StoreResult<bool> ProductStore::saveCategory(const ProductCategory &c, const QString &inputDT)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    const auto bindFields = [&](const QString &) {
        q.bindValue(QStringLiteral(":code"), c.GubunCode);
        q.bindValue(QStringLiteral(":name"), c.GubunName);
        q.bindValue(QStringLiteral(":name1"), c.GubunName1);
        q.bindValue(QStringLiteral(":name2"), c.GubunName2);
        q.bindValue(QStringLiteral(":inputdt"), inputDT);
    };
    // Same pattern as save(): one binding lambda serves both statements, then the query is cleared
    // and the transaction committed. The flag is true when the category was new.
    const StoreResult<bool> inserted = updateOrInsert(
        q,
        QStringLiteral("UPDATE HSTOCKGOO SET GUBUNNAME = :name, GUBUNNAME1 = :name1, GUBUNNAME2 = :name2,"
                       " INPUTDT = :inputdt WHERE GUBUNCODE = :code"),
        QStringLiteral("INSERT INTO HSTOCKGOO (GUBUNCODE, GUBUNNAME, GUBUNNAME1, GUBUNNAME2, INPUTDT)"
                       " VALUES (:code, :name, :name1, :name2, :inputdt)"),
        bindFields);
    if (!inserted)
        return inserted;
    q.clear();
    if (!tx.commit())
        return failed<bool>(m_db);
    return inserted;
}

StoreResult<QList<CodeName>> ProductStore::sets()
{
    // Every set code and name, ordered by code.
    return codeNames(m_db, QStringLiteral("SELECT SETCODE, SETNAME FROM HSET ORDER BY SETCODE"));
}
