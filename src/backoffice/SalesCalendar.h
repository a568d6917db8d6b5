#pragma once

#include <QDate>
#include <QList>
#include <QString>

struct Terminal;

// The three figures of a day or a week on the sales calendar.
struct SalesFigures
{
    qint64 net = 0;  // "tổng bán": net sales
    qint64 cash = 0; // "tiền mặt"
    qint64 card = 0; // "thẻ"

    SalesFigures &operator+=(const SalesFigures &other)
    {
        net += other.net;
        cash += other.cash;
        card += other.card;
        return *this;
    }
    bool operator==(const SalesFigures &) const = default;
};

// One day cell of the calendar.
struct CalendarCell
{
    QDate ddata;
    SalesFigures vdata;
};

// The rules of the sales calendar: one month as a wall calendar of weeks from
// Sunday to Saturday, each closed day's figures read from the history, and
// the week and month totals. The open day is not in the history and shows
// nothing until it is closed.
class SalesCalendar
{
public:
    explicit SalesCalendar(Terminal &terminal);

    // The first cell of a month: the Sunday on or before its 1st.
    static QDate firstCell(int year, int month);
    // 35 cells, or 42 when the month's last day lies 35 or more days after
    // the first cell.
    static int cellCount(int year, int month);

    // Builds the month's cells and fills in the closed days' figures; with
    // `oneMonth`, days of the neighbouring months stay at zero. A month
    // outside 1..12 is refused with a message. False when refused or the
    // database failed (the message line says why).
    bool search(int year, int month, bool oneMonth);

    const QList<CalendarCell> &cells() const { return m_cells; }
    int weekCount() const { return int(m_cells.size()) / 7; }
    // The sums of week `row` (0-based).
    SalesFigures weekTotal(int row) const;
    // The sums of the chosen month's own days.
    SalesFigures monthTotal() const { return m_month; }

    // The "1 tháng" box as the settings file keeps it (SaleCalender).
    bool readOneMonth() const;
    void writeOneMonth(bool on) const;

    QString lMsg() const { return m_message; }

private:
    Terminal &m_terminal;
    QList<CalendarCell> m_cells;
    SalesFigures m_month;
    QString m_message;
};
