/*
 * Manages held orders. Each slot from 2 to 11 of the catalog's pDelay records the held table
 * number, amount and time, or of a private array when the terminal has no catalog, and pSeq > 0
 * marks a slot as occupied. Holding saves the current order through TableSaver and moves table 1
 * to the first free slot; recalling moves a slot back to table 1. After each successful change,
 * DelayPanel() rebuilds the four button descriptions that the screen reads through buttons() and
 * panelVisible().
 */
#include "tables/HeldOrders.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/Transaction.h"
#include "order/OrderLines.h"
#include "tables/TableSaver.h"
#include "tables/TableSession.h"
#include "tables/TableStore.h"

#include <QSqlError>
#include <QTime>

#include <algorithm>

HeldOrders::HeldOrders(Terminal &terminal, OrderLines &order, TableSession &session, TableSaver &saver,
                       std::function<void()> showTable)
    : m_terminal(terminal), m_order(order), m_session(session), m_saver(saver), m_showTable(std::move(showTable))
{
}

OneBased<TiDelay, Catalog::DelayBound> &HeldOrders::slotArray()
{
    // Both overloads choose the same array, so occupancy checks and updates always see one set of
    // slots.
    return m_terminal.catalog ? m_terminal.catalog->pDelay : m_ownSlots;
}

const OneBased<TiDelay, Catalog::DelayBound> &HeldOrders::slotArray() const
{
    return m_terminal.catalog ? m_terminal.catalog->pDelay : m_ownSlots;
}

bool HeldOrders::occupied(int slot) const
{
    // A slot outside the array's bounds reads as free instead of being indexed.
    return slotArray().inBounds(slot) && slotArray()[slot].pSeq > 0;
}

bool HeldOrders::loadSlots()
{
    if (!m_terminal.db || !m_terminal.db->isOpen())
        return false;
    const StoreResult<QList<TableStore::TableWithLines>> tables =
        TableStore(m_terminal.db->handle()).tablesWithLines(m_terminal.settings.CurPosNo.toInt());
    if (!tables)
        return false;
    for (const TableStore::TableWithLines &t : *tables) {
        // Tables whose numbers fall outside the slot array are skipped.
        if (!slotArray().inBounds(t.table))
            continue;
        // After a restart the hold time is no longer known: the time of the
        // order's latest line stands in for it.
        const QTime last = QTime::fromString(t.lastOrderTime.mid(8, 4), QStringLiteral("HHmm"));
        // pSeq is set to the table number, which marks the slot as occupied.
        slotArray()[t.table] = TiDelay{t.table, t.amount,
                                       last.isValid() ? last.toString(QStringLiteral("HH:mm")) : QString()};
    }
    DelayPanel();
    return true;
}

StoreResult<> HeldOrders::move(int from, int to)
{
    QSqlDatabase db = m_terminal.db->handle();
    Transaction tx(db);
    // A failed moveTable returns before commit, so only a complete move is committed.
    if (!tx.isActive())
        return StoreResult<>::failure(db.lastError().text());
    if (const StoreResult<> moved = TableStore(db).moveTable(m_terminal.settings.PosNo.toInt(), from, to); !moved)
        return moved;
    if (!tx.commit())
        return StoreResult<>::failure(db.lastError().text());
    return StoreResult<>::success();
}

