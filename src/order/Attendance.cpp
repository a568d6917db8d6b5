/*
 * Records staff attendance from a card swipe. SearchingCardNo reduces the scanned text to a card
 * number, looks it up in the catalog's user list, then reads the staff schedule and that person's
 * last work record from the database. Depending on that record it either inserts a clock-in with
 * its kind, or closes the record with the worked hours and minutes and a recomputed kind. A
 * database failure shows an error message and returns an empty Result.
 */
#include "order/Attendance.h"

#include "catalog/Catalog.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/Rounding.h"
#include "core/Terminal.h"

#include <algorithm>

namespace {

const QString StampFormat = QStringLiteral("yyyyMMddHHmmss");

QDateTime fromStamp(const QString &stamp)
{
    // Only the first 14 characters are parsed, so anything after the seconds is ignored; a stamp
    // that does not fit the format gives an invalid QDateTime.
    return QDateTime::fromString(stamp.left(14), StampFormat);
}

int minutesOfDay(int hour, int minute)
{
    return hour * 60 + minute;
}

} // namespace

Attendance::Attendance(Terminal &terminal) : m_terminal(terminal)
{
}

QString Attendance::cardNumber(const QString &scanned)
{
    QString card = scanned.trimmed();
    // Everything from the first '=' on is dropped, then one leading non-digit is removed: "
    // ;1234=99 " trims to ";1234=99", truncates to ";1234" and returns "1234".
    const qsizetype equals = card.indexOf(QLatin1Char('='));
    if (equals >= 0)
        card.truncate(equals);
    if (!card.isEmpty() && !card.at(0).isDigit())
        card.remove(0, 1);
    return card;
}

QDateTime Attendance::scheduledEnd(const QDateTime &start, const StaffSchedule &staff)
{
    const int startAt = minutesOfDay(staff.SHOUR, staff.SMIN);
    const int endAt = minutesOfDay(staff.EHOUR, staff.EMIN);
    QDate day = start.date();
    if (endAt < startAt) {
        // A shift past midnight ends on the next day, unless the start itself
        // came after midnight (a late start of the previous evening's shift).
        const int startedAt = minutesOfDay(start.time().hour(), start.time().minute());
        // For a 22:00–06:00 shift, endAt 360 < startAt 1320; a start at 22:10 (1330) ends at 06:00
        // the next day, a start at 00:30 (30) ends at 06:00 the same day.
        if (startedAt >= endAt)
            day = day.addDays(1);
    }
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(endAt) * 60);
}

void Attendance::workedTime(const QDateTime &start, const QDateTime &end, int *hours, int *minutes)
{
    // A negative span counts as zero; a minute part of 60 from ceilDiv is carried into the hours,
    // so minutes stay below 60.
    const qint64 seconds = std::max<qint64>(0, start.secsTo(end));
    qint64 h = seconds / 3600;
    qint64 m = ceilDiv(seconds % 3600, 60);
    if (m == 60) {
        ++h;
        m = 0;
    }
    *hours = int(h);
    *minutes = int(m);
}

bool Attendance::lateStart(const QDateTime &start, const StaffSchedule &staff)
{
    // Times compare as hour*100+minute, so a start at 9:06 (906) against a schedule of 9:05 (905)
    // is late; seconds are ignored.
    return staff.SHOUR * 100 + staff.SMIN < start.time().hour() * 100 + start.time().minute();
}

Attendance::Result Attendance::failed(const QString &error)
{
    PcmsMsg(m_terminal, msgErrorLead() + error, MsgKind::Ok);
    return {};
}

Attendance::Result Attendance::SearchingCardNo(const QString &scanned)
{
    const QString card = cardNumber(scanned);
    const Catalog *catalog = m_terminal.catalog;
    bool known = false;
    if (catalog && !card.isEmpty()) {
        for (const TordUser &user : catalog->hordUser) {
            // The list ends at the first entry with both ID and card empty; users after it are not
            // searched.
            if (user.UserID.isEmpty() && user.CardNO.isEmpty())
                break;
            if (user.CardNO == card) {
                known = true;
                break;
            }
        }
    }
    if (!known)
        return {msgUnknownCard(), true};

    if (!m_terminal.db || !m_terminal.db->isOpen())
        return failed(QStringLiteral("no database"));
    AttendanceStore store(m_terminal.db->handle());
    StaffSchedule staff;
    bool found = false;
    if (!store.staffOfCard(card, &staff, &found))
        return failed(store.lastError());
    if (!found)
        return {msgNoStaff(), false};

    std::optional<WorkRecord> last;
    if (!store.lastRecord(staff.UserID, &last))
        return failed(store.lastError());

    const QDateTime now = m_terminal.clock->now();
    const QString nowStamp = now.toString(StampFormat);
    const QString shown = staff.UserName + QLatin1Char('\n') + now.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          + QLatin1Char(' ');

    const bool hasStart = last && !last->WSDT.isEmpty();
    const bool hasEnd = last && !last->WEDT.isEmpty();
    // The first 8 characters of WSDT, the yyyyMMdd part, are compared as text with SaleOrigin.
    const bool clockIn = !hasStart || (hasEnd && last->WSDT.left(8) < m_terminal.day.SaleOrigin);
    if (clockIn) {
        const int kind = lateStart(now, staff) ? LateStart : Normal;
        if (!store.insertStart(staff.UserID, now.toString(QStringLiteral("yyyyMMdd")), nowStamp, kind))
            return failed(store.lastError());
        return {shown + msgClockIn(), false};
    }

    QDateTime start = fromStamp(last->WSDT);
    // With an unreadable start stamp, start is now, so the worked time comes out as 0 hours 0
    // minutes.
    if (!start.isValid())
        start = now;
    // toInt gives 0 for an empty or non-numeric WGB, which is turned into Normal below.
    int kind = last->WGB.toInt();
    if (now < scheduledEnd(start, staff)) {
        kind = EarlyEnd;
    } else if (kind == EarlyEnd) {
        // A later swipe after the end of the shift is no early end any more.
        kind = lateStart(start, staff) ? LateStart : Normal;
    } else if (kind == 0) {
        kind = Normal;
    }
    int hours = 0;
    int minutes = 0;
    workedTime(start, now, &hours, &minutes);
    if (!store.updateEnd(staff.UserID, last->WDT, nowStamp, kind, hours, minutes))
        return failed(store.lastError());
    return {shown + msgClockOut(), false};
}
