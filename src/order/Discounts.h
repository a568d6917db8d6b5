#pragma once

#include "order/OrderLineHooks.h"

#include <QCoreApplication>

#include <QString>
#include <QtGlobal>

class OrderLines;
struct OrderLine;
struct Terminal;

// The price side of the order lines: a percentage or amount discount on the
// selected line or on every line, a line given free of charge, a new unit
// price (optionally stored as the product's price, in the product table and in
// the catalog), the VAT kind of a line or of every line, and the takeaway
// mark. Refusals go to the message line (or a message box where the cashier
// must acknowledge them) and leave the line as it was. Every change marks the
// line changed for the table save, clears the entry field and recomputes the
// totals.
class Discounts
{
public:
    Discounts(Terminal &terminal, OrderLines &order);

    // DualDisplay after a change in counter mode; may be left unset.
    void setHooks(OrderLineHooks *hooks) { m_hooks = hooks ? hooks : &OrderLineHooks::none(); }

    // ---- The selected line ---------------------------------------------------------
    // Percentage discount with the rate in edCalc; a second touch removes it.
    void SpeedButton14Click();
    // Amount discount with the amount in edCalc; a second touch removes it.
    void SpeedButton20Click();
    // Free of charge on or off (privilege "90016").
    void SpeedButton18Click();
    // New unit price from edCalc. With `storeAsProductPrice` the price also
    // becomes the product's price in the product table and the catalog.
    // True when the line was changed.
    bool SpeedButton25Click(bool storeAsProductPrice);
    // VAT kind of the selected line: "thuế" <-> "miễn".
    void VatTogle();
    // Takeaway mark of the selected line on or off.
    void SpeedButton34Click();

    // ---- Every line ---------------------------------------------------------------
    // The line operations run on every line in turn with the same entry.
    void PerSaleall();
    void AmtSaleall();
    void SvcSaleall();
    // "tất cả %DC": PerSaleall, asking for a rate first when none is typed.
    void sbC2Click();
    void VatAllTogle();

    // Messages, as the cashier sees them.
    static QString msgNoRight() { return QCoreApplication::translate("Discounts", "không có quyền."); }
    static QString msgNoSelection() { return QCoreApplication::translate("Discounts", "Không có sản phẩm được lựa chọn."); }
    static QString msgNotAllowed() { return QCoreApplication::translate("Discounts", "Không  được sản phẩm"); }
    static QString msgEnterRate() { return QCoreApplication::translate("Discounts", "DC %Xin vui lòng nhập"); }
    static QString msgRateTooHigh() { return QCoreApplication::translate("Discounts", "100 dưới cùngXin vui lòng nhập"); }
    static QString msgEnter() { return QCoreApplication::translate("Discounts", "Xin vui lòng nhập"); }
    static QString msgEnterAllRate() { return QCoreApplication::translate("Discounts", "Vui lòng nhập giảm giá%"); }
    static QString msgDone() { return QCoreApplication::translate("Discounts", "Đã được xử lý."); }
    static QString msgWeighedItem() { return QCoreApplication::translate("Discounts", "중량메뉴는 단가변경되지않습니다."); }
    static QString msgAllVat() { return QCoreApplication::translate("Discounts", "Tất cả("); }
    // Lead of the log line when the product price could not be stored.
    static QString priceErrorLead() { return QStringLiteral("HSTOCK DANGA CHANGE ERROR: "); }

    // The privilege of free lines.
    static QString serviceRight() { return QStringLiteral("90016"); }

private:
    enum class Result { Changed, Refused };

    // The checks every line operation shares; the row to work on, or -1.
    int selectedLineForDiscount();
    // Whether the rules allow a discount or free mark on `line` (setting
    // lMsg when not).
    bool lineAllowsDiscount(const OrderLine &line);
    bool discountsAllowed();

    Result percentOn(int row, qint64 rate);
    Result amountOn(int row, qint64 amount);
    Result serviceOn(int row);
    void vatOn(int row);

    void storeProductPrice(const QString &code, qint64 price);
    void finish();

    Terminal &m_terminal;
    OrderLines &m_order;
    OrderLineHooks *m_hooks = &OrderLineHooks::none();
};
