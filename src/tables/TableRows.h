#pragma once

#include "order/OrderLine.h"
#include "tables/TableSession.h"
#include "tables/TableStore.h"

#include <QList>
#include <QString>

struct Terminal;

// The one place where the order on the screen and the rows of the open-order
// store are turned into each other: an order line and its stored line
// (hTable), the table record and its header row (hTable_Sub), and stored
// lines summed per product as the payment view lists them. A field added to
// a line or to the header is added here, once each way.
class TableRows
{
public:
    // The stored line of an order line, exactly as the store keeps it: the
    // name (the caption) and the VAT word cut to their byte limits, a
    // takeaway line as ORDNO 1. The check-in time and the delivery card are
    // the table's.
    static TableStore::LineRow lineRow(const OrderLine &line, const QString &checkIn, const QString &dlCardNo);
    // The order line of a stored line as the given view lists it: Editing
    // keeps the line's times, order taker and the change flag Unchanged (a line of
    // quantity 0 is ZeroLoaded); Payment lists a summed row. With a catalog
    // the kitchen printer, the staff name and the guests come from it.
    static OrderLine orderLine(const TableStore::LineRow &row, TableView view, const Terminal &terminal);

    // The header row the table save writes from the table record.
    static TableStore::HeaderRow headerRow(const TTableInfo &info);
    // The references and the table record of a stored order from its header
    // row. The round, the check-in time and the order number are worked out
    // by the table load, which knows whether the row exists.
    static void readHeader(const TableStore::HeaderRow &row, TableSession &session);

    // Stored lines summed per product, as TableStore::summedLines reads them:
    // one row per product, name, price, printer, discount and service marks,
    // VAT word and takeaway mark, in the order of each product's first line
    // (whose iSeq it carries); quantities, amounts, discounts and unit counts
    // added, the earliest check-in time and the latest round kept. Set
    // components are left out unless withSetComponents.
    static QList<TableStore::LineRow> summedPerProduct(const QList<TableStore::LineRow> &rows,
                                                       bool withSetComponents);
};
