#pragma once

#include "order/OrderLineHooks.h"

#include <QCoreApplication>

#include <QList>
#include <QString>

#include <functional>

class Discounts;
class OrderLines;
class SystemActions;
struct Terminal;

// The numbered functions the order screen carries out itself (ordFunc1Run):
// the price operations, cancelling the order, the takeaway mark, VAT kinds,
// the temporary stop of a product, the automatic discount switch, the
// companion ordering program and the shop's web pages. Functions that belong
// to other screens (payment, printing, back office) are registered in the
// action table by whoever owns them; run() answers false for those.
//
// Web pages are opened at the shop's own addresses, read from the settings
// file each time (section of the settings record, keys webAddressKey(id)),
// followed by the fixed path of the page.
class OrderFunctions
{
public:
    OrderFunctions(Terminal &terminal, OrderLines &order, Discounts &discounts);

    // Starts programs and opens web pages; without one, nothing starts.
    void setSystemActions(SystemActions &system) { m_system = &system; }
    // StockClose (the product table's stop mark); may be left unset.
    void setHooks(OrderLineHooks *hooks) { m_hooks = hooks ? hooks : &OrderLineHooks::none(); }
    // What the screen does: close the discount panels, minimise itself.
    void setCloseDiscountPanel(std::function<void()> f) { m_closePanel = std::move(f); }
    void setMinimise(std::function<void()> f) { m_minimise = std::move(f); }

    // Runs function `id`; false when this screen has no action for it.
    bool run(int id);

    // The ids run() carries out, in ascending order.
    static QList<int> ownIds();

    // Settings-file key of the base address of the web page of function id
    // (36, 47, 52, 56); empty for other ids.
    static QString webAddressKey(int id);
    // The address function id opens, or empty when the shop has not set it.
    QString webAddress(int id) const;

    // The companion ordering program in the program folder.
    static QString orderingProgram() { return QStringLiteral("Quillord.exe"); }

    static QString msgEnterInfo() { return QCoreApplication::translate("OrderFunctions", "Nhập các thông tin"); }
    static QString msgSettingChanged() { return QCoreApplication::translate("OrderFunctions", "Thiết lập đã được thay đổi."); }

private:
    void stopSelectedProduct();
    void startOrderingProgram();
    void openWebPage(int id);

    Terminal &m_terminal;
    OrderLines &m_order;
    Discounts &m_discounts;
    SystemActions *m_system;
    OrderLineHooks *m_hooks = &OrderLineHooks::none();
    std::function<void()> m_closePanel;
    std::function<void()> m_minimise;
};
