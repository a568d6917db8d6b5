/*
 * Forwards the main screen's table actions to the loader, the saver and the held-order part, which
 * all share one TableSession. Every action except FormHide first checks that a database is open.
 * Load actions emit tableShown, and hold-slot actions emit slotsChanged, so the screen refreshes
 * after each one.
 */
#include "tables/OpenOrderTable.h"

#include "core/Database.h"
#include "core/Terminal.h"
#include "order/OrderLines.h"

// The members are built in declaration order, so m_saver already exists when m_held receives it.
// The callback lets held-order actions reload the editing view through this class's FormShow,
// which also emits tableShown.
OpenOrderTable::OpenOrderTable(Terminal &terminal, OrderLines &order, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_order(order), m_loader(terminal, order, m_session),
      m_saver(terminal, order, m_session),
      m_held(terminal, order, m_session, m_saver, [this] { FormShow(TableView::Editing); })
{
}

bool OpenOrderTable::available() const
{
    return m_terminal.db && m_terminal.db->isOpen();
}

bool OpenOrderTable::FormShow(TableView view)
{
    if (!available())
        return false;
    const bool loaded = m_loader.FormShow(view) == TableLoader::Result::Loaded;
    emit tableShown();
    return loaded;
}

bool OpenOrderTable::showSavedForPayment()
{
    // When the order's lines cannot stand for the payment view, the summed lines are read back
    // from the store instead.
    if (!m_loader.canSumSavedLines())
        return FormShow(TableView::Payment);
    m_loader.showSavedForPayment();
    emit tableShown();
    return true;
}

void OpenOrderTable::showNextOrder(int nextBillNo, int orderNo)
{
    m_loader.showNextOrder(nextBillNo, orderNo);
    emit tableShown();
}

void OpenOrderTable::FormHide()
{
    m_loader.FormHide();
}

bool OpenOrderTable::TableSave()
{
    return available() && m_saver.TableSave();
}

bool OpenOrderTable::loadSlots()
{
    if (!available())
        return false;
    const bool ok = m_held.loadSlots();
    emit slotsChanged();
    return ok;
}

void OpenOrderTable::SpeedButton26Click()
{
    if (!available())
        return;
    m_held.SpeedButton26Click();
    emit slotsChanged();
}

void OpenOrderTable::sbDelay1Click(int tag)
{
    if (!available())
        return;
    m_held.sbDelay1Click(tag);
    emit slotsChanged();
}

void OpenOrderTable::orderEmptied()
{
    // The lines are cleared and table 1 reloaded only after the save succeeded, so the reload
    // starts from what the save left in the store.
    if (!available() || !m_saver.TableSave())
        return;
    m_order.clear();
    FormShow(TableView::Editing);
}
