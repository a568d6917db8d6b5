/*
 * couponClick reads coupon n from the terminal's catalog and dispatches on its kind to one of
 * three handlers. Each handler returns whether the order changed, and finish (clear the entry
 * field, recompute the table total, maybe refresh the dual display) runs only then. The handlers
 * work on the shared OrderLines: they copy a line, change its amounts and write it back with
 * replaceLine. The coupon-discount handler also keeps the coupon's total in the list m_list points
 * to.
 */
#include "order/Coupons.h"

#include "catalog/Catalog.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "order/DiscountMath.h"
#include "order/Discounts.h"
#include "order/OrderLineHooks.h"
#include "order/OrderLines.h"

#include <QSet>

#include <cmath>

using DiscountMath::grossOf;

namespace {

// Puts `entry` into `list`, replacing an earlier entry of the same code.
void putDiscount(QList<WholeOrderDiscount> &list, const WholeOrderDiscount &entry)
{
    // Entries are matched by DCODE, so a coupon keeps a single entry at its original place in the
    // list.
    for (WholeOrderDiscount &existing : list) {
        if (existing.DCODE == entry.DCODE) {
            existing = entry;
            return;
        }
    }
    list.append(entry);
}

// A coupon rate as the entry field shows it: whole rates without decimals.
QString rateText(double rate)
{
    // A rate of 10.0 shows as "10", and 12.5 stays "12.5".
    return std::floor(rate) == rate ? QString::number(qint64(rate)) : QString::number(rate);
}

} // namespace

Coupons::Coupons(Terminal &terminal, OrderLines &order)
    : m_terminal(terminal), m_order(order)
{
}

void Coupons::couponClick(int n)
{
    const Catalog *catalog = m_terminal.catalog;
    // A missing catalog or an out-of-range tag is ignored without a message.
    if (!catalog || !catalog->Coupon.inBounds(n))
        return;
    const TCoupon &coupon = catalog->Coupon[n];
    // An unused coupon slot (no sequence or no kind) does nothing; kinds other than "2", "3" and
    // "4" do nothing either.
    if (coupon.iSeq <= 0 || coupon.Gubun.isEmpty())
        return;

    bool changed = false;
    if (coupon.Gubun == QLatin1String("2"))
        changed = addCouponProducts(n);
    else if (coupon.Gubun == QLatin1String("3"))
        changed = couponDiscount(n);
    else if (coupon.Gubun == QLatin1String("4"))
        changed = productRates(n);
    if (changed)
        finish();
}

void Coupons::refuse(const QString &reason)
{
    PcmsMsg(m_terminal, msgErrorLead() + reason, MsgKind::Ok);
}

bool Coupons::addCouponProducts(int n)
{
    const Catalog &catalog = *m_terminal.catalog;
    // The range is checked before any line is added, so a refused coupon leaves the order as it
    // was.
    if (n < FirstLineCoupon || n > LastLineCoupon || !catalog.CPStock.inBounds(n)) {
        refuse(QStringLiteral("coupon %1 cannot mark order lines").arg(n));
        return false;
    }
    // Captured once, so every line added by this touch shares the same entry data.
    const OrderLine::Entered entered = m_order.entered();
    int added = 0;
    // The product list starts at index 1 and ends at the first empty code.
    for (int k = 1; k <= Catalog::CouponStockBound; ++k) {
        const TCpStock &product = catalog.CPStock[n][k];
        if (product.StockCode.isEmpty())
            break;
        OrderLine::Item item;
        item.StockCode = product.StockCode;
        item.StockName = product.StockName;
        item.Danga = product.Amount;
        item.KitPrn = product.KitPrn != 0 ? LineCode::couponKitchenMark() : LineCode::noKitchenPrinter();
        item.VatGB = couponVatWord();
        // A listed quantity of 0 or less adds one unit.
        OrderLine line = OrderLine::fromProduct(item, product.Qty > 0 ? product.Qty : 1, entered);
        line.caption = couponPrefix() + product.StockName;
        line.setCoupon(n);
        m_order.appendLine(line);
        ++added;
    }
    // An empty product list changes nothing, so there is no total recompute.
    if (added == 0)
        return false;
    // The last added coupon line is selected.
    m_order.select(m_order.count() - 1);
    return true;
}

