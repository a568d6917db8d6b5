#pragma once

#include <QtGlobal>

#include <cmath>

// Rounding toward plus infinity (2.1 -> 3, -2.9 -> -2), done explicitly rather
// than by changing the processor's rounding mode.
inline qint64 roundUpward(double value)
{
    return qint64(std::ceil(value));
}

// numerator / denominator rounded toward plus infinity, in integers, so a
// quotient that is whole stays whole. denominator must be positive.
inline qint64 ceilDiv(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return (numerator % denominator > 0) ? quotient + 1 : quotient;
}
