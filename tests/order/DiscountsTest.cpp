/*
 * Tests the price operations of Discounts and Coupons on order lines from OrderWorld, checking
 * line fields, messages and totals. Both objects are built on the same terminal and order and
 * share the same hooks. add() appends a line the way the pad does and selects it; type() fills the
 * entry field, which the operations read as a rate, an amount or a price. A parameterised suite
 * runs single-line cases on one 45.000 line, and CouponsTest fills the catalog with coupons and
 * their product lists. expectBalanced checks that every line still has quantity times unit price
 * equal to amount plus discount.
 */
#include "order/Coupons.h"
#include "order/Discounts.h"
#include "order/OrderFixture.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The order lines of the cafe world with the price operations on them.
class DiscountsTest : public ::testing::Test, public OrderWorld
{
public:
    // As a base class, OrderWorld is constructed before these members, so terminal and order
    // already exist when Discounts and Coupons take them.
    DiscountsTest() : discounts(terminal, *order), coupons(terminal, *order)
    {
        discounts.setHooks(&hooks);
        coupons.setHooks(&hooks);
    }

    const OrderLine &at(int row) const { return order->line(row); }

    // A new line of `qty` x `price` as the pad makes it, selected.
    int add(const QString &code, const QString &name, qint64 qty, qint64 price)
    {
        // stored() builds a saved line. Clearing SavedMark and iSeq and setting ChangeFlag 2 and
        // ScaleMark 0 turns it into an unsaved, non-weighed line, like one just added from the
        // pad.
        OrderLine line = stored(code, name, qty, price, 0, OrderLine::New);
        line.SavedMark.clear();
        line.iSeq = 0;
        line.ChangeFlag = QStringLiteral("2");
        line.ScaleMark = QStringLiteral("0");
        order->appendLine(line);
        // Selecting the new row makes it the target of the single-line operations. GetTableTotal
        // refreshes the totals the tests compare against.
        order->select(order->count() - 1);
        order->GetTableTotal();
        return order->count() - 1;
    }

    // Every line the table save writes must balance.
    void expectBalanced() const
    {
        for (int row = 0; row < order->count(); ++row) {
            const OrderLine &l = at(row);
            // For example, 10 % on 1 x 45000 must leave 40500 + 4500.
            EXPECT_EQ(l.Qty * l.Danga, l.Amount + l.DCAmt) << "row " << row;
        }
    }

    Discounts discounts;
    Coupons coupons;
};

// ---- One line -----------------------------------------------------------------------------

struct LineCase
{
    const char *name;
    std::function<void(DiscountsTest &)> run; // on one selected line of 45.000, gross 45.000
    // The line's expected Amount, DCAmt and DCgb after run.
    qint64 amount;
    qint64 discount;
    const char *DCgb;
    const char *message; // lMsg afterwards; nullptr: not checked
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class LineOperations : public DiscountsTest, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(LineOperations, OnTheSelectedLine)
{
    const LineCase &c = GetParam();
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 1, 45000);
    c.run(*this);
    EXPECT_EQ(at(0).Amount, c.amount);
    EXPECT_EQ(at(0).DCAmt, c.discount);
    EXPECT_EQ(at(0).DCgb, QLatin1String(c.DCgb));
    if (c.message)
        EXPECT_EQ(order->lMsg(), QString::fromUtf8(c.message));
    EXPECT_EQ(order->totals().Accept, c.amount);
    expectBalanced();
}

// Types keys into the entry field, then calls the given Discounts member through the pointer. This
// lets one case pair a typed value with a button.
void typeThen(DiscountsTest &t, const char *keys, void (Discounts::*op)())
{
    t.type(QLatin1String(keys));
    (t.discounts.*op)();
}

