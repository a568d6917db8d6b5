#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class ActionTable;
class OpenOrderTable;
class OrderSession;
class QLabel;
class QPushButton;
class TfmMain;
struct Terminal;

// Connects the open-order store to the main screen: showing the screen loads
// the current order (table 1), the hold button SpeedButton26 (and the
// recovery button SpeedButton15) holds it, the slot buttons sbDelay1..4 of
// pnlDelay recall a held order, SpeedButton35 moves the panel, and an order
// emptied in counter mode is saved and shown again. It shows the order
// number in lOrdNo, the recovery button after a failed load and the slot
// buttons; the rules stay in OpenOrderTable.
class TableScreenBinding : public QObject
{
    Q_OBJECT

public:
    TableScreenBinding(Terminal &terminal, OrderSession &session, TfmMain &screen, QObject *parent = nullptr);
    ~TableScreenBinding() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOrderNumber();
    void registerActions();
    void showTable();
    void showSlots();
    void SpeedButton35Click();

    Terminal &m_terminal;
    TfmMain &m_screen;
    OpenOrderTable *m_table = nullptr; // the session's
    QLabel *m_ordNo = nullptr;
    QPushButton *m_recovery = nullptr;
    QList<QPushButton *> m_slotButtons;
    ActionTable *m_actions = nullptr;
    QStringList m_actionKeys;
};
