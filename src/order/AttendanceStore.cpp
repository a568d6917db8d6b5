/*
 * Looks up the staff schedule behind a card number and reads or writes that staff member's
 * attendance rows. Each call opens a Transaction on the held connection, prepares one statement
 * with bound values and runs it. A failed prepare or exec returns the driver's error text; the two
 * writes also report a failed commit. Schedule numbers come back through number(), and record
 * columns come back as trimmed strings.
 */
#include "order/AttendanceStore.h"

#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Schedule columns are text; anything that is not a number counts as 0.
int number(const QVariant &value)
{
    bool ok = false;
    // Trimmed first so that padded text like " 9" still parses to 9; empty or non-numeric text
    // fails toInt and gives 0, so a blank schedule hour reads as midnight.
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

StoreResult<std::optional<StaffSchedule>> AttendanceStore::staffOfCard(const QString &cardNo)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // Forward-only is enough because at most the first row is read.
    query.setForwardOnly(true);
    // A staff member without a kind is not of kind "A" either.
    if (!query.prepare(QStringLiteral("SELECT USERID, USERNAME, SHOUR, SMIN, EHOUR, EMIN FROM HSTAFF"
                                      " WHERE CARDNO = :card AND (SIGUB IS NULL OR SIGUB <> 'A')")))
        return StoreResult<std::optional<StaffSchedule>>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":card"), cardNo);
    if (!query.exec())
        return StoreResult<std::optional<StaffSchedule>>::failure(query.lastError().text());
    std::optional<StaffSchedule> staff;
    // Only the first matching row is used, so if several staff rows share a card number, whichever
    // the driver returns first wins.
    if (query.next()) {
        staff.emplace();
        staff->UserID = query.value(0).toString();
        staff->UserName = query.value(1).toString();
        staff->SHOUR = number(query.value(2));
        staff->SMIN = number(query.value(3));
        staff->EHOUR = number(query.value(4));
        staff->EMIN = number(query.value(5));
    }
    // The result set is released before the commit.
    query.clear();
    tx.commit();
    return staff;
}

StoreResult<std::optional<WorkRecord>> AttendanceStore::lastRecord(const QString &userId)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The subquery picks the user's greatest WDT. Fixed-width "YYYYMMDD" digits compare in date
    // order, so this is the latest work date. The same id is bound under two placeholder names,
    // one for each occurrence.
    if (!query.prepare(QStringLiteral("SELECT WDT, WSDT, WEDT, WGB FROM HWORK WHERE USERID = :id"
                                      " AND WDT = (SELECT MAX(WDT) FROM HWORK WHERE USERID = :id2)")))
        return StoreResult<std::optional<WorkRecord>>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":id"), userId);
    query.bindValue(QStringLiteral(":id2"), userId);
    if (!query.exec())
        return StoreResult<std::optional<WorkRecord>>::failure(query.lastError().text());
    std::optional<WorkRecord> record;
    if (query.next()) {
        record.emplace();
        // Trimmed so that a padded stored value compares equal to its plain digits in the callers.
        record->WDT = query.value(0).toString().trimmed();
        record->WSDT = query.value(1).toString().trimmed();
        record->WEDT = query.value(2).toString().trimmed();
        record->WGB = query.value(3).toString().trimmed();
    }
    query.clear();
    tx.commit();
    return record;
}

StoreResult<> AttendanceStore::insertStart(const QString &userId, const QString &WDT, const QString &WSDT, int WGB)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("INSERT INTO HWORK (USERID, WDT, WSDT, WGB) VALUES (:id, :wdt, :wsdt, :wgb)")))
        return StoreResult<>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":id"), userId);
    query.bindValue(QStringLiteral(":wdt"), WDT);
    query.bindValue(QStringLiteral(":wsdt"), WSDT);
    // The kind is written as text (4 becomes "4"), the same form in which lastRecord reads WGB
    // back.
    query.bindValue(QStringLiteral(":wgb"), QString::number(WGB));
    if (!query.exec())
        return StoreResult<>::failure(query.lastError().text());
    query.clear();
    // Writes also check the commit and report the connection's error text when it fails.
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}

StoreResult<> AttendanceStore::updateEnd(const QString &userId, const QString &WDT, const QString &WEDT, int WGB,
                                         int WHOUR, int WMIN)
{
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    // The row is found by date and user. If no row matches, the statement still succeeds and
    // nothing changes.
    if (!query.prepare(QStringLiteral("UPDATE HWORK SET WEDT = :WEDT, WGB = :WGB, WHOUR = :WHOUR, WMIN = :WMIN"
                                      " WHERE WDT = :WDT AND USERID = :USERID")))
        return StoreResult<>::failure(query.lastError().text());
    query.bindValue(QStringLiteral(":WEDT"), WEDT);
    query.bindValue(QStringLiteral(":WGB"), QString::number(WGB));
    // The worked hours and minutes are bound as integers, unlike the kind, which is bound as text.
    query.bindValue(QStringLiteral(":WHOUR"), WHOUR);
    query.bindValue(QStringLiteral(":WMIN"), WMIN);
    query.bindValue(QStringLiteral(":WDT"), WDT);
    query.bindValue(QStringLiteral(":USERID"), userId);
    if (!query.exec())
        return StoreResult<>::failure(query.lastError().text());
    query.clear();
    if (!tx.commit())
        return StoreResult<>::failure(m_db.lastError().text());
    return StoreResult<>::success();
}
