/*
 * Fills a JournalEntry from the terminal's clock, settings, day and user; iSeq, Before and After
 * keep their defaults.
 */
#include "core/JournalRow.h"

#include "core/Clock.h"
#include "core/Terminal.h"

#include <QDateTime>

JournalEntry journalRow(const Terminal &terminal, const QString &kind, const QString &what, qint64 amount)
{
    const QDateTime now = terminal.clock->now();
    JournalEntry row;
    row.PosNo = terminal.settings.CurPosNo.toInt();
    // Business date from the day state; it can differ from JDate.
    row.SaleDT = terminal.day.SaleOrigin;
    row.JDate = now.toString(QStringLiteral("yyyyMMdd"));
    row.JTime = now.toString(QStringLiteral("HHmmss"));
    row.UserID = terminal.user.UserID;
    row.Kind = kind;
    row.What = what;
    row.Amount = amount;
    return row;
}
