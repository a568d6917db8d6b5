#pragma once

#include <QDateTime>
#include <QString>

struct Terminal;

// The business date every sale, order number, float and cash record belongs to.
// It follows the clock, moved back a day before the configured start of day.
struct BusinessDay
{
    QString SaleOrigin;   // current business date "YYYYMMDD"
    QString oSaleOrigin;  // business date last confirmed by the user
    QString CloseDate;    // the day before the last computed date
    QString OpenStatus = QStringLiteral("1"); // "1" while the day is open (set at login)
    bool OriginStatus = false; // ask before switching to a new date
};

// Computes the business date for `now`. When it differs from the confirmed date
// and the question is active, asks the user: OK switches, Cancel keeps the
// current date (and the question comes again next time).
QString GetSaleDayByOrigin(Terminal &terminal, const QDateTime &now);
