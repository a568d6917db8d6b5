/*
 * Tests how OrderLine and the LineCode helpers map each code to its stored text and back, how the
 * line predicates read the SVCgb, DCgb, ChangeFlag, ScaleMark and ORDNO texts, and how the named
 * constructors fromProduct, oneMoreOf and reductionOf, plus takeOffService, fill a line. The
 * round-trip tests pair every enum value with its text and check both directions. Other tests show
 * that texts the till does not write fall back to a default code while the predicates stay false
 * for them. Constructor tests build lines with two helpers and compare them field by field.
 */
#include "order/OrderLine.h"

#include <gtest/gtest.h>

using namespace LineCode;

// ---- Codes and their stored texts ------------------------------------------------------

TEST(OrderLineCodes, EveryCodeRoundTripsThroughItsStoredText)
{
    // Each table pairs an enum value with its stored text. The loop checks toStored and the
    // reverse parser together, so changing either side of a mapping fails here.
    const struct { Service code; const char *text; } services[] = {
        {Service::None, "0"}, {Service::Free, "1"}, {Service::FreeOther, "2"},
        {Service::SetMain, "8"}, {Service::SetComponent, "9"},
    };
    for (const auto &c : services) {
        EXPECT_EQ(toStored(c.code), QLatin1String(c.text));
        // The streamed text names the failing row in the test output.
        EXPECT_EQ(serviceOf(QString::fromLatin1(c.text)), c.code) << c.text;
    }

    const struct { Discount code; const char *text; } discounts[] = {
        {Discount::None, "0"}, {Discount::Percent, "1"}, {Discount::Amount, "2"}, {Discount::Coupon, "3"},
    };
    for (const auto &c : discounts) {
        EXPECT_EQ(toStored(c.code), QLatin1String(c.text));
        EXPECT_EQ(discountOf(QString::fromLatin1(c.text)), c.code) << c.text;
    }

    const struct { Change code; const char *text; } changes[] = {
        {Change::Unchanged, "0"}, {Change::Changed, "1"}, {Change::New, "2"}, {Change::Reduction, "3"},
    };
    for (const auto &c : changes) {
        EXPECT_EQ(toStored(c.code), QLatin1String(c.text));
        EXPECT_EQ(changeOf(QString::fromLatin1(c.text)), c.code) << c.text;
    }

    const struct { Entry code; const char *text; } entries[] = {
        {Entry::Pad, "0"}, {Entry::Code, "1"},
    };
    for (const auto &c : entries) {
        EXPECT_EQ(toStored(c.code), QLatin1String(c.text));
        EXPECT_EQ(entryOf(QString::fromLatin1(c.text)), c.code) << c.text;
    }

    const struct { Serving code; const char *text; } servings[] = {
        {Serving::EatIn, "0"}, {Serving::Takeaway, "1"},
    };
    for (const auto &c : servings) {
        EXPECT_EQ(toStored(c.code), QLatin1String(c.text));
        EXPECT_EQ(servingOf(QString::fromLatin1(c.text)), c.code) << c.text;
    }
}

TEST(OrderLineCodes, TextsThisTillDoesNotWriteReadAsTheHarmlessCode)
{
    // Unknown texts, including empty, blank, multi-digit and non-digit ones, parse to the first
    // code of each enum. For example, "5" reads as Service::None and "*" reads as Serving::EatIn.
    for (const char *text : {"", " ", "5", "10", "A", "*"}) {
        const QString stored = QString::fromLatin1(text);
        SCOPED_TRACE(text);
        EXPECT_EQ(serviceOf(stored), Service::None);
        EXPECT_EQ(changeOf(stored), Change::Unchanged);
        EXPECT_EQ(servingOf(stored), Serving::EatIn);
    }
    // Matching is on the exact text, so "03" is not read as "3". Note that "8" reads as
    // Discount::None here even though isDiscountMark accepts it below.
    for (const char *text : {"", "8", "9", "03", "A"})
        EXPECT_EQ(discountOf(QString::fromLatin1(text)), Discount::None) << text;
    // Every mark but "0" and "1" is the weight of an item sold by weight.
    for (const char *text : {"", "0.35", "1.5", "2"})
        EXPECT_EQ(entryOf(QString::fromLatin1(text)), Entry::Weighed) << text;
}

