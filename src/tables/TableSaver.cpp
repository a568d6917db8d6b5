/*
 * Saves the on-screen order of one table into the open-order store inside one database
 * transaction. TableSave checks the live lines and copies the session into a Plan. write then runs
 * lines first, then either removal of the order or its header and discounts, then the journal rows
 * and kitchen tickets gathered while writing the lines. Everything a save decides is kept in the
 * Plan, so session and lines change only in apply, after the commit. A failed step returns its
 * error to TableSave, which rolls back; kitchen tickets are delivered only after a commit.
 */
#include "tables/TableSaver.h"

#include "catalog/CatalogLookups.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/JournalRow.h"
#include "core/KitchenDispatch.h"
#include "core/Messages.h"
#include "core/Rounding.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "core/Transaction.h"
#include "order/OrderLines.h"
#include "tables/KitchenQueueStore.h"
#include "tables/TableRows.h"

#include <QHash>
#include <QSet>
#include <QSqlError>

#include <cstdlib>

namespace {


// Minutes from an order time ("YYYYMMDDHHNNSS", or "YYYY-MM-DD HH:NN:SS") to
// `at`, rounded upward; nothing when the time cannot be read.
std::optional<qint64> minutesSince(const QString &oTime, const QDateTime &at)
{
    // The compact form is tried first; a time in neither form yields nothing, and cancelRow then
    // leaves CANDL empty.
    QDateTime ordered = QDateTime::fromString(oTime.trimmed(), QStringLiteral("yyyyMMddHHmmss"));
    if (!ordered.isValid())
        ordered = QDateTime::fromString(oTime.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!ordered.isValid())
        return std::nullopt;
    // Seconds become fractional minutes before rounding, so 90 seconds gives 1.5.
    return roundUpward(double(ordered.secsTo(at)) / 60.0);
}

} // namespace

// What one save writes, worked out on copies so nothing in memory changes
// unless the transaction commits.
struct TableSaver::Plan
{
    TTableInfo info;
    QString sCheckIN;
    // Whether the table already has a header row; it decides between insertHeader and
    // updateHeader.
    bool masterGB = false;
    int dSeq = 0;
    // Once true, apply raises the session's Updating.
    bool updating = false;
    // Set when no line stays in the store and the order was removed or its header reset.
    bool emptied = false;
    // Marks a failure to read the next line number, which TableSave reports with its own message
    // instead of fail.
    bool seqFailed = false;
    QHash<int, int> newSeq;      // row -> number of its inserted row
    QHash<int, int> mergedInto;  // row -> row of the stored line it was added to
    QSet<int> settled;           // changed rows rewritten in place
    QSet<int> dropped;           // rows gone: cancelled, reductions, changed to 0
    QSet<int> hiddenDropped;     // hidden rows: cancelled set components removed
    QList<KitchenQueueStore::Entry> kitchen; // what the kitchen has to print of this save
    QList<JournalEntry> journal;             // the owner's journal rows of this save
    int orderCancelledLines = 0;             // stored lines cancelled with the whole order
    qint64 orderCancelledAmount = 0;
    QString orderCancelledBy;
};

// Keeps references only, so the terminal, order and session must outlive the saver.
TableSaver::TableSaver(Terminal &terminal, OrderLines &order, TableSession &session)
    : m_terminal(terminal), m_order(order), m_session(session)
{
}

void TableSaver::trace(const QString &text) const
{
    m_terminal.log->SetProcessLog(QStringLiteral("1"), text);
}

// Non-weighed lines must match exactly: Qty 2 at Danga 5000 needs Amount plus DCAmt of 10000, e.g.
// 9000 and 1000.
bool TableSaver::amountAgrees(const OrderLine &line)
{
    const qint64 charged = line.Amount + line.DCAmt;
    // A line without an entry mark is counted too.
    if (line.ScaleMark.isEmpty() || !line.isWeighed())
        return line.Qty * line.Danga == charged;
    // UNIT 150, Danga 2000 and a charge of 2990 give (300000 - 299000) / 100 = 10, inside the
    // tolerance of 100.
    const double difference = double(line.UNIT * line.Danga - 100 * charged) / 100.0;
    return std::abs(roundUpward(difference)) <= 100;
}

