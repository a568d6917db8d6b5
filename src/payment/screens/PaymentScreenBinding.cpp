#include "payment/screens/PaymentScreenBinding.h"

#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

PaymentScreenBinding::PaymentScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen)
    : QObject(&screen), m_screen(screen), m_hooks(terminal, &screen),
      m_flow(terminal, session.order(), session.table(), m_hooks)
{
    setObjectName(QStringLiteral("paymentBinding"));
}

void PaymentScreenBinding::after()
{
    m_screen.refreshHeader();
}

void PaymentScreenBinding::registerActions(ActionTable &actions)
{
    actions.set(QStringLiteral("sbCalc"), [this] {
        m_flow.sbCalcClick(PaymentFlow::Sender::sbCalc);
        after();
    });
    actions.set(QStringLiteral("SpeedButton30"), [this] {
        m_flow.SpeedButton30Click(PaymentFlow::Sender::SpeedButton30);
        after();
    });
    actions.set(QStringLiteral("SpeedButton31"), [this] {
        m_flow.SpeedButton31Click();
        after();
    });
    actions.set(ActionTable::functionKey(38), [this] {
        m_flow.pPayGubun();
        after();
    });
    actions.set(ActionTable::functionKey(19), [this] {
        m_flow.Banpum();
        after();
    });
}

PaymentScreenBinding *registerPaymentActions(Terminal &terminal, OrderSession &session, TfmMain &screen)
{
    auto *binding = new PaymentScreenBinding(terminal, session, screen);
    if (terminal.actions)
        binding->registerActions(*terminal.actions);
    return binding;
}
