/*
 * Wires the payment flow to the main screen's action table. The constructor builds the widget
 * hooks and a PaymentFlow over the session's order and table; each registered action reads the
 * tendered amount from the order's entry field, runs one flow step, then refreshes the screen
 * header. The binding is a QObject child of the screen, which owns it.
 */
#include "payment/screens/PaymentScreenBinding.h"

#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "order/OrderLines.h"
#include "orderscreen/TfmMain.h"
#include "payment/screens/TfmCalcView.h"
#include "session/OrderSession.h"

// m_flow is handed m_hooks, which is declared and so built before it; reordering those members in
// the header would pass it an unbuilt object.
PaymentScreenBinding::PaymentScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen)
    : QObject(&screen), m_terminal(terminal), m_session(session), m_screen(screen), m_hooks(terminal, &screen),
      m_flow(terminal, session.order(), session.table(), m_hooks)
{
    setObjectName(QStringLiteral("paymentBinding"));
}

std::optional<qint64> PaymentScreenBinding::tendered() const
{
    const CalcPad &entry = m_session.order().edCalc();
    // An empty field gives nothing, so the flow can tell no amount typed from an amount of 0.
    if (entry.isEmpty())
        return std::nullopt;
    return entry.value();
}

void PaymentScreenBinding::after()
{
    m_screen.refreshHeader();
}

void PaymentScreenBinding::registerActions(ActionTable &actions)
{
    // "Tính tiền" stores the order, then shows what the customer pays and
    // takes the tender chosen there; "Quay lại" leaves the stored order on
    // the screen to go on with.
    actions.set(QStringLiteral("sbCalc"), [this] {
        m_flow.sbCalcClick(PaymentFlow::Sender::sbCalc);
        after();
        // The view opens only when bTableSave reports the order stored; otherwise only the header
        // refresh above has happened.
        if (!m_flow.bTableSave())
            return;
        TfmCalcView view(PaymentSummary::of(m_session.order()), m_terminal.settings.vatGB == 1, &m_screen);
        if (view.exec() != QDialog::Accepted)
            return;
        // Cash runs the same step as the cash button, card the card button, with the amount in the
        // entry field; rejecting the view skips the second refresh.
        if (view.chosen() == TfmCalcView::Tender::Cash)
            m_flow.SpeedButton30Click(PaymentFlow::Sender::SpeedButton30, tendered());
        else
            m_flow.SpeedButton31Click(tendered());
        after();
    });
    actions.set(QStringLiteral("SpeedButton30"), [this] {
        m_flow.SpeedButton30Click(PaymentFlow::Sender::SpeedButton30, tendered());
        after();
    });
    actions.set(QStringLiteral("SpeedButton31"), [this] {
        m_flow.SpeedButton31Click(tendered());
        after();
    });
    actions.set(ActionTable::functionKey(38), [this] {
        m_flow.pPayGubun(tendered());
        after();
    });
    actions.set(ActionTable::functionKey(19), [this] {
        m_flow.Banpum(tendered());
        after();
    });
}

PaymentScreenBinding *registerPaymentActions(Terminal &terminal, OrderSession &session, TfmMain &screen)
{
    auto *binding = new PaymentScreenBinding(terminal, session, screen);
    // Without an action table the binding is still created and owned by the screen, but no action
    // reaches it.
    if (terminal.actions)
        binding->registerActions(*terminal.actions);
    return binding;
}
