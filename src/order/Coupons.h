#pragma once

#include "order/OrderLineCodes.h"

#include <QCoreApplication>
#include "order/OrderLineHooks.h"
#include "order/WholeOrderDiscount.h"

#include <QList>
#include <QString>

class OrderLines;
struct Terminal;

// The coupon buttons of the discount panels. Coupon n (Catalog::Coupon[n])
// acts by its kind:
// - "2" coupon products: its product list is added to the order at the
//   coupon's prices, marked with the coupon;
// - "3" coupon discount: the order lines of its products get the coupon's
//   rate (or the typed one) off, or lose it again on a second touch; the
//   table's whole-order discount list (LV3) holds the coupon's total;
// - "4" product rates: every line whose product has a sale rate gets that
//   rate's automatic discount.
// A line carrying a coupon is marked in DCgb with n + 1, so only coupons 2..6
// can mark lines ("3".."7"). A coupon that cannot be used is refused before
// anything changes, so the order never stays half-changed.
class Coupons
{
public:
    static constexpr int FirstLineCoupon = LineCode::FirstLineCoupon;
    static constexpr int LastLineCoupon = LineCode::LastLineCoupon;

    Coupons(Terminal &terminal, OrderLines &order);

    // DualDisplay after a change in counter mode; may be left unset.
    void setHooks(OrderLineHooks *hooks) { m_hooks = hooks ? hooks : &OrderLineHooks::none(); }

    // The table's whole-order discount list LV3. By default the coupons keep
    // their own; the open-order store may hand its list in instead.
    void setDiscountList(QList<WholeOrderDiscount> *list) { m_list = list ? list : &m_ownList; }
    QList<WholeOrderDiscount> &LV3() { return *m_list; }
    const QList<WholeOrderDiscount> &LV3() const { return *m_list; }

    // A touch on a coupon button with Tag n.
    void couponClick(int n);

    // The coupon-product VAT word, kept as the product table spells it.
    // Stored as it is (the line's VAT kind): marked only so that where it is
    // shown it can be translated.
    static QString couponVatWord() { return QString::fromUtf8(QT_TRANSLATE_NOOP("Coupons", "면세")); }
    // Caption prefix of coupon products.
    static QString couponPrefix() { return QStringLiteral("(C)"); }

    static QString msgRegistered() { return QCoreApplication::translate("Coupons", "  được đăng ký"); }
    static QString msgBadRate() { return QCoreApplication::translate("Coupons", "Không được đăng ký."); }
    static QString msgErrorLead() { return QCoreApplication::translate("Coupons", "Không được đăng ký : "); }

private:
    bool addCouponProducts(int n);
    bool couponDiscount(int n);
    bool productRates(int n);
    void refuse(const QString &reason);
    void finish();

    Terminal &m_terminal;
    OrderLines &m_order;
    OrderLineHooks *m_hooks = &OrderLineHooks::none();
    QList<WholeOrderDiscount> m_ownList;
    QList<WholeOrderDiscount> *m_list = &m_ownList;
};
