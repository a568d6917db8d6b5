#pragma once

#include <QString>
#include <QtGlobal>

// One whole-order discount of a table (an item of the hidden list LV3, a row
// of hDC): a coupon that discounted lines of the order, kept so the bill can
// print it and the table save can write it.
struct WholeOrderDiscount
{
    QString DNAME;     // the discount's name
    qint64 Amount = 0; // total discount
    int DCODE = 0;     // the coupon's line mark (coupon n gives n + 1)
    double RATE = 0.0; // rate in percent

    bool operator==(const WholeOrderDiscount &) const = default;
};
