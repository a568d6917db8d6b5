#pragma once

#include "order/OrderTotals.h"

#include <QList>
#include <QString>

class OrderLines;

// What "Tính tiền" shows before the cashier takes the money: the order summed
// per product and price (a product rung up three times is one line of three),
// and the totals with the amount to receive. Cancelled and excluded lines are
// left out, as the sale leaves them out.
struct PaymentSummary
{
    struct Line
    {
        QString name;
        qint64 Qty = 0;
        qint64 Danga = 0;
        qint64 Amount = 0; // after the line's discount
        qint64 DCAmt = 0;
    };

    QList<Line> lines;
    OrderTotals totals;

    static PaymentSummary of(const OrderLines &order);
};
