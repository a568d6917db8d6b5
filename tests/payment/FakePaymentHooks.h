/*
 * Stands in for PaymentHooks by appending one word per call to events, so a test can check which
 * devices and dialogs were used and in what order. Its answers come from public fields: taker and
 * kind answer the questions, and a non-empty printError or drawerError makes printing or the
 * drawer fail.
 */
#pragma once

#include "payment/PaymentHooks.h"

#include <QStringList>

// Records what the settlement asks of the devices and dialogs, in order, and
// answers as the test says.
class FakePaymentHooks : public PaymentHooks
{
public:
    std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &request) override
    {
        events << QStringLiteral("taker");
        takerRequests << request;
        return taker;
    }
    std::optional<PayKind> askPaymentKind() override
    {
        events << QStringLiteral("kind");
        return kind;
    }
    bool printReceipt(const QList<PrintLine> &lines, const ReceiptPayment &payment, QString *error) override
    {
        // A receipt that carries the drawer kick is one job with it.
        events << (payment.openDrawer ? QStringLiteral("receipt+drawer") : QStringLiteral("receipt"));
        receiptLines = lines;
        receipts << payment;
        // The lines and payment are kept even when printing fails, so a test can still inspect
        // what was sent.
        if (!printError.isEmpty()) {
            *error = printError;
            return false;
        }
        return true;
    }
    bool openDrawer(QString *error) override
    {
        events << QStringLiteral("drawer");
        if (!drawerError.isEmpty()) {
            *error = drawerError;
            return false;
        }
        return true;
    }
    int CoinExec(int amount) override
    {
        events << QStringLiteral("coin:%1").arg(amount);
        // The changer always reports success here; only the amount is logged.
        return 0;
    }
    void showChange(const QString &change) override { events << QStringLiteral("change:") + change; }
    void DualClear() override { events << QStringLiteral("dualClear"); }

    // Counts exact matches only, so count("receipt") does not include "receipt+drawer".
    int count(const QString &event) const { return int(events.count(event)); }

    QStringList events;
    std::optional<OrderTaker> taker;
    QList<OrderTakerRequest> takerRequests;
    std::optional<PayKind> kind;
    QList<PrintLine> receiptLines;
    QList<ReceiptPayment> receipts;
    QString printError;
    QString drawerError;
};
