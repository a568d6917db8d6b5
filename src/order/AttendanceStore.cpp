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
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool AttendanceStore::staffOfCard(const QString &cardNo, StaffSchedule *staff, bool *found)
{
    m_lastError.clear();
    *found = false;
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A staff member without a kind is not of kind "A" either.
    query.prepare(QStringLiteral("SELECT USERID, USERNAME, SHOUR, SMIN, EHOUR, EMIN FROM HSTAFF"
                                 " WHERE CARDNO = :card AND (SIGUB IS NULL OR SIGUB <> 'A')"));
    query.bindValue(QStringLiteral(":card"), cardNo);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    if (query.next()) {
        *found = true;
        staff->UserID = query.value(0).toString();
        staff->UserName = query.value(1).toString();
        staff->SHOUR = number(query.value(2));
        staff->SMIN = number(query.value(3));
        staff->EHOUR = number(query.value(4));
        staff->EMIN = number(query.value(5));
    }
    query.clear();
    tx.commit();
    return true;
}

bool AttendanceStore::lastRecord(const QString &userId, std::optional<WorkRecord> *record)
{
    m_lastError.clear();
    record->reset();
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT WDT, WSDT, WEDT, WGB FROM HWORK WHERE USERID = :id"
                                 " AND WDT = (SELECT MAX(WDT) FROM HWORK WHERE USERID = :id2)"));
    query.bindValue(QStringLiteral(":id"), userId);
    query.bindValue(QStringLiteral(":id2"), userId);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    if (query.next()) {
        WorkRecord r;
        r.WDT = query.value(0).toString().trimmed();
        r.WSDT = query.value(1).toString().trimmed();
        r.WEDT = query.value(2).toString().trimmed();
        r.WGB = query.value(3).toString().trimmed();
        *record = r;
    }
    query.clear();
    tx.commit();
    return true;
}

bool AttendanceStore::insertStart(const QString &userId, const QString &WDT, const QString &WSDT, int WGB)
{
    m_lastError.clear();
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO HWORK (USERID, WDT, WSDT, WGB) VALUES (:id, :wdt, :wsdt, :wgb)"));
    query.bindValue(QStringLiteral(":id"), userId);
    query.bindValue(QStringLiteral(":wdt"), WDT);
    query.bindValue(QStringLiteral(":wsdt"), WSDT);
    query.bindValue(QStringLiteral(":wgb"), QString::number(WGB));
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    query.clear();
    if (!tx.commit()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    return true;
}

bool AttendanceStore::updateEnd(const QString &userId, const QString &WDT, const QString &WEDT, int WGB,
                                int WHOUR, int WMIN)
{
    m_lastError.clear();
    Transaction tx(m_db);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE HWORK SET WEDT = :WEDT, WGB = :WGB, WHOUR = :WHOUR, WMIN = :WMIN"
                                 " WHERE WDT = :WDT AND USERID = :USERID"));
    query.bindValue(QStringLiteral(":WEDT"), WEDT);
    query.bindValue(QStringLiteral(":WGB"), QString::number(WGB));
    query.bindValue(QStringLiteral(":WHOUR"), WHOUR);
    query.bindValue(QStringLiteral(":WMIN"), WMIN);
    query.bindValue(QStringLiteral(":WDT"), WDT);
    query.bindValue(QStringLiteral(":USERID"), userId);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    query.clear();
    if (!tx.commit()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    return true;
}
