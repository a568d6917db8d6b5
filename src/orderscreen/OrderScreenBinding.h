#pragma once

#include "order/OrderLineHooks.h"

#include <QObject>

class OrderLines;
class OrderListBinding;
class QFrame;
class QLabel;
class TfmMain;
class TfrmBarKey;
struct Terminal;

// Connects the order lines to the controls of the main screen: the order list
// LV, the amount to receive lAccept and the item count lCount, the message
// line lMsg (five touches reveal the hidden totals), the entry field edCalc
// and its numeric pad, the quantity and delete keys, the menu pad's item
// buttons, the product search Edit1 with its result panel Panel4, the barcode
// bar and the keyboard or scanner. It forwards touches to OrderLines and
// shows what OrderLines reports; the rules stay in OrderLines.
//
// It also answers the order lines' hooks for the screen: the product stop mark
// in the database, the beep, and signals for what later parts of the till
// take over (staff cards, an order that became empty in counter mode, the
// customer display).
class OrderScreenBinding : public QObject, public OrderLineHooks
{
    Q_OBJECT

public:
    static constexpr int BarHeight = 40;
    static constexpr int MsgTouchesToReveal = 5;

    OrderScreenBinding(Terminal &terminal, OrderLines &order, TfmMain &screen, QObject *parent = nullptr);

    TfrmBarKey *barKey() const { return m_barKey; }
    // Whether the hidden totals (lSaleTotal, lCash, lCredit) are shown.
    bool hiddenTotalsShown() const;

    // ---- Hooks of the order lines ---------------------------------------------------------------
    std::optional<bool> StockClose(const QString &code, const QString &name) override;
    void SearchingCardNo(const QString &cardNo) override { emit staffCardRead(cardNo); }
    int registerProduct(const QString &code) override;
    void beep() override;
    void orderEmptied() override { emit orderBecameEmpty(); }
    void DualDisplay() override { emit customerDisplayDue(); }

signals:
    void staffCardRead(const QString &cardNo);
    void orderBecameEmpty();
    void customerDisplayDue();
    // Direct registration: the handler registers `code` and sets *position to
    // its place in StockInfo (0 when not confirmed).
    void productRegistrationAsked(const QString &code, int *position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindKeys();
    void buildBarKey();
    void buildHiddenTotals();
    void showTotals();
    void lMsgClick();
    void Edit1Search();
    void SpeedButton36Click();
    void closeSearch();
    void toggleListHeight();

    Terminal &m_terminal;
    OrderLines &m_order;
    TfmMain &m_screen;
    OrderListBinding *m_list = nullptr;
    TfrmBarKey *m_barKey = nullptr;
    QFrame *m_hiddenTotals = nullptr;
    QLabel *m_saleTotal = nullptr;
    QLabel *m_cash = nullptr;
    QLabel *m_credit = nullptr;
    int m_msgTouches = 0;
    int m_listNormalHeight = 0;
};