bool Coupons::couponDiscount(int n)
{
    const Catalog &catalog = *m_terminal.catalog;
    if (n < FirstLineCoupon || n > LastLineCoupon || !catalog.CPStock.inBounds(n)) {
        refuse(QStringLiteral("coupon %1 cannot mark order lines").arg(n));
        return false;
    }
    const TCoupon &coupon = catalog.Coupon[n];
    // The lines of the coupon's products, each once however often its
    // product is listed.
    QSet<QString> codes;
    for (int k = 1; k <= Catalog::CouponStockBound; ++k) {
        const QString &code = catalog.CPStock[n][k].StockCode;
        if (code.isEmpty())
            break;
        codes.insert(code);
    }
    QList<int> toRemove;
    QList<int> toDiscount;
    for (int row = 0; row < m_order.count(); ++row) {
        const OrderLine &line = m_order.line(row);
        if (line.isCancelled() || !codes.contains(line.StockCode))
            continue;
        // A line already carrying this coupon is toggled back to full price. Only lines with no
        // discount that are not free get the coupon; the rest are left alone.
        if (line.coupon() == n)
            toRemove << row;
        else if (line.hasNoDiscount() && !line.isFree())
            toDiscount << row;
    }
    if (toRemove.isEmpty() && toDiscount.isEmpty())
        return false;

    double rate = 0.0;
    if (!toDiscount.isEmpty()) {
        // A positive catalog rate is also written into the entry field so it shows; otherwise the
        // typed value is the rate.
        if (coupon.Rate > 0)
            m_order.setCalcText(rateText(coupon.Rate));
        rate = coupon.Rate > 0 ? coupon.Rate : double(m_order.edCalc().value(0));
        // The rate must lie in (0, 100] and is checked before any line changes. When only lines
        // are being removed, the rate stays 0 and is not checked.
        if (!(rate > 0 && rate <= 100)) {
            m_order.setMessage(msgBadRate());
            return false;
        }
    }

    for (int row : toRemove) {
        OrderLine line = m_order.line(row);
        const qint64 gross = grossOf(line);
        line.grossAmount = gross;
        line.Amount = gross;
        line.DCAmt = 0;
        line.setDiscount(OrderLine::Discount::None);
        line.markChanged();
        m_order.replaceLine(row, line);
    }
    // With useRound set the discount is cut, otherwise rounded up: 15 % of 1.234 is 185 cut and
    // 186 rounded up.
    const bool cut = m_terminal.settings.useRound != 0;
    for (int row : toDiscount) {
        OrderLine line = m_order.line(row);
        const qint64 gross = grossOf(line);
        const qint64 discount = DiscountMath::percentOf(gross, rate, cut);
        line.grossAmount = gross;
        line.Amount = gross - discount;
        line.DCAmt = discount;
        line.setCoupon(n);
        line.markChanged();
        m_order.replaceLine(row, line);
    }
    if (!toDiscount.isEmpty())
        m_order.setMessage(coupon.CName + msgRegistered());

    // The coupon's entry in the whole-order discounts follows its lines.
    qint64 total = 0;
    // The total is summed over all lines still carrying coupon n after this touch, so it also
    // counts lines marked earlier.
    for (const OrderLine &line : m_order.lines()) {
        if (!line.isCancelled() && line.coupon() == n)
            total += line.DCAmt;
    }
    if (total == 0)
        m_list->removeIf([&](const WholeOrderDiscount &e) { return e.DCODE == n + 1; });
    else
        putDiscount(*m_list, WholeOrderDiscount{coupon.CName, total, n + 1, rate});
    return true;
}

bool Coupons::productRates(int n)
{
    const Catalog &catalog = *m_terminal.catalog;
    bool changed = false;
    for (int row = 0; row < m_order.count(); ++row) {
        OrderLine line = m_order.line(row);
        // Free lines stay free and coupon lines keep the coupon's price.
        if (line.isCancelled() || line.isFree() || line.hasCoupon())
            continue;
        // findStock gives 0 when the code is not found, which is treated as no rate.
        const int position = catalog.findStock(line.StockCode);
        const double rate = position ? catalog.StockInfo[position].SaleRate : 0.0;
        if (rate <= 0)
            continue;
        // The base is Qty x Danga and not grossOf, so any earlier gross on the line is ignored.
        const qint64 gross = line.Qty * line.Danga;
        const qint64 discount = DiscountMath::productRateDiscount(gross, line.Qty, rate);
        line.grossAmount = gross;
        line.DCAmt = discount;
        line.Amount = gross - discount;
        // Examples: rate 10 on gross 45.000 gives 4.500 as a percent discount; rate 500 with
        // quantity 2 gives 1.000 as an amount discount; a discount under 1 is stored as no
        // discount.
        line.setDiscount(discount < 1 ? OrderLine::Discount::None
                         : rate > 100 ? OrderLine::Discount::Amount : OrderLine::Discount::Percent);
        line.markChanged();
        m_order.replaceLine(row, line);
        // Any line with a positive rate counts as a change, even if its discount stays the same.
        changed = true;
    }
    if (changed)
        m_order.setMessage(catalog.Coupon[n].CName + msgRegistered());
    return changed;
}

void Coupons::finish()
{
    m_order.clearCalc();
    m_order.GetTableTotal();
    const Settings &s = m_terminal.settings;
    // The display is refreshed here only when advance and dual monitor are on and dual mode 2 is
    // off.
    if (s.useAdvance && s.useDualMonitor && !s.useDualMode2)
        m_hooks->DualDisplay();
}
