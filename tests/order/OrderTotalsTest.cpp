/*
 * Checks OrderTotals::GetTableTotal against a table of hand-worked orders, then separately checks
 * line counts, points and service rates written as text. Each TotalsCase carries a Settings
 * change, lines built by makeLine and the seven totals expected back. The parameterised test
 * applies the change to fresh default Settings, totals the lines and compares field by field. The
 * expected numbers fix the rules. VAT inside the prices is an eleventh rounded up, VAT added is a
 * tenth, and service is a rate on the line amounts. Cut is the amount to receive minus that amount
 * rounded, so it is negative when rounding goes up.
 */
#include "core/Settings.h"
#include "order/OrderTotals.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The two VatGB labels the totals tell apart: Taxed lines carry VAT, and with chkNoVatNoSvc also
// service; Exempt lines escape both unless useAllVAT is set.
const QString Taxed = QStringLiteral("thuế");
const QString Exempt = QStringLiteral("miễn");

// Builds one line as the totals read it, with quantity 1 and state New unless told otherwise;
// amount is what remains after the discount.
OrderLine makeLine(qint64 amount, qint64 discount = 0, const QString &vat = Taxed,
                   int state = OrderLine::New, qint64 qty = 1, int gaksu = 0)
{
    OrderLine line;
    line.Qty = qty;
    line.Amount = amount;
    line.DCAmt = discount;
    // The gross is rebuilt from amount and discount, so makeLine(40500, 4500) stands for a 45,000
    // line with 4,500 off, and SaleTotal sums these grosses.
    line.grossAmount = amount + discount;
    line.VatGB = vat;
    line.state = state;
    line.MenuGaksu = gaksu;
    return line;
}

struct TotalsCase
{
    const char *name;
    std::function<void(Settings &)> configure;
    QList<OrderLine> lines;
    // Expected SaleTotal, SaleAmt, Accept, Svc, Vat, Cut and NET, in the order each table row
    // lists them.
    qint64 saleTotal, saleAmt, accept, svc, vat, cut, net;
};

class TotalsTable : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsTable, ComesOutExactly)
{
    const TotalsCase &c = GetParam();
    Settings settings;
    // Only what configure changes differs from default Settings, so rows without a change show the
    // default rounding to 100 upward.
    c.configure(settings);
    const OrderTotals t = OrderTotals::GetTableTotal(settings, c.lines);
    EXPECT_EQ(t.SaleTotal, c.saleTotal) << "gross";
    EXPECT_EQ(t.SaleAmt, c.saleAmt) << "discount";
    EXPECT_EQ(t.Accept, c.accept) << "amount to receive";
    // Cash is expected to equal Accept in every row, so the table does not list it.
    EXPECT_EQ(t.Cash, t.Accept);
    EXPECT_EQ(t.Svc, c.svc) << "service";
    EXPECT_EQ(t.Vat, c.vat) << "VAT";
    EXPECT_EQ(t.Cut, c.cut) << "rounding cut";
    EXPECT_EQ(t.NET, c.net) << "VAT-able amount";
}

// vatGB 1 means prices include VAT: 77,500 gives Vat 7,046 (77,500 / 11 = 7,045.45, rounded up)
// and NET 70,454. At 77,550 rounding to 100 upward reaches 77,600, so Cut is -50; Vat 7,055 is
// 77,600 / 11 rounded up, while NET 70,495 is 77,550 minus that Vat.
const auto vatIncluded = [](Settings &s) { s.vatGB = 1; };
// vatGB 2 adds a tenth of the taxed amount: 100,000 gives Vat 10,000 and Accept 110,000. With
// service inside the prices Vat is taken on 100,000 - 10,000, so Accept is 109,000.
const auto vatAdded = [](Settings &s) { s.vatGB = 2; };
// Ten percent service, added to Accept unless useInSvc is set. On 12,345 it is 1,234.5, charged as
// 1,235, so Accept is 13,580 and Cut -20 from rounding up to 13,600.
const auto service10 = [](Settings &s) { s.CalcSvcPay = true; s.RateSvcPay = QStringLiteral("10"); };

