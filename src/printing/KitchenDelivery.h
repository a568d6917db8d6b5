#pragma once

#include "core/KitchenDispatch.h"

#include <QCoreApplication>
#include "tables/KitchenQueueStore.h"

#include <QDateTime>
#include <QMap>
#include <QTimer>

#include <functional>

class OrderLines;
class PrintJobSink;
struct Terminal;

// Prints the kitchen queue on this terminal's kitchen printers, each stored
// line exactly once: for each printer it claims the waiting lines (in a short
// transaction of its own, so two terminals never claim one line), prints one
// ticket per save and kind (order, cancellation, reprint) as the kitchen
// ticket composes it, and marks the lines printed. A printer that fails gets
// its lines back in the queue and is tried again by the timer; the screen
// learns of it through statusChanged(). Lines a crash left claimed but not
// marked come back at the next start and print under "<in lại>".
class KitchenDelivery : public KitchenDispatch
{
    Q_OBJECT

public:
    // The print jobs of kitchen printer n; null when this terminal has none.
    using PrinterFor = std::function<PrintJobSink *(int n)>;

    // A claim older than this is taken to be left by a terminal that stopped.
    static constexpr int StaleClaimSeconds = 600;
    // Printed lines are kept this many days, then removed at start-up.
    static constexpr int KeepPrintedDays = 3;
    // A failing printer is tried again after 15 s, then each time twice as
    // late up to 5 minutes, so a printer that is off does not hold the till
    // up at every round; "In lại" tries it at once.
    static constexpr int FirstRetrySeconds = 15;
    static constexpr int LastRetrySeconds = 300;

    KitchenDelivery(Terminal &terminal, PrinterFor printerFor, QObject *parent = nullptr);

    // At start-up: removes old printed lines, delivers what is waiting (and
    // what a crash left claimed), and starts the timer.
    void start(int retryMs = 15000);

    // Delivers now on every kitchen printer of this terminal.
    void deliver();

    // Queues the stored lines of an order again as a reprint (one batch) and
    // delivers them; false with the reason in *error.
    bool reprint(QList<KitchenQueueStore::Entry> entries, QString *error);
    // The reprint lines of the stored lines of an order (table set posNo,
    // order number ordNo).
    static QList<KitchenQueueStore::Entry> reprintOf(const OrderLines &order, int posNo, const QString &ordNo);

    void deliverQueued() override;
    QList<int> failingPrinters() const override { return m_failing.keys(); }
    QString problem(int n) const override { return m_failing.value(n); }
    QList<int> printers() const override;
    void retry(int n) override;
    void redirect(int from, int to) override;

    static QString msgNotPrinting(int n, const QString &reason)
    {
        return QCoreApplication::translate("KitchenDelivery", "Máy in bếp %1 không in: %2").arg(n).arg(reason);
    }

private:
    void deliverTo(int n);
    // Prints the lines of one ticket; false with the reason in *error.
    bool printTicket(int n, const QList<KitchenQueueStore::Entry> &lines, QString *error);
    void setFailing(int n, const QString &reason);
    void setWorking(int n);
    QString stamp(qint64 secondsBack = 0) const;

    Terminal &m_terminal;
    PrinterFor m_printerFor;
    QTimer m_timer;
    QMap<int, QString> m_failing;
    QMap<int, QDateTime> m_nextTry;  // failing printer -> when the timer tries it again
    QMap<int, int> m_retryDelay;     // failing printer -> seconds until the next try
    bool m_busy = false;
    bool m_due = false;
};