bool TableSaver::checkLines(TTableInfo &info)
{
    const Settings &s = m_terminal.settings;
    bool specCounted = false;
    const QList<OrderLine> &lines = m_order.lines();
    for (int row = 0; row < lines.size(); ++row) {
        const OrderLine &line = lines.at(row);
        // Lines that will not be stored are not checked.
        if (line.state == OrderLine::Cancelled || line.state == OrderLine::Excluded
            || line.state == OrderLine::ZeroLoaded)
            continue;
        // At most one line per save adjusts Spec: 20 becomes 21, and 21 stays.
        if (s.UsespMenuColor && !specCounted && m_terminal.catalog && GetSpec(m_terminal, line.StockCode)) {
            specCounted = true;
            if (info.Spec % 10 != 1)
                info.Spec += 1;
        }
        // The first mismatch stops the save before any transaction is opened; the message carries
        // row, discount, quantity, amount and iSeq for tracing.
        if (!amountAgrees(line)) {
            PcmsMsg(m_terminal,
                    line.caption + msgAmountMismatch() + QStringLiteral("\n\n/") + QString::number(row)
                        + QLatin1Char('/') + line.field(OrderLine::fDCAmt) + QLatin1Char('/')
                        + line.field(OrderLine::fQty) + QLatin1Char('/') + line.field(OrderLine::fAmount)
                        + QStringLiteral("/ISEQ:") + QString::number(line.iSeq),
                    MsgKind::Ok);
            return false;
        }
    }
    return true;
}

// Logs and shows the error with bill and order number, and always returns false, so a caller can
// return its result directly.
bool TableSaver::fail(const QString &error)
{
    // A save cut off by a lost connection may have been committed: the
    // connection watch has the order read back before the next write.
    DBWriteFailed(m_terminal);
    const QString bill = QString::number(m_session.lBillNo);
    const QString ordNo = QString::number(m_session.TableInfo.OrdNO);
    m_terminal.log->SetErrorLog(QStringLiteral("Bill NO:") + bill + QStringLiteral(" O:") + ordNo
                                + QStringLiteral("P:") + m_terminal.settings.CurPosNo + QLatin1Char(' ')
                                + error);
    PcmsMsg(m_terminal, QStringLiteral("Bill:") + bill + QStringLiteral(" O:") + ordNo + QLatin1Char(' ') + error,
            MsgKind::Ok);
    return false;
}

bool TableSaver::TableSave()
{
    // Cleared first so the flag reflects only this save, also when it fails.
    m_emptied = false;
    if (!m_terminal.db || !m_terminal.db->isOpen())
        return fail(QStringLiteral("no database"));
    // Read once so every row, cancel log entry and kitchen ticket of this save shares one time.
    const QDateTime at = m_terminal.clock->now();
    if (!DBConnChkBeforeWrite(m_terminal))
        return false;

    Plan plan;
    plan.info = m_session.TableInfo;
    // The saved amount is the order's accepted total at this moment.
    plan.info.Amount = m_order.totals().Accept;
    plan.sCheckIN = m_order.form().sCheckIN;
    plan.masterGB = m_session.MasterGB;
    plan.dSeq = m_session.dSeq;
    // Runs before the transaction and touches only the plan's copy of the table record.
    if (!checkLines(plan.info))
        return false;

    Transaction tx(m_terminal.db->handle());
    if (!tx.isActive())
        return fail(m_terminal.db->handle().lastError().text());
    TableStore store(m_terminal.db->handle());
    if (const StoreResult<> written = write(store, plan, at); !written) {
        tx.rollback();
        // A failed number read gets its own message and log and skips fail, so DBWriteFailed is
        // not called for it.
        if (plan.seqFailed) {
            m_order.setMessage(msgSeqError());
            m_terminal.log->SetErrorLog(QStringLiteral(" hTable Seq reading Error."));
            return false;
        }
        return fail(written.error());
    }
    if (!tx.commit())
        return fail(m_terminal.db->handle().lastError().text());
    // apply runs only after the commit, so a rolled-back save leaves the session and lines as they
    // were.
    apply(plan);
    // Tickets were queued inside the transaction; delivering them only now keeps a rolled-back
    // save from printing.
    if (!plan.kitchen.isEmpty() && m_terminal.kitchen)
        m_terminal.kitchen->deliverQueued();
    return true;
}

