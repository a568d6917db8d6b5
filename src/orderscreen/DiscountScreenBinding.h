#pragma once

#include "orderscreen/ActionRegistration.h"

#include <QObject>

class FunctionPanel;
class OrderSession;
class PriceChangePanel;
class QWidget;
struct Terminal;

// Registers what the discount key and the session's numbered functions run
// from the main screen: the discount key SpeedButton14 opens the price-change
// panel pDC, or the function panel pDC2 with ordFuncAll 1; "func:<id>" runs
// the session's own functions (OrderFunctions), which may close those panels
// or minimise the screen. The panels register their own keys.
class DiscountScreenBinding : public QObject
{
    Q_OBJECT

public:
    DiscountScreenBinding(Terminal &terminal, OrderSession &session, PriceChangePanel &priceChanges,
                          FunctionPanel &functions, QWidget &screen, QObject *parent = nullptr);
    ~DiscountScreenBinding() override;

private:
    void openPanel();
    void closePanels();

    Terminal &m_terminal;
    OrderSession &m_session;
    PriceChangePanel &m_priceChanges;
    FunctionPanel &m_functions;
    ActionRegistration m_actions;
};
