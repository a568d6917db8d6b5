#pragma once

#include "orderscreen/WidgetEntryDialogs.h"

#include <QCoreApplication>
#include "payment/CoinChanger.h"
#include "payment/PaymentHooks.h"

class QWidget;
struct Terminal;

// Answers the settlement with the till's own devices and touch dialogs: the
// order-taker dialog, TfmPayGubun, the receipt printer and its drawer, the
// coin changer library and the change dialog TfmRecvConfirm, each dialog
// shown modally over `parent`.
class WidgetPaymentHooks : public PaymentHooks
{
public:
    WidgetPaymentHooks(Terminal &terminal, QWidget *parent);

    std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &request) override;
    std::optional<PayKind> askPaymentKind() override;
    bool printReceipt(const QList<PrintLine> &lines, const ReceiptPayment &payment, QString *error) override;
    bool openDrawer(QString *error) override;
    int CoinExec(int amount) override;
    void showChange(const QString &change) override;
    // The customer display, when the terminal has one.
    void DualDisplay(const QString &tenderWord) override;
    void DualDisplay2(const QString &received, const QString &change) override;
    void DualClear() override;
    void DualHide() override;

    static QString msgNoPrinter() { return QCoreApplication::translate("WidgetPaymentHooks", "Không có máy in biên nhận."); }

private:
    Terminal &m_terminal;
    QWidget *m_parent;
    WidgetEntryDialogs m_entryDialogs;
    CoinChanger m_coins;
};
