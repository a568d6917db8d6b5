/*
 * Specifies through Google Test how an order's line list behaves at the till: adding menu items
 * and merging repeats, open prices, stopped products, automatic discounts, add-on options, set
 * menus and their components, code, barcode and search entry, the numeric pad, quantity changes,
 * supervisor checks, deleting and cancelling, selection and view signals. Each test inherits
 * OrderWorld, which supplies the order, the terminal settings, the catalog and recording fakes for
 * dialogs, hooks, prompter and supervisor. The tests drive the order through touch, type,
 * FormKeyPress and button handlers, then check line fields, totals, messages and what the fakes
 * recorded. Two CalcPad tests check the pad on its own, without an order.
 */
#include "order/OrderFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

class OrderLinesTest : public ::testing::Test, public OrderWorld
{
protected:
    // Returns a reference into the order, so it is only valid until the next change to the line
    // list.
    const OrderLine &at(int row) const { return order->line(row); }

    // Every line the table save would write must balance: Qty x Danga equals
    // Amount + DCAmt.
    void expectBalanced() const
    {
        // Checks every row, including reduction and cancelled lines, so a discount or quantity
        // change that leaves Amount out of step with Qty x Danga fails here.
        for (int row = 0; row < order->count(); ++row) {
            const OrderLine &l = at(row);
            EXPECT_EQ(l.Qty * l.Danga, l.Amount + l.DCAmt) << "row " << row << " " << l.caption.toStdString();
        }
    }
};

// ---- Adding menu items ------------------------------------------------------------------------

TEST_F(OrderLinesTest, SameItemTwiceInOneRoundMergesIntoOneLine)
{
    // Two touches of slot 1 in the same round (Chasu 1) give one line of coffee at 25000, so Qty 2
    // and Amount 2 x 25000 = 50000, and the formatted amount field shows the dotted thousands
    // form.
    touch(1);
    touch(1);
    ASSERT_EQ(order->count(), 1);
    const OrderLine &line = at(0);
    EXPECT_EQ(line.caption, QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(line.Qty, 2);
    EXPECT_EQ(line.UNIT, 2);
    EXPECT_EQ(line.Amount, 50000);
    EXPECT_EQ(line.Danga, 25000);
    EXPECT_EQ(line.ChangeFlag, QStringLiteral("2"));
    EXPECT_EQ(line.state, OrderLine::New);
    EXPECT_EQ(line.Chasu, 1);
    EXPECT_EQ(line.orderTime, QStringLiteral("12:00"));
    EXPECT_EQ(line.oTime, QStringLiteral("20260302120000"));
    EXPECT_EQ(line.CheckIn, QStringLiteral("115500"));
    EXPECT_EQ(line.sMan, QStringLiteral("1001"));
    EXPECT_EQ(line.field(OrderLine::fAmount), QStringLiteral("50.000"));
    EXPECT_EQ(order->selected(), 0);
    EXPECT_EQ(order->totals().Accept, 50000);
    EXPECT_EQ(order->totals().Count, 2);
}

// Typing 3 before slot 2 gives 3 x 30000 = 90000 and empties the pad, so the next item falls back
// to one unless something is typed again.
TEST_F(OrderLinesTest, TypedQuantityIsUsedOnceAndZeroCountsAsOne)
{
    type(QStringLiteral("3"));
    touch(2);
    EXPECT_EQ(at(0).Qty, 3);
    EXPECT_EQ(at(0).Amount, 90000);
    EXPECT_TRUE(order->edCalc().isEmpty());

    // A typed 0 is not taken as a quantity: the coffee line that follows still gets Qty 1, on row
    // 1 because it is a different item from row 0.
    type(QStringLiteral("0"));
    touch(1);
    EXPECT_EQ(at(1).Qty, 1);
}

// An OpenStatus of "0" blocks both menu touches and code entry; only the message shows that the
// attempt was made.
TEST_F(OrderLinesTest, NothingIsAddedBeforeTheDayIsOpened)
{
    terminal.day.OpenStatus = QStringLiteral("0");
    touch(1);
    order->orderCode(QStringLiteral("CF01"));
    EXPECT_EQ(order->count(), 0);
    EXPECT_EQ(order->lMsg(), QStringLiteral("xin vui lòng.mởBán đăng ký "));
}

// One row of the merge table: whether only the last line may take the touch, how the order is
// built first, and how many lines must exist after the final coffee touch.
struct MergeCase
{
    const char *name;
    bool lastOnly;
    // Runs against the test object itself, so it can reach touch, order and terminal before the
    // measured touch.
    std::function<void(OrderLinesTest &)> before; // builds the order before the last touch of slot 1
    int expectedLines;
};

// Combines the fixture with value parameters so each MergeCase runs as its own named test.
class MergeTable : public OrderLinesTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTable, LinesAfterTouchingCoffee)
{
    // Set before the builder runs, so every touch made by the case already sees the same
    // LastOrdSrchOnly choice.
    terminal.settings.LastOrdSrchOnly = GetParam().lastOnly;
    GetParam().before(*this);
    touch(1);
    EXPECT_EQ(order->count(), GetParam().expectedLines);
    // Merging must also keep Qty x Danga = Amount + DCAmt on each line, including the ones with a
    // discount.
    expectBalanced();
}

// Marks the first coffee line as discounted with a balanced split: 22500 + 2500 = 25000 = 1 x
// 25000, so expectBalanced still holds before the merge.
void withDiscountFlag(OrderLinesTest &t, const char *dcgb)
{
    t.touch(1);
    OrderLine line = t.order->line(0);
    line.DCgb = QString::fromLatin1(dcgb);
    line.DCAmt = 2500;
    line.Amount = 22500;
    t.order->replaceLine(0, line);
}

