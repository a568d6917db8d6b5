/*
 * Owns the order being rung up and the helpers built around it: the open-order table, discounts,
 * coupons, numbered functions and attendance. It also acts as their hooks, turning screen needs
 * into signals. It keeps a copy of unsaved work in the home folder. orderShown records the store's
 * state each time lines are loaded. keepUnsavedCopy writes or removes the copy as totals change.
 * restoreUnsavedOrder and readBackAfterReconnect put lines back only when the store matches what
 * was recorded. m_restoring stops its own setLines calls from resetting that record.
 */
#include "session/OrderSession.h"

#include "core/Database.h"
#include "core/DayLog.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "order/Attendance.h"
#include "order/Coupons.h"
#include "order/Discounts.h"
#include "order/OrderFunctions.h"
#include "order/OrderLines.h"
#include "order/ProductStopMark.h"
#include "session/UnsavedOrderFile.h"
#include "tables/OpenOrderTable.h"
#include "tables/TableSession.h"

OrderSession::OrderSession(Terminal &terminal, QObject *parent) : QObject(parent), m_terminal(terminal)
{
    setObjectName(QStringLiteral("orderSession"));
    m_order = std::make_unique<OrderLines>(terminal);
    m_order->setHooks(this);
    m_order->resetVisit();
    m_table = std::make_unique<OpenOrderTable>(terminal, *m_order);
    m_discounts = std::make_unique<Discounts>(terminal, *m_order);
    m_discounts->setHooks(this);
    m_coupons = std::make_unique<Coupons>(terminal, *m_order);
    m_coupons->setHooks(this);
    // Coupons keep their totals in the shown table's whole-order discounts.
    m_coupons->setDiscountList(&m_table->session().LV3);
    m_functions = std::make_unique<OrderFunctions>(terminal, *m_order, *m_discounts);
    m_functions->setHooks(this);
    m_attendance = std::make_unique<Attendance>(terminal);

    // A terminal with a home folder keeps a copy of its unsaved order there.
    if (!terminal.settings.PG_PATH.isEmpty())
        m_unsaved = std::make_unique<UnsavedOrderFile>(terminal.settings.PG_PATH + QStringLiteral("/UnsavedOrder.json"));
    // What the store holds of the shown order is followed with or without
    // the copy: a read-back after a lost connection compares with it.
    connect(m_order.get(), &OrderLines::linesReset, this, &OrderSession::orderShown);
    connect(m_order.get(), &OrderLines::totalsChanged, this, &OrderSession::keepUnsavedCopy);
}

void OrderSession::orderShown()
{
    // setLines during a restore fires linesReset. Without this guard, the restored lines would be
    // recorded as the store's state, and the next comparison would be lost.
    if (m_restoring)
        return;
    // The lines were just read from the store (or written to it): what they
    // hold is what the store holds.
    m_storedState = UnsavedOrderFile::storedStateOf(m_order->lines(), m_order->hiddenLines());
    // Cleared so the next copy fetches the bill number afresh.
    m_shownBill = 0;
    keepUnsavedCopy();
}

void OrderSession::keepUnsavedCopy()
{
    // m_keepingCopy is off before the last run's copy has been looked at, and again after a
    // discard, so neither case writes over the file.
    if (!m_unsaved || m_restoring || !m_keepingCopy)
        return;
    if (!UnsavedOrderFile::hasUnsavedWork(m_order->lines(), m_order->hiddenLines())) {
        m_unsaved->remove();
        return;
    }
    // Takes the database's next bill number first. If that yields 0, the table's bill number is
    // used instead.
    if (m_shownBill == 0)
        m_shownBill = nextBillNumber();
    // Offline, the number shown with the order stands for it.
    if (m_shownBill == 0)
        m_shownBill = m_table->session().lBillNo;
    UnsavedOrderFile::Snapshot snapshot;
    snapshot.posNo = m_terminal.settings.CurPosNo;
    snapshot.table = m_table->session().lTable;
    snapshot.nextBill = m_shownBill;
    snapshot.storedState = m_storedState;
    snapshot.lines = m_order->lines();
    snapshot.hidden = m_order->hiddenLines();
    m_unsaved->write(snapshot);
}

void OrderSession::discardUnsavedOrder()
{
    if (!m_unsaved)
        return;
    // Turned off first so later totals changes do not write the file back.
    m_keepingCopy = false;
    m_unsaved->remove();
    m_unsaved->flush();
}

