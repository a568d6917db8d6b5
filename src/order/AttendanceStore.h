#pragma once

#include "core/StoreResult.h"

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
// card and the clock-in and clock-out records. Every method fails with the
// database's error text.
class AttendanceStore
{
public:
    explicit AttendanceStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The staff member holding `cardNo`, staff of kind "A" excluded; nothing
    // when there is none.
    StoreResult<std::optional<StaffSchedule>> staffOfCard(const QString &cardNo);
    // The record of the user's latest work date; nothing when the user has none.
    StoreResult<std::optional<WorkRecord>> lastRecord(const QString &userId);
    // Clock-in: a new record of today.
    StoreResult<> insertStart(const QString &userId, const QString &WDT, const QString &WSDT, int WGB);
    // Clock-out: end, kind and worked time of the record of `WDT`.
    StoreResult<> updateEnd(const QString &userId, const QString &WDT, const QString &WEDT, int WGB, int WHOUR,
                            int WMIN);

private:
    QSqlDatabase m_db;
};
