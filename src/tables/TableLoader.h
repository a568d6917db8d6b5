#pragma once

#include "tables/TableSession.h"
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
    // Leaves the screen: order taker back to the logged-in user, group payment
    // off, every list emptied.
    void FormHide();

    // The key of the shown table.
    TableStore::Key key() const;

    static QString msgLinesFailed() { return QStringLiteral("HTABLE Table Loading Error - Hãy khởi động lại"); }
    static QString msgHeaderFailed()
    {
        return QStringLiteral("HTABLE_SUB Table Loading Error - Hãy khởi động lại");
    }
    static QString msgPaymentsFailed()
    {
        return QStringLiteral("HTABLE Table Loading Error 2 - Hãy khởi động lại");
    }

private:
    OrderLine editingLine(const TableStore::LineRow &row) const;
    OrderLine paymentLine(const TableStore::LineRow &row) const;
    void newOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &now);
    void storedOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &now);
    bool loadPayments(TableStore &store);
    int freshOrderNumber();
    Result failed(Result result, const QString &logLead, const QString &error, const QString &message);
    QDateTime now() const;
    void trace(const QString &text) const;
    void errorLog(const QString &text) const;

    Terminal &m_terminal;
    OrderLines &m_order;
    TableSession &m_session;
};
