/*
 * Writes a product registered at the till inside one Transaction that is committed only at the
 * end. The steps are a duplicate check on HSTOCK, the HSTOCK row, and, when a stock count exists,
 * a zero-quantity line for the code in JREALJAEGO. Each failing step returns the driver's error
 * text before the commit.
 */
#include "masterdata/DirectProductStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// `text` cut to at most `bytes` bytes of UTF-8, at a whole character.
QString fitBytes(QString text, int bytes)
{
    // The text is re-encoded after every cut, so the test is on real UTF-8 bytes: "abc" followed
    // by a 3-byte character is 6 bytes, and a limit of 4 drops that character to leave "abc". When
    // the last unit is a low surrogate both halves of the pair go, so no lone high surrogate is
    // left.
    while (text.toUtf8().size() > bytes) {
        const bool pair = text.size() >= 2 && text.back().isLowSurrogate();
        text.chop(pair ? 2 : 1);
    }
    return text;
}

}

StoreResult<DirectProductStore::Outcome> DirectProductStore::registerProduct(const QString &code,
                                                                            const QString &name, qint64 price,
                                                                            const QString &taxWord)
{
    using Result = StoreResult<Outcome>;
    Transaction tx(m_db);
    if (!tx.isActive())
        return Result::failure(m_db.lastError().text());

    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM HSTOCK WHERE STOCKCODE = :code"));
    q.bindValue(QStringLiteral(":code"), code);
    if (!q.exec() || !q.next())
        return Result::failure(q.lastError().text());
    // A duplicate returns before anything is inserted and before the commit.
    if (q.value(0).toInt() > 0)
        return Outcome::AlreadyRegistered;

    q.prepare(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT, VAT)"
                             " VALUES (:code, :name, :price, :vat)"));
    q.bindValue(QStringLiteral(":code"), code);
    q.bindValue(QStringLiteral(":name"), fitBytes(name, NameBytes));
    q.bindValue(QStringLiteral(":price"), price);
    q.bindValue(QStringLiteral(":vat"), fitBytes(taxWord, TaxWordBytes));
    if (!q.exec())
        return Result::failure(q.lastError().text());

    // The zero line of the latest stock count, unless there is no count or
    // the code has a line already.
    q.prepare(QStringLiteral("SELECT MAX(INPUTDT) FROM JREALJAEGO"));
    if (!q.exec() || !q.next())
        return Result::failure(q.lastError().text());
    // MAX over an empty table gives NULL, which reads as an empty text, so with no count there is
    // no line to add.
    const QString latestCount = q.value(0).toString().trimmed();
    if (!latestCount.isEmpty()) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM JREALJAEGO WHERE STOCKCODE = :code"));
        q.bindValue(QStringLiteral(":code"), code);
        if (!q.exec() || !q.next())
            return Result::failure(q.lastError().text());
        if (q.value(0).toInt() == 0) {
            q.prepare(QStringLiteral("INSERT INTO JREALJAEGO (INPUTDT, STOCKCODE, QTY) VALUES (:dt, :code, 0)"));
            q.bindValue(QStringLiteral(":dt"), latestCount);
            q.bindValue(QStringLiteral(":code"), code);
            if (!q.exec())
                return Result::failure(q.lastError().text());
        }
    }
    q.clear();
    if (!tx.commit())
        return Result::failure(m_db.lastError().text());
    return Outcome::Registered;
}
