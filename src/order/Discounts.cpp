/*
 * Handles the line-level price buttons of the order screen: percent and amount discounts, free
 * service, price override, VAT toggle and the takeaway toggle, each for the selected line and some
 * for every line. Handlers first pass the shared checks, then call a worker that copies the line
 * from OrderLines, changes it, marks it changed and writes it back with replaceLine. Percent,
 * amount and service act as toggles: a line already carrying that mark loses it. On a discounted
 * line, Amount is grossAmount minus DCAmt, and finish recomputes the table total only after
 * something changed.
 */
#include "order/Discounts.h"

#include "catalog/Catalog.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "core/VietnameseWords.h"
#include "order/DiscountMath.h"
#include "order/OrderLineHooks.h"
#include "order/OrderLines.h"
#include "order/ProductPriceStore.h"

using DiscountMath::grossOf;

namespace {

// The discount of a line comes off: it is charged its gross amount again.
void removeDiscount(OrderLine &line, qint64 gross)
{
    line.grossAmount = gross;
    line.Amount = gross;
    line.DCAmt = 0;
    line.setDiscount(OrderLine::Discount::None);
}

} // namespace

Discounts::Discounts(Terminal &terminal, OrderLines &order)
    : m_terminal(terminal), m_order(order)
{
}

// ---- Shared checks -------------------------------------------------------------------------

bool Discounts::discountsAllowed()
{
    const Settings &s = m_terminal.settings;
    // Either setting blocks every discount button that goes through this check, with a message.
    if (s.NoAllSale || !s.useProdSale) {
        m_order.setMessage(msgNoRight());
        return false;
    }
    return true;
}

bool Discounts::lineAllowsDiscount(const OrderLine &line)
{
    // A cancelled or reduction line keeps the amounts its cancellation
    // record is written from; a coupon line keeps the coupon's price.
    if (line.isCancelled() || line.hasCoupon()) {
        m_order.setMessage(msgNotAllowed());
        return false;
    }
    if (m_terminal.settings.useStockSale && line.MenuGaksu > 3) {
        m_order.setMessage(msgNotAllowed());
        return false;
    }
    return true;
}

int Discounts::selectedLineForDiscount()
{
    if (!discountsAllowed())
        return -1;
    // While subtotaling, the request is dropped without a message.
    if (m_order.form().SubTotaling)
        return -1;
    if (!m_order.hasSelection()) {
        m_order.setMessage(msgNoSelection());
        return -1;
    }
    const int row = m_order.selected();
    // -1 means refused; the reason has already been put on the message line.
    return lineAllowsDiscount(m_order.line(row)) ? row : -1;
}

// ---- Line operations ---------------------------------------------------------------------------

Discounts::Result Discounts::percentOn(int row, qint64 rate)
{
    OrderLine line = m_order.line(row);
    const qint64 gross = grossOf(line);
    // A second press removes the percentage whatever rate is typed.
    if (line.hasPercentDiscount()) {
        removeDiscount(line, gross);
    } else {
        // A free line stays free: it has nothing left to discount.
        if (line.isFree()) {
            m_order.setMessage(msgNotAllowed());
            return Result::Refused;
        }
        if (rate <= 0) {
            m_order.setMessage(msgEnterRate());
            return Result::Refused;
        }
        if (rate > 100) {
            m_order.setMessage(msgRateTooHigh());
            return Result::Refused;
        }
        // Example: gross 45.000 at 10 % gives a discount of 4.500 and an Amount of 40.500, worked
        // in integers so no rounding creeps in.
        const qint64 discount = DiscountMath::percentOf(gross, double(rate), m_terminal.settings.useRound != 0);
        line.grossAmount = gross;
        line.Amount = gross - discount;
        line.DCAmt = discount;
        line.setDiscount(OrderLine::Discount::Percent);
        m_order.setMessage(QString::number(rate) + QStringLiteral("% DC "));
    }
    line.markChanged();
    m_order.replaceLine(row, line);
    return Result::Changed;
}

Discounts::Result Discounts::amountOn(int row, qint64 amount)
{
    OrderLine line = m_order.line(row);
    const qint64 gross = grossOf(line);
    if (line.hasAmountDiscount()) {
        removeDiscount(line, gross);
    } else {
        if (line.isFree()) {
            m_order.setMessage(msgNotAllowed());
            return Result::Refused;
        }
        // The discount may not exceed the gross, so Amount never goes below 0: on a 30.000 line,
        // 35.000 is refused.
        if (amount <= 0 || amount > gross) {
            m_order.setMessage(msgEnter());
            return Result::Refused;
        }
        line.grossAmount = gross;
        line.Amount = gross - amount;
        line.DCAmt = amount;
        line.setDiscount(OrderLine::Discount::Amount);
    }
    line.markChanged();
    m_order.replaceLine(row, line);
    return Result::Changed;
}