// 10 % of 45000 is 4500, leaving 40500 with DCgb 1. Rates of 101 or none are refused. An amount
// equal to the 45000 gross is allowed with DCgb 2, while 45001 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineOperations,
    ::testing::Values(
        LineCase{"TenPercent", [](DiscountsTest &t) { typeThen(t, "10", &Discounts::SpeedButton14Click); },
                 40500, 4500, "1", "10% DC "},
        LineCase{"PercentAgainRemovesIt",
                 [](DiscountsTest &t) {
                     // The second click has no typed rate, so it removes the 10 % again.
                     typeThen(t, "10", &Discounts::SpeedButton14Click);
                     t.discounts.SpeedButton14Click();
                 },
                 45000, 0, "0", nullptr},
        LineCase{"PercentOverHundredRefused", [](DiscountsTest &t) { typeThen(t, "101", &Discounts::SpeedButton14Click); },
                 45000, 0, "0", "100 dưới cùngXin vui lòng nhập"},
        LineCase{"PercentWithoutRate", [](DiscountsTest &t) { t.discounts.SpeedButton14Click(); },
                 45000, 0, "0", "DC %Xin vui lòng nhập"},
        LineCase{"AmountEqualToGross", [](DiscountsTest &t) { typeThen(t, "45000", &Discounts::SpeedButton20Click); },
                 0, 45000, "2", nullptr},
        LineCase{"AmountAboveGrossRefused",
                 [](DiscountsTest &t) { typeThen(t, "45001", &Discounts::SpeedButton20Click); }, 45000, 0, "0",
                 "Xin vui lòng nhập"},
        LineCase{"AmountAgainRemovesIt",
                 [](DiscountsTest &t) {
                     typeThen(t, "5000", &Discounts::SpeedButton20Click);
                     t.discounts.SpeedButton20Click();
                 },
                 45000, 0, "0", nullptr},
        LineCase{"PercentReplacesAmount",
                 [](DiscountsTest &t) {
                     // The percent replaces the 5000 amount rather than adding to it: 20 % of
                     // 45000 is 9000.
                     typeThen(t, "5000", &Discounts::SpeedButton20Click);
                     typeThen(t, "20", &Discounts::SpeedButton14Click);
                 },
                 36000, 9000, "1", "20% DC "},
        LineCase{"NoDiscountsAtAll",
                 [](DiscountsTest &t) {
                     t.terminal.settings.NoAllSale = true;
                     typeThen(t, "10", &Discounts::SpeedButton14Click);
                 },
                 45000, 0, "0", "không có quyền."},
        LineCase{"LineDiscountsSwitchedOff",
                 [](DiscountsTest &t) {
                     t.terminal.settings.useProdSale = false;
                     typeThen(t, "5000", &Discounts::SpeedButton20Click);
                 },
                 45000, 0, "0", "không có quyền."},
        LineCase{"ProductForSeveralGuests",
                 [](DiscountsTest &t) {
                     // With useStockSale on, a line whose MenuGaksu is 4 is refused a discount.
                     t.terminal.settings.useStockSale = true;
                     OrderLine l = t.order->line(0);
                     l.MenuGaksu = 4;
                     t.order->replaceLine(0, l);
                     typeThen(t, "10", &Discounts::SpeedButton14Click);
                 },
                 45000, 0, "0", "Không  được sản phẩm"},
        LineCase{"SubTotalingChangesNothing",
                 [](DiscountsTest &t) {
                     // While SubTotaling is set, the click changes nothing and leaves the message
                     // empty.
                     t.order->form().SubTotaling = true;
                     typeThen(t, "10", &Discounts::SpeedButton14Click);
                 },
                 45000, 0, "0", ""}),
    [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

TEST_F(DiscountsTest, PercentRoundsUpOrCutsByUseRound)
{
    // 10 % of 12345 is 1234.5. By default it rounds up to 1235; the second click without a rate
    // removes it, and with useRound 1 the 10 % is cut to 1234.
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê"), 1, 12345);
    type(QStringLiteral("10"));
    discounts.SpeedButton14Click();
    EXPECT_EQ(at(0).DCAmt, 1235); // 1.234,5 rounded upward
    discounts.SpeedButton14Click();

    terminal.settings.useRound = 1;
    type(QStringLiteral("10"));
    discounts.SpeedButton14Click();
    EXPECT_EQ(at(0).DCAmt, 1234);
    expectBalanced();
}

TEST_F(DiscountsTest, ChangesMarkTheLineAndClearTheEntry)
{
    // This line is stored rather than new. A discount on it sets ChangeFlag 1 and empties the
    // entry; 10 % of 2 x 25000 is 5000.
    OrderLine line = stored(QStringLiteral("CF01"), QStringLiteral("Cà phê"), 2, 25000, 7);
    order->setLines({line});
    order->select(0);
    type(QStringLiteral("10"));
    discounts.SpeedButton14Click();
    EXPECT_EQ(at(0).ChangeFlag, QStringLiteral("1"));
    EXPECT_TRUE(order->edCalc().isEmpty());
    EXPECT_EQ(at(0).DCAmt, 5000);

    // Nothing selected.
    order->select(-1);
    // With no row selected, the click only sets the no-selection message.
    discounts.SpeedButton14Click();
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không có sản phẩm được lựa chọn."));
}

TEST_F(DiscountsTest, FreeLineTogglesCaptionAndAmounts)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 2, 25000);
    // Making the line free adds the SVC prefix to the caption, moves the whole 50000 gross into
    // DCAmt and sets SVCgb 1. A second click undoes all three.
    discounts.SpeedButton18Click();
    EXPECT_EQ(at(0).caption, QStringLiteral("SVCCà phê sữa"));
    EXPECT_EQ(at(0).Amount, 0);
    EXPECT_EQ(at(0).DCAmt, 50000);
    EXPECT_EQ(at(0).SVCgb, QStringLiteral("1"));
    EXPECT_TRUE(order->lMsg().endsWith(QStringLiteral("Đã được xử lý.")));
    EXPECT_EQ(order->totals().Accept, 0);
    expectBalanced();

    // A free line has nothing left to discount.
    type(QStringLiteral("10"));
    discounts.SpeedButton14Click();
    EXPECT_EQ(at(0).DCAmt, 50000);
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không  được sản phẩm"));
    // The refused click leaves its 10 in the entry, so the entry is cleared before the next
    // operation.
    order->clearCalc();

    discounts.SpeedButton18Click();
    EXPECT_EQ(at(0).caption, QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(at(0).Amount, 50000);
    EXPECT_EQ(at(0).DCAmt, 0);
    EXPECT_EQ(at(0).SVCgb, QStringLiteral("0"));
    EXPECT_EQ(order->totals().Accept, 50000);
}

