/*
 * Lays out a month as weeks of seven cells starting on Sunday, then fills each cell with the
 * closed-day figures PastSaleStore returns for the span from the first cell to the last. cells(),
 * weekTotal() and monthTotal() only mean something after search(), which rebuilds the cells and
 * the month total on each call. The one-month box is kept in the settings file found through
 * PG_PATH.
 */
#include "backoffice/SalesCalendar.h"

#include "backoffice/PastSaleStore.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/SettingsLoader.h"
#include "core/Terminal.h"

#include <QCoreApplication>
#include <QHash>

namespace {

const QString Section = QStringLiteral("ORBANA");
const QString OneMonthKey = QStringLiteral("SaleCalender");

} // namespace

SalesCalendar::SalesCalendar(Terminal &terminal) : m_terminal(terminal)
{ }

QDate SalesCalendar::firstCell(int year, int month)
{
    // Example: a 1st on a Wednesday (dayOfWeek 3) starts at the Sunday three days before, and a
    // 1st on a Sunday (7 % 7 = 0) is its own first cell.
    const QDate first(year, month, 1);
    // dayOfWeek: Monday 1 .. Sunday 7; Sunday starts the week here.
    return first.addDays(-(first.dayOfWeek() % 7));
}

int SalesCalendar::cellCount(int year, int month)
{
    const QDate start = firstCell(year, month);
    const QDate last(year, month, QDate(year, month, 1).daysInMonth());
    // Example: a 31-day month whose 1st is a Saturday starts 6 days early, so its last day lies 36
    // days after the first cell and needs 42 cells. A 28-day month starting on a Sunday ends 27
    // days in and fits in 35.
    return start.daysTo(last) >= 35 ? 42 : 35;
}

bool SalesCalendar::search(int year, int month, bool oneMonth)
{
    if (month < 1 || month > 12) {
        PcmsMsg(m_terminal, QCoreApplication::translate("SalesCalendar", "월의 범위는 1~12입니다"), MsgKind::Ok);
        return false;
    }
    // A year of zero or below is replaced by 1998 instead of being refused.
    if (year <= 0)
        year = 1998;
    const QDate start = firstCell(year, month);
    const int count = cellCount(year, month);
    m_cells.clear();
    m_month = {};
    QHash<QString, int> cellOfDate;
    for (int i = 0; i < count; ++i) {
        const QDate day = start.addDays(i);
        m_cells << CalendarCell {day, {}};
        cellOfDate.insert(day.toString(QStringLiteral("yyyyMMdd")), i);
    }
    // A single query covers every visible cell, neighbouring-month days included. The map then
    // finds each returned day's cell by its yyyyMMdd text.
    const StoreResult<QList<DayFigures>> days =
        PastSaleStore(m_terminal.db->handle())
            .closedDays(m_cells.first().ddata.toString(QStringLiteral("yyyyMMdd")),
                        m_cells.last().ddata.toString(QStringLiteral("yyyyMMdd")));
    // On failure the cells already hold their dates, with zero figures.
    if (!days) {
        m_message = QCoreApplication::translate("SalesCalendar", "Lưu trữ dữ liệu lỗi") + days.error();
        return false;
    }
    for (const DayFigures &d : *days) {
        const auto cell = cellOfDate.constFind(d.mjDT);
        if (cell == cellOfDate.cend())
            continue;
        CalendarCell &c = m_cells[*cell];
        const bool inMonth = c.ddata.month() == month;
        // With oneMonth, neighbouring-month days keep zero figures; the month total counts only
        // in-month days in either case.
        if (oneMonth && !inMonth)
            continue;
        c.vdata = SalesFigures {d.net, d.cash, d.card};
        if (inMonth)
            m_month += c.vdata;
    }
    m_message.clear();
    return true;
}

SalesFigures SalesCalendar::weekTotal(int row) const
{
    SalesFigures sum;
    for (int i = row * 7; i < (row + 1) * 7 && i < m_cells.size(); ++i)
        sum += m_cells[i].vdata;
    return sum;
}

bool SalesCalendar::readOneMonth() const
{
    const QString value = IniFile(settingsFilePath(m_terminal.settings.PG_PATH)).readString(Section, OneMonthKey);
    // An empty value or 0 reads as off; any other text reads as on.
    return !value.trimmed().isEmpty() && value.trimmed() != QLatin1String("0");
}

void SalesCalendar::writeOneMonth(bool on) const
{
    IniFile(settingsFilePath(m_terminal.settings.PG_PATH))
        .writeString(Section, OneMonthKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}
