/*
 * Builds the settlement receipt form and prints it as one report page, cut after, with the drawer
 * kick taken from the payment.
 */
#include "printing/devices/ReceiptPrinting.h"

#include "printing/devices/PrinterOutput.h"

bool QRreceipt(const Terminal &terminal, const QList<PrintLine> &lines, const ReceiptPayment &payment,
               PrinterOutput &printer, QString *error)
{
    const TfmReceipt form = QRreceiptForm(terminal, lines, payment);
    return printer.printReport(form.document(), QStringLiteral("receipt"), error, true, payment.openDrawer);
}