// Expected counts per case: coffee, tea, coffee merges into row 0 (2 lines) unless only the last
// line may merge (3); tea then coffee lets the last line take it (2); DCgb "1" never merges (2),
// DCgb "2" merges (1) but not with LastOrdSrchOnly (2); takeaway, free and earlier-round lines all
// stay apart (2).
INSTANTIATE_TEST_SUITE_P(
    Merge, MergeTable,
    ::testing::Values(
        MergeCase{"earlier_line_of_the_round", false, [](OrderLinesTest &t) { t.touch(1); t.touch(2); }, 2},
        MergeCase{"last_line_only_skips_earlier_line", true, [](OrderLinesTest &t) { t.touch(1); t.touch(2); }, 3},
        MergeCase{"last_line_only_merges_last", true, [](OrderLinesTest &t) { t.touch(2); t.touch(1); }, 2},
        MergeCase{"percentage_discount_never_receives", false, [](OrderLinesTest &t) { withDiscountFlag(t, "1"); }, 2},
        MergeCase{"amount_discount_receives", false, [](OrderLinesTest &t) { withDiscountFlag(t, "2"); }, 1},
        MergeCase{"amount_discount_with_last_only", true, [](OrderLinesTest &t) { withDiscountFlag(t, "2"); }, 2},
        MergeCase{"takeaway_line", false,
                  [](OrderLinesTest &t) {
                      t.touch(1);
                      OrderLine line = t.order->line(0);
                      line.state = OrderLine::Takeaway;
                      line.ORDNO = QStringLiteral("1");
                      t.order->replaceLine(0, line);
                  }, 2},
        MergeCase{"free_line", false,
                  [](OrderLinesTest &t) {
                      t.touch(1);
                      OrderLine line = t.order->line(0);
                      line.SVCgb = QStringLiteral("1");
                      t.order->replaceLine(0, line);
                  }, 2},
        MergeCase{"stored_line_of_an_earlier_round", false,
                  [](OrderLinesTest &t) {
                      // A stored coffee line with a round number of 7, while the form moves to
                      // round 2, so the next touch is a separate line.
                      t.order->setLines({OrderWorld::stored("CF01", "Cà phê sữa", 1, 25000, 7)});
                      t.order->form().Chasu = 2;
                  }, 2}),
    [](const ::testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.name); });

TEST_F(OrderLinesTest, OpenPriceIsAskedAndNeverMerges)
{
    // Coffee's catalog price is the open-price mark: the same price twice in
    // the same round still gives two lines.
    terminal.settings.AppOpenDanga = 25000;
    // The fake hands out the queued answers in order: two 25000 prices, then nullopt, which stands
    // for a cancelled price dialog.
    dialogs.openPrices = {25000, 25000, std::nullopt};
    touch(1);
    touch(1);
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(at(1).Danga, 25000);
    EXPECT_EQ(at(1).Amount, 25000);

    type(QStringLiteral("2"));
    // The cancelled price dialog still consumes the typed 2, so the pad is empty afterwards even
    // though no line was added.
    touch(1); // cancelled: nothing added, the typed quantity is gone
    EXPECT_EQ(order->count(), 2);
    EXPECT_TRUE(order->edCalc().isEmpty());
    EXPECT_EQ(dialogs.openPriceAsked, 3);

    terminal.settings.AppOpenDanga = 0;
    dialogs.openPrices = {-5000};
    // With AppOpenDanga back to 0, slot 3 gets its price from the dialog; the total is 25000 +
    // 25000 - 5000 = 45000.
    touch(3); // a negative open price is allowed
    EXPECT_EQ(at(2).Amount, -5000);
    EXPECT_EQ(order->totals().Accept, 45000);
}

TEST_F(OrderLinesTest, StoppedProductAsksAndTogglesItsMark)
{
    // The first prompt is cancelled and leaves the stop mark alone; the second is confirmed and
    // toggles it through the hook.
    prompter.answers = {ModalResult::mrCancel, ModalResult::mrOK};
    touch(6);
    EXPECT_TRUE(hooks.stopToggled.isEmpty());
    touch(6);
    // The prompt joins a fixed title, the product name and the explanation with carriage returns;
    // both prompts carry the same text.
    const QString asked = QStringLiteral("Sản phẩm được ngưng\rBánh flan\r") + OrderLines::msgStopLiftExplained();
    EXPECT_EQ(prompter.texts, QStringList({asked, asked}));
    EXPECT_EQ(hooks.stopToggled, QStringList{QStringLiteral("ST01")});
    EXPECT_EQ(order->count(), 0);
    // The catalog follows the product table, so the next touch sells it.
    EXPECT_FALSE(catalog->productOf(catalog->Menus[1][6])->Close);
    // After the toggle the third touch sells the flan without asking again.
    touch(6);
    EXPECT_EQ(order->count(), 1);
}

TEST_F(OrderLinesTest, AutomaticDiscountByProductRate)
{
    terminal.settings.AutoSaleRate = true;
    // The same SaleRate field is read two ways: coffee's 10 is a percentage, tea's 1500 an amount
    // per unit, as DCgb "1" and "2" record.
    catalog->StockInfo[catalog->findStock(QStringLiteral("CF01"))].SaleRate = 10;   // percent
    catalog->StockInfo[catalog->findStock(QStringLiteral("TR01"))].SaleRate = 1500; // dong per unit
    touch(1);
    type(QStringLiteral("2"));
    touch(2);
    // Coffee: 10 % of 25000 = 2500 off, Amount 22500. Tea with typed 2: 2 x 1500 = 3000 off 60000,
    // Amount 57000. SaleAmt adds both discounts, 5500.
    EXPECT_EQ(at(0).DCAmt, 2500);
    EXPECT_EQ(at(0).Amount, 22500);
    EXPECT_EQ(at(0).DCgb, QStringLiteral("1"));
    EXPECT_EQ(at(1).DCAmt, 3000);
    EXPECT_EQ(at(1).Amount, 57000);
    EXPECT_EQ(at(1).DCgb, QStringLiteral("2"));
    EXPECT_EQ(order->totals().SaleAmt, 5500);
    expectBalanced();
}

