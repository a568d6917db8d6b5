#pragma once

#include "tables/KitchenQueueStore.h"

#include <QCoreApplication>
#include "tables/TableSession.h"
#include "tables/TableStore.h"

#include <QDateTime>
#include <QString>

class OrderLines;
struct OrderLine;
struct Terminal;

// Writes the order being edited back to the open-order store (TableSave):
// new lines inserted (or added into an equal stored row with OrdSumSave),
// changed lines rewritten, cancelled and reduced lines logged in OrderCancel,
// the header inserted or updated, the whole-order discounts rewritten, and an
// order left without lines removed from the store.
//
// A save is all or nothing: every statement runs in one transaction, so a
// failure anywhere leaves the store and the order on the screen exactly as
// they were. After a successful save the order lines are brought to what a
// reload would show (new lines carry their stored number, cancelled and
// reduction lines are gone, merged lines are added into their stored line),
// so saving twice never writes anything twice; the table record holds what
// the header row was given.
//
// The acts the owner's journal records (stored lines cancelled or reduced, a
// whole stored order cancelled, price changes and free lines) are written in
// the same transaction as the lines they concern.
//
// What the kitchen has to print of a save (new lines, and stored lines that
// were cancelled or reduced, with a kitchen printer) is queued in the same
// transaction (KitchenQueueStore), and the terminal's kitchen delivery is told.
class TableSaver
{
public:
    TableSaver(Terminal &terminal, OrderLines &order, TableSession &session);

    // Saves the shown table; true when everything was written.
    bool TableSave();

    // After a successful save: whether the order had no line left, so the
    // table was removed from the store.
    bool lastSaveEmptied() const { return m_emptied; }

    static QString msgAmountMismatch() { return QCoreApplication::translate("TableSaver", "Số tiền khác nhau.."); }
    static QString msgSeqError() { return QStringLiteral("hTable Seq reading Error"); }

    // Whether a line's amount agrees with its quantity and price: exactly for
    // a counted line, within 100 for a line sold by weight (hundredths in UNIT).
    static bool amountAgrees(const OrderLine &line);

    // The kitchen queue line of an order line (its printer, caption,
    // quantity, takeaway mark and order taker); nothing when the product has
    // no kitchen printer. The caller sets terminal, table, batch and order number.
    static std::optional<KitchenQueueStore::Entry> kitchenEntry(const OrderLine &line, KitchenQueueStore::Kind kind,
                                                                const QString &takerName);

private:
    struct Plan;

    bool checkLines(TTableInfo &info);
    TableStore::Key key() const;
    // The save's statements, in order: the lines, then either the header and
    // the whole-order discounts, or the removal of an order left empty.
    StoreResult<> write(TableStore &store, Plan &plan, const QDateTime &at);
    // Inserts, rewrites, merges and removes the lines; the number of lines
    // the store keeps.
    StoreResult<int> writeLines(TableStore &store, Plan &plan, const QDateTime &at);
    StoreResult<> removeOrder(TableStore &store, Plan &plan);
    StoreResult<> writeHeader(TableStore &store, Plan &plan, const QDateTime &at);
    StoreResult<> writeDiscounts(TableStore &store, Plan &plan);
    StoreResult<> queueForKitchen(Plan &plan, const QDateTime &at);
    // The journal rows of one line of the save: its cancel or reduction, its
    // price change and its free mark.
    void journalLine(Plan &plan, const OrderLine &line) const;
    StoreResult<> writeJournal(Plan &plan);
    // The queue line of an order line for its kitchen printer; nothing when
    // the product has no kitchen printer.
    std::optional<KitchenQueueStore::Entry> kitchenEntry(const OrderLine &line, bool cancelled) const;
    int mergeTarget(int row) const;
    bool mergeAllowed() const;
    TableStore::CancelRow cancelRow(const OrderLine &line, const QDateTime &at) const;
    TableStore::LineRow lineRow(const OrderLine &line) const;
    void apply(const Plan &plan);
    bool fail(const QString &error);
    void trace(const QString &text) const;

    Terminal &m_terminal;
    OrderLines &m_order;
    TableSession &m_session;
    bool m_emptied = false;
};