TEST_F(DiscountsTest, CouponLinesAndCancelledLinesRefuseEveryOperation)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê"), 1, 25000);
    OrderLine coupon = at(0);
    coupon.DCgb = QStringLiteral("4");
    coupon.DCAmt = 5000;
    coupon.Amount = 20000;
    order->replaceLine(0, coupon);
    OrderLine cancelled = stored(QStringLiteral("TR01"), QStringLiteral("Trà đào"), -1, 30000, 3, OrderLine::Cancelled);
    cancelled.Amount = -30000;
    cancelled.grossAmount = -30000;
    order->appendLine(cancelled);

    for (int row : {0, 1}) {
        const OrderLine before = at(row);
        const std::function<void()> operations[] = {
            [&] { discounts.SpeedButton14Click(); }, [&] { discounts.SpeedButton20Click(); },
            [&] { discounts.SpeedButton18Click(); }, [&] { discounts.SpeedButton25Click(false); }};
        for (const auto &operation : operations) {
            order->select(row);
            type(QStringLiteral("10"));
            // The message is cleared first, so the refusal checked below must come from this
            // operation and not an earlier one.
            order->setMessage(QString());
            operation();
            EXPECT_EQ(order->lMsg(), QStringLiteral("Không  được sản phẩm")) << "row " << row;
            EXPECT_EQ(at(row).Amount, before.Amount);
            EXPECT_EQ(at(row).DCAmt, before.DCAmt);
            EXPECT_EQ(at(row).Danga, before.Danga);
            EXPECT_EQ(at(row).caption, before.caption);
            order->clearCalc();
        }
    }
}

