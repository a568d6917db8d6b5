#pragma once

#include "orderscreen/ActionRegistration.h"

#include <QFrame>
#include <QList>

class OpenOrderTable;
class OrderSession;
class QPushButton;
struct Terminal;

// The held orders, pnlDelay, over the bottom of the order list: "WAIT", one
// button per occupied slot (sbDelay1..4) that recalls its order, and
// SpeedButton35 that moves the panel between the middle and the bottom of the
// screen. It registers what the slot buttons and the hold buttons run (the
// hold button SpeedButton26 and the recovery button SpeedButton15 put the
// shown order into a slot), loads the terminal's held orders when it is made
// and shows them as the session reports them; the rules stay in HeldOrders.
class HeldOrdersPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Height = 62;

    HeldOrdersPanel(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);

private:
    void registerActions();
    void showSlots();
    void SpeedButton35Click();

    OpenOrderTable &m_table; // the session's
    QList<QPushButton *> m_slotButtons;
    ActionRegistration m_actions;
};
