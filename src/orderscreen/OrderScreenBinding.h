#pragma once

#include <QObject>

class OrderLines;
class OrderListBinding;
class OrderSession;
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
// The session's requests that need the screen (a beep) are answered here.
class OrderScreenBinding : public QObject
{
    Q_OBJECT

public:
    static constexpr int BarHeight = 40;
    static constexpr int MsgTouchesToReveal = 5;

    OrderScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen, QObject *parent = nullptr);

    TfrmBarKey *barKey() const { return m_barKey; }
    // Whether the hidden totals (lSaleTotal, lCash, lCredit) are shown.
    bool hiddenTotalsShown() const;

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
    void beep();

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