TEST_F(DiscountsTest, AllLinesPercentTogglesEachLine)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê"), 1, 25000);
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 1, 30000);
    type(QStringLiteral("10"));
    // TR01 gets 10 % before BC01 is added. The all-lines percent then turns TR01's discount off
    // and gives the others 10 %: 2500 on 25000 and 2400 on 2 x 12000, 4900 in all.
    discounts.SpeedButton14Click(); // the second line already has 10 %
    add(QStringLiteral("BC01"), QStringLiteral("Sữa chua"), 2, 12000);

    type(QStringLiteral("10"));
    discounts.PerSaleall();
    EXPECT_EQ(at(0).DCAmt, 2500);
    EXPECT_EQ(at(1).DCAmt, 0);
    EXPECT_EQ(at(1).DCgb, QStringLiteral("0"));
    EXPECT_EQ(at(2).DCAmt, 2400);
    EXPECT_EQ(order->totals().SaleAmt, 4900);
    EXPECT_TRUE(order->edCalc().isEmpty());
    expectBalanced();

    // "tất cả %DC" asks for a rate first.
    discounts.sbC2Click();
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("Vui lòng nhập giảm giá%"));
    EXPECT_EQ(at(0).DCAmt, 2500);

    // Amount and free on every line.
    discounts.PerSaleall(); // no rate: the percentages come off
    type(QStringLiteral("2000"));
    discounts.AmtSaleall();
    EXPECT_EQ(order->totals().SaleAmt, 6000);
    discounts.SvcSaleall();
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(at(row).caption.startsWith(QStringLiteral("SVC")));
    EXPECT_EQ(order->totals().Accept, 0);
    expectBalanced();
}

TEST_F(DiscountsTest, NewUnitPrice)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 3, 25000);
    // The 3 x 25000 line is made free first, then a price change with an empty entry is refused.
    discounts.SpeedButton18Click(); // free first
    EXPECT_FALSE(discounts.SpeedButton25Click(false));
    EXPECT_EQ(order->lMsg(), QStringLiteral("Xin vui lòng nhập"));

    type(QStringLiteral("28000"));
    // A new price of 28000 gives 84000 for both amount and gross and ends the free state: SVCgb 0,
    // no caption prefix, no discount. Passed false, the catalog's stock and menu product keep
    // 25000.
    EXPECT_TRUE(discounts.SpeedButton25Click(false));
    EXPECT_EQ(at(0).Danga, 28000);
    EXPECT_EQ(at(0).Amount, 84000);
    EXPECT_EQ(at(0).grossAmount, 84000);
    EXPECT_EQ(at(0).DCAmt, 0);
    EXPECT_EQ(at(0).SVCgb, QStringLiteral("0"));
    EXPECT_EQ(at(0).caption, QStringLiteral("Cà phê sữa"));
    EXPECT_TRUE(order->lMsg().endsWith(QStringLiteral("Đã được xử lý.")));
    EXPECT_EQ(order->totals().Accept, 84000);
    // The product keeps its price when the switch is off.
    EXPECT_EQ(catalog->StockInfo[catalog->findStock(QStringLiteral("CF01"))].Amount, 25000);
    EXPECT_EQ(catalog->productOf(catalog->Menus[1][1])->Amount, 25000);

    // A weighed item keeps its price.
    OrderLine weighed = at(0);
    // ScaleMark 2 marks a weighed line. The price change is refused and 28000 stays.
    weighed.ScaleMark = QStringLiteral("2");
    order->replaceLine(0, weighed);
    type(QStringLiteral("30000"));
    EXPECT_FALSE(discounts.SpeedButton25Click(false));
    EXPECT_EQ(order->lMsg(), QStringLiteral("중량메뉴는 단가변경되지않습니다."));
    EXPECT_EQ(at(0).Danga, 28000);
    expectBalanced();
}

