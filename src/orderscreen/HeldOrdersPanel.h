#pragma once

#include "orderscreen/ActionRegistration.h"

#include <QFrame>
#include <QList>

class OpenOrderTable;
class OrderSession;
class QPushButton;
struct Terminal;

// The held orders, pnlDelay, in a strip of its own under the order list while
// orders are held: "WAIT" and one button per occupied slot (sbDelay1..4) that
// recalls its order. SpeedButton35 is kept, out of view, for its action: it
// asks the screen to move the panel (movePressed). It registers what the slot buttons and the hold buttons run (the
// hold button SpeedButton26 and the recovery button SpeedButton15 put the
// shown order into a slot), loads the terminal's held orders when it is made
// and shows them as the session reports them; the rules stay in HeldOrders.
class HeldOrdersPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Height = 54;

    HeldOrdersPanel(Terminal &terminal, OrderSession &session, QWidget *parent = nullptr);

signals:
    // SpeedButton35's action: the screen moves the panel to its other place.
    void movePressed();

private:
    void registerActions();
    void showSlots();
    void SpeedButton35Click();

    OpenOrderTable &m_table; // the session's
    QList<QPushButton *> m_slotButtons;
    ActionRegistration m_actions;
};
