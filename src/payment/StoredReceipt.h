#pragma once

#include "payment/SaleStore.h"
#include "printing/TfmReceipt.h"

// A stored bill as its receipt prints it: the lines, and the payment with
// `cashierName` as the cashier. Used when a receipt is printed after its
// sale was stored: one that was due, or a copy.
QList<PrintLine> receiptLinesOf(const SaleStore::StoredBill &bill);
ReceiptPayment receiptPaymentOf(const SaleStore::StoredBill &bill, const QString &cashierName);
