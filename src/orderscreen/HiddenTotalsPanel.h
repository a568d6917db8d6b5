#pragma once

#include <QFrame>

class OrderLines;
class OrderSession;
class QLabel;

// The working totals the cashier does not normally see, pHiddenTotals: the
// gross, cash and card amounts of the session's order side by side. Five
// touches on the message line show it, five more hide it; the screen gives it
// a strip of its own in the order column while it is shown.
class HiddenTotalsPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Height = 46;
    static constexpr int TouchesToReveal = 5;

    explicit HiddenTotalsPanel(OrderSession &session, QWidget *parent = nullptr);

    // Counts a touch on the message line; every fifth shows or hides the panel.
    void messageTouched();

private:
    void showTotals();

    const OrderLines &m_order;
    QLabel *m_saleTotal;
    QLabel *m_cash;
    QLabel *m_credit;
    int m_touches = 0;
};