// Merging new quantities into an earlier stored line needs OrdSumSave, none of the listed options,
// and a table mode other than 2 or 4.
bool TableSaver::mergeAllowed() const
{
    const Settings &s = m_terminal.settings;
    return s.OrdSumSave && !s.useOrderList && !s.useOrderListOpt && !s.useKITmonitor && s.TableMode != 2
           && s.TableMode != 4 && !s.FoodCourt;
}

// Returns the nearest earlier row a new line can be added to, or -1.
int TableSaver::mergeTarget(int row) const
{
    const QList<OrderLine> &lines = m_order.lines();
    const OrderLine &line = lines.at(row);
    // A line whose UNIT differs from its Qty is never merged.
    if (!mergeAllowed() || line.UNIT != line.Qty)
        return -1;
    // Searching backward picks the closest match: with matching rows 1 and 4, row 6 merges into
    // row 4.
    for (int r = row - 1; r >= 0; --r) {
        const OrderLine &other = lines.at(r);
        if (other.StockCode != line.StockCode || other.SVCgb != line.SVCgb || other.DCgb != line.DCgb
            || other.ORDNO != line.ORDNO)
            continue;
        // Only a stored line that stays in the store can take the quantity.
        if (!other.isStored() || other.iSeq <= 0 || other.Qty <= 0
            || (other.state != OrderLine::Loaded && other.state != OrderLine::Takeaway))
            continue;
        // A weighed target or a different price keeps the line separate.
        if (!other.isWeighed() && other.Danga == line.Danga)
            return r;
    }
    return -1;
}

TableStore::LineRow TableSaver::lineRow(const OrderLine &line) const
{
    return TableRows::lineRow(line, m_order.form().sCheckIN, m_session.TableInfo.dlCardNo);
}

TableStore::CancelRow TableSaver::cancelRow(const OrderLine &line, const QDateTime &at) const
{
    const Terminal &t = m_terminal;
    TableStore::CancelRow row;
    // CanDT is the sale day while SALEDT below is the clock's date, and the two can differ.
    row.CanDT = t.day.SaleOrigin;
    row.CanTM = at.toString(QStringLiteral("HHmmss"));
    row.PosNo = t.settings.CurPosNo.toInt();
    // Table name and product name are cut to 20 and 15 characters.
    row.CanTable = m_session.TableInfo.TableNM.left(20).trimmed();
    // The authorising user; without one, whoever cancelled the line.
    row.CMAN = m_order.form().dUserID.isEmpty() ? line.sMan : m_order.form().dUserID;
    row.StockName = line.caption.trimmed().left(15);
    row.Qty = line.Qty;
    row.Danga = line.Danga;
    row.Amount = line.Amount;
    row.ORDTM = line.oTime;
    row.CANDL = minutesSince(line.oTime, at);
    row.SALEDT = at.toString(QStringLiteral("yyyyMMdd"));
    return row;
}

TableStore::Key TableSaver::key() const
{
    // Rows are keyed by PosNo, while the ordering position written into the header uses CurPosNo.
    return {m_terminal.settings.PosNo.toInt(), m_order.form().SelectedTableNo};
}

StoreResult<> TableSaver::write(TableStore &store, Plan &plan, const QDateTime &at)
{
    // Lines go first because the count of lines the store keeps decides whether the order is
    // removed or its header written.
    const StoreResult<int> stored = writeLines(store, plan, at);
    if (!stored)
        return StoreResult<>::failure(stored.error());
    if (*stored == 0) {
        if (const StoreResult<> removed = removeOrder(store, plan); !removed)
            return removed;
    } else {
        if (const StoreResult<> header = writeHeader(store, plan, at); !header)
            return header;
        if (const StoreResult<> discounts = writeDiscounts(store, plan); !discounts)
            return discounts;
    }
    // Journal rows and kitchen tickets are gathered by writeLines, so they are written last, still
    // inside the transaction.
    if (const StoreResult<> journal = writeJournal(plan); !journal)
        return journal;
    return queueForKitchen(plan, at);
}

