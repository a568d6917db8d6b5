#pragma once

#include "tables/HeldOrders.h"
#include "tables/TableLoader.h"
#include "tables/TableSaver.h"
#include "tables/TableSession.h"

#include <QObject>

class OrderLines;
struct Terminal;

// The current order of the main screen as it lives in the open-order store:
// loading it (FormShow), saving it (TableSave), holding and recalling it, and
// the state of the shown table (session()). The payment saves the order with
// TableSave(), lists it summed per product with showSavedForPayment() and
// reads the header and references from session(). Logic only; the screen
// shows what the signals report.
class OpenOrderTable : public QObject
{
    Q_OBJECT

public:
    OpenOrderTable(Terminal &terminal, OrderLines &order, QObject *parent = nullptr);

    TableSession &session() { return m_session; }
    const TableSession &session() const { return m_session; }
    HeldOrders &held() { return m_held; }
    const HeldOrders &held() const { return m_held; }

    // Whether the store can be reached (a database is open).
    bool available() const;

    // Loads the shown table (table 1 of this terminal); true when it loaded.
    // Without a database nothing happens.
    bool FormShow(TableView view = TableView::Editing);
    void FormHide();
    // Saves the shown table; true when everything was written.
    bool TableSave();
    // After a successful save: the order had no line left and was removed.
    bool lastSaveEmptied() const { return m_saver.lastSaveEmptied(); }
    // Right after a successful save: the order summed per product for the
    // payment. Worked out from the saved lines when they hold every line of
    // that view, otherwise read back (FormShow(TableView::Payment)); true
    // when the view is shown.
    bool showSavedForPayment();
    // Right after a sale that emptied the table: the new empty order with
    // the next bill number (and the order number the sale took for it, if
    // any), without reading the emptied table back.
    void showNextOrder(int nextBillNo, int orderNo = 0);

    // Rebuilds the hold slots from the store (start-up).
    bool loadSlots();
    void SpeedButton26Click();
    void sbDelay1Click(int tag);

    // Counter mode: the order holds nothing but cancelled lines. It is saved
    // (its cancellations logged, the table removed) and shown again; when the
    // save fails the lines stay on the screen.
    void orderEmptied();

signals:
    // A load ran (also one that failed: the recovery button may show).
    void tableShown();
    // The occupied hold slots changed.
    void slotsChanged();

private:
    Terminal &m_terminal;
    OrderLines &m_order;
    TableSession m_session;
    TableLoader m_loader;
    TableSaver m_saver;
    HeldOrders m_held;
};
