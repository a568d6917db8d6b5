/*
 * Builds order lines from a product, as one more of a stored line, or as the reduction of a stored
 * line, and converts the 24 list fields to and from text. Each builder fills every field
 * explicitly, so a line never inherits discount, service or change marks from its source unless it
 * copies them. Numbers typed or stored as text all go through readNumber(), then through
 * roundUpward(), so quantities, amounts and small integers are parsed the same way.
 */
#include "order/OrderLine.h"

#include "core/Rounding.h"
#include "core/TextFormat.h"

#include <cmath>
#include <optional>

namespace {

// A number typed or stored with '.' thousands separators (a ',' is read as the
// decimal mark); nothing when the text is not a number.
std::optional<double> readNumber(const QString &text)
{
    // For example, "1.234,5" becomes "1234,5", then "1234.5", and reads as 1234.5. Empty or blank
    // text is not a number.
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    digits.remove(QLatin1Char('.'));
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // Infinities and NaN are rejected as well as unparsable text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int intFromText(const QString &text)
{
    const auto value = readNumber(text);
    // Text that is not a number gives 0 for these integer fields.
    return value ? int(roundUpward(*value)) : 0;
}

// "HH:NN" of an entry time "YYYYMMDDHHNNSS".
QString orderTimeOf(const QString &oTime)
{
    // Characters 8 to 11 of the entry time are hour and minute: "1435" becomes "14:35". A shorter
    // entry time is returned as it is, possibly empty.
    const QString hhnn = oTime.mid(8, 4);
    if (hhnn.size() < 4)
        return hhnn;
    return hhnn.left(2) + QLatin1Char(':') + hhnn.mid(2, 2);
}

} // namespace

OrderLine OrderLine::fromProduct(const Item &item, qint64 qty, const Entered &entered)
{
    OrderLine line;
    line.caption = item.StockName;
    line.Qty = qty;
    line.Danga = item.Danga;
    // No discount yet, so Amount equals the gross amount. For example, a price of 25000 × 3 gives
    // 75000 for both.
    line.grossAmount = item.Danga * qty;
    line.Amount = line.grossAmount;
    line.DCAmt = 0;
    line.orderTime = orderTimeOf(entered.oTime);
    line.Chasu = entered.Chasu;
    line.iSeq = 0;
    line.setService(Service::None);
    line.setDiscount(Discount::None);
    line.StockCode = item.StockCode;
    line.setChange(Change::New);
    line.KitPrn = item.KitPrn;
    line.CheckIn = entered.CheckIn;
    line.staffName = entered.staffName;
    line.sMan = entered.sMan;
    line.UNIT = qty;
    line.oTime = entered.oTime;
    line.VatGB = item.VatGB;
    line.setEntry(Entry::Pad);
    line.StockName = item.StockName;
    line.setServing(Serving::EatIn);
    line.MenuGaksu = item.MenuGaksu;
    line.state = New;
    return line;
}

OrderLine OrderLine::oneMoreOf(const OrderLine &stored, const QString &servicePrefix, const QString &kitPrn,
                               const Entered &entered)
{
    // Copying the stored line keeps its StockCode, CheckIn, oTime, VatGB, ORDNO and MenuGaksu. The
    // free mark is taken off first, so the caption loses its prefix before the marks are reset.
    OrderLine line = stored;
    if (line.hasServiceMark())
        line.takeOffService(servicePrefix);
    line.Qty = 1;
    line.UNIT = 1;
    line.grossAmount = line.Danga;
    line.Amount = line.Danga;
    line.DCAmt = 0;
    line.orderTime = orderTimeOf(stored.oTime);
    line.Chasu = entered.Chasu;
    // Clearing SavedMark and iSeq makes the copy a new line, not a second reference to the stored
    // row.
    line.setStored(false);
    line.iSeq = 0;
    line.setService(Service::None);
    line.setDiscount(Discount::None);
    line.setChange(Change::New);
    line.KitPrn = kitPrn;
    line.staffName = entered.staffName;
    line.sMan = entered.sMan;
    line.setEntry(Entry::Pad);
    // A takeaway line stays takeaway. Any other state, including Cancelled or Changed, becomes
    // New.
    line.state = stored.state == Takeaway ? Takeaway : New;
    return line;
}

OrderLine OrderLine::reductionOf(const OrderLine &stored, qint64 qty, const QString &kitPrn,
                                 const Entered &entered)
{
    // Starting from a blank line means nothing beyond the fields copied below comes from the
    // stored line. Its journal marks, SavedMark and discount are not carried over.
    OrderLine line;
    line.caption = stored.caption;
    line.Danga = stored.Danga;
    line.StockCode = stored.StockCode;
    line.CheckIn = stored.CheckIn;
    line.oTime = stored.oTime;
    line.VatGB = stored.VatGB;
    line.StockName = stored.StockName;
    line.ORDNO = stored.ORDNO;
    line.MenuGaksu = stored.MenuGaksu;
    line.Qty = qty;
    line.UNIT = qty;
    // qty is negative, so Amount is too. For example, 20000 × -2 gives -40000.
    line.Amount = stored.Danga * qty;
    line.grossAmount = line.Amount;
    line.DCAmt = 0;
    line.orderTime = orderTimeOf(stored.oTime);
    line.Chasu = 0;
    line.setStored(false);
    line.iSeq = 0;
    line.setService(Service::None);
    line.setDiscount(Discount::None);
    line.setChange(Change::Reduction);
    line.KitPrn = kitPrn;
    line.staffName = entered.staffName;
    line.sMan = entered.sMan;
    line.setEntry(Entry::Pad);
    // The state is Cancelled, so isTotalled() leaves the reduction out of the totals.
    line.state = Cancelled;
    return line;
}

void OrderLine::takeOffService(const QString &servicePrefix)
{
    // The prefix is removed only when the caption starts with it. An empty prefix leaves the
    // caption alone.
    if (!servicePrefix.isEmpty() && caption.startsWith(servicePrefix))
        caption.remove(0, servicePrefix.size());
    Amount = grossAmount;
    DCAmt = 0;
    setService(Service::None);
    setDiscount(Discount::None);
}

qint64 OrderLine::quantityFromText(const QString &text, qint64 fallback)
{
    const auto value = readNumber(text);
    return value ? roundUpward(*value) : fallback;
}

qint64 OrderLine::moneyFromText(const QString &text)
{
    const auto value = readNumber(text);
    return value ? roundUpward(*value) : 0;
}

QString OrderLine::field(int index) const
{
    // The cases follow the Field enum order. Only Amount and DCAmt go through FormatAmount; Danga
    // and grossAmount are plain numbers.
    switch (index) {
    case fQty: return QString::number(Qty);
    case fAmount: return FormatAmount(Amount);
    case fDCAmt: return FormatAmount(DCAmt);
    case fOrderTime: return orderTime;
    case fChasu: return QString::number(Chasu);
    case fSavedMark: return SavedMark;
    case fISeq: return QString::number(iSeq);
    case fDanga: return QString::number(Danga);
    case fSVCgb: return SVCgb;
    case fDCgb: return DCgb;
    case fStockCode: return StockCode;
    case fChangeFlag: return ChangeFlag;
    case fKitPrn: return KitPrn;
    case fCheckIn: return CheckIn;
    case fStaffName: return staffName;
    case fSMan: return sMan;
    case fUnit: return QString::number(UNIT);
    case fOTime: return oTime;
    case fVatGB: return VatGB;
    case fScaleMark: return ScaleMark;
    case fStockName: return StockName;
    case fOrdNo: return ORDNO;
    case fGrossAmount: return QString::number(grossAmount);
    case fMenuGaksu: return QString::number(MenuGaksu);
    default: return {};
    }
}

void OrderLine::setField(int index, const QString &text)
{
    switch (index) {
    // quantityFromText falls back to 1 here, so "abc" gives Qty 1. Amounts fall back to 0, and
    // text fields are stored as given.
    case fQty: Qty = quantityFromText(text); break;
    case fAmount: Amount = moneyFromText(text); break;
    case fDCAmt: DCAmt = moneyFromText(text); break;
    case fOrderTime: orderTime = text; break;
    case fChasu: Chasu = intFromText(text); break;
    case fSavedMark: SavedMark = text; break;
    case fISeq: iSeq = intFromText(text); break;
    case fDanga: Danga = moneyFromText(text); break;
    case fSVCgb: SVCgb = text; break;
    case fDCgb: DCgb = text; break;
    case fStockCode: StockCode = text; break;
    case fChangeFlag: ChangeFlag = text; break;
    case fKitPrn: KitPrn = text; break;
    case fCheckIn: CheckIn = text; break;
    case fStaffName: staffName = text; break;
    case fSMan: sMan = text; break;
    case fUnit: UNIT = quantityFromText(text); break;
    case fOTime: oTime = text; break;
    case fVatGB: VatGB = text; break;
    case fScaleMark: ScaleMark = text; break;
    case fStockName: StockName = text; break;
    case fOrdNo: ORDNO = text; break;
    case fGrossAmount: grossAmount = moneyFromText(text); break;
    case fMenuGaksu: MenuGaksu = intFromText(text); break;
    // An unknown index changes nothing, just as field() answers empty for it.
    default: break;
    }
}