void TableSaver::journalLine(Plan &plan, const OrderLine &line) const
{
    // Who did it: the user who authorised it, else the one the line names,
    // else whoever works the till.
    const QString &authorised = m_order.form().dUserID;
    const QString who = !authorised.isEmpty() ? authorised
                        : !line.sMan.isEmpty() ? line.sMan
                                               : m_terminal.user.UserID;
    const QString name = line.caption.trimmed();
    auto add = [&](const QString &kind, const QString &what, qint64 amount) {
        JournalEntry row = journalRow(m_terminal, kind, what, amount);
        row.UserID = who;
        plan.journal << row;
        return &plan.journal.last();
    };
    // The quantity is shown unsigned, as is the cancelled amount below.
    const QString quantity = QStringLiteral(" x") + QString::number(std::abs(line.Qty));
    if (line.isCancelled()) {
        const qint64 amount = std::abs(line.Amount);
        if (line.isReduction()) {
            add(JournalKind::LineReduced, name + quantity, amount);
        } else if (line.journal.orderCancelled) {
            ++plan.orderCancelledLines;
            plan.orderCancelledAmount += amount;
            plan.orderCancelledBy = who;
        } else {
            add(JournalKind::LineCancelled, name + quantity, amount);
        }
        return;
    }
    // A price change records the difference times quantity: 5000 before, 4500 now and Qty 2 give
    // 1000, with both prices kept on the row.
    if (line.journal.priceBefore >= 0 && line.journal.priceBefore != line.Danga) {
        JournalEntry *row = add(JournalKind::PriceChanged, name + quantity,
                                (line.journal.priceBefore - line.Danga) * line.Qty);
        row->Before = QString::number(line.journal.priceBefore);
        row->After = QString::number(line.Danga);
    }
    // A line made free is journalled only if it carries a service mark, with its discount as the
    // amount.
    if (line.journal.madeFree && line.hasServiceMark())
        add(JournalKind::FreeLine, name + quantity, line.DCAmt);
}

StoreResult<> TableSaver::writeJournal(Plan &plan)
{
    // The tally becomes one row named by the trimmed table name, or else the table number, with
    // the line count, and the order number in Before.
    if (plan.orderCancelledLines > 0) {
        const QString table = m_session.TableInfo.TableNM.trimmed().isEmpty()
                                  ? QString::number(m_order.form().SelectedTableNo)
                                  : m_session.TableInfo.TableNM.trimmed();
        JournalEntry row = journalRow(m_terminal, JournalKind::OrderCancelled,
                                      table + QStringLiteral(": ") + QString::number(plan.orderCancelledLines),
                                      plan.orderCancelledAmount);
        row.UserID = plan.orderCancelledBy;
        row.Before = QString::number(plan.info.OrdNO);
        plan.journal << row;
    }
    JournalStore journal(m_terminal.db->handle());
    // The first append that fails aborts the save, and the whole transaction is rolled back.
    for (const JournalEntry &row : std::as_const(plan.journal))
        if (const StoreResult<int> written = journal.append(row); !written)
            return StoreResult<>::failure(written.error());
    return StoreResult<>::success();
}

std::optional<KitchenQueueStore::Entry> TableSaver::kitchenEntry(const OrderLine &line, KitchenQueueStore::Kind kind,
                                                                 const QString &takerName)
{
    // A product without a kitchen printer makes no ticket; a number that
    // cannot be read goes to printer 1, one beyond 12 to none.
    if (line.KitPrn.trimmed() == LineCode::noKitchenPrinter())
        return std::nullopt;
    bool ok = false;
    int printer = line.KitPrn.trimmed().toInt(&ok);
    if (!ok)
        printer = 1;
    if (printer < 1 || printer > 12)
        return std::nullopt;
    KitchenQueueStore::Entry e;
    e.kind = kind;
    e.KitPrn = printer;
    e.StockCode = line.StockCode;
    e.StockName = line.caption;
    e.Qty = line.Qty;
    e.ScaleMark = line.ScaleMark;
    // The amount is passed as the line's displayed field text.
    e.Amount = line.field(OrderLine::fAmount);
    e.takeaway = line.state == OrderLine::Takeaway;
    // Without a staff name on the line, the ticket names the order taker passed in.
    e.sManName = line.staffName.isEmpty() ? takerName : line.staffName;
    return e;
}

