#include "order/Coupons.h"

#include "catalog/Catalog.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "order/DiscountMath.h"
#include "order/Discounts.h"
#include "order/OrderLineHooks.h"
#include "order/OrderLines.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

using DiscountMath::grossOf;

namespace {

bool isFree(const OrderLine &line)
{
    return line.SVCgb == QLatin1String("1") || line.SVCgb == QLatin1String("2");
}

// Puts `entry` into `list`, replacing an earlier entry of the same code.
void putDiscount(QList<WholeOrderDiscount> &list, const WholeOrderDiscount &entry)
{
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
    if (!catalog || !catalog->Coupon.inBounds(n))
        return;
    const TCoupon &coupon = catalog->Coupon[n];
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
    if (n < FirstLineCoupon || n > LastLineCoupon || !catalog.CPStock.inBounds(n)) {
        refuse(QStringLiteral("coupon %1 cannot mark order lines").arg(n));
        return false;
    }
    const OrderLines::FormState &form = m_order.form();
    const QDateTime now = m_terminal.clock ? m_terminal.clock->now() : QDateTime::currentDateTime();
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    int added = 0;
    for (int k = 1; k <= Catalog::CouponStockBound; ++k) {
        const TCpStock &product = catalog.CPStock[n][k];
        if (product.StockCode.isEmpty())
            break;
        OrderLine line;
        line.caption = couponPrefix() + product.StockName;
        line.Qty = product.Qty > 0 ? product.Qty : 1;
        line.Danga = product.Amount;
        line.grossAmount = line.Qty * line.Danga;
        line.Amount = line.grossAmount;
        line.DCAmt = 0;
        line.orderTime = now.toString(QStringLiteral("HH:mm"));
        line.Chasu = form.Chasu;
        line.iSeq = 0;
        line.SVCgb = QStringLiteral("0");
        line.DCgb = lineMark(n);
        line.StockCode = product.StockCode;
        line.ChangeFlag = QStringLiteral("2");
        line.KitPrn = product.KitPrn != 0 ? QStringLiteral("C") : QStringLiteral("0");
        line.CheckIn = form.sCheckIN;
        line.staffName = form.oUserNM;
        line.sMan = form.oUserID;
        line.UNIT = line.Qty;
        line.oTime = stamp;
        line.VatGB = couponVatWord();
        line.ScaleMark = QStringLiteral("0");
        line.StockName = product.StockName;
        line.ORDNO = QStringLiteral("0");
        line.state = OrderLine::New;
        m_order.appendLine(line);
        ++added;
    }
    if (added == 0)
        return false;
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
    const QString mark = lineMark(n);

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
        if (line.DCgb == mark)
            toRemove << row;
        else if (line.DCgb == QLatin1String("0") && !isFree(line))
            toDiscount << row;
    }
    if (toRemove.isEmpty() && toDiscount.isEmpty())
        return false;

    double rate = 0.0;
    if (!toDiscount.isEmpty()) {
        if (coupon.Rate > 0)
            m_order.setCalcText(rateText(coupon.Rate));
        rate = coupon.Rate > 0 ? coupon.Rate : double(m_order.edCalc().value(0));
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
        line.DCgb = QStringLiteral("0");
        line.markChanged();
        m_order.replaceLine(row, line);
    }
    const bool cut = m_terminal.settings.useRound != 0;
    for (int row : toDiscount) {
        OrderLine line = m_order.line(row);
        const qint64 gross = grossOf(line);
        const qint64 discount = DiscountMath::percentOf(gross, rate, cut);
        line.grossAmount = gross;
        line.Amount = gross - discount;
        line.DCAmt = discount;
        line.DCgb = mark;
        line.markChanged();
        m_order.replaceLine(row, line);
    }
    if (!toDiscount.isEmpty())
        m_order.setMessage(coupon.CName + msgRegistered());

    // The coupon's entry in the whole-order discounts follows its lines.
    qint64 total = 0;
    for (const OrderLine &line : m_order.lines()) {
        if (!line.isCancelled() && line.DCgb == mark)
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
        if (line.isCancelled() || isFree(line) || Discounts::isCouponMark(line.DCgb))
            continue;
        const int position = catalog.findStock(line.StockCode);
        const double rate = position ? catalog.StockInfo[position].SaleRate : 0.0;
        if (rate <= 0)
            continue;
        const qint64 gross = line.Qty * line.Danga;
        const qint64 discount = DiscountMath::productRateDiscount(gross, line.Qty, rate);
        line.grossAmount = gross;
        line.DCAmt = discount;
        line.Amount = gross - discount;
        line.DCgb = discount < 1 ? QStringLiteral("0") : (rate > 100 ? QStringLiteral("2") : QStringLiteral("1"));
        line.markChanged();
        m_order.replaceLine(row, line);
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
    if (s.useAdvance && s.useDualMonitor && !s.useDualMode2 && m_hooks)
        m_hooks->DualDisplay();
}
