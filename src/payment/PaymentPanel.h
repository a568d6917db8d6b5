#pragma once

#include "core/TextFormat.h"

#include <QString>
#include <QtGlobal>

// The payment panel of the main screen as the settlement fills it: the
// order's totals, the tender split, the amount received and the change, the
// sale date and the bill number. Amounts are whole dong; text() shows one as
// the screen does, with '.' thousands separators.
struct PaymentPanel
{
    qint64 lSaleTotal = 0; // gross total (line amount + line discount)
    qint64 lSaleAmt = 0;   // discount total
    qint64 lAccept = 0;    // amount to receive
    qint64 lVat = 0;
    qint64 lSvc = 0;
    qint64 lCash = 0;
    qint64 lCredit = 0;
    qint64 lGift = 0;      // voucher: always 0 on this till
    qint64 lDivAmt = 0;    // on account: always 0 on this till
    qint64 lRecvAmt = 0;
    qint64 lSendAmt = 0;
    QString lDate;         // sale date "YYYY-MM-DD"
    int lBillNo = 0;

    static QString text(qint64 amount) { return FormatAmount(amount); }
};