// Rows are named by their name field. In these rows AppRound 1 rounds to 10 (77,555 to 77,560, Cut
// -5), 2 to 1, 3 to 1,000 (Cut -450), and 7 leaves the amount alone. useRound 1 cuts toward zero
// instead: 77,550 gives Cut 50 and -77,550 gives Cut -50. In excluded_and_loaded_lines the lines
// add up to 15,000 but 14,000 is expected, which leaves out the 1,000 Excluded line.
INSTANTIATE_TEST_SUITE_P(
    Totals, TotalsTable,
    ::testing::Values(
        // The worked example: VAT included, rounding to 100 upward.
        TotalsCase{"worked_example_whole_hundreds", vatIncluded,
                   {makeLine(45000), makeLine(32500)},
                   77500, 0, 77500, 0, 7046, 0, 70454},
        TotalsCase{"worked_example_rounded_up", vatIncluded,
                   {makeLine(45000), makeLine(32550)},
                   77550, 0, 77550, 0, 7055, -50, 70495},
        // Service added on top; with VAT off nothing else changes.
        TotalsCase{"service_added", service10, {makeLine(100000, 0, Exempt)},
                   100000, 0, 110000, 10000, 0, 0, 0},
        TotalsCase{"service_included_not_added",
                   [](Settings &s) { service10(s); s.useInSvc = true; },
                   {makeLine(100000, 0, Exempt)},
                   100000, 0, 100000, 10000, 0, 0, 0},
        TotalsCase{"service_off", [](Settings &) {}, {makeLine(100000)},
                   100000, 0, 100000, 0, 0, 0, 0},
        // A service with a fraction is charged rounded upward (1,234.5 -> 1,235).
        TotalsCase{"service_fraction_rounds_up", service10, {makeLine(12345, 0, Exempt)},
                   12345, 0, 13580, 1235, 0, -20, 0},
        // Service only on taxed lines.
        TotalsCase{"service_only_on_taxed_lines",
                   [](Settings &s) { vatIncluded(s); service10(s); s.chkNoVatNoSvc = true; s.AppRound = 2; },
                   {makeLine(50000), makeLine(30000, 0, Exempt)},
                   80000, 0, 85000, 5000, 4546, 0, 45454},
        // VAT included with service inside the prices: VAT of (base - service) / 11.
        TotalsCase{"vat_included_service_included",
                   [](Settings &s) { vatIncluded(s); service10(s); s.useInSvc = true; },
                   {makeLine(110000)},
                   110000, 0, 110000, 11000, 9000, 0, 101000},
        // VAT added on top.
        TotalsCase{"vat_added", vatAdded, {makeLine(100000)},
                   100000, 0, 110000, 0, 10000, 0, 100000},
        TotalsCase{"vat_added_no_taxed_line", vatAdded, {makeLine(100000, 5000, Exempt)},
                   105000, 5000, 100000, 0, 0, 0, 0},
        TotalsCase{"vat_added_service_included",
                   [](Settings &s) { vatAdded(s); service10(s); s.useInSvc = true; },
                   {makeLine(100000)},
                   100000, 0, 109000, 10000, 9000, 0, 100000},
        // 30 / 100 * 10 in floating point is 3.0000000000000004: the VAT must stay 3.
        TotalsCase{"vat_added_whole_value_stays_whole",
                   [](Settings &s) { vatAdded(s); s.AppRound = 2; },
                   {makeLine(30)},
                   30, 0, 33, 0, 3, 0, 30},
        TotalsCase{"every_line_taxed_with_useAllVAT",
                   [](Settings &s) { vatIncluded(s); s.useAllVAT = true; },
                   {makeLine(11000, 0, Exempt)},
                   11000, 0, 11000, 0, 1000, 0, 10000},
        // Discounts count in the gross and come off the amount to receive.
        TotalsCase{"discounted_line", [](Settings &) {}, {makeLine(40500, 4500)},
                   45000, 4500, 40500, 0, 0, 0, 0},
        // Rounding units: 10, 1, 1000, and a selector outside 0..3 (no rounding).
        TotalsCase{"round_to_10", [](Settings &s) { s.AppRound = 1; }, {makeLine(77555)},
                   77555, 0, 77555, 0, 0, -5, 0},
        TotalsCase{"round_to_1", [](Settings &s) { s.AppRound = 2; }, {makeLine(77555)},
                   77555, 0, 77555, 0, 0, 0, 0},
        TotalsCase{"round_to_1000", [](Settings &s) { s.AppRound = 3; }, {makeLine(77550)},
                   77550, 0, 77550, 0, 0, -450, 0},
        TotalsCase{"round_selector_out_of_range", [](Settings &s) { s.AppRound = 7; }, {makeLine(77550)},
                   77550, 0, 77550, 0, 0, 0, 0},
        // Cutting instead of rounding leaves a positive cut.
        TotalsCase{"cut_to_100", [](Settings &s) { s.useRound = 1; }, {makeLine(77550)},
                   77550, 0, 77550, 0, 0, 50, 0},
        TotalsCase{"cut_of_negative_amount_goes_toward_zero", [](Settings &s) { s.useRound = 1; },
                   {makeLine(-77550)},
                   -77550, 0, -77550, 0, 0, -50, 0},
        // Cancelled and reduction lines and excluded lines are not totalled.
        TotalsCase{"only_cancelled_lines", vatIncluded,
                   {makeLine(-45000, 0, Taxed, OrderLine::Cancelled, -1),
                    makeLine(-32550, 0, Taxed, OrderLine::Cancelled, -1)},
                   0, 0, 0, 0, 0, 0, 0},
        TotalsCase{"excluded_and_loaded_lines",
                   [](Settings &) {},
                   {makeLine(1000, 0, Taxed, OrderLine::Excluded), makeLine(2000, 0, Taxed, OrderLine::Loaded),
                    makeLine(3000, 0, Taxed, OrderLine::ZeroLoaded), makeLine(4000, 0, Taxed, OrderLine::Takeaway),
                    makeLine(5000, 0, Taxed, OrderLine::Changed)},
                   14000, 0, 14000, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<TotalsCase> &info) { return std::string(info.param.name); });

TEST(OrderTotals, CountsEveryLineButCancelledOnes)
{
    Settings settings;
    const QList<OrderLine> lines = {makeLine(1000, 0, Taxed, OrderLine::New, 2),
                                    makeLine(1000, 0, Taxed, OrderLine::Excluded, 3),
                                    makeLine(-1000, 0, Taxed, OrderLine::Cancelled, -1),
                                    makeLine(1000, 0, Taxed, OrderLine::Loaded, 4)};
    // Count sums quantities, 2 + 3 + 4 = 9. The Excluded line counts here though its amount is not
    // totalled; the Cancelled line with quantity -1 does not.
    EXPECT_EQ(OrderTotals::GetTableTotal(settings, lines).Count, 9);
    EXPECT_EQ(OrderTotals::RCount({}), 0);
}

TEST(OrderTotals, PointsAndUntaxedAmount)
{
    Settings settings;
    settings.vatGB = 1;
    settings.PointGB = 0;
    settings.useStockPoint = true;
    settings.AppRound = 2;
    const QList<OrderLine> lines = {makeLine(22000), makeLine(10000, 0, Exempt),
                                    makeLine(5000, 0, Exempt, OrderLine::New, 1, 4)};
    // Vat 2,000 and NET 20,000 come from the one taxed 22,000 line (22,000 / 11); noNET 15,000 is
    // the two Exempt lines, including the one earning no points.
    const OrderTotals t = OrderTotals::GetTableTotal(settings, lines);
    EXPECT_EQ(t.AddPoint, 32000); // the product counting for 4 guests earns none
    EXPECT_EQ(t.Vat, 2000);
    EXPECT_EQ(t.NET, 20000);
    EXPECT_EQ(t.noNET, 15000);

    // With useStockPoint off, the same lines earn no points at all.
    settings.useStockPoint = false;
    EXPECT_EQ(OrderTotals::GetTableTotal(settings, lines).AddPoint, 0);
}

TEST(OrderTotals, ServiceRateThatIsNotANumberChargesNothing)
{
    Settings settings;
    settings.CalcSvcPay = true;
    settings.RateSvcPay = QStringLiteral("ten");
    const OrderTotals t = OrderTotals::GetTableTotal(settings, {makeLine(100000)});
    // A rate that does not parse still marks service as calculated but charges 0, so Accept stays
    // the plain line amount.
    EXPECT_TRUE(t.SvcCalculated);
    EXPECT_EQ(t.Svc, 0);
    EXPECT_EQ(t.Accept, 100000);

    // A comma is read as the decimal point: 7.5 percent of 100,000 is 7,500.
    settings.RateSvcPay = QStringLiteral("7,5");
    EXPECT_EQ(OrderTotals::GetTableTotal(settings, {makeLine(100000)}).Svc, 7500);
}

} // namespace
