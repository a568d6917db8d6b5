/*
 * Reads and writes the HSTAFF table for the staff screen. Each call runs in its own Transaction
 * with bound values, and a failure becomes a failed StoreResult that carries the reason. Rows
 * become StaffMember values through memberOf, in the column order of Columns. Deleting only sets
 * the cancel columns: find still returns cancelled users, activeStaff leaves them out, and save
 * clears the columns again. Writes that must hit exactly one row check the affected count and
 * report a missing ID.
 */
#include "masterdata/StaffStore.h"

#include "core/SqlFailure.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString Columns = QStringLiteral("USERID, USERNAME, LVL, SIGUB, CARDNO, USERNO, GUBGB, SHOUR, SMIN, EHOUR,"
                                       " EMIN, GUBYU, CANGB");

StaffMember memberOf(const QSqlQuery &q)
{
    StaffMember m;
    // Indexes follow Columns. ID, name, SIGUB, card and staff number are trimmed, the attendance
    // columns are kept as read, and LVL stays a raw QVariant so a NULL remains visible. deleted is
    // true only when CANGB is "1" after trimming.
    m.UserID = q.value(0).toString().trimmed();
    m.UserName = q.value(1).toString().trimmed();
    m.LVL = q.value(2);
    m.SIGUB = q.value(3).toString().trimmed();
    m.CardNO = q.value(4).toString().trimmed();
    m.USERNO = q.value(5).toString().trimmed();
    m.GUBGB = q.value(6).toString();
    m.SHOUR = q.value(7).toString();
    m.SMIN = q.value(8).toString();
    m.EHOUR = q.value(9).toString();
    m.EMIN = q.value(10).toString();
    m.GUBYU = q.value(11).toString();
    m.deleted = q.value(12).toString().trimmed() == QLatin1String("1");
    return m;
}

StoreResult<> noSuchRow(const QString &userId)
{
    return StoreResult<>::failure(QStringLiteral("no staff member with ID %1").arg(userId));
}

}

StoreResult<QList<StaffMember>> StaffStore::activeStaff()
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A NULL CANGB would make "CANGB <> '1'" unknown and drop the row, so NULL is tested on its
    // own and counts as active.
    if (!q.exec(QStringLiteral("SELECT ") + Columns
                + QStringLiteral(" FROM HSTAFF WHERE (CANGB IS NULL OR CANGB <> '1') ORDER BY USERNAME")))
        return failed<QList<StaffMember>>(q);
    QList<StaffMember> rows;
    while (q.next())
        rows << memberOf(q);
    return rows;
}

StoreResult<std::optional<StaffMember>> StaffStore::find(const QString &userId)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM HSTAFF WHERE USERID = :userid")))
        return failed<std::optional<StaffMember>>(q);
    q.bindValue(QStringLiteral(":userid"), userId);
    if (!q.exec())
        return failed<std::optional<StaffMember>>(q);
    if (!q.next())
        return {std::nullopt};
    return {memberOf(q)};
}

StoreResult<int> StaffStore::add(const QString &userId, const QString &name, const QString &passwordHash, int level,
                                 const QString &updated)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // The staff number is taken in the statement that writes the row.
    if (!q.prepare(QStringLiteral("INSERT INTO HSTAFF (USERNO, USERID, USERNAME, PWD, LVL, UPDT)"
                                  " VALUES ((SELECT COALESCE(MAX(USERNO), 0) + 1 FROM HSTAFF),"
                                  " :userid, :username, :pwd, :lvl, :updt) RETURNING USERNO")))
        return failed<int>(q);
    q.bindValue(QStringLiteral(":userid"), userId);
    q.bindValue(QStringLiteral(":username"), name);
    q.bindValue(QStringLiteral(":pwd"), passwordHash);
    q.bindValue(QStringLiteral(":lvl"), level);
    q.bindValue(QStringLiteral(":updt"), updated);
    // next() fetches the RETURNING row. COALESCE gives 1 on an empty table, and with a highest
    // USERNO of 12 the new row gets 13.
    if (!q.exec() || !q.next())
        return failed<int>(q);
    const int userNo = q.value(0).toInt();
    q.clear();
    if (!tx.commit())
        return failed<int>(m_db);
    return userNo;
}

StoreResult<> StaffStore::save(const QString &userId, const QString &name, const QString &passwordHash, int level,
                               const QString &updated)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // Without a hash the PWD assignment is left out of the statement and :pwd is never bound, so
    // the stored password stays. Setting CANGB, CANDT and CANMAN to NULL takes a deleted user back
    // into use on every save.
    const bool newPassword = !passwordHash.isEmpty();
    if (!q.prepare(QStringLiteral("UPDATE HSTAFF SET ")
                   + (newPassword ? QStringLiteral("PWD = :pwd, ") : QString())
                   + QStringLiteral("LVL = :lvl, USERNAME = :username, CANGB = NULL, CANDT = NULL, CANMAN = NULL,"
                                    " UPDT = :updt WHERE USERID = :userid")))
        return failed(q);
    if (newPassword)
        q.bindValue(QStringLiteral(":pwd"), passwordHash);
    q.bindValue(QStringLiteral(":lvl"), level);
    q.bindValue(QStringLiteral(":username"), name);
    q.bindValue(QStringLiteral(":updt"), updated);
    q.bindValue(QStringLiteral(":userid"), userId);
    if (!q.exec())
        return failed(q);
    // Any affected count other than 1 is reported as a missing ID, returning before the commit.
    if (q.numRowsAffected() != 1)
        return noSuchRow(userId);
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}

StoreResult<> StaffStore::remove(const QString &userId, const QString &cancelDate, const QString &cancelledBy)
{
    Transaction tx(m_db);
    QSqlQuery q(m_db);
    // The row is kept: only the cancel mark, date and user are set, and activeStaff leaves such
    // rows out.
    if (!q.prepare(QStringLiteral("UPDATE HSTAFF SET CANGB = '1', CANDT = :candt, CANMAN = :canman"
                                  " WHERE USERID = :userid")))
        return failed(q);
    q.bindValue(QStringLiteral(":candt"), cancelDate);
    q.bindValue(QStringLiteral(":canman"), cancelledBy);
    q.bindValue(QStringLiteral(":userid"), userId);
    if (!q.exec())
        return failed(q);
    if (q.numRowsAffected() != 1)
        return noSuchRow(userId);
    q.clear();
    if (!tx.commit())
        return failed(m_db);
    return StoreResult<>::success();
}