std::optional<KitchenQueueStore::Entry> TableSaver::kitchenEntry(const OrderLine &line, bool cancelled) const
{
    auto e = kitchenEntry(line, cancelled ? KitchenQueueStore::Kind::Cancelled : KitchenQueueStore::Kind::Ordered,
                          m_order.form().oUserNM);
    if (e) {
        e->posNo = key().posNo;
        e->tableNo = key().tableNo;
    }
    return e;
}

StoreResult<> TableSaver::queueForKitchen(Plan &plan, const QDateTime &at)
{
    // What the kitchen has to print goes into its queue in this transaction:
    // the lines are stored and queued together, or neither.
    if (plan.kitchen.isEmpty())
        return StoreResult<>::success();
    KitchenQueueStore queue(m_terminal.db->handle());
    // One batch number covers every ticket of this save, each with the same order number and store
    // time.
    const StoreResult<int> batch = queue.nextBatch();
    if (!batch)
        return StoreResult<>::failure(batch.error());
    const QString ordNo = QString::number(plan.info.OrdNO);
    const QString storedAt = at.toString(QStringLiteral("yyyyMMddHHmmss"));
    for (KitchenQueueStore::Entry &e : plan.kitchen) {
        e.batch = *batch;
        e.ordNo = ordNo;
        e.storedAt = storedAt;
        if (const StoreResult<> added = queue.add(e); !added)
            return added;
    }
    return StoreResult<>::success();
}

