/*
 * Sends the kitchen queue to this terminal's kitchen printers. deliver() walks printers(), skips
 * any printer whose retry time has not come, and hands each of the others to deliverTo().
 * deliverTo() claims one ticket's lines at a time, prints them through printTicket() and
 * KitchenTicket, and then marks them printed or hands them back. Three maps hold the failure state
 * of each printer, and setFailing() and setWorking() keep them in step; statusChanged() fires only
 * when the set of failing printers or their reasons differ from before the call. start() purges
 * old lines, runs a first round and starts the timer that repeats the rounds.
 */
#include "printing/KitchenDelivery.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "core/Transaction.h"
#include "order/OrderLine.h"
#include "order/OrderLines.h"
#include "tables/TableSaver.h"
#include "printing/KitchenTicket.h"
#include "printing/PrintJob.h"

#include <QSqlError>

KitchenDelivery::KitchenDelivery(Terminal &terminal, PrinterFor printerFor, QObject *parent)
    : KitchenDispatch(parent), m_terminal(terminal), m_printerFor(std::move(printerFor))
{
    m_timer.setObjectName(QStringLiteral("kitchenRetryTimer"));
    // The timer repeats whole delivery rounds, so a printer that failed is picked up again without
    // any screen action; it starts only in start().
    connect(&m_timer, &QTimer::timeout, this, &KitchenDelivery::deliver);
}

QString KitchenDelivery::stamp(qint64 secondsBack) const
{
    // The year-first, fixed-width form makes two stamps compare as text in the same order as in
    // time; at 12:30:00, stamp(600) ends in 122000.
    return m_terminal.clock->now().addSecs(-secondsBack).toString(QStringLiteral("yyyyMMddHHmmss"));
}

void KitchenDelivery::start(int retryMs)
{
    if (m_terminal.db && m_terminal.db->isOpen()) {
        Transaction tx(m_terminal.db->handle());
        KitchenQueueStore queue(m_terminal.db->handle());
        // 3 days back is 3 * 24 * 3600 = 259200 seconds, widened to qint64 before the
        // multiplication. A failed purge is only logged, and delivery goes on.
        if (!queue.purgePrinted(stamp(qint64(KeepPrintedDays) * 24 * 3600)) || !tx.commit())
            m_terminal.log->SetErrorLog(QStringLiteral("Kitchen queue: old lines not removed."));
    }
    deliver();
    // The first round runs at once rather than after the first timer interval.
    m_timer.start(retryMs);
}

QList<int> KitchenDelivery::printers() const
{
    QList<int> list;
    // Printer numbers 1 to 12, the same range KitchenTicket composes entries for; an empty
    // callback yields no printers.
    for (int n = 1; n <= 12; ++n) {
        if (m_printerFor && m_printerFor(n))
            list << n;
    }
    return list;
}

void KitchenDelivery::deliverQueued()
{
    // After the action that stored the lines has returned to the screen.
    if (m_due)
        return;
    // Calls made before the event loop runs again fold into one delivery round; the zero-delay
    // shot runs after the current event has been handled.
    m_due = true;
    QTimer::singleShot(0, this, [this] {
        m_due = false;
        deliver();
    });
}

void KitchenDelivery::deliver()
{
    // m_busy makes a call that arrives while a round is running return at once instead of starting
    // a second round.
    if (m_busy || !m_terminal.db || !m_terminal.db->isOpen())
        return;
    m_busy = true;
    // The failure map is saved so that a signal is sent only when this round changed it.
    const QMap<int, QString> before = m_failing;
    const QDateTime now = m_terminal.clock->now();
    for (const int n : printers()) {
        // A printer in back-off waits for its m_nextTry; retry() does not look at this time.
        if (m_nextTry.contains(n) && now < m_nextTry.value(n))
            continue;
        deliverTo(n);
    }
    m_busy = false;
    if (before != m_failing)
        emit statusChanged();
}

// Tries one printer at once whatever its back-off; if it fails again, setFailing() still doubles
// its delay.
void KitchenDelivery::retry(int n)
{
    if (m_busy)
        return;
    m_busy = true;
    const QMap<int, QString> before = m_failing;
    deliverTo(n);
    m_busy = false;
    if (before != m_failing)
        emit statusChanged();
}

