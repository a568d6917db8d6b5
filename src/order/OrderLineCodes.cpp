/*
 * Translates the named line codes to the one-character texts stored in order lines and back. Each
 * reader compares against toStored(), so text it does not recognise falls to a default: None,
 * Unchanged, Weighed or EatIn. Coupon numbers are stored as the digit one above the coupon number.
 */
#include "order/OrderLineCodes.h"

namespace LineCode {

namespace {

// The single character of `stored` when it lies in first..last.
bool isCharIn(const QString &stored, char first, char last)
{
    // Only a text of exactly one character can match. Empty or longer texts answer false.
    return stored.size() == 1 && stored.at(0) >= QLatin1Char(first) && stored.at(0) <= QLatin1Char(last);
}

} // namespace

QString toStored(Service code)
{
    switch (code) {
    case Service::None: break;
    case Service::Free: return QStringLiteral("1");
    case Service::FreeOther: return QStringLiteral("2");
    case Service::SetMain: return QStringLiteral("8");
    case Service::SetComponent: return QStringLiteral("9");
    }
    return QStringLiteral("0");
}

QString toStored(Discount code)
{
    switch (code) {
    case Discount::None: break;
    case Discount::Percent: return QStringLiteral("1");
    case Discount::Amount: return QStringLiteral("2");
    case Discount::Coupon: return QStringLiteral("3");
    }
    return QStringLiteral("0");
}

QString toStored(Change code)
{
    switch (code) {
    case Change::Unchanged: break;
    case Change::Changed: return QStringLiteral("1");
    case Change::New: return QStringLiteral("2");
    case Change::Reduction: return QStringLiteral("3");
    }
    return QStringLiteral("0");
}

QString toStored(Entry code)
{
    switch (code) {
    case Entry::Pad: return QStringLiteral("0");
    case Entry::Code: return QStringLiteral("1");
    case Entry::Weighed: break;
    }
    // A weighed line's ScaleMark holds the weight, so Weighed has no fixed text.
    return QString();
}

QString toStored(Serving code)
{
    return code == Serving::Takeaway ? QStringLiteral("1") : QStringLiteral("0");
}

Service serviceOf(const QString &stored)
{
    // "0" and any unknown text both read as None.
    for (Service code : {Service::Free, Service::FreeOther, Service::SetMain, Service::SetComponent}) {
        if (stored == toStored(code))
            return code;
    }
    return Service::None;
}

Discount discountOf(const QString &stored)
{
    if (stored == toStored(Discount::Percent))
        return Discount::Percent;
    if (stored == toStored(Discount::Amount))
        return Discount::Amount;
    // The coupon check comes after Percent and Amount, so "1" and "2" read as those discounts
    // first.
    if (couponOf(stored) != 0)
        return Discount::Coupon;
    return Discount::None;
}

Change changeOf(const QString &stored)
{
    for (Change code : {Change::Changed, Change::New, Change::Reduction}) {
        if (stored == toStored(code))
            return code;
    }
    return Change::Unchanged;
}

Entry entryOf(const QString &stored)
{
    if (stored == toStored(Entry::Pad))
        return Entry::Pad;
    if (stored == toStored(Entry::Code))
        return Entry::Code;
    return Entry::Weighed;
}

Serving servingOf(const QString &stored)
{
    return stored == toStored(Serving::Takeaway) ? Serving::Takeaway : Serving::EatIn;
}

QString couponMark(int n)
{
    // Coupon n is stored as n + 1. For example, coupon 2 becomes "3".
    return QString::number(n + 1);
}

int couponOf(const QString &stored)
{
    const char first = char('0' + FirstLineCoupon + 1);
    const char last = char('0' + LastLineCoupon + 1);
    // This reverses couponMark(): "3" gives '3' − '0' − 1 = 2. A single character outside the
    // range, or any longer text, gives 0.
    return isCharIn(stored, first, last) ? stored.at(0).unicode() - '0' - 1 : 0;
}

bool isDiscountMark(const QString &stored)
{
    // Any single character from '1' to '8' counts as a discount mark.
    return isCharIn(stored, '1', '8');
}

bool isSetMark(const QString &stored)
{
    return stored == toStored(Service::SetMain) || stored == toStored(Service::SetComponent);
}

} // namespace LineCode