StoreResult<int> TableSaver::writeLines(TableStore &store, Plan &plan, const QDateTime &at)
{
    using Written = StoreResult<int>;
    const Settings &s = m_terminal.settings;
    const TableStore::Key table = key();
    // With ordCancelDsp a removed line is zeroed in place rather than deleted.
    auto removeRow = [&](int iSeq) {
        return s.ordCancelDsp ? store.zeroLine(table, iSeq) : store.deleteLine(table, iSeq);
    };

    // Stored set components cancelled in the hidden list. Only stored rows
    // are touched: copies of lines that never reached the store carry no
    // number of their own.
    const QList<OrderLine> &hidden = m_order.hiddenLines();
    // Hidden set components are handled only when SetMenuDsp is off or useAdvance is on.
    if (!s.SetMenuDsp || s.useAdvance) {
        for (int j = 0; j < hidden.size(); ++j) {
            const OrderLine &h = hidden.at(j);
            if (h.state != OrderLine::Cancelled || !h.isSetComponent() || !h.isStored() || h.iSeq <= 0)
                continue;
            if (const StoreResult<> removed = removeRow(h.iSeq); !removed)
                return Written::failure(removed.error());
            plan.updating = true;
            // j is the hidden-list index, which apply uses to drop the same entries.
            plan.hiddenDropped << j;
        }
    }

    // The lines, in list order; `stored` counts the lines the store keeps.
    const QList<OrderLine> &lines = m_order.lines();
    // A result of 0 makes write remove the order.
    int stored = 0;
    // Zero means the next line number has not been read yet.
    int nextSeq = 0;
    for (int row = 0; row < lines.size(); ++row) {
        const OrderLine &line = lines.at(row);
        if (line.state == OrderLine::Excluded || line.state == OrderLine::ZeroLoaded)
            continue;
        if (line.state == OrderLine::Cancelled) {
            // A reduction stays in the store, but like a removed line it is still logged as a
            // cancel, journalled and ticketed.
            if (!line.isReduction()) {
                // A cancelled line that never reached the store has nothing to undo.
                if (!line.isStored() || line.iSeq <= 0)
                    continue;
                if (const StoreResult<> removed = removeRow(line.iSeq); !removed)
                    return Written::failure(removed.error());
                plan.updating = true;
            }
            if (const StoreResult<> logged = store.insertCancel(cancelRow(line, at)); !logged)
                return Written::failure(logged.error());
            journalLine(plan, line);
            if (const auto ticket = kitchenEntry(line, true))
                plan.kitchen << *ticket;
            plan.dropped << row;
            continue;
        }
        // Every live line passes through journalLine; only price changes and free lines add rows
        // there.
        journalLine(plan, line);
        if (line.isChangedEntry()) {
            plan.updating = true;
            // A changed line brought to 0 is deleted outright, whatever ordCancelDsp says.
            if (line.Qty == 0) {
                if (const StoreResult<> removed = store.deleteLine(table, line.iSeq); !removed)
                    return Written::failure(removed.error());
                plan.dropped << row;
                continue;
            }
            if (const StoreResult<> updated = store.updateLine(table, lineRow(line)); !updated)
                return Written::failure(updated.error());
            plan.settled << row;
            ++stored;
            continue;
        }
        if (line.isNewEntry()) {
            const int target = mergeTarget(row);
            if (target >= 0) {
                const OrderLine &into = lines.at(target);
                // A line with its own service or discount mark passes it to the merged row; a
                // plain line keeps the target's marks.
                const bool flagged = !line.isPlain();
                TableStore::LineRow added = lineRow(line);
                added.SVCgb = flagged ? line.SVCgb : into.SVCgb;
                added.DCgb = flagged ? line.DCgb : into.DCgb;
                const StoreResult<bool> merged = store.mergeIntoLine(table, into.iSeq, added);
                if (!merged)
                    return Written::failure(merged.error());
                // When mergeIntoLine reports false, the line falls through and is inserted as a
                // new row.
                if (*merged) {
                    trace(QStringLiteral("QTY:") + QString::number(line.Qty) + QStringLiteral(" AMT:")
                          + QString::number(line.Amount) + QStringLiteral(" DC :") + QString::number(line.DCAmt));
                    plan.mergedInto.insert(row, target);
                    if (const auto ticket = kitchenEntry(line, false))
                        plan.kitchen << *ticket;
                    ++stored;
                    continue;
                }
            }
            if (nextSeq == 0) {
                const StoreResult<int> first = store.nextLineSeq();
                if (!first) {
                    plan.seqFailed = true;
                    return first;
                }
                nextSeq = *first;
            }
            TableStore::LineRow written = lineRow(line);
            written.iSeq = nextSeq++;
            if (const StoreResult<> inserted = store.insertLine(table, written); !inserted)
                return Written::failure(inserted.error());
            plan.newSeq.insert(row, written.iSeq);
            // Only a line with a kitchen printer sets updating.
            if (line.KitPrn != LineCode::noKitchenPrinter())
                plan.updating = true;
            if (const auto ticket = kitchenEntry(line, false))
                plan.kitchen << *ticket;
            ++stored;
            continue;
        }
        // Unchanged stored line (also a summed line of the payment view).
        ++stored;
    }
    return stored;
}

StoreResult<> TableSaver::removeOrder(TableStore &store, Plan &plan)
{
    // An order without lines leaves the store; a grouped or reserved table
    // keeps an emptied header.
    const Settings &s = m_terminal.settings;
    const TableStore::Key table = key();
    TTableInfo &info = plan.info;
    plan.emptied = true;
    // Guest counts are removed only with DspTblinwon and a guest-count number above 0.
    if (s.DspTblinwon && m_session.GaksuSeq > 0) {
        if (const StoreResult<> removed = store.deleteGuestCounts(m_session.GaksuSeq); !removed)
            return removed;
    }
    if (info.Dseq > 0) {
        if (const StoreResult<> removed = store.deleteDiscounts(info.Dseq); !removed)
            return removed;
    }
    // A free, unreserved table loses its header and lines and then counts as having no header;
    // otherwise only the lines go and the header is reset.
    if (info.GroupNO == 0 && !info.isReserved()) {
        if (const StoreResult<> removed = store.deleteHeader(table); !removed)
            return removed;
        if (const StoreResult<> removed = store.deleteLines(table); !removed)
            return removed;
        plan.masterGB = false;
    } else {
        if (const StoreResult<> removed = store.deleteLines(table); !removed)
            return removed;
        if (const StoreResult<> reset = store.resetHeader(table); !reset)
            return reset;
    }
    // Clearing check-in, increment and discount number lets the next save open a fresh check-in.
    info.inTime.clear();
    info.OrdInc = 0;
    info.Dseq = 0;
    plan.dSeq = 0;
    return StoreResult<>::success();
}

