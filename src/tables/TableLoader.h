#pragma once

#include "tables/TableSession.h"

#include <QCoreApplication>
#include "tables/TableStore.h"

#include <QDateTime>
#include <QString>

class OrderLines;
struct OrderLine;
struct Terminal;

// Loads the shown table from the open-order store into the order lines and
// the table session (FormShow), and leaves it (FormHide). On a counter till
// the shown table is always table 1 of this terminal's table set. The stored
// rows are the authority: every load refills the lines, the hidden set
// components (LV4), the table record, the payment references and the
// whole-order discounts (LV3).
class TableLoader
{
public:
    enum class Result {
        Loaded,
        Stopped,        // the next bill number could not be read: logged, nothing shown
        LinesFailed,    // message shown, recovery button visible
        HeaderFailed,
        PaymentsFailed,
    };

    TableLoader(Terminal &terminal, OrderLines &order, TableSession &session);

    // Loads the table in the given view: Editing lists one line per stored
    // line, Payment sums the lines per product for the settlement (the typed
    // amount in edCalc is kept there).
    Result FormShow(TableView view = TableView::Editing);
    // Right after a successful save: the saved order summed per product for
    // the payment, worked out from the order's lines instead of read back
    // (the save has written their stored numbers into them). The order's
    // header, references and entry field stay as they are. Only when
    // canSumSavedLines().
    void showSavedForPayment();
    // Whether the order's lines hold every stored line of the payment view.
    bool canSumSavedLines() const;
    // Right after a sale that emptied the table (its header row went with
    // it): the new empty order with the given next bill number, as FormShow
    // would load it, without reading the emptied table back. Its order
    // number is `orderNo` when the sale took it, else a fresh one.
    void showNextOrder(int nextBillNo, int orderNo = 0);
    // Leaves the screen: order taker back to the logged-in user, group payment
    // off, every list emptied.
    void FormHide();

    // The key of the shown table.
    TableStore::Key key() const;

    static QString msgLinesFailed() { return QCoreApplication::translate("TableLoader", "HTABLE Table Loading Error - Hãy khởi động lại"); }
    static QString msgHeaderFailed()
    {
        return QCoreApplication::translate("TableLoader", "HTABLE_SUB Table Loading Error - Hãy khởi động lại");
    }
    static QString msgPaymentsFailed()
    {
        return QCoreApplication::translate("TableLoader", "HTABLE Table Loading Error 2 - Hãy khởi động lại");
    }

private:
    // The parts of a load: the visit starts (entry field, counter-mode table,
    // header texts), the lines are listed, the header is taken, and the view
    // is shown with its totals.
    void startVisit(TableView view, const QDateTime &at);
    void showRows(const QList<TableStore::LineRow> &rows, TableView view);
    void headerLoaded();
    void shown(TableView view);
    void clearPayments();
    // A new order's header; its order number is `orderNo`, or a fresh one when 0.
    void newOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &now, int orderNo = 0);
    void storedOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &now);
    StoreResult<> loadPayments(TableStore &store);
    int freshOrderNumber();
    Result failed(Result result, const QString &logLead, const QString &error, const QString &message);
    void trace(const QString &text) const;
    void errorLog(const QString &text) const;

    Terminal &m_terminal;
    OrderLines &m_order;
    TableSession &m_session;
};
