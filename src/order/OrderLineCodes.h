#pragma once

#include <QString>

// The one-character codes an order line carries in its text fields (SVCgb,
// DCgb, ChangeFlag, ScaleMark, ORDNO, SavedMark, KitPrn), by name. The table
// store, the sale records and the bills keep these strings, so they never
// change; this is the one place that spells them. toStored() gives the text
// of a code (static text, nothing allocated); the ...Of() functions read a
// stored text back, mapping a text this till does not write to the code that
// treats it most harmlessly.
namespace LineCode {

// SVCgb: free of charge and set marks.
enum class Service {
    None,         // "0"
    Free,         // "1": made free by the service key (caption prefix DspSvcMenu)
    FreeOther,    // "2": free of charge, written by no key of this till; read from the store
    SetMain,      // "8": the main line of a set
    SetComponent, // "9": a component following its set's main line
};

// DCgb: the line's discount.
enum class Discount {
    None,    // "0"
    Percent, // "1": a rate in percent
    Amount,  // "2": an amount (rates above 100 are amounts per unit)
    Coupon,  // "3".."7": coupon n marks its lines with n + 1 (couponMark)
};

// ChangeFlag: what the table save does with the line.
enum class Change {
    Unchanged, // "0": as read from the table store
    Changed,   // "1": a stored line whose quantity, price or marks changed
    New,       // "2": entered since the table was shown
    Reduction, // "3": the negative line recording a reduction of a stored line
};

// ScaleMark: how the quantity came in.
enum class Entry {
    Pad,     // "0": the menu pad or a quantity key
    Code,    // "1": a typed code or scan, a set dialog pick, or a stored line
    Weighed, // any other text: the weight of an item sold by weight
};

// ORDNO: where the line is served.
enum class Serving {
    EatIn,    // "0"
    Takeaway, // "1"
};

QString toStored(Service code);
QString toStored(Discount code); // Coupon: the mark of the first line coupon
QString toStored(Change code);
QString toStored(Entry code);    // Weighed has no fixed text: gives ""
QString toStored(Serving code);

// Unknown texts: Service::None, Discount::None, Change::Unchanged,
// Entry::Weighed (every text but "0" and "1" is a weight), Serving::EatIn.
Service serviceOf(const QString &stored);
Discount discountOf(const QString &stored);
Change changeOf(const QString &stored);
Entry entryOf(const QString &stored);
Serving servingOf(const QString &stored);

// Coupons 2..6 are the ones that can mark lines ("3".."7").
constexpr int FirstLineCoupon = 2;
constexpr int LastLineCoupon = 6;
// The DCgb mark of coupon n: "3" for coupon 2.
QString couponMark(int n);
// The coupon whose mark `stored` is, 0 when it is no coupon mark.
int couponOf(const QString &stored);
// "1".."8": a rate, an amount or a coupon mark, as a quantity change clears them.
bool isDiscountMark(const QString &stored);
// A set mark ("8" or "9"); the bill's discount mark looks for one in DCgb too.
bool isSetMark(const QString &stored);

// SavedMark of a line read from the table store; new lines have none.
inline QString storedMark() { return QStringLiteral("*"); }

// KitPrn: "0" sends the line to no kitchen printer; a coupon product whose
// product has a kitchen printer carries "C" instead of the number.
inline QString noKitchenPrinter() { return QStringLiteral("0"); }
inline QString couponKitchenMark() { return QStringLiteral("C"); }

} // namespace LineCode
