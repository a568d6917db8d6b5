/*
 * Converts the order's lines to PrintLines field by field and builds a BillOrder from every line
 * in list order, each whole-order discount with its amount formatted, and the order's sale and
 * accepted totals.
 */
#include "printing/OrderBill.h"

#include "core/TextFormat.h"
#include "order/OrderLines.h"

PrintLine printLineOf(const OrderLine &line)
{
    PrintLine p;
    p.caption = line.caption;
    p.Qty = line.field(OrderLine::fQty);
    p.Amount = line.field(OrderLine::fAmount);
    p.DCAmt = line.field(OrderLine::fDCAmt);
    p.SavedMark = line.SavedMark;
    p.Danga = QString::number(line.Danga);
    p.SVCgb = line.SVCgb;
    p.DCgb = line.DCgb;
    p.StockCode = line.StockCode;
    p.ChangeFlag = line.ChangeFlag;
    p.KitPrn = line.KitPrn;
    p.UNIT = QString::number(line.UNIT);
    p.VatGB = line.VatGB;
    p.ScaleMark = line.ScaleMark;
    p.ORDNO = line.ORDNO;
    p.stateIndex = line.state;
    return p;
}

BillOrder billOrderOf(const OrderLines &order, const QList<WholeOrderDiscount> &discounts)
{
    BillOrder bill;
    // Every line is copied whatever its state; stateIndex carries the state to the printout.
    for (const OrderLine &line : order.lines())
        bill.lines << printLineOf(line);
    for (const WholeOrderDiscount &discount : discounts)
        bill.discounts << BillDiscount {discount.DNAME, FormatAmount(discount.Amount)};
    bill.lSaleAmt = order.totals().SaleAmt;
    bill.lAccept = order.totals().Accept;
    return bill;
}