TEST(OrderLineCodes, CouponMarksAreTheCouponNumberPlusOne)
{
    // For every coupon number in the range, the mark is the number plus one written in decimal.
    // couponOf inverts it, and discountOf sees it as a coupon.
    for (int n = FirstLineCoupon; n <= LastLineCoupon; ++n) {
        const QString mark = couponMark(n);
        EXPECT_EQ(mark, QString::number(n + 1));
        EXPECT_EQ(couponOf(mark), n);
        EXPECT_EQ(discountOf(mark), Discount::Coupon);
    }
    // A result of 0 means no coupon. Texts outside the coupon marks, including "33" past the
    // range, all give 0.
    for (const char *text : {"0", "1", "2", "8", "9", "", "33"})
        EXPECT_EQ(couponOf(QString::fromLatin1(text)), 0) << text;
}

// ---- Predicates on the stored texts -----------------------------------------------------------

TEST(OrderLineCodes, PredicatesAnswerOnlyForTheirOwnText)
{
    // One row per SVCgb/DCgb pair, with the expected answer of each predicate in field order.
    struct Case
    {
        const char *SVCgb;
        const char *DCgb;
        bool setMain, setComponent, free, serviceMark, percent, amount, coupon, plain, discountMark;
    };
    // SVCgb "1" is both free and service-marked, while "2" is free without the service mark. DCgb
    // "3" and "7" both count as coupons.
    const Case cases[] = {
        {"0", "0", false, false, false, false, false, false, false, true, false},
        {"1", "0", false, false, true, true, false, false, false, false, false},
        {"2", "0", false, false, true, false, false, false, false, false, false},
        {"8", "1", true, false, false, false, true, false, false, false, true},
        {"9", "2", false, true, false, false, false, true, false, false, true},
        {"0", "3", false, false, false, false, false, false, true, false, true},
        {"0", "7", false, false, false, false, false, false, true, false, true},
        // "8" is cleared by a quantity change like any discount mark, yet is no coupon.
        {"0", "8", false, false, false, false, false, false, false, false, true},
        // Texts this till does not write: no predicate holds, not even "plain".
        {"", "", false, false, false, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.SVCgb) + "/" + c.DCgb);
        OrderLine line;
        line.SVCgb = QString::fromLatin1(c.SVCgb);
        line.DCgb = QString::fromLatin1(c.DCgb);
        EXPECT_EQ(line.isSetMain(), c.setMain);
        EXPECT_EQ(line.isSetComponent(), c.setComponent);
        // isSetLine has no column of its own. It is checked as the OR of the two set predicates.
        EXPECT_EQ(line.isSetLine(), c.setMain || c.setComponent);
        EXPECT_EQ(line.isFree(), c.free);
        EXPECT_EQ(line.hasServiceMark(), c.serviceMark);
        EXPECT_EQ(line.hasPercentDiscount(), c.percent);
        EXPECT_EQ(line.hasAmountDiscount(), c.amount);
        EXPECT_EQ(line.hasCoupon(), c.coupon);
        EXPECT_EQ(line.isPlain(), c.plain);
        EXPECT_EQ(isDiscountMark(line.DCgb), c.discountMark);
    }
}

