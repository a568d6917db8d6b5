#pragma once

#include "catalog/Catalog.h"

#include <QCoreApplication>
#include "core/StoreResult.h"

#include <QString>

#include <array>
#include <functional>

class OrderLines;
class TableSaver;
struct TableSession;
struct Terminal;

// Orders put on hold: the current order (table 1) is saved and moved to the
// first free table number from 2 to 11, and moved back to table 1 when it is
// recalled. The occupied slots are the catalog's pDelay (rebuilt from the
// store at start-up); the hold panel pnlDelay shows the first four of them as
// numbered buttons.
class HeldOrders
{
public:
    static constexpr int FirstSlot = 2;
    static constexpr int LastSlot = 11;
    static constexpr int SlotButtons = 4;

    // What one of the slot buttons sbDelay1..sbDelay4 shows.
    struct SlotButton
    {
        QString caption;
        int Tag = 0;
        bool operator==(const SlotButton &) const = default;
    };

    // showTable loads table 1 again (the table load of the screen).
    HeldOrders(Terminal &terminal, OrderLines &order, TableSession &session, TableSaver &saver,
               std::function<void()> showTable);

    // Marks every table of this terminal's table set that has lines as
    // occupied, then redraws the slot buttons; false when the store cannot
    // be read.
    bool loadSlots();

    // Hold (SpeedButton26, also the recovery button SpeedButton15).
    void SpeedButton26Click();
    // Recall of the order on the slot button with this Tag (sbDelay1..4).
    void sbDelay1Click(int tag);
    // Redraws the slot buttons from the occupied slots.
    void DelayPanel();

    bool occupied(int slot) const;
    const std::array<SlotButton, SlotButtons> &buttons() const { return m_buttons; }
    bool panelVisible() const { return m_panelVisible; }

    static QString msgNothingSelected() { return QCoreApplication::translate("HeldOrders", "Không có sản phẩm được lựa chọn."); }
    static QString msgNotRegistered() { return QCoreApplication::translate("HeldOrders", "Không được đăng ký"); }
    static QString msgAllSlotsTaken()
    {
        return QCoreApplication::translate("HeldOrders", "Đã giữ đủ 10 đơn. Hãy gọi lại một đơn đang giữ trước khi giữ đơn mới.");
    }
    // What a slot button shows: the held amount, then the slot and the time.
    static QString slotCaption(const TiDelay &slot);

private:
    OneBased<TiDelay, Catalog::DelayBound> &slotArray();
    const OneBased<TiDelay, Catalog::DelayBound> &slotArray() const;
    // Moves the order of table `from` to table `to` in one transaction.
    StoreResult<> move(int from, int to);
    bool recallRefused() const;

    Terminal &m_terminal;
    OrderLines &m_order;
    TableSession &m_session;
    TableSaver &m_saver;
    std::function<void()> m_showTable;
    OneBased<TiDelay, Catalog::DelayBound> m_ownSlots; // without a catalog
    std::array<SlotButton, SlotButtons> m_buttons;
    bool m_panelVisible = false;
};