TEST_F(OrderLinesTest, AddOnOptionGoesOnAndOffTheSelectedLine)
{
    // Slot 4 is an add-on option; with no line selected it adds nothing and only sets the message.
    touch(4);
    EXPECT_EQ(order->lMsg(), QStringLiteral("không co Sản phẩm Lựa chọn"));
    EXPECT_EQ(order->count(), 0);

    type(QStringLiteral("2"));
    touch(1);
    // The add-on joins the selected line: its name goes before the caption and its price is added
    // to Danga, 25000 + 5000 = 30000, so 2 lines' worth is 60000.
    touch(4);
    EXPECT_EQ(at(0).caption, QStringLiteral("Trân châu Cà phê sữa"));
    EXPECT_EQ(at(0).Danga, 30000);
    EXPECT_EQ(at(0).Amount, 60000);
    // A second touch of the same option takes it off again and restores caption and price, without
    // adding a line.
    touch(4);
    EXPECT_EQ(at(0).caption, QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(at(0).Danga, 25000);
    EXPECT_EQ(order->count(), 1);
    expectBalanced();
}

// ---- Set menus ---------------------------------------------------------------------------------

TEST_F(OrderLinesTest, FixedSetAddsItsComponentsAfterTheMainLine)
{
    // Row 0 is tea; after selecting it, the set on slot 5 is appended as a main line (SVCgb "8")
    // and its components after it (SVCgb "9").
    touch(2);
    order->select(0);
    touch(5);
    ASSERT_EQ(order->count(), 4);
    EXPECT_EQ(at(1).SVCgb, QStringLiteral("8"));
    EXPECT_EQ(at(2).caption, QStringLiteral("(S)Bánh mì"));
    EXPECT_EQ(at(2).SVCgb, QStringLiteral("9"));
    // Components take their stock code and kitchen printer from the set definition and carry an
    // "(S)" caption prefix.
    EXPECT_EQ(at(2).StockCode, QStringLiteral("C1"));
    EXPECT_EQ(at(2).KitPrn, QStringLiteral("2"));
    EXPECT_EQ(at(3).caption, QStringLiteral("(S)Nước cam"));
    // Set lines never merge: a second touch is a second set.
    touch(5);
    EXPECT_EQ(order->count(), 7);
}

TEST_F(OrderLinesTest, RepeatedComponentRaisesTheFollowingLine)
{
    // The set on slot 9 holds the same component twice; with 2 sets that gives one component line
    // of 2 x 2 = 4 at no amount, not two separate lines.
    type(QStringLiteral("2"));
    touch(9);
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(at(1).Qty, 4);
    EXPECT_EQ(at(1).Amount, 0);
}

TEST_F(OrderLinesTest, SetDialogKindsAndTheirPicks)
{
    // The fake set dialog returns this one pick, component 1 of set 9 chosen at step 1, for each
    // request it gets.
    SetMenuPick pick;
    pick.step = 1;
    pick.component = catalog->SetMenu[9][1];
    dialogs.setPicks = {pick};

    // The request records the dialog kind, the maximum count and the group number that the order
    // passed to the dialog.
    touch(7); // kind "1": the dialog with the set's count as maximum
    ASSERT_EQ(dialogs.setRequests.size(), 1);
    EXPECT_EQ(dialogs.setRequests[0].Gubun, QStringLiteral("1"));
    EXPECT_EQ(dialogs.setRequests[0].MaxCnt, 3);
    EXPECT_EQ(dialogs.setRequests[0].GrNo, 2);
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(at(1).caption, QStringLiteral("(S)Nước cam"));
    // The picked component is charged 5000 and marked with ScaleMark "1", unlike fixed components.
    EXPECT_EQ(at(1).Amount, 5000);
    EXPECT_EQ(at(1).ScaleMark, QStringLiteral("1"));

    // Kind "5" first appends the fixed components C1 and C2, then asks the dialog and adds the
    // pick on row 5.
    touch(8); // kind "5": fixed components, then the dialog up to the filled groups
    ASSERT_EQ(dialogs.setRequests.size(), 2);
    EXPECT_EQ(dialogs.setRequests[1].Gubun, QStringLiteral("5"));
    EXPECT_EQ(dialogs.setRequests[1].MaxCnt, 3);
    ASSERT_EQ(order->count(), 6);
    EXPECT_EQ(at(3).StockCode, QStringLiteral("C1"));
    EXPECT_EQ(at(4).StockCode, QStringLiteral("C2"));
    EXPECT_EQ(at(5).ScaleMark, QStringLiteral("1"));
    EXPECT_EQ(order->totals().Accept, 60000 + 5000 + 70000 + 5000);
}

// A set's components follow every change of its quantity, so the kitchen and
// the sale records count as many components as sets were sold.
TEST_F(OrderLinesTest, SetQuantityChangesMoveItsComponents)
{
    // Slot 9's set has the component twice, so the component line always holds twice the set
    // count.
    touch(9); // two of the same component a set
    ASSERT_EQ(order->count(), 2);
    const struct
    {
        const char *what;
        std::function<void()> act;
        qint64 sets;
    } steps[] = {
        {"+1", [this] { order->SpeedButton13Click(OrderLines::QuantityKey::Plus); }, 2},
        {"typed 3",
         [this] {
             type(QStringLiteral("3"));
             order->SpeedButton13Click(OrderLines::QuantityKey::Set);
         },
         3},
        {"-1", [this] { order->SpeedButton13Click(OrderLines::QuantityKey::Minus); }, 2},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        order->select(0);
        step.act();
        ASSERT_EQ(order->count(), 2);
        EXPECT_EQ(at(0).Qty, step.sets);
        EXPECT_EQ(at(1).Qty, 2 * step.sets);
        EXPECT_EQ(at(1).UNIT, 2 * step.sets);
    }
    // Two more reductions take an unsaved set from 2 to 0, and at 0 the main line and its
    // component disappear together.
    for (int n = 0; n < 2; ++n) {
        order->select(0);
        order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    }
    EXPECT_EQ(order->count(), 0);

    // Stored sets: a reduction reduces each stored component with a reduction
    // line of its own; one more set brings its components again.
    auto component = [](const char *code, const char *name, int iSeq) {
        // Stored components carry zero amount and the SetComponent service mark, matching what a
        // saved set looks like.
        OrderLine line = stored(QString::fromUtf8(code), QString::fromUtf8(name), 2, 0, iSeq);
        line.setService(OrderLine::Service::SetComponent);
        return line;
    };
    OrderLine main = stored(QStringLiteral("SET1"), QStringLiteral("Combo sáng"), 2, 50000, 1);
    main.setService(OrderLine::Service::SetMain);
    // A stored set of 2 with two components; reducing the main line by one gives one reduction
    // line per stored line, appended after them as rows 3 to 5.
    order->setLines({main, component("C1", "(S)Bánh mì", 2), component("C2", "(S)Nước cam", 3)});
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    ASSERT_EQ(order->count(), 6);
    for (int row : {0, 1, 2})
        EXPECT_EQ(at(row).Qty, 1) << row;
    for (int row : {3, 4, 5}) {
        EXPECT_EQ(at(row).Qty, -1) << row;
        EXPECT_TRUE(at(row).isReduction()) << row;
    }
    EXPECT_TRUE(at(4).isSetComponent());
    EXPECT_EQ(at(4).StockCode, QStringLiteral("C1"));

    order->select(0);
    // Growing a stored set appends a new main line and new components rather than raising stored
    // ones; Accept is 50000 for the stored set now at one plus 50000 for the new set, and, as in
    // the 3 to 2 case below, the reduction lines do not lower it.
    order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
    ASSERT_EQ(order->count(), 9);
    EXPECT_TRUE(at(6).isSetMain());
    EXPECT_EQ(at(6).Qty, 1);
    EXPECT_EQ(at(7).StockCode, QStringLiteral("C1"));
    EXPECT_EQ(at(8).StockCode, QStringLiteral("C2"));
    EXPECT_EQ(at(8).Qty, 1);
    EXPECT_EQ(order->totals().Accept, 100000);
}

// ---- Code, barcode, keyboard, search ----------------------------------------------------------------

TEST_F(OrderLinesTest, ScannedCodeOrdersByCodeOrSecondName)
{
    // A barcode and a second name both resolve to the same product, so the two entries merge into
    // one line of 2, and the keyboard buffer is emptied after each Enter.
    order->FormKeyPress(QStringLiteral("8934567890123\r"));
    order->FormKeyPress(QStringLiteral("bc01\r"));
    ASSERT_EQ(order->count(), 1);
    EXPECT_EQ(at(0).Qty, 2);
    EXPECT_EQ(at(0).ScaleMark, QStringLiteral("1"));
    EXPECT_EQ(at(0).UNIT, 2);
    EXPECT_TRUE(order->form().FormKeyCode.isEmpty());

    // An unknown code adds nothing, beeps once and sets the barcode message.
    order->FormKeyPress(QStringLiteral("999\r"));
    EXPECT_EQ(order->count(), 1);
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không có sản phẩm mã vạch tương ứng.."));
}

TEST_F(OrderLinesTest, CodeEntryRefusesToMergeIntoDiscountedLines)
{
    // Code entry goes through the same merge rule as touches: a line with an amount discount (DCgb
    // "2") is not merged into, so a second line appears.
    order->orderCode(QStringLiteral("CF01"));
    OrderLine line = at(0);
    line.DCgb = QStringLiteral("2");
    line.DCAmt = 1000;
    line.Amount = 24000;
    order->replaceLine(0, line);
    order->orderCode(QStringLiteral("CF01"));
    EXPECT_EQ(order->count(), 2);
}

TEST_F(OrderLinesTest, StaffCardsSurrogatesAndDirectRegistration)
{
    terminal.settings.useStaffRead = true;
    terminal.settings.StaffPrefix = QStringLiteral("ST%");
    // With staff reading on, input starting with the staff prefix goes to the card hook and orders
    // nothing.
    order->FormKeyPress(QStringLiteral("ST%0042\r"));
    EXPECT_EQ(hooks.cards, QStringList{QStringLiteral("ST%0042")});
    EXPECT_EQ(order->count(), 0);

    // Input holding a UTF-16 surrogate pair is dropped whole: even the CF01 after it is not
    // ordered, and the buffer is cleared.
    order->FormKeyPress(QString(QChar(0xD83D)) + QChar(0xDE00) + QStringLiteral("CF01\r"));
    EXPECT_EQ(order->count(), 0);
    EXPECT_TRUE(order->form().FormKeyCode.isEmpty());

    terminal.settings.DirectStockReg = true;
    // An unknown code with direct registration goes to the register hook; the fake's default
    // result adds nothing and the order beeps.
    order->orderCode(QStringLiteral("NEW1"));
    EXPECT_EQ(hooks.registered, QStringList{QStringLiteral("NEW1")});
    EXPECT_EQ(hooks.beeps, 1);
    // Once the hook returns the index of TR01, the new code is ordered as that product.
    hooks.registerResult = catalog->findStock(QStringLiteral("TR01"));
    order->orderCode(QStringLiteral("NEW2"));
    ASSERT_EQ(order->count(), 1);
    EXPECT_EQ(at(0).StockCode, QStringLiteral("TR01"));
}

// An order given no dialogs, hooks or supervisor login (or given them and
// then nullptr) works on: every question counts as cancelled, the hooks do
// nothing and a stored line needing a supervisor is refused.
TEST_F(OrderLinesTest, WithoutCollaboratorsQuestionsAreCancelledAndLoginsRefused)
{
    // One order never gets collaborators, the other gets them and then has each set back to
    // nullptr; both must behave the same.
    OrderLines fresh(terminal);
    OrderLines reset(terminal);
    reset.setEntryDialogs(&dialogs);
    reset.setHooks(&hooks);
    reset.setSupervisorCheck(&supervisor);
    reset.setEntryDialogs(nullptr);
    reset.setHooks(nullptr);
    reset.setSupervisorCheck(nullptr);

    // Settings are reset at the top of each pass because the loop body changes them, and the
    // second pass must start from the same state.
    for (OrderLines *bare : {&fresh, &reset}) {
        SCOPED_TRACE(bare == &fresh ? "never set" : "set to nullptr");
        prompter.texts.clear();
        terminal.settings.AppOpenDanga = 0;
        terminal.settings.OrdDelLogin = false;
        terminal.settings.useAdvance = false;
        terminal.settings.DirectStockReg = true;
        bare->setLines({});

        // The open price is not given: nothing is added.
        terminal.settings.AppOpenDanga = 25000;
        bare->sbM01Click(1, 1);
        EXPECT_EQ(bare->count(), 0);
        terminal.settings.AppOpenDanga = 0;

        // A set chosen in the dialog gets its main line and no picks.
        bare->sbM01Click(1, 7);
        ASSERT_EQ(bare->count(), 1);
        EXPECT_TRUE(bare->line(0).isSetMain());

        // An unknown code with direct registration registers nothing.
        bare->orderCode(QStringLiteral("NEW1"));
        EXPECT_EQ(bare->count(), 1);

        // A stored line behind the supervisor login is refused.
        terminal.settings.OrdDelLogin = true;
        // The stored line has Qty 3; with OrdDelLogin and no supervisor check the reduction is
        // refused with the no-right message instead.
        bare->setLines({stored("CF01", "Cà phê sữa", 3, 25000, 7)});
        bare->select(0);
        bare->SpeedButton13Click(OrderLines::QuantityKey::Minus);
        EXPECT_EQ(bare->line(0).Qty, 3);
        EXPECT_EQ(prompter.texts, QStringList{OrderLines::msgNoRight()});

        // Counter mode: the emptied order has nobody to save it, and nothing breaks.
        terminal.settings.OrdDelLogin = false;
        terminal.settings.useAdvance = true;
        bare->setLines({});
        // Counter mode deletes the only line, emptying the order with no hooks to call; the test
        // only requires that nothing fails.
        bare->sbM01Click(1, 2);
        bare->select(0);
        bare->SpeedButton19Click();
        EXPECT_EQ(bare->count(), 0);
    }
    // None of the fakes was reached from either bare order, which shows the nullptr case does not
    // keep the earlier pointers.
    EXPECT_EQ(dialogs.openPriceAsked, 0);
    EXPECT_TRUE(dialogs.setRequests.isEmpty());
    EXPECT_TRUE(hooks.registered.isEmpty());
    EXPECT_TRUE(supervisor.codes.isEmpty());
}

TEST_F(OrderLinesTest, ProductSearch)
{
    // No match returns an empty list and sets the not-registered message.
    EXPECT_TRUE(order->Edit1Search(QStringLiteral("Phở")).isEmpty());
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không được đăng ký"));

    // A single match is ordered at once, so the returned list is empty even though something was
    // found.
    EXPECT_TRUE(order->Edit1Search(QStringLiteral("Trà")).isEmpty()); // one match: ordered
    ASSERT_EQ(order->count(), 1);
    EXPECT_EQ(at(0).StockCode, QStringLiteral("TR01"));

    // Several matches are returned for choosing and nothing is ordered.
    const QList<int> combos = order->Edit1Search(QStringLiteral("Combo"));
    EXPECT_EQ(combos.size(), 4);
    EXPECT_EQ(order->count(), 1);

    // 120 extra names all match "Bánh", more than MaxSearchResults, so the result is cut to that
    // cap and the message starts with the cap.
    for (int i = 0; i < 120; ++i) {
        TStock extra;
        extra.StockCode = QStringLiteral("X%1").arg(i);
        extra.StockName = QStringLiteral("Bánh %1").arg(i);
        catalog->appendStock(extra);
    }
    EXPECT_EQ(order->Edit1Search(QStringLiteral("Bánh")).size(), OrderLines::MaxSearchResults);
    EXPECT_EQ(order->lMsg(), QStringLiteral("100Nhiều hơn Được tìm thấy."));
}

TEST_F(OrderLinesTest, BarcodeBarTakesThePadDigitsWhileActive)
{
    touch(1);
    // While the barcode bar is active, pad digits go into the bar text instead of the quantity
    // pad.
    order->barTouched();
    type(QStringLiteral("2"));
    EXPECT_TRUE(order->edCalc().isEmpty());
    EXPECT_EQ(order->barText(), QStringLiteral("2"));
    order->barClear();
    EXPECT_FALSE(order->barActive());
    EXPECT_TRUE(order->barText().isEmpty());

    order->barTouched();
    // Keyboard input also goes into the bar; barEnter orders it and ends bar entry, giving a
    // second line after the coffee.
    order->FormKeyPress(QStringLiteral("TR01"));
    order->barEnter();
    EXPECT_FALSE(order->barActive());
    EXPECT_EQ(order->count(), 2);
}

// ---- Numeric pad -------------------------------------------------------------------------------

TEST(CalcPad, DigitsSeparatorsAndTheNineCharacterLimit)
{
    CalcPad pad;
    // The text is regrouped with dots every three digits as it grows: four digits show as 1.234.
    for (const char *key : {"1", "2", "3", "4"})
        pad.press(QString::fromLatin1(key));
    EXPECT_EQ(pad.text(), QStringLiteral("1.234"));
    for (const char *key : {"5", "6", "7", "8"})
        pad.press(QString::fromLatin1(key));
    // The text may hold at most nine characters; "1.234.567" is nine, and an eighth digit would
    // make "12.345.678", ten, so the 8 is ignored.
    EXPECT_EQ(pad.text(), QStringLiteral("1.234.567")); // the eighth digit would need ten characters
    EXPECT_EQ(pad.value(), 1234567);
    // Back removes the last character without regrouping, giving "1.234.56", and value() reads the
    // digits only, 123456.
    pad.press(CalcPad::backKey());
    EXPECT_EQ(pad.text(), QStringLiteral("1.234.56"));
    EXPECT_EQ(pad.value(), 123456);
    pad.press(CalcPad::clearKey());
    EXPECT_TRUE(pad.isEmpty());
    // A key that is not a digit or a known pad key is ignored.
    pad.press(QStringLiteral("x"));
    EXPECT_TRUE(pad.isEmpty());
}

TEST(CalcPad, TenThousandKey)
{
    // Examples of the ten-thousand key: 5 becomes 50.000 and 100 becomes 1.000.000, while 150
    // becomes 10.150; an empty or zero pad gives 10.000.
    const struct { const char *before; const char *after; } cases[] = {
        {"5", "50.000"}, {"150", "10.150"}, {"100", "1.000.000"}, {"", "10.000"}, {"0", "10.000"}};
    for (const auto &c : cases) {
        CalcPad pad;
        pad.setText(QString::fromLatin1(c.before));
        pad.press(CalcPad::tenThousandKey());
        EXPECT_EQ(pad.text(), QString::fromLatin1(c.after)) << c.before;
    }
}

TEST_F(OrderLinesTest, PadClearAndBackAlsoForgetTheKeyboardInput)
{
    // The keyboard buffer holds CF while the pad holds 12; back trims the pad to 1 and also clears
    // the keyboard buffer.
    order->FormKeyPress(QStringLiteral("CF"));
    type(QStringLiteral("12"));
    order->SpeedButton1Click(CalcPad::backKey());
    EXPECT_EQ(order->edCalc().text(), QStringLiteral("1"));
    EXPECT_TRUE(order->form().FormKeyCode.isEmpty());
}

// ---- Quantity --------------------------------------------------------------------------------------

TEST_F(OrderLinesTest, QuantityOfAnUnsavedLine)
{
    // With no line selected, quantity keys change nothing and set the no-selection message.
    order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không có sản phẩm được lựa chọn."));

    touch(1);
    order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
    EXPECT_EQ(at(0).Qty, 2);
    EXPECT_EQ(at(0).Amount, 50000);
    type(QStringLiteral("5"));
    order->SpeedButton13Click(OrderLines::QuantityKey::Set);
    EXPECT_EQ(at(0).Qty, 5);
    // A typed 0 with Set is ignored, so the line keeps its quantity.
    type(QStringLiteral("0"));
    order->SpeedButton13Click(OrderLines::QuantityKey::Set); // a typed 0 does nothing
    EXPECT_EQ(at(0).Qty, 5);
    // Setting 1 and then pressing minus takes a new line to 0, which removes it; no supervisor
    // check is asked for unsaved lines.
    type(QStringLiteral("1"));
    order->SpeedButton13Click(OrderLines::QuantityKey::Set);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(order->count(), 0); // a new line at 0 is gone
    EXPECT_EQ(order->totals().Accept, 0);
    EXPECT_TRUE(supervisor.codes.isEmpty());
}

TEST_F(OrderLinesTest, ReducingAStoredLineKeepsTheReductionAsALine)
{
    // A stored line of 3 at 25000 in round 7, as loaded from a save.
    order->setLines({stored("CF01", "Cà phê sữa", 3, 25000, 7)});
    order->select(0);
    // Reducing a stored line lowers it in place, marks it changed and saved ("*"), and appends a
    // cancelled line for the difference: -1 at -25000 with ChangeFlag "3".
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(at(0).Qty, 2);
    EXPECT_EQ(at(0).Amount, 50000);
    EXPECT_EQ(at(0).state, OrderLine::Changed);
    EXPECT_EQ(at(0).ChangeFlag, QStringLiteral("1"));
    EXPECT_EQ(at(0).SavedMark, QStringLiteral("*"));
    EXPECT_EQ(at(1).Qty, -1);
    EXPECT_EQ(at(1).Amount, -25000);
    EXPECT_EQ(at(1).state, OrderLine::Cancelled);
    EXPECT_EQ(at(1).ChangeFlag, QStringLiteral("3"));
    EXPECT_TRUE(at(1).SavedMark.isEmpty());
    EXPECT_EQ(order->selected(), 0);
    // The expected Accept is 50000, not 50000 - 25000, so the reduction line is not counted again
    // here.
    EXPECT_EQ(order->totals().Accept, 50000);
    EXPECT_EQ(order->totals().Count, 2);

    type(QStringLiteral("5"));
    // A stored line can only go down: setting 5 above its current 2 is refused and the typed value
    // is consumed.
    order->SpeedButton13Click(OrderLines::QuantityKey::Set); // more than stored: refused
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không  được sản phẩm"));
    EXPECT_TRUE(order->edCalc().isEmpty());
    EXPECT_EQ(at(0).Qty, 2);
    EXPECT_EQ(order->count(), 2);

    type(QStringLiteral("2"));
    // Setting the current quantity creates no reduction line, since the difference is zero.
    order->SpeedButton13Click(OrderLines::QuantityKey::Set); // the same quantity: no reduction line
    EXPECT_EQ(order->count(), 2);
    expectBalanced();
}

TEST_F(OrderLinesTest, StoredLineGrowsByANewLine)
{
    order->setLines({stored("CF01", "Cà phê sữa", 2, 25000, 7)});
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    order->select(0);
    // Plus on a stored line appends a new line of 1 and selects it, leaving the stored line at 1;
    // Count 2 is 1 stored plus 1 new, Accept 2 x 25000.
    order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
    ASSERT_EQ(order->count(), 3);
    EXPECT_EQ(at(0).Qty, 1); // the stored line is not raised again
    EXPECT_EQ(at(2).Qty, 1);
    EXPECT_EQ(at(2).ChangeFlag, QStringLiteral("2"));
    EXPECT_EQ(at(2).state, OrderLine::New);
    EXPECT_EQ(order->selected(), 2);
    EXPECT_EQ(order->totals().Count, 2);
    EXPECT_EQ(order->totals().Accept, 50000);
    expectBalanced();
}

TEST_F(OrderLinesTest, StoredTakeawayLineStaysTakeawayWhenReduced)
{
    // The takeaway state and ORDNO "1" carry over both to the reduced stored line and to the new
    // line Plus appends.
    order->setLines({stored("CF01", "Cà phê sữa", 2, 25000, 7, OrderLine::Takeaway)});
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(at(0).state, OrderLine::Takeaway);
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
    EXPECT_EQ(at(2).state, OrderLine::Takeaway);
    EXPECT_EQ(at(2).ORDNO, QStringLiteral("1"));
}

TEST_F(OrderLinesTest, CancelledLineAndZeroQuantityRefuseChanges)
{
    // A line loaded at zero and an already cancelled line both refuse Plus and Delete with the
    // same message, and no line is added.
    OrderLine zero = stored("CF01", "Cà phê sữa", 0, 25000, 8, OrderLine::ZeroLoaded);
    OrderLine cancelled = stored("TR01", "Trà đào", -1, 30000, 9, OrderLine::Cancelled);
    order->setLines({zero, cancelled});
    for (int row : {0, 1}) {
        order->select(row);
        order->setMessage(QString());
        order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
        EXPECT_EQ(order->lMsg(), QStringLiteral("Không  được sản phẩm"));
    }
    order->SpeedButton19Click();
    EXPECT_EQ(order->lMsg(), QStringLiteral("Không  được sản phẩm"));
    EXPECT_EQ(order->count(), 2);
}

TEST_F(OrderLinesTest, QuantityChangeTakesOffServiceAndDiscount)
{
    // The service caption prefix comes from DspSvcMenu; a quantity change strips it, turns the
    // service off and drops the discount, so Amount is recomputed as 2 x 25000 = 50000.
    terminal.settings.DspSvcMenu = QStringLiteral("SVC");
    touch(1);
    OrderLine line = at(0);
    line.caption = QStringLiteral("SVCCà phê sữa");
    line.SVCgb = QStringLiteral("1");
    line.Amount = 0;
    line.DCAmt = 25000;
    order->replaceLine(0, line);
    order->SpeedButton13Click(OrderLines::QuantityKey::Plus);
    EXPECT_EQ(at(0).caption, QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(at(0).SVCgb, QStringLiteral("0"));
    EXPECT_EQ(at(0).Amount, 50000);
    EXPECT_EQ(at(0).DCAmt, 0);
}

// ---- Authorisation -----------------------------------------------------------------------------------

TEST_F(OrderLinesTest, SupervisorLoginGuardsStoredLinesOncePerVisit)
{
    // OrdDelLogin makes every change to a stored line ask for supervisor code 40002.
    terminal.settings.OrdDelLogin = true;
    order->setLines({stored("CF01", "Cà phê sữa", 3, 25000, 7)});
    order->select(0);

    // An empty answer is a cancelled login: the line stays at 3 and nothing is shown.
    supervisor.answer = {}; // cancelled
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(at(0).Qty, 3);
    EXPECT_TRUE(prompter.texts.isEmpty());

    // Logged in without the right: the line stays, and the no-right text is shown once.
    supervisor.answer.loggedIn = true; // logged in without the right
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(at(0).Qty, 3);
    EXPECT_EQ(prompter.texts, QStringList{QStringLiteral("không có quyền.")});

    // A granted login reduces the line and keeps the supervisor's ID on the form; the next
    // reduction in the same visit is not asked, so 40002 appears three times in all.
    supervisor.answer.granted = true;
    supervisor.answer.user.UserID = QStringLiteral("9001");
    supervisor.answer.user.UserNM = QStringLiteral("Quản lý");
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(at(0).Qty, 2);
    EXPECT_EQ(order->form().dUserID, QStringLiteral("9001"));
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(at(0).Qty, 1);
    EXPECT_EQ(supervisor.codes, QStringList(3, QStringLiteral("40002")));

    // The next visit of the table asks again.
    order->resetVisit();
    EXPECT_TRUE(order->form().dUserID.isEmpty());
    order->select(0);
    order->SpeedButton19Click();
    EXPECT_EQ(supervisor.codes.size(), 4);
    EXPECT_EQ(at(0).state, OrderLine::Cancelled);
}

// A user whose level lacks the order-cancel right changes new lines freely but
// cannot take anything off a stored line.
TEST_F(OrderLinesTest, WithoutTheOrderCancelRightStoredLinesStayAsTheyAre)
{
    // The granted list lacks 40002, the code asked for in the supervisor test above.
    terminal.user.grantedCodes = QStringList {QStringLiteral("40001"), QStringLiteral("40007")};
    order->setLines({stored("CF01", "Cà phê sữa", 3, 25000, 7)});
    // The new tea line may be deleted without any prompt.
    touch(2);
    order->SpeedButton19Click(); // the new line goes
    ASSERT_EQ(order->count(), 1);
    EXPECT_TRUE(prompter.texts.isEmpty());

    // Minus and Delete on the stored line are both refused with the no-right text, leaving it
    // Loaded at 3.
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    order->select(0);
    order->SpeedButton19Click();
    EXPECT_EQ(at(0).Qty, 3);
    EXPECT_EQ(at(0).state, OrderLine::Loaded);
    EXPECT_EQ(prompter.texts, QStringList(2, QStringLiteral("không có quyền.")));
}

// ---- Deleting --------------------------------------------------------------------------------------

TEST_F(OrderLinesTest, DeletingNewAndStoredLines)
{
    order->setLines({stored("CF01", "Cà phê sữa", 2, 25000, 7)});
    // Deleting the selected new tea line removes it and moves the selection back to row 0.
    touch(2);
    order->SpeedButton19Click();
    ASSERT_EQ(order->count(), 1); // the new line is gone
    EXPECT_EQ(order->selected(), 0);

    // Deleting a stored line keeps it as a cancelled line at -2 and -50000 with the current user
    // as sMan, bringing Accept and Count to 0.
    order->SpeedButton19Click();
    ASSERT_EQ(order->count(), 1);
    EXPECT_EQ(at(0).state, OrderLine::Cancelled);
    EXPECT_EQ(at(0).Qty, -2);
    EXPECT_EQ(at(0).Amount, -50000);
    EXPECT_EQ(at(0).sMan, QStringLiteral("1001"));
    EXPECT_EQ(order->totals().Accept, 0);
    EXPECT_EQ(order->totals().Count, 0);
    EXPECT_EQ(hooks.emptied, 0); // not in counter mode
}

TEST_F(OrderLinesTest, DeletingASetTakesItsComponents)
{
    // Deleting a set main line asks for confirmation; the cancelled answer keeps the main line and
    // both components.
    touch(5);
    order->select(0);
    prompter.answers = {ModalResult::mrCancel};
    order->SpeedButton19Click();
    EXPECT_EQ(order->count(), 3);
    EXPECT_EQ(prompter.texts, QStringList{QStringLiteral("bạn muốn hủy bỏ?")});

    // The second delete is not cancelled and removes the set with all its components.
    order->SpeedButton19Click();
    EXPECT_EQ(order->count(), 0);

    // Stored set: the components become cancelled lines with it.
    OrderLine main = stored("SET1", "Combo sáng", 1, 50000, 1);
    main.SVCgb = QStringLiteral("8");
    OrderLine c1 = stored("C1", "(S)Bánh mì", 1, 0, 2);
    c1.SVCgb = QStringLiteral("9");
    OrderLine other = stored("CF01", "Cà phê sữa", 1, 25000, 3);
    order->setLines({main, c1, other});
    order->select(0);
    // Cancelling a stored set also cancels its stored component at -1, while the unrelated coffee
    // line stays Loaded.
    order->SpeedButton19Click();
    EXPECT_EQ(at(0).state, OrderLine::Cancelled);
    EXPECT_EQ(at(1).state, OrderLine::Cancelled);
    EXPECT_EQ(at(1).Qty, -1);
    EXPECT_EQ(at(2).state, OrderLine::Loaded);
    EXPECT_EQ(order->selected(), 1);
}

TEST_F(OrderLinesTest, StoredSetComponentsOutOfTheListAreCancelledInTheHiddenList)
{
    // With SetMenuDsp off the visible list holds only the main line, and the component lives only
    // in the hidden list passed as the second argument.
    terminal.settings.SetMenuDsp = false;
    OrderLine main = stored("SET1", "Combo sáng", 1, 50000, 1);
    main.SVCgb = QStringLiteral("8");
    OrderLine c1 = stored("C1", "(S)Bánh mì", 1, 0, 2);
    c1.SVCgb = QStringLiteral("9");
    order->setLines({main}, {main, c1});
    order->select(0);
    order->SpeedButton19Click();
    EXPECT_EQ(order->hiddenLines().at(1).state, OrderLine::Cancelled);
    EXPECT_EQ(order->hiddenLines().at(1).Qty, -1);
}

TEST_F(OrderLinesTest, DeleteButtonSwitchedOff)
{
    // The test expects the delete button to do nothing while useDelButton is set.
    terminal.settings.useDelButton = true;
    touch(1);
    order->SpeedButton19Click();
    EXPECT_EQ(order->count(), 1);
}

TEST_F(OrderLinesTest, CounterModeSavesTheOrderOnceItIsEmpty)
{
    terminal.settings.useAdvance = true;
    touch(1);
    touch(2);
    // In counter mode the emptied hook fires only once the last line has been removed, not for the
    // first delete.
    order->SpeedButton19Click();
    EXPECT_EQ(hooks.emptied, 0);
    order->SpeedButton19Click();
    EXPECT_EQ(hooks.emptied, 1);
    ASSERT_EQ(order->hiddenLines().size(), 2); // copies of the removed lines
    EXPECT_EQ(order->hiddenLines().at(0).SVCgb, QStringLiteral("9"));
    EXPECT_EQ(order->hiddenLines().at(0).state, OrderLine::Cancelled);
}

TEST_F(OrderLinesTest, CancellingTheWholeOrder)
{
    // useCanOrder has the whole-order cancel ask who took the order, through the dialogs fake.
    terminal.settings.useCanOrder = true;
    dialogs.orderTaker = OrderTaker{QStringLiteral("1002"), QStringLiteral("Minh")};
    order->setLines({stored("CF01", "Cà phê sữa", 2, 25000, 7)});
    touch(2);

    // A cancelled confirmation stops before the order-taker dialog is asked.
    prompter.answers = {ModalResult::mrCancel};
    order->Deleteall();
    EXPECT_EQ(order->count(), 2);
    EXPECT_EQ(dialogs.orderTakerAsked, 0);

    // The new line is removed and the stored one cancelled at -2 under the chosen taker, whose
    // name is kept on the form.
    order->Deleteall();
    ASSERT_EQ(order->count(), 1);
    EXPECT_EQ(at(0).state, OrderLine::Cancelled);
    EXPECT_EQ(at(0).Qty, -2);
    EXPECT_EQ(at(0).sMan, QStringLiteral("1002"));
    EXPECT_EQ(order->form().oUserNM, QStringLiteral("Minh"));
    EXPECT_EQ(order->totals().Accept, 0);
}

TEST_F(OrderLinesTest, MinusCancelsEverythingWithOrdAllDelete)
{
    // With OrdAllDelete, minus is checked against the whole order: a stored line exists, so the
    // supervisor check applies even though the selected line is new.
    terminal.settings.OrdAllDelete = true;
    terminal.settings.OrdDelLogin = true;
    order->setLines({stored("CF01", "Cà phê sữa", 2, 25000, 7)});
    order->form().Chasu = 2;
    touch(1);
    order->select(1); // a new line is selected, but the order holds a stored one
    supervisor.answer.loggedIn = true;
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    EXPECT_EQ(prompter.texts, QStringList{QStringLiteral("권한이 없습니다.")});
    EXPECT_EQ(order->count(), 2);
}

// ---- Selection and signals ----------------------------------------------------------------------

TEST_F(OrderLinesTest, SelectingAStoredLineShowsItsVatWord)
{
    // For a new line, selection shows no message; for a stored line with vatGB 1 it shows the VAT
    // word.
    terminal.settings.vatGB = 1;
    touch(1);
    order->setMessage(QString());
    order->select(0);
    EXPECT_TRUE(order->lMsg().isEmpty());
    order->setLines({stored("CF01", "Cà phê sữa", 2, 25000, 7)});
    order->select(0);
    EXPECT_EQ(order->lMsg(), QStringLiteral("thuế"));
}

TEST_F(OrderLinesTest, ArrowsStopAtTheEnds)
{
    touch(1);
    touch(2);
    // Moving up past row 0 or down past the last row leaves the selection at that end.
    order->moveSelection(-1);
    order->moveSelection(-1);
    EXPECT_EQ(order->selected(), 0);
    order->moveSelection(1);
    order->moveSelection(1);
    EXPECT_EQ(order->selected(), 1);
}

TEST_F(OrderLinesTest, ViewsHearOnlyTheRowsThatChanged)
{
    // Each touch is in a new round, so the five touches give five separate lines at rows 0 to 4.
    for (int i = 0; i < 5; ++i) {
        order->form().Chasu = i + 1; // a new line each time
        touch(1);
    }
    QSignalSpy inserted(order.get(), &OrderLines::lineInserted);
    QSignalSpy changed(order.get(), &OrderLines::lineChanged);
    QSignalSpy reset(order.get(), &OrderLines::linesReset);
    // The sixth touch merges into row 4, the line of the current round, and emits only lineChanged
    // for that row, with no insert or reset.
    touch(1);
    EXPECT_EQ(inserted.size(), 0);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 4);
    EXPECT_EQ(reset.size(), 0);
}

} // namespace