StoreResult<> TableSaver::writeHeader(TableStore &store, Plan &plan, const QDateTime &at)
{
    const Settings &s = m_terminal.settings;
    const OrderLines::FormState &form = m_order.form();
    TTableInfo &info = plan.info;
    const QString today = at.toString(QStringLiteral("yyyyMMdd"));
    const QString nowTime = at.toString(QStringLiteral("HHmmss"));

    // The first round on a free, unreserved table without a check-in opens one now, setting
    // guests, position, sale date and time.
    if (form.Chasu == 1 && info.GroupNO == 0 && !info.isReserved() && info.inTime.isEmpty()) {
        info.GakSu = m_session.GakSu;
        info.OrdPos = s.CurPosNo.toInt();
        info.SaleDT = today;
        info.inTime = nowTime;
        plan.sCheckIN = info.inTime;
    } else if (!plan.masterGB) {
        if (info.OrdPos == 0)
            info.OrdPos = s.CurPosNo.toInt();
        if (info.SaleDT.isEmpty())
            info.SaleDT = today;
    }
    if (info.sMan.isEmpty())
        info.sMan = form.oUserID;

    if (!plan.masterGB) {
        // A new header: the table record is what it holds now, as a reload
        // would read it.
        info.GakSu = m_session.GakSu;
        // A new header always takes the current order taker, replacing the sMan set above.
        info.sMan = form.oUserID;
        info.inTime = plan.sCheckIN;
        if (const StoreResult<> inserted = store.insertHeader(key(), TableRows::headerRow(info)); !inserted)
            return inserted;
        // Later saves in the same session update this header instead of inserting it.
        plan.masterGB = true;
        return StoreResult<>::success();
    }
    if (const StoreResult<> updated = store.updateHeader(key(), TableRows::headerRow(info)); !updated)
        return updated;
    trace(QStringLiteral("마스터-추가주문-업데이트/") + m_session.lTable + QLatin1Char('/')
          + QString::number(info.Amount) + QStringLiteral("원"));
    return StoreResult<>::success();
}

StoreResult<> TableSaver::writeDiscounts(TableStore &store, Plan &plan)
{
    // Whole-order discounts: rewritten under a new number, or removed when the
    // order holds none any more.
    const Settings &s = m_terminal.settings;
    const TableStore::Key table = key();
    TTableInfo &info = plan.info;
    // Discount rows are rewritten under a fresh number on each save, numbered from 1 within it,
    // rather than edited.
    if (!m_session.LV3.isEmpty()) {
        if (info.Dseq > 0) {
            if (const StoreResult<> removed = store.deleteDiscounts(info.Dseq); !removed)
                return removed;
        }
        const StoreResult<int> number = store.nextDiscountSeq();
        if (!number)
            return StoreResult<>::failure(number.error());
        TableStore::DiscountOwner owner;
        owner.cPosNo = s.CurPosNo.toInt();
        owner.table = table;
        owner.SaleDT = m_terminal.day.SaleOrigin;
        owner.CheckIN = plan.sCheckIN;
        for (int k = 0; k < m_session.LV3.size(); ++k) {
            if (const StoreResult<> inserted = store.insertDiscount(*number, k + 1, m_session.LV3.at(k), owner);
                !inserted)
                return inserted;
        }
        if (const StoreResult<> linked = store.setHeaderDiscount(table, *number); !linked)
            return linked;
        info.Dseq = *number;
        plan.dSeq = *number;
    } else if (info.Dseq > 0) {
        if (const StoreResult<> removed = store.deleteDiscounts(info.Dseq); !removed)
            return removed;
        if (const StoreResult<> unlinked = store.setHeaderDiscount(table, 0); !unlinked)
            return unlinked;
        info.Dseq = 0;
        plan.dSeq = 0;
    }
    return StoreResult<>::success();
}