TEST_F(DiscountsTest, NewUnitPriceStoredAsTheProductsPrice)
{
    // A separate database holds CF01 at 25000. SpeedButton25Click(true) writes the new price to
    // HSTOCK and to the catalog's stock and menu product.
    TestDatabase db;
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    db.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT) VALUES ('CF01', 'Cà phê sữa', 25000)"));
    terminal.db = &db.db();

    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 1, 25000);
    type(QStringLiteral("27000"));
    EXPECT_TRUE(discounts.SpeedButton25Click(true));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SALEAMT FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toLongLong(), 27000);
    EXPECT_EQ(catalog->StockInfo[catalog->findStock(QStringLiteral("CF01"))].Amount, 27000);
    EXPECT_EQ(catalog->productOf(catalog->Menus[1][1])->Amount, 27000);

    // A product the table does not hold: the line changes, the catalog does not.
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 1, 30000);
    // TR01 has no HSTOCK row. The click still succeeds and the line takes 31000, while the catalog
    // keeps 30000.
    type(QStringLiteral("31000"));
    EXPECT_TRUE(discounts.SpeedButton25Click(true));
    EXPECT_EQ(at(1).Danga, 31000);
    EXPECT_EQ(catalog->productOf(catalog->Menus[1][2])->Amount, 30000);
}

TEST_F(DiscountsTest, VatKinds)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê"), 1, 25000);
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 1, 30000);
    // With vatGB 0 the toggle does nothing. With vatGB 1 it makes the selected TR01 line exempt,
    // leaving only the 25000 line in NET plus Vat.
    discounts.VatTogle(); // vatGB 0: nothing
    EXPECT_EQ(at(1).VatGB, QStringLiteral("thuế"));

    terminal.settings.vatGB = 1;
    discounts.VatTogle();
    EXPECT_EQ(at(1).VatGB, QStringLiteral("miễn"));
    EXPECT_EQ(order->lMsg(), QStringLiteral("(miễn)"));
    EXPECT_EQ(order->totals().NET + order->totals().Vat, 25000);

    discounts.VatAllTogle();
    EXPECT_EQ(at(0).VatGB, QStringLiteral("miễn"));
    EXPECT_EQ(at(1).VatGB, QStringLiteral("thuế"));
    EXPECT_EQ(order->lMsg(), QStringLiteral("Tất cả(thuế) "));
}

TEST_F(DiscountsTest, TakeawayMark)
{
    // A stored takeaway line and a new line.
    order->setLines({stored(QStringLiteral("CF01"), QStringLiteral("Cà phê"), 1, 25000, 1, OrderLine::Takeaway)});
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 1, 30000);

    // Marking the selected new line sets Takeaway and ORDNO 1 and keeps ChangeFlag 2. Unmarking it
    // leaves it New with ORDNO 0.
    discounts.SpeedButton34Click();
    EXPECT_EQ(at(1).state, OrderLine::Takeaway);
    EXPECT_EQ(at(1).ORDNO, QStringLiteral("1"));
    EXPECT_EQ(at(1).ChangeFlag, QStringLiteral("2"));
    discounts.SpeedButton34Click();
    EXPECT_EQ(at(1).state, OrderLine::New); // still a new line, its quantity can change
    EXPECT_EQ(at(1).ORDNO, QStringLiteral("0"));

    // Unmarking a stored line is a change the table save must write.
    order->select(0);
    // On the stored takeaway line, unmarking sets ChangeFlag 1.
    discounts.SpeedButton34Click();
    EXPECT_EQ(at(0).ORDNO, QStringLiteral("0"));
    EXPECT_EQ(at(0).ChangeFlag, QStringLiteral("1"));
    EXPECT_NE(at(0).state, OrderLine::Takeaway);

    // With FoodCourt ORDNO stays.
    terminal.settings.FoodCourt = true;
    // Under FoodCourt the toggle marks the line as takeaway again but leaves ORDNO at 0.
    discounts.SpeedButton34Click();
    EXPECT_EQ(at(0).state, OrderLine::Takeaway);
    EXPECT_EQ(at(0).ORDNO, QStringLiteral("0"));
}

// ---- Coupons ------------------------------------------------------------------------------