TEST(OrderLineCodes, ChangeEntryAndServingPredicates)
{
    // Each flag text satisfies exactly one predicate, and an empty flag satisfies none.
    const struct { const char *flag; bool unchanged, changed, isNew, reduction; } flags[] = {
        {"0", true, false, false, false},
        {"1", false, true, false, false},
        {"2", false, false, true, false},
        {"3", false, false, false, true},
        {"", false, false, false, false},
    };
    for (const auto &c : flags) {
        OrderLine line;
        line.ChangeFlag = QString::fromLatin1(c.flag);
        EXPECT_EQ(line.isUnchangedEntry(), c.unchanged) << c.flag;
        EXPECT_EQ(line.isChangedEntry(), c.changed) << c.flag;
        EXPECT_EQ(line.isNewEntry(), c.isNew) << c.flag;
        EXPECT_EQ(line.isReduction(), c.reduction) << c.flag;
    }

    // A new line stays new; anything else becomes changed, an unwritten flag too.
    const struct { const char *before; const char *after; } marks[] = {
        {"0", "1"}, {"1", "1"}, {"2", "2"}, {"3", "1"}, {"", "1"},
    };
    for (const auto &c : marks) {
        OrderLine line;
        line.ChangeFlag = QString::fromLatin1(c.before);
        line.markChanged();
        EXPECT_EQ(line.ChangeFlag, QLatin1String(c.after)) << c.before;
    }

    // Same split as entryOf: only "0" and "1" are not weighed, and an empty mark is.
    const struct { const char *mark; bool weighed; } scales[] = {
        {"0", false}, {"1", false}, {"0.35", true}, {"", true},
    };
    for (const auto &c : scales) {
        OrderLine line;
        line.ScaleMark = QString::fromLatin1(c.mark);
        EXPECT_EQ(line.isWeighed(), c.weighed) << c.mark;
    }

    OrderLine line;
    // A default line has ORDNO "0" and so is not takeaway. setServing writes "1", and clearing
    // ORDNO makes isTakeaway false again.
    EXPECT_FALSE(line.isTakeaway());
    line.setServing(Serving::Takeaway);
    EXPECT_EQ(line.ORDNO, QLatin1String("1"));
    EXPECT_TRUE(line.isTakeaway());
    line.ORDNO.clear();
    EXPECT_FALSE(line.isTakeaway());
}

TEST(OrderLineCodes, ANewLineStartsAsNewUnmarkedAndEatIn)
{
    const OrderLine line;
    EXPECT_EQ(line.SVCgb, QLatin1String("0"));
    EXPECT_EQ(line.DCgb, QLatin1String("0"));
    // ChangeFlag starts at "2", so a line built with no arguments already reads as a new entry.
    EXPECT_EQ(line.ChangeFlag, QLatin1String("2"));
    EXPECT_EQ(line.KitPrn, QLatin1String("0"));
    EXPECT_EQ(line.ScaleMark, QLatin1String("0"));
    EXPECT_EQ(line.ORDNO, QLatin1String("0"));
    EXPECT_TRUE(line.SavedMark.isEmpty());
}

// ---- Named constructors -------------------------------------------------------------------

namespace {

OrderLine::Entered enteredBy(const char *id, const char *name, int chasu, const char *oTime)
{
    // CheckIn is fixed, and the staff, order round and order time come from the arguments.
    OrderLine::Entered e;
    e.Chasu = chasu;
    e.CheckIn = QStringLiteral("101500");
    e.sMan = QString::fromLatin1(id);
    e.staffName = QString::fromLatin1(name);
    e.oTime = QString::fromLatin1(oTime);
    return e;
}

// A line as the table load gives it: stored, free by the service key, takeaway.
OrderLine storedLine()
{
    OrderLine line;
    line.caption = QStringLiteral("(DV)Cà phê");
    line.Qty = 3;
    line.UNIT = 3;
    line.Danga = 25000;
    line.grossAmount = 75000;
    // Gross is 3 × 25000 = 75000. The free service mark moves all of it into DCAmt, leaving Amount
    // at 0, and the caption carries the "(DV)" prefix.
    line.Amount = 0;
    line.DCAmt = 75000;
    line.orderTime = QStringLiteral("09:05");
    line.Chasu = 1;
    line.setStored(true);
    line.iSeq = 42;
    line.setService(LineCode::Service::Free);
    line.StockCode = QStringLiteral("CF01");
    line.setChange(LineCode::Change::Unchanged);
    line.KitPrn = QStringLiteral("2");
    line.CheckIn = QStringLiteral("090000");
    line.staffName = QStringLiteral("Lan");
    line.sMan = QStringLiteral("S1");
    line.oTime = QStringLiteral("20240301090512");
    line.VatGB = QStringLiteral("VAT");
    line.setEntry(LineCode::Entry::Code);
    line.StockName = QStringLiteral("Cà phê");
    line.setServing(LineCode::Serving::Takeaway);
    line.MenuGaksu = 1;
    line.state = OrderLine::Takeaway;
    return line;
}

} // namespace

