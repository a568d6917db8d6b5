/*
 * Turns a stored bill read back from the sale records into the two inputs of the receipt printer:
 * one print line per stored line, in order, and the payment block.
 */
#include "payment/StoredReceipt.h"

#include "core/TextFormat.h"

QList<PrintLine> receiptLinesOf(const SaleStore::StoredBill &bill)
{
    QList<PrintLine> lines;
    for (const SaleStore::StoredBill::Line &l : bill.lines) {
        PrintLine p;
        p.caption = l.stockName;
        p.StockCode = l.stockCode;
        p.Qty = QString::number(l.qty);
        p.Danga = QString::number(l.danga);
        p.Amount = FormatAmount(l.amount);
        p.DCAmt = FormatAmount(l.dcAmt);
        // An empty service or discount mark leaves the PrintLine's own default in place instead of
        // writing an empty string over it.
        if (!l.svcGB.isEmpty())
            p.SVCgb = l.svcGB;
        if (!l.dcGB.isEmpty())
            p.DCgb = l.dcGB;
        p.UNIT = QString::number(l.unit);
        p.VatGB = l.vat;
        lines << p;
    }
    return lines;
}

ReceiptPayment receiptPaymentOf(const SaleStore::StoredBill &bill, const QString &cashierName)
{
    ReceiptPayment payment;
    payment.lBillNo = bill.key.pseq;
    payment.saleOrigin = bill.key.mjdt;
    // The cashier shown is the name the caller passes; bill.cashier is not read here.
    payment.cashierName = cashierName;
    payment.lAccept = FormatAmount(bill.accept);
    payment.lRecvAmt = FormatAmount(bill.received);
    payment.lSendAmt = FormatAmount(bill.change);
    // Cash, card and discount go over as raw numbers, unlike the three formatted amounts above;
    // the discount fills lSaleAmt.
    payment.lCash = bill.cash;
    payment.lCredit = bill.credit;
    payment.lSaleAmt = bill.discount;
    return payment;
}