void HeldOrders::SpeedButton26Click()
{
    if (m_order.count() == 0) {
        PcmsMsg(m_terminal, msgNothingSelected(), MsgKind::Ok);
        return;
    }
    int slot = 0;
    // The lowest free slot is used; with 2 and 3 held, a new hold goes to 4.
    for (int n = FirstSlot; n <= LastSlot; ++n) {
        if (!occupied(n)) {
            slot = n;
            break;
        }
    }
    // Every slot is in use: the cashier is told, and nothing changes.
    if (slot == 0) {
        PcmsMsg(m_terminal, msgAllSlotsTaken(), MsgKind::Ok);
        return;
    }
    // The total is read before the save and kept for the slot's caption.
    const qint64 amount = m_order.totals().Accept;

    // Every failure below sets lTable back to "1", the current-order table.
    m_session.lTable = QString::number(slot);
    if (!m_saver.TableSave()) {
        m_session.lTable = QStringLiteral("1");
        PcmsMsg(m_terminal, msgNotRegistered(), MsgKind::Ok);
        return;
    }
    // An order of nothing but cancelled lines was removed by the save: no
    // slot is taken for it.
    if (m_saver.lastSaveEmptied()) {
        m_session.lTable = QStringLiteral("1");
        m_showTable();
        return;
    }
    if (const StoreResult<> moved = move(1, slot); !moved) {
        // The order stays saved as the current order.
        m_session.lTable = QStringLiteral("1");
        m_terminal.log->SetErrorLog(QStringLiteral("Hold to table %1: %2").arg(slot).arg(moved.error()));
        PcmsMsg(m_terminal, msgNotRegistered() + moved.error(), MsgKind::Ok);
        m_showTable();
        return;
    }
    // The slot is marked only after the move succeeds, with the clock's current time as the hold
    // time.
    slotArray()[slot] = TiDelay{slot, amount, m_terminal.clock->now().toString(QStringLiteral("HH:mm"))};
    DelayPanel();
    m_showTable();
}

bool HeldOrders::recallRefused() const
{
    // An order on the screen would be lost or mixed into the recalled one.
    const QList<OrderLine> &lines = m_order.lines();
    // An order with a positive total is refused here. One with a zero total is refused by the next
    // check unless all its lines are cancelled.
    if (!lines.isEmpty() && m_order.totals().Accept > 0)
        return true;
    if (std::any_of(lines.begin(), lines.end(), [](const OrderLine &l) { return !l.isCancelled(); }))
        return true;
    const StoreResult<bool> inUse =
        TableStore(m_terminal.db->handle()).tableInUse({m_terminal.settings.PosNo.toInt(), 1});
    // A store read that fails refuses the recall, just as table 1 being in use does.
    return !inUse || *inUse;
}

void HeldOrders::sbDelay1Click(int tag)
{
    if (recallRefused()) {
        PcmsMsg(m_terminal, msgNotRegistered(), MsgKind::Ok);
        return;
    }
    // Tags outside 2..11 are ignored, but only after the refusal check.
    if (tag < FirstSlot || tag > LastSlot)
        return;
    m_session.lTable = QString::number(tag);
    // The slot is freed before the move and given back pSeq = tag if the move fails, so a failed
    // recall leaves the order held.
    slotArray()[tag].pSeq = 0;
    if (const StoreResult<> moved = move(tag, 1); !moved) {
        // The order stays held under its slot.
        slotArray()[tag].pSeq = tag;
        m_session.lTable = QStringLiteral("1");
        PcmsMsg(m_terminal, msgNotRegistered() + moved.error(), MsgKind::Ok);
        return;
    }
    // Table 1 is shown, then the panel is redrawn without the recalled slot.
    m_showTable();
    DelayPanel();
}

void HeldOrders::DelayPanel()
{
    // Buttons are cleared first, so unused ones end with an empty caption and Tag 0.
    m_buttons.fill(SlotButton{});
    m_panelVisible = false;
    int next = 0;
    for (int n = FirstSlot; n <= LastSlot; ++n) {
        if (!occupied(n))
            continue;
        m_panelVisible = true;
        m_buttons[size_t(next)] = SlotButton{slotCaption(slotArray()[n]), n};
        // Only the first four occupied slots in slot order get buttons; with 2, 5, 6, 9 and 11
        // held, slot 11 has no button until another is recalled.
        if (++next == SlotButtons)
            break;
    }
}

QString HeldOrders::slotCaption(const TiDelay &slot)
{
    // For example, slot 3 held at "14:30" shows "#3  14:30" under the formatted amount; without a
    // time it shows only "#3".
    QString second = QStringLiteral("#%1").arg(slot.pSeq);
    if (!slot.heldAt.isEmpty())
        second += QStringLiteral("  ") + slot.heldAt;
    return FormatAmount(slot.amount) + QLatin1Char('\n') + second;
}
