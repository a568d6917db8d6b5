#pragma once

#include "printing/TfmReceipt.h"

class PrinterOutput;

// Prints the settlement receipt on the printer, without preview. Errors are
// the caller's: false with the message in *error.
bool QRreceipt(const Terminal &terminal, const QList<PrintLine> &lines, const ReceiptPayment &payment,
               PrinterOutput &printer, QString *error);
