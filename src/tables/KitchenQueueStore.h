#pragma once

#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The SQL of the kitchen's print queue (KITCHENQUEUE): the table save adds
// the lines it stores, cancels or reduces, in its own transaction; the
// kitchen delivery claims what a printer has to print, marks it printed or
// hands it back. Every value is bound as a parameter. Only claim() runs a
// transaction of its own; every other call runs in the caller's.
class KitchenQueueStore
{
public:
    // What a ticket says about its lines.
    enum class Kind {
        Ordered,   // new lines for the kitchen
        Cancelled, // cancelled or reduced stored lines
        Reprint,   // the stored lines again (kitchen reprint)
    };

    // One line waiting for (or claimed by) a kitchen printer.
    struct Entry
    {
        int iSeq = 0;
        int batch = 0;
        Kind kind = Kind::Ordered;
        int KitPrn = 1;
        int posNo = 0;
        int tableNo = 0;
        QString ordNo;
        QString StockCode;
        QString StockName; // the line's caption
        qint64 Qty = 0;
        QString ScaleMark;
        QString Amount;    // as the order list shows it
        bool takeaway = false;
        QString sManName;  // the order taker's name
        QString storedAt;  // YYYYMMDDHHNNSS
        // Claimed before and never marked printed: it may have printed.
        bool doubtful = false;
    };

    explicit KitchenQueueStore(QSqlDatabase db);

    static QString kindCode(Kind kind);
    static Kind kindOf(const QString &code);

    // A new batch number: the lines of one save belong to one batch.
    StoreResult<int> nextBatch();
    StoreResult<> add(const Entry &entry);

    // In one short transaction: takes the lines of the next ticket kitchen
    // printer `kitPrn` has to print for terminal `posNo` at `now` (the oldest
    // save and kind among the waiting lines, those this terminal claimed and
    // never marked, left by a crash, and those another terminal claimed
    // before `staleBefore`); lines claimed before come back doubtful. Empty
    // when nothing waits. Two terminals claiming at once never get the same
    // line: the one that comes second meets an update conflict and tries
    // again. In list order.
    StoreResult<QList<Entry>> claim(int kitPrn, int posNo, const QString &now, const QString &staleBefore);
    // Marks claimed lines printed.
    StoreResult<> markPrinted(const QList<int> &iSeqs, const QString &now);
    // Hands claimed lines back to the queue (the printer failed); they keep
    // their doubt.
    StoreResult<> release(const QList<int> &iSeqs);
    // Sends the waiting lines of printer `from` to printer `to`; how many moved.
    StoreResult<int> redirect(int from, int to);
    // How many lines wait for printer `kitPrn`.
    StoreResult<int> waiting(int kitPrn);
    // Removes lines printed before `before` (YYYYMMDDHHNNSS).
    StoreResult<> purgePrinted(const QString &before);

private:
    StoreResult<QList<Entry>> claimOnce(int kitPrn, int posNo, const QString &now, const QString &staleBefore);

    QSqlDatabase m_db;
};