// Coupon 2 gives two products, coupon 3 takes 20 % off coffee and tea,
// coupon 4 applies the product rates, coupon 5 takes the typed rate off
// coffee, coupon 7 would mark lines beyond the coupon marks.
class CouponsTest : public DiscountsTest
{
protected:
    void SetUp() override
    {
        // coupon() sets the sequence, name, Gubun and rate of one catalog coupon. product() fills
        // product slot k of coupon n.
        auto coupon = [&](int n, const char *name, const char *gubun, double rate) {
            TCoupon &c = catalog->Coupon[n];
            c.iSeq = n;
            c.CName = QString::fromUtf8(name);
            c.Gubun = QLatin1String(gubun);
            c.Rate = rate;
        };
        auto product = [&](int n, int k, const char *code, const char *name, int qty, qint64 amount, int kitPrn) {
            catalog->CPStock[n][k] = {n, QLatin1String(code), QString::fromUtf8(name), qty, amount, kitPrn};
        };
        coupon(2, "Quà tặng", "2", 0);
        product(2, 1, "CF01", "Cà phê sữa", 2, 10000, 1);
        product(2, 2, "BC01", "Sữa chua", 1, 0, 0);
        coupon(3, "Giảm 20", "3", 20);
        product(3, 1, "CF01", "Cà phê sữa", 1, 0, 0);
        product(3, 2, "TR01", "Trà đào", 1, 0, 0);
        product(3, 3, "CF01", "Cà phê sữa", 1, 0, 0); // listed twice
        coupon(4, "Giá ưu đãi", "4", 0);
        coupon(5, "Tự nhập", "3", 0);
        product(5, 1, "CF01", "Cà phê sữa", 1, 0, 0);
        coupon(7, "Ngoài", "3", 10);
        product(7, 1, "CF01", "Cà phê sữa", 1, 0, 0);
        // Product rates used by coupon 4: ProductRatesCoupon expects CF01's 10 to act as a percent
        // and TR01's 2000 as an amount per unit.
        catalog->StockInfo[catalog->findStock(QStringLiteral("CF01"))].SaleRate = 10;
        catalog->StockInfo[catalog->findStock(QStringLiteral("TR01"))].SaleRate = 2000;
    }
};

TEST_F(CouponsTest, CouponProductsAreAddedAtTheCouponsPrices)
{
    // Chasu 2 is copied onto each added line. Coupon 2 adds 2 x 10000 = 20000 of CF01 with KitPrn
    // C, and BC01 at price 0 with KitPrn 0.
    order->form().Chasu = 2;
    coupons.couponClick(2);
    ASSERT_EQ(order->count(), 2);
    const OrderLine &first = at(0);
    EXPECT_EQ(first.caption, QStringLiteral("(C)Cà phê sữa"));
    EXPECT_EQ(first.Qty, 2);
    EXPECT_EQ(first.Danga, 10000);
    EXPECT_EQ(first.Amount, 20000);
    EXPECT_EQ(first.grossAmount, 20000);
    EXPECT_EQ(first.DCgb, QStringLiteral("3"));
    EXPECT_EQ(first.ChangeFlag, QStringLiteral("2"));
    EXPECT_EQ(first.KitPrn, QStringLiteral("C"));
    EXPECT_EQ(first.VatGB, QStringLiteral("면세"));
    EXPECT_EQ(first.Chasu, 2);
    EXPECT_EQ(first.state, OrderLine::New);
    EXPECT_EQ(at(1).KitPrn, QStringLiteral("0"));
    EXPECT_EQ(at(1).Amount, 0);
    EXPECT_EQ(order->totals().Accept, 20000);
    expectBalanced();

    // A coupon product keeps its price.
    order->select(0);
    // The coupon product line refuses a later percent, so its amount stays 20000.
    type(QStringLiteral("10"));
    discounts.SpeedButton14Click();
    EXPECT_EQ(at(0).Amount, 20000);
}

