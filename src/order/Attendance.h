#pragma once

#include "order/AttendanceStore.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QString>

struct Terminal;

// Clock-in and clock-out by staff card. The first swipe of a working day
// records the start (late when after the scheduled start), the next one the
// end and the worked time (an early end when before the scheduled end); a
// further swipe on the same business day moves the end again.
//
// The scheduled end belongs to the shift the record started: for a shift past
// midnight (end before start, 22:00-06:00) it lies on the day after the
// evening the shift began. Times are compared as times, so an end hour before
// 10 compares correctly.
class Attendance
{
public:
    // What the order screen shows after a swipe: the message line and
    // whether to beep.
    struct Result
    {
        QString message;
        bool beep = false;
    };

    explicit Attendance(Terminal &terminal);

    // A scanned code that holds the staff-card prefix. Database errors are
    // shown in a message box; the rest comes back for the message line.
    Result SearchingCardNo(const QString &scanned);

    // The card number in a scanned code: the part before '=', without a
    // leading non-digit (track start sentinel).
    static QString cardNumber(const QString &scanned);
    // The end of the shift that started at `start`.
    static QDateTime scheduledEnd(const QDateTime &start, const StaffSchedule &staff);
    // Worked hours and minutes from `start` to `end`; a started minute counts
    // as a whole one.
    static void workedTime(const QDateTime &start, const QDateTime &end, int *hours, int *minutes);

    static QString msgUnknownCard() { return QCoreApplication::translate("Attendance", "Không được đăng ký người dùng"); }
    static QString msgNoStaff() { return QCoreApplication::translate("Attendance", "Không được đăng ký người dùng."); }
    static QString msgClockIn() { return QCoreApplication::translate("Attendance", "làm việc Ghi Danh Được."); }
    static QString msgClockOut() { return QCoreApplication::translate("Attendance", "đăng ký Lam viec xong"); }
    static QString msgErrorLead() { return QCoreApplication::translate("Attendance", "Không được đăng ký - "); }

    // Kinds of a work record.
    static constexpr int Normal = 1;
    static constexpr int LateStart = 4;
    static constexpr int EarlyEnd = 5;

private:
    Result failed(const QString &error);
    static bool lateStart(const QDateTime &start, const StaffSchedule &staff);

    Terminal &m_terminal;
};
