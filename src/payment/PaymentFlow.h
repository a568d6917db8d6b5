#pragma once

#include "payment/PaymentPanel.h"

#include <QCoreApplication>
#include "payment/SaleStore.h"

#include <QString>

#include <optional>

class OpenOrderTable;
class OrderLines;
class PaymentHooks;
struct Terminal;

// The settlement of the current order (the payment buttons of the main
// screen): the save step sbCalcClick, the settlement SpeedButton30Click in
// cash, by card or in a chosen payment kind, and the return Banpum. A
// settlement runs four steps: check (may this order be settled now), save
// (the order to the open-order store, then listed summed per product),
// record (the payment panel filled and the sale written in one
// transaction), and finish (receipt or drawer, change, and the empty order
// with the next bill number). The amount the customer handed over comes in
// as a value; the screen reads it from its entry field.
//
// It ends in one of two states: the sale is stored and the empty order is
// shown, or nothing is sold and the order stays open (stored, and shown as
// stored). Once the sale is stored the settlement always finishes: a printer
// or drawer failure is told to the cashier, never left to stop it half-way.
class PaymentFlow
{
public:
    // Who started a settlement or a save.
    enum class Sender {
        None,          // the payment-kind list, or the settlement's own save step
        sbCalc,        // the save button
        SpeedButton30, // cash
        SpeedButton31, // card
    };

    // How the last settlement ended.
    enum class Result {
        NotRun,
        Refused,    // payment disabled, no right, empty order, approvals exist, no connection
        Cancelled,  // the cashier said no to a question
        SaveFailed, // the order could not be saved; it stays on the screen
        SaleFailed, // the sale was not written; the order stays open
        Settled,
    };

    PaymentFlow(Terminal &terminal, OrderLines &order, OpenOrderTable &table, PaymentHooks &hooks);

    // The save step; with the save button as sender the order stays in the
    // editing view, without one it is reloaded summed per product.
    void sbCalcClick(Sender sender);
    // The settlement: SpeedButton30 cash, SpeedButton31 card, None the
    // payment kind chosen in fpanmeGB. `tendered` is the amount typed before
    // the touch, nothing when none was typed: cash received is that amount
    // (never less than the amount to receive) or, untyped, the amount to
    // receive.
    void SpeedButton30Click(Sender sender, std::optional<qint64> tendered = std::nullopt);
    // Card settlement.
    void SpeedButton31Click(std::optional<qint64> tendered = std::nullopt);
    // Function 38: chooses a payment kind and settles in it.
    void pPayGubun(std::optional<qint64> tendered = std::nullopt);
    // Function 19: the return of the current order, settled as cash with
    // negative quantities and amounts.
    void Banpum(std::optional<qint64> tendered = std::nullopt);

    const PaymentPanel &panel() const { return m_panel; }
    bool bTableSave() const { return m_bTableSave; }
    bool Updating() const { return m_updating; }
    const QString &payGubun() const { return m_payGubun; }
    const QString &fpanmeGB() const { return m_fpanmeGB; }
    Result lastResult() const { return m_result; }
    const SaleOutcome &lastSale() const { return m_sale; }

    // Names each stored bill of this terminal whose receipt never printed (a
    // crash or a lost connection cut in between the sale and its receipt)
    // and offers to print it; the cashier then does not ring it up again.
    // Each bill is named once: printed or declined, its mark goes.
    void offerUnprintedReceipts();
    static QString msgUnprintedReceipt(const QString &billNumber, qint64 accept)
    {
        return QCoreApplication::translate("PaymentFlow", "Hóa đơn %1 (%2) đã được lưu nhưng biên nhận chưa được in.")
                   .arg(billNumber, PaymentPanel::text(accept))
            + QLatin1Char('\r')
            + QCoreApplication::translate("PaymentFlow", "Không tính tiền lại đơn này. In biên nhận bây giờ?");
    }

    // Lets a test stop the process inside the sale transaction.
    void setProbe(SaleStore::Probe probe) { m_probe = std::move(probe); }

    static QString msgApprovalsExist() { return QCoreApplication::translate("PaymentFlow", "Phê duyệt thông tin tồn tại.") + QLatin1Char('\r')
            + QCoreApplication::translate("PaymentFlow", "Hủy bỏ sau khi chế biến");
    }
    static QString msgNoRight() { return QCoreApplication::translate("PaymentFlow", "không có quyền."); }
    static QString msgEmptyOrder() { return QCoreApplication::translate("PaymentFlow", "Không có sản phẩm để thanh toán."); }
    static QString msgAskReceipt() { return QCoreApplication::translate("PaymentFlow", "muốn in biên nhận?"); }
    static QString msgReceiptError() { return QCoreApplication::translate("PaymentFlow", "Lỗi nhận In."); }
    static QString msgDrawerError() { return QCoreApplication::translate("PaymentFlow", "Không mở được ngăn kéo tiền. "); }
    static QString logSaveError() { return QCoreApplication::translate("PaymentFlow", "Lưu trữ dữ liệu lỗi(bTableSave"); }
    // The question before settling: amount, tender word and "Thanh toán?".
    static QString askSettle(qint64 accept, const QString &tenderWord)
    {
        return PaymentPanel::text(accept) + tenderWord + QCoreApplication::translate("PaymentFlow", "Thanh toán?");
    }

private:
    // What one settlement is: who started it, its tender word and the amount typed.
    struct Tender
    {
        Sender sender = Sender::None;
        QString word;
        std::optional<qint64> typed;
    };
    // How a step of the settlement ended: nothing when the next step follows,
    // else the result the settlement stops with.
    using Stop = std::optional<Result>;

    // The steps, in order.
    Stop check(const Tender &tender);
    Stop save(const Tender &tender);
    Stop record(const Tender &tender);
    void finish(const Tender &tender);
    // A stop after the save: the stored order is shown again line by line.
    Stop backToEditing(Result result);

    bool hasRight() const;
    bool saveOrder();
    bool askBeforeSettling(const QString &tenderWord);
    void openDrawerBeforeAsking(const QString &tenderWord);
    void fillPanel(const Tender &tender, const QDateTime &now);
    bool drawerRuleHolds() const;
    void drawerRule(bool reportFailure);
    void printReceipt();
    void receiptOrDrawer();
    // What follows the sale by ReceiptPrn: the receipt, the question, or the drawer.
    enum class ReceiptChoice { Print, Ask, Drawer };
    ReceiptChoice receiptChoice() const;
    // The receipt of the sale just stored is done (printed, failed and
    // told, or declined): its mark goes.
    void receiptSettled();
    QString paymentKindWord() const;
    void processLog(const QString &lead) const;
    void errorLog(const QString &text) const;

    Terminal &m_terminal;
    OrderLines &m_order;
    OpenOrderTable &m_table;
    PaymentHooks &m_hooks;

    PaymentPanel m_panel;
    QString m_payGubun;
    QString m_fpanmeGB;
    bool m_bTableSave = false;
    bool m_updating = false;
    bool m_drawerOpened = false; // this settlement has kicked the drawer already
    bool m_returning = false;    // the settlement running is a return (Banpum)
    Result m_result = Result::NotRun;
    SaleOutcome m_sale;
    SaleStore::Probe m_probe;
    SaleStore::BillKey m_soldBill;             // the bill of the last sale
    QList<SaleStore::BillKey> m_receiptsDone;  // done, but the mark could not be removed yet
};