TEST_F(CouponsTest, CouponDiscountOnItsProductsAndInTheWholeOrderList)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 2, 25000);
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 1, 30000);
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 1, 30000);
    discounts.SpeedButton18Click(); // a free line takes no coupon
    add(QStringLiteral("BC01"), QStringLiteral("Sữa chua"), 1, 12000);

    // 20 % applies only to the coupon's products: 10000 on 2 x 25000 CF01 and 6000 on 30000 TR01.
    // The free line and BC01 get nothing. The list entry holds the name, the 16000 total and the
    // rate 20.
    coupons.couponClick(3);
    EXPECT_EQ(at(0).DCAmt, 10000);
    EXPECT_EQ(at(0).DCgb, QStringLiteral("4"));
    EXPECT_EQ(at(1).DCAmt, 6000);
    EXPECT_EQ(at(2).SVCgb, QStringLiteral("1"));
    EXPECT_EQ(at(2).DCgb, QStringLiteral("0"));
    EXPECT_EQ(at(3).DCAmt, 0);
    EXPECT_EQ(order->lMsg(), QStringLiteral("Giảm 20  được đăng ký"));
    ASSERT_EQ(coupons.LV3().size(), 1);
    EXPECT_EQ(coupons.LV3().first(), (WholeOrderDiscount{QStringLiteral("Giảm 20"), 16000, 4, 20.0}));
    expectBalanced();

    // The coupon lines refuse the other discounts; a second touch takes the
    // coupon off again and out of the list.
    order->select(0);
    discounts.SpeedButton20Click();
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không  được sản phẩm"));
    // A second click on coupon 3 removes its discounts and its list entry. SaleAmt is then 30000,
    // which is only the free line's discount.
    coupons.couponClick(3);
    EXPECT_EQ(at(0).DCAmt, 0);
    EXPECT_EQ(at(1).DCgb, QStringLiteral("0"));
    EXPECT_TRUE(coupons.LV3().isEmpty());
    EXPECT_EQ(order->totals().SaleAmt, 30000); // the free line
}

TEST_F(CouponsTest, CouponWithoutRateTakesTheTypedOne)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 1, 25000);
    // Coupon 5 has no rate of its own. With an empty entry, or with 150 typed, it is refused and
    // nothing changes.
    coupons.couponClick(5);
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không được đăng ký."));
    EXPECT_EQ(at(0).DCAmt, 0);

    type(QStringLiteral("150"));
    coupons.couponClick(5);
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không được đăng ký."));
    EXPECT_EQ(at(0).DCAmt, 0);

    // The refused 150 stays in the entry, so it is cleared before typing 30. 30 % of 25000 is
    // 7500, with DCgb 6, and the entry is emptied.
    order->clearCalc();
    type(QStringLiteral("30"));
    coupons.couponClick(5);
    EXPECT_EQ(at(0).DCAmt, 7500);
    EXPECT_EQ(at(0).DCgb, QStringLiteral("6"));
    EXPECT_TRUE(order->edCalc().isEmpty());
}

TEST_F(CouponsTest, ProductRatesCoupon)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 3, 25000);
    add(QStringLiteral("TR01"), QStringLiteral("Trà đào"), 2, 30000);
    add(QStringLiteral("BC01"), QStringLiteral("Sữa chua"), 1, 12000);
    // Coupon 4 uses each product's SaleRate: 10 % of 75000 is 7500 (DCgb 1), 2000 a unit on 2
    // units is 4000 (DCgb 2), and BC01 has none. Accept is the 147000 gross less 11500.
    coupons.couponClick(4);
    EXPECT_EQ(at(0).DCAmt, 7500); // 10 %
    EXPECT_EQ(at(0).DCgb, QStringLiteral("1"));
    EXPECT_EQ(at(1).DCAmt, 4000); // 2.000 a unit
    EXPECT_EQ(at(1).DCgb, QStringLiteral("2"));
    EXPECT_EQ(at(2).DCAmt, 0);
    EXPECT_EQ(order->totals().Accept, 75000 + 60000 + 12000 - 11500);
    expectBalanced();
}

TEST_F(CouponsTest, CouponThatCannotMarkLinesChangesNothing)
{
    add(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa"), 1, 25000);
    // Coupon 7 reports through the prompter and leaves the line and the line count unchanged.
    coupons.couponClick(7);
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts.first().startsWith(QStringLiteral("Không được đăng ký : ")));
    EXPECT_EQ(at(0).DCAmt, 0);
    EXPECT_EQ(order->count(), 1);

    // Coupons that do not exist do nothing.
    coupons.couponClick(9);
    // Coupon 9 was never set up and 0 is no coupon. Neither click adds a prompt.
    coupons.couponClick(0);
    EXPECT_EQ(prompter.texts.size(), 1);
}

} // namespace