void KitchenDelivery::redirect(int from, int to)
{
    if (!m_terminal.db || !m_terminal.db->isOpen() || from == to)
        return;
    {
        Transaction tx(m_terminal.db->handle());
        KitchenQueueStore queue(m_terminal.db->handle());
        const StoreResult<int> moved = queue.redirect(from, to);
        // The move and its commit form one transaction, so a failure leaves the lines on printer
        // `from`.
        if (!moved || !tx.commit()) {
            m_terminal.log->SetErrorLog(QStringLiteral("Kitchen queue: printer %1 to %2 not moved: %3")
                                            .arg(from)
                                            .arg(to)
                                            .arg(moved ? m_terminal.db->handle().lastError().text() : moved.error()));
            return;
        }
        m_terminal.log->SetErrorLog(QStringLiteral("Kitchen printer %1: %2 lines sent to printer %3.")
                                        .arg(from)
                                        .arg(*moved)
                                        .arg(to));
    }
    // Printer `from` holds nothing now; what it had prints on `to`.
    const bool changed = m_failing.remove(from) > 0;
    m_retryDelay.remove(from);
    m_nextTry.remove(from);
    // retry() sends its own signal for changes on `to`; this one covers the removal of `from`
    // only.
    retry(to);
    if (changed)
        emit statusChanged();
}

bool KitchenDelivery::reprint(QList<KitchenQueueStore::Entry> entries, QString *error)
{
    // An empty list counts as success and writes nothing.
    if (entries.isEmpty())
        return true;
    if (!m_terminal.db || !m_terminal.db->isOpen()) {
        *error = QStringLiteral("no database");
        return false;
    }
    {
        Transaction tx(m_terminal.db->handle());
        KitchenQueueStore queue(m_terminal.db->handle());
        // Every entry of one reprint shares a single new batch number, the Reprint kind and one
        // stored-at stamp; the entries are taken by value so these fields can be set on them.
        const StoreResult<int> batch = queue.nextBatch();
        if (!batch) {
            *error = batch.error();
            return false;
        }
        const QString now = stamp();
        for (KitchenQueueStore::Entry &e : entries) {
            e.batch = *batch;
            e.kind = KitchenQueueStore::Kind::Reprint;
            e.storedAt = now;
            if (const StoreResult<> added = queue.add(e); !added) {
                *error = added.error();
                // Returning here leaves the transaction uncommitted, so no part of the reprint is
                // stored.
                return false;
            }
        }
        if (!tx.commit()) {
            *error = m_terminal.db->handle().lastError().text();
            return false;
        }
    }
    // Delivery starts only after the block has closed the transaction, since deliverTo() opens
    // transactions of its own.
    deliver();
    return true;
}

QList<KitchenQueueStore::Entry> KitchenDelivery::reprintOf(const OrderLines &order, int posNo, const QString &ordNo)
{
    QList<KitchenQueueStore::Entry> entries;
    for (const OrderLine &line : order.lines()) {
        // Only lines that are both stored and totalled are reprinted; lines for which
        // kitchenEntry() gives nothing are skipped.
        if (!line.isStored() || !line.isTotalled())
            continue;
        auto e = TableSaver::kitchenEntry(line, KitchenQueueStore::Kind::Reprint, order.form().oUserNM);
        if (!e)
            continue;
        e->posNo = posNo;
        e->tableNo = order.form().SelectedTableNo;
        e->ordNo = ordNo;
        entries << *e;
    }
    return entries;
}

