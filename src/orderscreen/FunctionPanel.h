#pragma once

#include "orderscreen/ActionRegistration.h"

#include <QFrame>
#include <QList>

class OrderSession;
class QPushButton;
struct Terminal;

// The assignable functions, pDC2, over the menu pad: with ordFuncAll 1 the
// keys sbD2..sbD10 show and run the shop's functions LetsGoordID1..9 (an
// unassigned key runs the action of its own name), the coupon keys
// sbE1..sbE4 and SpeedButton37 apply the session's coupons (or run functions
// in function mode), and SpeedButton23 closes the panel. Every key closes the
// panel first.
class FunctionPanel : public QFrame
{
    Q_OBJECT

public:
    FunctionPanel(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);

    // Captions, tags and pictures of the function and coupon keys; at
    // creation and after every catalog reload.
    void setupButtons();

private:
    void buildKeys();
    void registerActions();
    void couponKeyTouched(const QString &name);

    Terminal &m_terminal;
    OrderSession &m_session;
    QList<QPushButton *> m_functionKeys; // sbD2 .. sbD10
    ActionRegistration m_actions;
};
