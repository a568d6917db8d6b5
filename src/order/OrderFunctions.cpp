/*
 * Carries out the numbered order-screen functions by handing each id to the discount panel, the
 * order lines, the terminal settings or the system actions. run() answers true for the ids it
 * handles itself, so a caller can pass any other id on to the action table. Web pages and the
 * ordering program are built from the settings each time they are asked for: a base address per
 * page plus a fixed path, or the program folder plus the program name. The shop number from the
 * settings is passed with them.
 */
#include "order/OrderFunctions.h"

#include "catalog/Catalog.h"
#include "core/ActionTable.h"
#include "core/Messages.h"
#include "core/ShopWebPages.h"
#include "core/SystemActions.h"
#include "core/Terminal.h"
#include "order/Discounts.h"
#include "order/OrderLineHooks.h"
#include "order/OrderLines.h"

// m_system starts at SystemActions::none(), so it is never null even before setSystemActions() is
// called.
OrderFunctions::OrderFunctions(Terminal &terminal, OrderLines &order, Discounts &discounts)
    : m_terminal(terminal), m_order(order), m_discounts(discounts), m_system(&SystemActions::none())
{
}

QList<int> OrderFunctions::ownIds()
{
    // Keep this list in step with the case labels in run(). Id 22 is listed here but can still
    // make run() answer false.
    return {8, 9, 10, 11, 12, 20, 22, 23, 24, 25, 27, 28, 29, 34, 36, 42, 43, 47, 52, 53, 56};
}

bool OrderFunctions::run(int id)
{
    switch (id) {
    case 8:
        if (m_closePanel)
            m_closePanel();
        return true;
    case 9:
        m_order.Deleteall();
        return true;
    case 10:
        m_discounts.PerSaleall();
        return true;
    case 11:
        m_discounts.AmtSaleall();
        return true;
    case 12:
        m_discounts.SvcSaleall();
        return true;
    case 20:
        m_discounts.SpeedButton34Click();
        return true;
    case 22:
        // The bill, as printed from the discount panel.
        return m_terminal.actions && m_terminal.actions->run(QStringLiteral("SpeedButton27"));
    case 23:
        m_discounts.SpeedButton14Click();
        return true;
    case 24:
        m_discounts.SpeedButton20Click();
        return true;
    case 25:
        m_discounts.SpeedButton18Click();
        return true;
    case 27:
        m_discounts.VatTogle();
        return true;
    case 28:
        m_discounts.VatAllTogle();
        return true;
    case 29:
        // Without the panel's switch the price is changed on the line only.
        m_discounts.SpeedButton25Click(false);
        return true;
    case 34:
        if (m_minimise)
            m_minimise();
        return true;
    case 36:
    case 47:
    case 52:
    case 56:
        openWebPage(id);
        return true;
    case 42:
        stopSelectedProduct();
        return true;
    case 43:
        startOrderingProgram();
        return true;
    case 53:
        // Only the in-memory setting is flipped here. The message confirms the change either way.
        m_terminal.settings.AutoSaleRate = !m_terminal.settings.AutoSaleRate;
        PcmsMsg(m_terminal, msgSettingChanged(), MsgKind::Ok);
        return true;
    default:
        return false;
    }
}

void OrderFunctions::stopSelectedProduct()
{
    // With nothing selected, the message is shown and no hook is called.
    if (m_order.count() == 0 || !m_order.hasSelection()) {
        m_order.setMessage(Discounts::msgNoSelection());
        return;
    }
    const OrderLine &line = m_order.line(m_order.selected());
    const QString code = line.StockCode;
    // An empty answer leaves the catalog and the message untouched. Otherwise the value is the
    // product's new stop mark.
    const std::optional<bool> stopped = m_hooks->StockClose(code, line.StockName);
    Catalog *catalog = m_terminal.catalog;
    if (!stopped || !catalog)
        return;
    // The catalog follows the product table, so the pad and the next touch
    // see the new mark.
    if (const int position = catalog->findStock(code))
        catalog->StockInfo[position].Close = *stopped;
    // After a stop, the message asks about the stopped code. After the stop is lifted, the message
    // is cleared.
    m_order.setMessage(*stopped ? OrderLines::msgStoppedCodeAsk() : QString());
}

void OrderFunctions::startOrderingProgram()
{
    // Without a shop number the program is not started, and the user is asked for the information
    // instead.
    const QString shop = m_terminal.settings.GMZ.trimmed();
    if (shop.isEmpty()) {
        PcmsMsg(m_terminal, msgEnterInfo(), MsgKind::Ok);
        return;
    }
    // The program is started from PG_PATH joined with '/', with the trimmed shop number as its
    // only argument.
    m_system->startProgram(m_terminal.settings.PG_PATH + QLatin1Char('/') + orderingProgram(), {shop});
}

QString OrderFunctions::webAddressKey(int id)
{
    switch (id) {
    case 36: return QStringLiteral("CrmWebAddr");
    case 47: return QStringLiteral("SupplierWebAddr");
    case 52: return QStringLiteral("OrderWebAddr");
    case 56: return QStringLiteral("SalesWebAddr");
    default: return {};
    }
}

QString OrderFunctions::webAddress(int id) const
{
    const QString key = webAddressKey(id);
    if (key.isEmpty())
        return {};
    const Settings &s = m_terminal.settings;
    const QString base = ShopWebPages::base(s, key);
    if (base.isEmpty())
        return {};
    // The shop number is encoded once, but only pages 52 and 56 append it.
    const QString shop = ShopWebPages::encoded(s.GMZ.trimmed());
    switch (id) {
    case 36: return base + QStringLiteral("/crm/login.jsp");
    case 47: return base + QStringLiteral("/nhimog/index.jsp");
    case 52: return base + QStringLiteral("/refer.asp?gmzno=") + shop;
    case 56:
        // Page 56 also carries the sale day (SaleOrigin), encoded, as its DT parameter.
        return base + QStringLiteral("/conner/RAZURA_v2/sales/webSPsale1.asp?gmzno=") + shop
               + QStringLiteral("&DT=") + ShopWebPages::encoded(m_terminal.day.SaleOrigin);
    default: return {};
    }
}

void OrderFunctions::openWebPage(int id)
{
    const Settings &s = m_terminal.settings;
    // Page 56 opens only when useCloseSend is on and a shop number is set. Otherwise it returns
    // silently, without the message shown for a missing address.
    if (id == 56 && (!s.useCloseSend || s.GMZ.trimmed().isEmpty()))
        return;
    const QString address = webAddress(id);
    if (address.isEmpty()) {
        // The shop has not been given the page's address yet.
        PcmsMsg(m_terminal, msgEnterInfo(), MsgKind::Ok);
        return;
    }
    m_system->openUrl(address);
}
