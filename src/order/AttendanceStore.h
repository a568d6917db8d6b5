#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// A staff member's schedule as the staff table holds it.
struct StaffSchedule
{
    QString UserID;
    QString UserName;
    int SHOUR = 0; // scheduled start
    int SMIN = 0;
    int EHOUR = 0; // scheduled end
    int EMIN = 0;
};

// A staff member's latest attendance record (HWORK).
struct WorkRecord
{
    QString WDT;  // work date "YYYYMMDD"
    QString WSDT; // start "YYYYMMDDHHNNSS", empty before clock-in
    QString WEDT; // end, same form, empty before clock-out
    QString WGB;  // 1 normal, 4 late start, 5 early end
};

// The staff and attendance tables behind the staff card: the schedule of a
// card and the clock-in and clock-out records. Every method returns false (or
// nothing) on a database error, with lastError() telling why.
class AttendanceStore
{
public:
    explicit AttendanceStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The staff member holding `cardNo`, staff of kind "A" excluded. *found
    // tells whether there is one.
    bool staffOfCard(const QString &cardNo, StaffSchedule *staff, bool *found);
    // The record of the user's latest work date; nothing in *record when the
    // user has none.
    bool lastRecord(const QString &userId, std::optional<WorkRecord> *record);
    // Clock-in: a new record of today.
    bool insertStart(const QString &userId, const QString &WDT, const QString &WSDT, int WGB);
    // Clock-out: end, kind and worked time of the record of `WDT`.
    bool updateEnd(const QString &userId, const QString &WDT, const QString &WEDT, int WGB, int WHOUR, int WMIN);

    QString lastError() const { return m_lastError; }

private:
    QSqlDatabase m_db;
    QString m_lastError;
};