void KitchenDelivery::deliverTo(int n)
{
    // The printer can have gone since printers() listed it.
    if (!m_printerFor(n))
        return;
    KitchenQueueStore queue(m_terminal.db->handle());
    // Ticket by ticket, in queue order: claim, print, mark printed.
    for (;;) {
        // Claims the next ticket's lines for this terminal's POS number, with the current stamp
        // and, as the cut-off for claims left too long, the stamp StaleClaimSeconds (600 s) back.
        const StoreResult<QList<KitchenQueueStore::Entry>> claimed =
            queue.claim(n, m_terminal.settings.CurPosNo.toInt(), stamp(), stamp(StaleClaimSeconds));
        if (!claimed) {
            // The queue cannot be read now (another transaction open, the
            // server away): the timer comes back.
            m_terminal.log->SetErrorLog(
                QStringLiteral("Kitchen queue of printer %1 not read: %2").arg(n).arg(claimed.error()));
            return;
        }
        const QList<KitchenQueueStore::Entry> &ticket = *claimed;
        // An empty claim means the printer's queue is done, and the printer counts as working.
        if (ticket.isEmpty())
            break;
        QList<int> ids;
        for (const KitchenQueueStore::Entry &e : ticket)
            ids << e.iSeq;
        QString error;
        if (!printTicket(n, ticket, &error)) {
            // The ticket waits for the printer.
            Transaction tx(m_terminal.db->handle());
            // The lines go back to the queue in their own transaction; a failed hand-back is only
            // logged, and the printer still becomes failing.
            if (!queue.release(ids) || !tx.commit())
                m_terminal.log->SetErrorLog(QStringLiteral("Kitchen queue: lines of printer %1 not handed back.").arg(n));
            m_terminal.log->SetErrorLog(msgNotPrinting(n, error));
            setFailing(n, error);
            return;
        }
        Transaction tx(m_terminal.db->handle());
        if (!queue.markPrinted(ids, stamp()) || !tx.commit()) {
            // Left claimed: the next round prints it again, marked "<in lại>".
            m_terminal.log->SetErrorLog(QStringLiteral("Kitchen queue: printed lines of printer %1 not marked.").arg(n));
            // The loop stops so the same claimed lines are not printed again in this round; the
            // printer still counts as working because it printed.
            break;
        }
    }
    setWorking(n);
}

bool KitchenDelivery::printTicket(int n, const QList<KitchenQueueStore::Entry> &lines, QString *error)
{
    // deliverTo() only calls this with a non-empty claim, and lines.first() relies on that.
    PrintJobSink *printer = m_printerFor(n);
    if (!printer) {
        *error = QStringLiteral("no printer");
        return false;
    }
    // The first line supplies the kind, order number, POS number and user for the whole ticket.
    const KitchenQueueStore::Entry &head = lines.first();
    bool doubtful = false;
    QList<PrintLine> printLines;
    for (const KitchenQueueStore::Entry &e : lines) {
        // A single doubtful line marks the whole ticket "<in lại>".
        doubtful = doubtful || e.doubtful;
        PrintLine line;
        line.caption = e.StockName;
        line.Qty = QString::number(e.Qty);
        line.Amount = e.Amount;
        // The stored mark keeps these lines in reKitPrn(), which skips lines that are not stored.
        line.SavedMark = LineCode::storedMark();
        // Each line gets printer n, so every row lands in entry n whatever printer it was queued
        // for.
        line.KitPrn = QString::number(n);
        line.StockCode = e.StockCode;
        if (!e.ScaleMark.isEmpty())
            line.ScaleMark = e.ScaleMark;
        line.stateIndex = e.takeaway ? OrderLine::Takeaway : OrderLine::Loaded;
        printLines << line;
    }
    KitchenTicket ticket(m_terminal.settings);
    ticket.setKind(head.kind == KitchenQueueStore::Kind::Cancelled ? KitchenTicket::Kind::Cancel
                                                                   : KitchenTicket::Kind::Order);
    ticket.setReprint(doubtful || head.kind == KitchenQueueStore::Kind::Reprint);
    const KitchenTickets tickets = ticket.reKitPrn(printLines, head.ordNo, QString::number(head.posNo), head.sManName,
                                                   m_terminal.clock->now());
    const QString text = ticket.ticketFor(tickets, n);
    // An empty ticket counts as printed, so its lines are marked and do not come back.
    if (text.isEmpty())
        return true;
    return printer->print(jobFromStream(text), error);
}

void KitchenDelivery::setFailing(int n, const QString &reason)
{
    m_failing.insert(n, reason);
    // The delay doubles on each failure and stops at the cap: 15, 30, 60, 120, 240, 300, 300
    // seconds.
    const int delay = m_retryDelay.contains(n) ? qMin(2 * m_retryDelay.value(n), LastRetrySeconds) : FirstRetrySeconds;
    m_retryDelay.insert(n, delay);
    m_nextTry.insert(n, m_terminal.clock->now().addSecs(delay));
}

void KitchenDelivery::setWorking(int n)
{
    m_failing.remove(n);
    m_retryDelay.remove(n);
    m_nextTry.remove(n);
}
