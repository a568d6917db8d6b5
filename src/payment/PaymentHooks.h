#pragma once

#include "order/OrderTakerChoice.h"
#include "printing/PrintLine.h"
#include "printing/TfmReceipt.h"

#include <QList>
#include <QString>

#include <optional>

// A payment kind chosen in the payment-kind dialog.
struct PayKind
{
    QString CanCode; // the kind's number (iseq)
    QString CanName; // the kind's name, stored as the sale kind
};

// What the settlement asks of the world around it: dialogs, the receipt
// printer and its drawer, the coin changer and the customer display. The till
// answers with touch dialogs and devices, tests with a fake. The customer
// display calls do nothing until the till has a customer display.
class PaymentHooks
{
public:
    virtual ~PaymentHooks() = default;

    // The order taker of a save (useFirstord); nothing when cancelled.
    virtual std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &request) = 0;
    // The payment-kind dialog (TfmPayGubun); nothing when cancelled.
    virtual std::optional<PayKind> askPaymentKind() = 0;
    // Prints the settlement receipt; false with the reason in *error.
    virtual bool printReceipt(const QList<PrintLine> &lines, const ReceiptPayment &payment, QString *error) = 0;
    // Sends the drawer kick to the receipt printer; false with the reason in *error.
    virtual bool openDrawer(QString *error) = 0;
    // The coin changer pays out `amount` (CoinExec).
    virtual int CoinExec(int amount) = 0;
    // Shows the change until the dialog closes (TfmRecvConfirm).
    virtual void showChange(const QString &change) = 0;

    // Customer display.
    virtual void DualDisplay(const QString &tenderWord) { Q_UNUSED(tenderWord); }
    virtual void DualDisplay2(const QString &received, const QString &change)
    {
        Q_UNUSED(received);
        Q_UNUSED(change);
    }
    virtual void DualClear() {}
    virtual void DualHide() {}
};