Discounts::Result Discounts::serviceOn(int row)
{
    const QString &prefix = m_terminal.settings.DspSvcMenu;
    OrderLine line = m_order.line(row);
    const qint64 gross = grossOf(line);
    // The free mark is taken off; takeOffService gets the caption prefix so it can strip it from
    // the caption.
    if (line.hasServiceMark()) {
        line.grossAmount = gross;
        line.takeOffService(prefix);
        line.journal.madeFree = false;
    } else {
        // The prefix marks the caption; the whole gross becomes the discount, so a 20.000 line is
        // charged 0 with DCAmt 20.000.
        line.caption = prefix + line.caption;
        line.grossAmount = gross;
        line.Amount = 0;
        line.DCAmt = gross;
        line.setService(OrderLine::Service::Free);
        line.setDiscount(OrderLine::Discount::None);
        line.journal.madeFree = true;
        m_order.setMessage(line.caption + QLatin1Char(' ') + msgDone());
    }
    line.markChanged();
    m_order.replaceLine(row, line);
    return Result::Changed;
}

void Discounts::SpeedButton14Click()
{
    const int row = selectedLineForDiscount();
    if (row < 0)
        return;
    // An empty entry field gives 0, which percentOn refuses with the enter-rate message.
    if (percentOn(row, m_order.edCalc().value(0)) == Result::Changed)
        finish();
}

void Discounts::SpeedButton20Click()
{
    const int row = selectedLineForDiscount();
    if (row < 0)
        return;
    if (amountOn(row, m_order.edCalc().value(0)) == Result::Changed)
        finish();
}

void Discounts::SpeedButton18Click()
{
    const int row = selectedLineForDiscount();
    if (row < 0)
        return;
    // The privilege is checked only after a line has been accepted.
    if (!PrivilProc(m_terminal.user, serviceRight())) {
        PcmsMsg(m_terminal, msgNoRight(), MsgKind::Ok);
        return;
    }
    if (serviceOn(row) == Result::Changed)
        finish();
}

bool Discounts::SpeedButton25Click(bool storeAsProductPrice)
{
    // Price override does not go through discountsAllowed or the subtotal check; it needs only a
    // selection and a positive price.
    if (!m_order.hasSelection()) {
        m_order.setMessage(msgNoSelection());
        return false;
    }
    const int row = m_order.selected();
    const qint64 price = m_order.edCalc().value(0);
    if (price <= 0) {
        m_order.setMessage(msgEnter());
        return false;
    }
    OrderLine line = m_order.line(row);
    if (line.isCancelled() || line.hasCoupon()) {
        m_order.setMessage(msgNotAllowed());
        return false;
    }
    if (line.isWeighed()) {
        m_order.setMessage(msgWeighedItem());
        return false;
    }

    // A free line is charged again at the new price, without its free mark.
    if (line.isFree()) {
        const QString &prefix = m_terminal.settings.DspSvcMenu;
        if (!prefix.isEmpty() && line.caption.startsWith(prefix))
            line.caption.remove(0, prefix.size());
    }
    // The journal keeps the price the line had before its first change;
    // a price set back to it is no change.
    if (line.journal.priceBefore < 0)
        line.journal.priceBefore = line.Danga;
    // Example: Danga 50.000 changed to 45.000 keeps 50.000 as the earlier price; setting it back
    // to 50.000 resets the marker to -1.
    if (line.journal.priceBefore == price)
        line.journal.priceBefore = -1;
    line.journal.madeFree = false;
    line.Danga = price;
    // Any discount is dropped and the gross is recomputed from the new price.
    line.grossAmount = line.Qty * price;
    line.Amount = line.grossAmount;
    line.DCAmt = 0;
    // Set main lines and components keep their set marks.
    if (!line.isSetLine())
        line.setService(OrderLine::Service::None);
    line.setDiscount(OrderLine::Discount::None);
    line.markChanged();
    m_order.replaceLine(row, line);
    m_order.setMessage(line.caption + QLatin1Char(' ') + msgDone());

    // The product table is written after the line has changed; a failed write is only logged and
    // the line keeps the new price.
    if (storeAsProductPrice)
        storeProductPrice(line.StockCode, price);
    finish();
    return true;
}

void Discounts::storeProductPrice(const QString &code, qint64 price)
{
    QString error;
    if (!m_terminal.db || !m_terminal.db->isOpen()) {
        error = QStringLiteral("no database");
    } else {
        const StoreResult<> stored = ProductPriceStore(m_terminal.db->handle()).setSaleAmt(code, price);
        if (!stored)
            error = stored.error();
    }
    if (!error.isEmpty()) {
        // The catalog keeps the price the product table has.
        m_terminal.log->SetErrorLog(priceErrorLead() + error);
        return;
    }
    Catalog *catalog = m_terminal.catalog;
    if (!catalog)
        return;
    // A code not found in the catalog (position 0) leaves the catalog as it is, but catalogChanged
    // is still called.
    if (const int position = catalog->findStock(code))
        catalog->StockInfo[position].Amount = price;
    m_hooks->catalogChanged();
}