bool OrderSession::restoreUnsavedOrder()
{
    if (!m_unsaved)
        return false;
    m_keepingCopy = true;
    m_unsaved->flush();
    const std::optional<UnsavedOrderFile::Snapshot> snapshot = m_unsaved->read();
    // With no copy to restore, the current order starts being copied from now on.
    if (!snapshot) {
        keepUnsavedCopy();
        return false;
    }
    if (m_shownBill == 0)
        m_shownBill = nextBillNumber();
    // The copy is current only if the terminal, table, bill number and stored state all match and
    // it still holds unsaved work. A save changes the stored state, and a sale moves the bill
    // number, so either one makes the copy stale.
    const bool current = snapshot->posNo == m_terminal.settings.CurPosNo
        && snapshot->table == m_table->session().lTable && snapshot->nextBill == m_shownBill
        && snapshot->storedState == m_storedState
        && UnsavedOrderFile::hasUnsavedWork(snapshot->lines, snapshot->hidden);
    if (!current) {
        m_terminal.log->SetErrorLog(QStringLiteral("The copy of an unsaved order was left: the store moved on since."));
        m_unsaved->remove();
        keepUnsavedCopy();
        return false;
    }
    m_restoring = true;
    m_order->setLines(snapshot->lines, snapshot->hidden);
    // The totals are recomputed for the restored lines. The copy is then rewritten so that it
    // matches them.
    m_order->GetTableTotal();
    m_restoring = false;
    m_terminal.log->SetErrorLog(QStringLiteral("Unsaved order put back: %1 lines.").arg(snapshot->lines.size()));
    keepUnsavedCopy();
    return true;
}

bool OrderSession::readBackAfterReconnect()
{
    // The lines are copied before FormShow reloads from the store, because that reload replaces
    // them.
    const QList<OrderLine> lines = m_order->lines();
    const QList<OrderLine> hidden = m_order->hiddenLines();
    const bool unsaved = UnsavedOrderFile::hasUnsavedWork(lines, hidden);
    const QString storedBefore = m_storedState;
    const int billBefore = m_shownBill != 0 ? m_shownBill : m_table->session().lBillNo;
    // FormShow reloads the table. Through linesReset and orderShown this refreshes m_storedState
    // and zeroes m_shownBill.
    if (!m_table->FormShow())
        return false;
    // The store has stayed put only if both its stored state and its bill number are what they
    // were before the reload.
    const bool storeStill = m_storedState == storedBefore && m_table->session().lBillNo == billBefore;
    if (!unsaved || !storeStill) {
        if (unsaved)
            m_terminal.log->SetErrorLog(QStringLiteral("Read back after reconnecting: the store moved on; its order is shown."));
        return false;
    }
    m_restoring = true;
    m_order->setLines(lines, hidden);
    m_order->GetTableTotal();
    m_restoring = false;
    // orderShown zeroed this during the reload, so it is set back to the bill the lines were shown
    // with.
    m_shownBill = billBefore;
    m_terminal.log->SetErrorLog(QStringLiteral("Read back after reconnecting: %1 unsaved lines kept.").arg(lines.size()));
    keepUnsavedCopy();
    return true;
}

OrderSession::~OrderSession() = default;

TableSession &OrderSession::tableState()
{
    return m_table->session();
}

const TableSession &OrderSession::tableState() const
{
    return m_table->session();
}

HeldOrders &OrderSession::held()
{
    return m_table->held();
}

void OrderSession::setEntryDialogs(EntryDialogs &dialogs)
{
    m_order->setEntryDialogs(&dialogs);
}

void OrderSession::setSupervisorCheck(SupervisorCheck &check)
{
    m_order->setSupervisorCheck(&check);
}

void OrderSession::setSystemActions(SystemActions &system)
{
    m_functions->setSystemActions(system);
}

QString OrderSession::orderNumber() const
{
    return QString::number(m_table->session().TableInfo.OrdNO);
}

int OrderSession::nextBillNumber() const
{
    // Gives 0 when there is no database or MaxBillNo fails.
    return m_terminal.db ? MaxBillNo(m_terminal).valueOr(0) : 0;
}

std::optional<bool> OrderSession::StockClose(const QString &code, const QString &)
{
    // A missing or closed database gives nullopt. So does a store error, which is logged. The name
    // argument is ignored.
    if (!m_terminal.db || !m_terminal.db->isOpen())
        return std::nullopt;
    const StoreResult<bool> stopped = ProductStopMark(m_terminal.db->handle()).StockClose(code);
    if (!stopped) {
        m_terminal.log->SetErrorLog(QStringLiteral("StockClose ") + code + QStringLiteral(": ") + stopped.error());
        return std::nullopt;
    }
    return *stopped;
}

void OrderSession::SearchingCardNo(const QString &cardNo)
{
    const Attendance::Result result = m_attendance->SearchingCardNo(cardNo);
    if (result.beep)
        emit beepRequested();
    if (!result.message.isNull())
        m_order->setMessage(result.message);
}

int OrderSession::registerProduct(const QString &code)
{
    int position = 0;
    // The position stays 0 when no connected handler sets it.
    emit productRegistrationAsked(code, &position);
    return position;
}

void OrderSession::orderEmptied()
{
    m_table->orderEmptied();
}
