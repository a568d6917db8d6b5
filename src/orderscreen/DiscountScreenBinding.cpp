/*
 * Connects the discount key and the session's own numbered functions to the main screen through an
 * ActionRegistration. It also lends the session callbacks that close the discount panels or
 * minimise the screen. The destructor clears those callbacks, and m_actions removes every key
 * registered here when the binding goes.
 */
#include "orderscreen/DiscountScreenBinding.h"

#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "order/OrderFunctions.h"
#include "orderscreen/FunctionPanel.h"
#include "orderscreen/PriceChangePanel.h"
#include "session/OrderSession.h"

DiscountScreenBinding::DiscountScreenBinding(Terminal &terminal, OrderSession &session,
                                             PriceChangePanel &priceChanges, FunctionPanel &functions,
                                             QWidget &screen, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_session(session), m_priceChanges(priceChanges),
      m_functions(functions), m_actions(terminal.actions)
{
    OrderFunctions &own = session.functions();
    own.setCloseDiscountPanel([this] { closePanels(); });
    // The screen is captured by reference. That stays valid because the destructor clears this
    // callback.
    own.setMinimise([&screen] { screen.showMinimized(); });

    m_actions.set(QStringLiteral("SpeedButton14"), [this] { openPanel(); });
    for (int id : OrderFunctions::ownIds())
        m_actions.set(ActionTable::functionKey(id), [this, id] { m_session.functions().run(id); });
}

DiscountScreenBinding::~DiscountScreenBinding()
{
    // The session outlives the screen: its functions no longer reach the panels.
    m_session.functions().setCloseDiscountPanel({});
    m_session.functions().setMinimise({});
}

void DiscountScreenBinding::openPanel()
{
    // ordFuncAll 1 picks the function panel; any other value picks the price-change panel.
    QWidget *panel = m_terminal.settings.ordFuncAll == 1 ? static_cast<QWidget *>(&m_functions)
                                                         : static_cast<QWidget *>(&m_priceChanges);
    QWidget *other = panel == &m_priceChanges ? static_cast<QWidget *>(&m_functions)
                                              : static_cast<QWidget *>(&m_priceChanges);
    // The other panel is hidden first, so only one of the two shows.
    other->hide();
    panel->show();
    panel->raise();
}

void DiscountScreenBinding::closePanels()
{
    m_priceChanges.hide();
    m_functions.hide();
}