void Discounts::vatOn(int row)
{
    const VietnameseWords &words = GetVietnam();
    OrderLine line = m_order.line(row);
    // Any value other than V_VAT becomes V_VAT.
    line.VatGB = line.VatGB == words.V_VAT ? words.V_NOVAT : words.V_VAT;
    line.markChanged();
    m_order.replaceLine(row, line);
}

void Discounts::VatTogle()
{
    // With vatGB at 0 or below, or with an empty order, nothing happens and no message is shown.
    if (m_terminal.settings.vatGB <= 0 || m_order.count() == 0)
        return;
    if (!m_order.hasSelection()) {
        m_order.setMessage(msgNoSelection());
        return;
    }
    const int row = m_order.selected();
    if (m_order.line(row).isCancelled()) {
        m_order.setMessage(msgNotAllowed());
        return;
    }
    vatOn(row);
    m_order.setMessage(QLatin1Char('(') + m_order.line(row).VatGB + QLatin1Char(')'));
    finish();
}

void Discounts::VatAllTogle()
{
    if (m_terminal.settings.vatGB <= 0 || m_order.count() == 0)
        return;
    QString last;
    for (int row = 0; row < m_order.count(); ++row) {
        if (m_order.line(row).isCancelled())
            continue;
        vatOn(row);
        last = m_order.line(row).VatGB;
    }
    // A null value means every line was cancelled, so there is no message and no recompute.
    if (last.isNull())
        return;
    m_order.setMessage(msgAllVat() + last + QStringLiteral(") "));
    finish();
}

void Discounts::SpeedButton34Click()
{
    if (!m_order.hasSelection()) {
        m_order.setMessage(msgNoSelection());
        return;
    }
    const int row = m_order.selected();
    OrderLine line = m_order.line(row);
    // Cancelled and zero-loaded lines cannot change state.
    if (line.state == OrderLine::Cancelled || line.state == OrderLine::ZeroLoaded) {
        m_order.setMessage(msgNotAllowed());
        return;
    }
    // With FoodCourt the serving mark is left as it is and only the state changes.
    const bool keepOrdNo = m_terminal.settings.FoodCourt;
    if (line.state == OrderLine::Takeaway) {
        // Back to an ordinary line. The line is marked changed, so the table
        // save writes the cleared mark of a stored line too; a line not yet
        // saved is a new line again, so its quantity can still be changed.
        line.markChanged();
        line.state = line.isStored() ? OrderLine::Changed : OrderLine::New;
        if (!keepOrdNo)
            line.setServing(OrderLine::Serving::EatIn);
    } else {
        line.state = OrderLine::Takeaway;
        line.markChanged();
        if (!keepOrdNo)
            line.setServing(OrderLine::Serving::Takeaway);
    }
    m_order.replaceLine(row, line);
    finish();
}

// ---- Every line ---------------------------------------------------------------------------------

void Discounts::PerSaleall()
{
    if (!discountsAllowed() || m_order.form().SubTotaling)
        return;
    const qint64 rate = m_order.edCalc().value(0);
    bool changed = false;
    for (int row = 0; row < m_order.count(); ++row) {
        if (lineAllowsDiscount(m_order.line(row)))
            changed = percentOn(row, rate) == Result::Changed || changed;
    }
    if (changed)
        finish();
}

void Discounts::AmtSaleall()
{
    if (!discountsAllowed() || m_order.form().SubTotaling)
        return;
    const qint64 amount = m_order.edCalc().value(0);
    bool changed = false;
    for (int row = 0; row < m_order.count(); ++row) {
        if (lineAllowsDiscount(m_order.line(row)))
            changed = amountOn(row, amount) == Result::Changed || changed;
    }
    if (changed)
        finish();
}

void Discounts::SvcSaleall()
{
    if (!discountsAllowed() || m_order.form().SubTotaling)
        return;
    if (!PrivilProc(m_terminal.user, serviceRight())) {
        PcmsMsg(m_terminal, msgNoRight(), MsgKind::Ok);
        return;
    }
    bool changed = false;
    for (int row = 0; row < m_order.count(); ++row) {
        if (lineAllowsDiscount(m_order.line(row)))
            changed = serviceOn(row) == Result::Changed || changed;
    }
    if (changed)
        finish();
}

void Discounts::sbC2Click()
{
    // The all-lines percent button needs a positive rate first and says so in a message box
    // instead of on the message line.
    if (m_order.edCalc().value(0) <= 0) {
        PcmsMsg(m_terminal, msgEnterAllRate(), MsgKind::Ok);
        return;
    }
    PerSaleall();
}

void Discounts::finish()
{
    // The entry field is cleared before the total is recomputed, so the next entry starts empty.
    m_order.clearCalc();
    m_order.GetTableTotal();
    const Settings &s = m_terminal.settings;
    // GetTableTotal refreshes the display itself with useDualMode2.
    if (s.useAdvance && s.useDualMonitor && !s.useDualMode2)
        m_hooks->DualDisplay();
}
