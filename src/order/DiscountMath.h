#pragma once

#include "core/Rounding.h"
#include "order/OrderLine.h"

#include <QtGlobal>

#include <cmath>

// The arithmetic of line discounts, in whole dong. Whole rates are worked in
// integers, so a discount that should be whole (10 % of 45.000) never moves to
// the next dong through a floating-point remainder.
namespace DiscountMath {

// The base of every discount on a line: its gross amount, or Qty x Danga when
// the line carries none.
inline qint64 grossOf(const OrderLine &line)
{
    return line.grossAmount != 0 ? line.grossAmount : line.Qty * line.Danga;
}

// rate % of gross: cut toward zero when `cut` is set (useRound other than 0),
// otherwise rounded upward.
inline qint64 percentOf(qint64 gross, double rate, bool cut)
{
    if (std::floor(rate) == rate && std::fabs(rate) < 1e9) {
        const qint64 product = gross * qint64(rate);
        return cut ? product / 100 : ceilDiv(product, 100);
    }
    const double exact = double(gross) * rate / 100.0;
    return cut ? qint64(std::trunc(exact)) : roundUpward(exact);
}

// The automatic discount of a product rate on a line of `quantity` with
// `gross`: a rate above 100 is an amount per unit, otherwise a percentage;
// rounded upward.
inline qint64 productRateDiscount(qint64 gross, qint64 quantity, double rate)
{
    const bool whole = std::floor(rate) == rate && std::fabs(rate) < 1e12;
    if (rate > 100)
        return whole ? qint64(rate) * quantity : roundUpward(rate * double(quantity));
    return whole ? ceilDiv(qint64(rate) * gross, 100) : roundUpward(rate * double(gross) / 100.0);
}

}
