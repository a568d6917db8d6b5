/*
 * Reads a login's staff data: firstActiveStaff takes the active staff row with the lowest USERNO
 * inside one transaction and adds the function codes granted to its level.
 */
#include "backoffice/LoginStore.h"

#include "core/Transaction.h"

#include <QSqlQuery>

std::optional<LoggedInUser> LoginStore::firstActiveStaff()
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // CANGB NULL needs its own test because NULL <> '1' is not true. A failed query, or no row,
    // gives nullopt.
    if (!query.exec(QStringLiteral("SELECT FIRST 1 USERNO, USERID, USERNAME, LVL FROM HSTAFF"
                                   " WHERE CANGB IS NULL OR CANGB <> '1' ORDER BY USERNO"))
        || !query.next())
        return std::nullopt;
    LoggedInUser user;
    user.UserNO = query.value(0).toInt();
    user.UserID = query.value(1).toString().trimmed();
    user.UserNM = query.value(2).toString().trimmed();
    user.Privil = query.value(3).toInt();
    query.clear();
    user.grantedCodes = grantedCodes(user.Privil);
    return user;
}

QStringList LoginStore::grantedCodes(int level)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT AU_SCREENID FROM AUTHORITY WHERE ISEQ = :level"));
    query.bindValue(QStringLiteral(":level"), level);
    if (!query.exec() || !query.next())
        return {};
    // Only the first AUTHORITY row of the level is read, and empty parts of its comma list are
    // dropped.
    return query.value(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}
