#include "core/TerminalLock.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

StoreResult<bool> TerminalLock::claim(int posNo, qint64 previous)
{
    // Two tills claiming at the same moment: the later one's statement fails
    // on the other's uncommitted row (a unique key or an update conflict);
    // once that is committed, a new attempt sees the claim and is refused.
    StoreResult<bool> result = tryClaim(posNo, previous);
    for (int attempt = 1; attempt < 3 && !result; ++attempt)
        result = tryClaim(posNo, previous);
    return result;
}

StoreResult<qint64> TerminalLock::currentAttachment()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) || !query.next())
        return StoreResult<qint64>::failure(query.lastError().text());
    return query.value(0).toLongLong();
}

StoreResult<bool> TerminalLock::tryClaim(int posNo, qint64 previous)
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return StoreResult<bool>::failure(m_db.lastError().text());
    QSqlQuery query(m_db);
    // The row lock makes a concurrent claim of the number fail instead of
    // both seeing the same holder.
    query.prepare(QStringLiteral("SELECT ATTACHMENT_ID FROM TERMINAL_LOCK WHERE POSNO = :posNo WITH LOCK"));
    query.bindValue(QStringLiteral(":posNo"), posNo);
    if (!query.exec())
        return StoreResult<bool>::failure(query.lastError().text());
    if (query.next()) {
        const QVariant holder = query.value(0);
        query.clear();
        bool mine = false;
        bool heldByOther = false;
        if (!holder.isNull()) {
            query.prepare(QStringLiteral("SELECT CURRENT_CONNECTION, (SELECT COUNT(*) FROM MON$ATTACHMENTS"
                                         " WHERE MON$ATTACHMENT_ID = :holder) FROM RDB$DATABASE"));
            query.bindValue(QStringLiteral(":holder"), holder.toLongLong());
            if (!query.exec() || !query.next())
                return StoreResult<bool>::failure(query.lastError().text());
            mine = holder.toLongLong() == query.value(0).toLongLong();
            heldByOther = !mine && holder.toLongLong() != previous && query.value(1).toLongLong() > 0;
            query.clear();
        }
        if (heldByOther)
            return false;
        if (mine) {
            tx.commit();
            return true;
        }
        query.prepare(QStringLiteral("UPDATE TERMINAL_LOCK SET ATTACHMENT_ID = CURRENT_CONNECTION"
                                     " WHERE POSNO = :posNo"));
    } else {
        query.clear();
        query.prepare(QStringLiteral("INSERT INTO TERMINAL_LOCK (POSNO, ATTACHMENT_ID)"
                                     " VALUES (:posNo, CURRENT_CONNECTION)"));
    }
    query.bindValue(QStringLiteral(":posNo"), posNo);
    if (!query.exec())
        return StoreResult<bool>::failure(query.lastError().text());
    query.clear();
    if (!tx.commit())
        return StoreResult<bool>::failure(m_db.lastError().text());
    return true;
}
