#pragma once

#include "payment/PaymentFlow.h"
#include "payment/screens/WidgetPaymentHooks.h"

#include <QObject>

#include <optional>

class ActionTable;
class OrderSession;
class TfmMain;
struct Terminal;

// Puts the settlement on the main screen: the button sbCalc (store the order
// and show the payment view TfmCalcView, which settles from there), the cash
// and card buttons SpeedButton30 / SpeedButton31, and the numbered functions
// 38 (payment kind) and 19 (return) run the payment flow over the session's
// order, with the amount typed in the entry field edCalc as the amount
// tendered; after each the screen's header shows the next bill
// number.
class PaymentScreenBinding : public QObject
{
    Q_OBJECT

public:
    PaymentScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen);

    PaymentFlow &flow() { return m_flow; }

    // Registers the actions "sbCalc", "SpeedButton30", "SpeedButton31",
    // "func:38" and "func:19".
    void registerActions(ActionTable &actions);

private:
    // The amount in the entry field; nothing when the field is empty.
    std::optional<qint64> tendered() const;
    void after();

    Terminal &m_terminal;
    OrderSession &m_session;
    TfmMain &m_screen;
    WidgetPaymentHooks m_hooks;
    PaymentFlow m_flow;
};

// Creates the payment binding as a child of the main screen and registers its
// actions in the terminal's action table.
PaymentScreenBinding *registerPaymentActions(Terminal &terminal, OrderSession &session, TfmMain &screen);
