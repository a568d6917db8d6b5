#pragma once

#include "backoffice/SaleTables.h"

#include <QString>


// One settled bill as the past-sales screens list it. The key is the
// business date, the terminal and the bill number.
struct PastBill
{
    SaleTables tables = SaleTables::OpenDay;
    QString mjDT;      // business date "YYYYMMDD"
    int PosNo = 0;
    int pSeq = 0;
    qint64 TotalAmt = 0;  // gross total of the lines
    qint64 Cash = 0;
    qint64 Credit = 0;
    qint64 GiftAmt = 0;   // voucher
    qint64 DivAmt = 0;    // on account
    qint64 SaleAmt = 0;   // discount total
    qint64 AcceptAmt = 0; // what the customer paid
    qint64 RecvAmt = 0;
    qint64 SendAmt = 0;
    qint64 VAT = 0;
    qint64 SVCAMT = 0;
    QString CheckOut;  // "HHNNSS"
    QString PanmeGB;   // sale kind word: "bán", "hủy" or a payment-kind name
    QString GjGB;      // payment kind word
    QString CanGB;     // "1" when cancelled
    QString OTIME;     // check-out stamp "YYYYMMDDHHNNSS"
    QString INPUTID;   // cashier
    QString TableNM;

    bool isCancelled() const { return CanGB == QLatin1String("1"); }
    // What was tendered in cash, card and voucher together: the amount a
    // re-booking moves to one kind.
    qint64 tendered() const { return Cash + Credit + GiftAmt; }
};

// One sale line of a bill, as the line list shows it.
struct PastBillLine
{
    QString StockName;
    qint64 Qty = 0;
    qint64 Amount = 0;
    int ISEQ = 0;
    QString StockCode;
    int NAM = 0; // takeaway mark
};
