#pragma once

#include "order/OrderLine.h"

#include <QList>
#include <QtGlobal>

struct Settings;

// The totals of the current order, worked out from its lines by
// GetTableTotal: what the screen shows (Accept in lAccept, Count in lCount)
// and what the bill, the payment and the customer display read. All money is
// whole dong.
struct OrderTotals
{
    qint64 SaleTotal = 0;  // gross: sum of line amount + line discount
    qint64 SaleAmt = 0;    // sum of line discounts
    qint64 Accept = 0;     // amount to receive (VAT added on top, service unless included)
    qint64 Svc = 0;        // service charge, rounded upward; 0 when not calculated
    bool SvcCalculated = false; // CalcSvcPay was on
    qint64 Vat = 0;        // VAT amount (never negative)
    qint64 Cut = 0;        // amount removed by the rounding rule (negative when rounded up)
    qint64 Cash = 0;       // copy of Accept
    qint64 AddPoint = 0;   // amount that earns points (0 unless points by product are on)
    qint64 Count = 0;      // item count (RCount)
    qint64 NET = 0;        // VAT-able amount (net of VAT when VAT is included in prices)
    qint64 noNET = 0;      // amount not subject to VAT

    // Recomputes every total of `lines` under the terminal's settings.
    static OrderTotals GetTableTotal(const Settings &settings, const QList<OrderLine> &lines);

    // Sum of Qty over every line that is not cancelled (state 0).
    static qint64 RCount(const QList<OrderLine> &lines);

    // The rounding unit of the AppRound selector (0 -> 100, 1 -> 10, 2 -> 1,
    // 3 -> 1000); 0 for any other value, which leaves the amount unrounded.
    static qint64 roundingUnit(int appRound);

    bool operator==(const OrderTotals &) const = default;
};
