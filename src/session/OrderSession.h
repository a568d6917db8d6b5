#pragma once

#include "order/OrderLineHooks.h"

#include <QCoreApplication>

#include <QObject>

#include <memory>

class Attendance;
class Coupons;
class Discounts;
class EntryDialogs;
class HeldOrders;
class OpenOrderTable;
class OrderFunctions;
class OrderLines;
class SupervisorCheck;
class SystemActions;
struct TableSession;
class UnsavedOrderFile;
struct Terminal;

// The order being rung up on this terminal and everything that works on it:
// its lines, its place in the open-order store (load, save, hold, recall),
// the price changes, coupons, numbered functions and staff attendance.
// Built once at start-up; the main screen and its panels, the payment, the
// print actions and the back office are handed it and reach the order only
// through it. Logic only: what needs a screen (a beep, a registration dialog,
// the customer display) leaves as a signal.
class OrderSession : public QObject, private OrderLineHooks
{
    Q_OBJECT

public:
    explicit OrderSession(Terminal &terminal, QObject *parent = nullptr);
    ~OrderSession() override;

    Terminal &terminal() { return m_terminal; }

    OrderLines &order() { return *m_order; }
    const OrderLines &order() const { return *m_order; }
    // The order's place in the open-order store, and the state of the shown table.
    OpenOrderTable &table() { return *m_table; }
    TableSession &tableState();
    const TableSession &tableState() const;
    HeldOrders &held();
    Discounts &discounts() { return *m_discounts; }
    Coupons &coupons() { return *m_coupons; }
    OrderFunctions &functions() { return *m_functions; }
    Attendance &attendance() { return *m_attendance; }

    // What the session asks of the cashier and the machine. The entry
    // dialogs and the supervisor check answer "cancelled" until they are set.
    void setEntryDialogs(EntryDialogs &dialogs);
    void setSupervisorCheck(SupervisorCheck &check);
    void setSystemActions(SystemActions &system);

    // The order number of the shown table, as kitchen tickets print it.
    QString orderNumber() const;
    // The next bill number of this terminal for the business date, as the
    // screen's header shows it; 0 when it cannot be read.
    int nextBillNumber() const;

    // Puts back the order that was on screen when the till ended without
    // saving it (a crash, a kill, a power cut), from the copy kept in the
    // home folder. Call once the current table is shown. True when lines came
    // back; a copy the store has moved past (saved or sold since) is dropped.
    bool restoreUnsavedOrder();
    // The till ends as the cashier chose: the copy of unsaved lines goes.
    void discardUnsavedOrder();
    // After a reconnection that followed a write cut off by the lost
    // connection: the order is read back from the store, and the lines on the
    // screen that the store lacks are put back on it when the store has not
    // moved since they were shown (the cut-off write did not land); when it
    // has (the save or sale went through), the store's order is shown. True
    // when the unsaved lines were kept.
    bool readBackAfterReconnect();
    static QString readBackText()
    {
        return QCoreApplication::translate("OrderSession", "Đã kết nối lại với cơ sở dữ liệu.") + QLatin1Char('\r')
            + QCoreApplication::translate("OrderSession",
                                          "Đơn hàng đã được đọc lại từ cơ sở dữ liệu; hãy kiểm tra trước khi làm tiếp.");
    }
    static QString restoredText()
    {
        return QCoreApplication::translate("OrderSession", "Đơn hàng chưa lưu khi chương trình bị tắt đột ngột đã được khôi phục.");
    }

signals:
    // The order lines asked for a beep (an unknown code, a refused touch).
    void beepRequested();
    // A code matched no product and direct registration is on: the handler
    // registers it and sets *position to its place in StockInfo (0 when not
    // confirmed).
    void productRegistrationAsked(const QString &code, int *position);
    // The order changed in counter mode with a customer display.
    void customerDisplayDue();
    // A product's price or stop mark changed in the catalog.
    void productsChanged();

private:
    // Keeps the copy of the order in step: written while the order has
    // changes the store lacks, removed when it has none.
    void keepUnsavedCopy();
    void orderShown();

    // ---- Hooks of the order lines ------------------------------------------------------------
    std::optional<bool> StockClose(const QString &code, const QString &name) override;
    void SearchingCardNo(const QString &cardNo) override;
    int registerProduct(const QString &code) override;
    void beep() override { emit beepRequested(); }
    void orderEmptied() override;
    void DualDisplay() override { emit customerDisplayDue(); }
    void catalogChanged() override { emit productsChanged(); }

    Terminal &m_terminal;
    std::unique_ptr<OrderLines> m_order;
    std::unique_ptr<OpenOrderTable> m_table;
    std::unique_ptr<Discounts> m_discounts;
    std::unique_ptr<Coupons> m_coupons;
    std::unique_ptr<OrderFunctions> m_functions;
    std::unique_ptr<Attendance> m_attendance;
    std::unique_ptr<UnsavedOrderFile> m_unsaved;
    QString m_storedState; // the stored lines as the store held them when shown
    int m_shownBill = 0;   // the next bill number when the table was shown
    bool m_restoring = false;
    // The copy is kept from the moment the last run's copy was looked at
    // (restoreUnsavedOrder) until the till ends as the cashier chose.
    bool m_keepingCopy = false;
};