TEST(OrderLineConstructors, FromProductIsANewUnmarkedLineAtTheProductPrice)
{
    OrderLine::Item item;
    item.StockCode = QStringLiteral("TR02");
    item.StockName = QStringLiteral("Trà đào");
    item.Danga = 30000;
    item.KitPrn = QStringLiteral("3");
    item.VatGB = QStringLiteral("VAT");
    item.MenuGaksu = 2;

    // Amounts are qty × Danga = 4 × 30000 = 120000, with no discount. orderTime takes the hour and
    // minute from oTime, giving 14:30 here.
    const OrderLine line = OrderLine::fromProduct(item, 4, enteredBy("S2", "Minh", 2, "20240301143009"));
    EXPECT_EQ(line.caption, QStringLiteral("Trà đào"));
    EXPECT_EQ(line.StockName, QStringLiteral("Trà đào"));
    EXPECT_EQ(line.StockCode, QStringLiteral("TR02"));
    EXPECT_EQ(line.Qty, 4);
    EXPECT_EQ(line.UNIT, 4);
    EXPECT_EQ(line.Danga, 30000);
    EXPECT_EQ(line.grossAmount, 120000);
    EXPECT_EQ(line.Amount, 120000);
    EXPECT_EQ(line.DCAmt, 0);
    EXPECT_EQ(line.orderTime, QStringLiteral("14:30"));
    EXPECT_EQ(line.oTime, QStringLiteral("20240301143009"));
    EXPECT_EQ(line.Chasu, 2);
    EXPECT_EQ(line.CheckIn, QStringLiteral("101500"));
    EXPECT_EQ(line.sMan, QStringLiteral("S2"));
    EXPECT_EQ(line.staffName, QStringLiteral("Minh"));
    EXPECT_EQ(line.KitPrn, QStringLiteral("3"));
    EXPECT_EQ(line.VatGB, QStringLiteral("VAT"));
    EXPECT_EQ(line.MenuGaksu, 2);
    // iSeq stays 0 and the line is not stored, so it has no table row yet.
    EXPECT_EQ(line.iSeq, 0);
    EXPECT_FALSE(line.isStored());
    EXPECT_TRUE(line.isPlain());
    EXPECT_TRUE(line.isNewEntry());
    EXPECT_EQ(line.entry(), LineCode::Entry::Pad);
    EXPECT_EQ(line.serving(), LineCode::Serving::EatIn);
    EXPECT_EQ(line.state, OrderLine::New);
}

TEST(OrderLineConstructors, OneMoreOfAStoredLineIsOneNewLineWithoutItsMarks)
{
    const OrderLine stored = storedLine();
    // The "(DV)" prefix is stripped from the caption and the service mark dropped. The quantity
    // becomes 1, so Amount is one Danga (25000). KitPrn, staff and Chasu come from the arguments
    // instead of the stored line.
    const OrderLine line =
        OrderLine::oneMoreOf(stored, QStringLiteral("(DV)"), QStringLiteral("4"), enteredBy("S2", "Minh", 3, "20240301150000"));
    EXPECT_EQ(line.caption, QStringLiteral("Cà phê"));
    EXPECT_EQ(line.Qty, 1);
    EXPECT_EQ(line.UNIT, 1);
    EXPECT_EQ(line.grossAmount, 25000);
    EXPECT_EQ(line.Amount, 25000);
    EXPECT_EQ(line.DCAmt, 0);
    EXPECT_EQ(line.Chasu, 3);
    EXPECT_EQ(line.iSeq, 0);
    EXPECT_FALSE(line.isStored());
    EXPECT_TRUE(line.isPlain());
    EXPECT_TRUE(line.isNewEntry());
    EXPECT_EQ(line.KitPrn, QStringLiteral("4"));
    EXPECT_EQ(line.sMan, QStringLiteral("S2"));
    EXPECT_EQ(line.staffName, QStringLiteral("Minh"));
    EXPECT_EQ(line.entry(), LineCode::Entry::Pad);
    // The stored line's times, product and serving stay.
    EXPECT_EQ(line.oTime, stored.oTime);
    EXPECT_EQ(line.orderTime, QStringLiteral("09:05"));
    EXPECT_EQ(line.CheckIn, stored.CheckIn);
    EXPECT_EQ(line.StockCode, stored.StockCode);
    EXPECT_TRUE(line.isTakeaway());
    EXPECT_EQ(line.state, OrderLine::Takeaway);

    OrderLine eatIn = stored;
    eatIn.state = OrderLine::Loaded;
    // The state follows the source line: only a Takeaway source yields Takeaway, and a Loaded one
    // yields New even with an empty Entered and no prefix.
    EXPECT_EQ(OrderLine::oneMoreOf(eatIn, QString(), QStringLiteral("0"), {}).state, OrderLine::New);
}