void TableSaver::apply(const Plan &plan)
{
    m_session.TableInfo = plan.info;
    m_session.MasterGB = plan.masterGB;
    m_session.dSeq = plan.dSeq;
    // This saver only ever raises Updating, never clears it.
    if (plan.updating)
        m_session.Updating = true;
    // An emptied order also drops its whole-order discounts from the session.
    if (plan.emptied)
        m_session.LV3.clear();
    m_emptied = plan.emptied;
    m_order.form().sCheckIN = plan.sCheckIN;

    // The lines as a reload would show them.
    const QList<OrderLine> &lines = m_order.lines();
    QList<OrderLine> kept;
    kept.reserve(lines.size());
    QHash<int, int> position; // old row -> row in `kept`
    for (int row = 0; row < lines.size(); ++row) {
        if (plan.dropped.contains(row))
            continue;
        const OrderLine &line = lines.at(row);
        // The target lies earlier in the list, since mergeTarget searches only earlier rows, so
        // its place in kept is already recorded.
        if (const auto target = plan.mergedInto.constFind(row); target != plan.mergedInto.constEnd()) {
            OrderLine &into = kept[position.value(*target)];
            const bool flagged = !line.isPlain();
            into.Qty += line.Qty;
            // UNIT grows by Qty, matching mergeTarget's rule that a merged line has UNIT equal to
            // Qty.
            into.UNIT += line.Qty;
            into.Amount += line.Amount;
            into.DCAmt += line.DCAmt;
            into.grossAmount += line.Amount + line.DCAmt;
            // The target takes the newer line's times.
            into.oTime = line.oTime;
            into.CheckIn = line.oTime;
            into.orderTime = line.orderTime;
            if (flagged) {
                into.SVCgb = line.SVCgb;
                into.DCgb = line.DCgb;
            }
            continue;
        }
        OrderLine now = line;
        const bool inserted = plan.newSeq.contains(row);
        // Inserted and rewritten lines now read as loaded, unchanged lines, and a takeaway line
        // keeps its state.
        if (inserted || plan.settled.contains(row)) {
            if (inserted) {
                now.iSeq = plan.newSeq.value(row);
                now.setStored(true);
                now.setEntry(OrderLine::Entry::Code);
                now.CheckIn = now.oTime;
            }
            now.setChange(OrderLine::Change::Unchanged);
            if (now.state != OrderLine::Takeaway)
                now.state = OrderLine::Loaded;
        }
        // Journalled with this save.
        now.journal = {};
        position.insert(row, int(kept.size()));
        kept << now;
    }
    // A non-empty journal also counts as a change, so the cleared journal marks reach the list.
    const bool linesChanged = kept.size() != lines.size() || !plan.newSeq.isEmpty() || !plan.settled.isEmpty()
                              || !plan.journal.isEmpty();

    QList<OrderLine> hidden = m_order.hiddenLines();
    // Removing from the back keeps the remaining indices in hiddenDropped valid.
    for (int j = int(hidden.size()) - 1; j >= 0; --j) {
        if (plan.hiddenDropped.contains(j))
            hidden.removeAt(j);
    }
    if (!linesChanged && plan.hiddenDropped.isEmpty())
        return;

    const int selected = m_order.selected();
    m_order.setLines(kept, hidden);
    if (selected >= 0 && !kept.isEmpty()) {
        // The selection moves to the nearest kept row at or above the old one: with row 2 selected
        // and dropped, row 1 is chosen; with none left above, row 0.
        int row = selected;
        while (row >= 0 && !position.contains(row))
            --row;
        m_order.select(row >= 0 ? position.value(row) : 0);
    }
}