TEST(OrderLineConstructors, ReductionOfAStoredLineIsACancelledNegativeLine)
{
    const OrderLine stored = storedLine();
    // The quantity is the negative count given. Amount and gross are -2 × 25000 = -50000 with
    // DCAmt 0, and Chasu is 0 rather than the entered round of 3.
    const OrderLine line =
        OrderLine::reductionOf(stored, -2, QStringLiteral("4"), enteredBy("S3", "Hoa", 3, "20240301150000"));
    EXPECT_EQ(line.Qty, -2);
    EXPECT_EQ(line.UNIT, -2);
    EXPECT_EQ(line.Amount, -50000);
    EXPECT_EQ(line.grossAmount, -50000);
    EXPECT_EQ(line.DCAmt, 0);
    EXPECT_EQ(line.Danga, 25000);
    EXPECT_TRUE(line.isReduction());
    EXPECT_TRUE(line.isCancelled());
    EXPECT_TRUE(line.isPlain());
    EXPECT_FALSE(line.isStored());
    EXPECT_EQ(line.iSeq, 0);
    EXPECT_EQ(line.Chasu, 0);
    EXPECT_EQ(line.KitPrn, QStringLiteral("4"));
    EXPECT_EQ(line.sMan, QStringLiteral("S3"));
    EXPECT_EQ(line.staffName, QStringLiteral("Hoa"));
    EXPECT_EQ(line.entry(), LineCode::Entry::Pad);
    // The product, the times and the serving are the stored line's.
    EXPECT_EQ(line.caption, stored.caption);
    EXPECT_EQ(line.StockCode, stored.StockCode);
    EXPECT_EQ(line.StockName, stored.StockName);
    EXPECT_EQ(line.VatGB, stored.VatGB);
    EXPECT_EQ(line.MenuGaksu, stored.MenuGaksu);
    EXPECT_EQ(line.CheckIn, stored.CheckIn);
    EXPECT_EQ(line.oTime, stored.oTime);
    EXPECT_EQ(line.orderTime, QStringLiteral("09:05"));
    EXPECT_TRUE(line.isTakeaway());
}

TEST(OrderLineConstructors, TakingOffTheServiceMarkChargesTheGrossAgain)
{
    OrderLine line = storedLine();
    // Stripping the prefix also clears the free mark, so Amount returns to the gross of 75000 and
    // DCAmt to 0.
    line.takeOffService(QStringLiteral("(DV)"));
    EXPECT_EQ(line.caption, QStringLiteral("Cà phê"));
    EXPECT_EQ(line.Amount, 75000);
    EXPECT_EQ(line.DCAmt, 0);
    EXPECT_TRUE(line.isPlain());

    // A caption without the prefix keeps its text.
    OrderLine other = storedLine();
    // The prefix is removed only when the caption starts with it. Otherwise the caption is left as
    // it was.
    other.caption = QStringLiteral("Cà phê");
    other.takeOffService(QStringLiteral("(DV)"));
    EXPECT_EQ(other.caption, QStringLiteral("Cà phê"));
}
