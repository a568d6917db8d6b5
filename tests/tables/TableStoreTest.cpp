/*
 * Tests that the open-order table store saves, reloads, sums and rolls back orders, run against
 * the real test database the fixture empties before each test. Each test drives the till the way a
 * user would: FormShow loads the table, touch adds catalog products, the key handlers change
 * lines, and TableSave writes them. It then compares rows of HTABLE, HTABLE_SUB, ORDERCANCEL, HDC
 * and VAN with the lines the order holds. restart() builds a fresh order and table on the same
 * database, so a later FormShow shows only what was stored. Loops over cases call SetUp() again to
 * empty the tables and rebuild the table object between cases. Two plain TESTs check the static
 * amount rule and the name-cutting helpers without any database.
 */
#include "tables/TableStoreFixture.h"

#include "tables/TableStore.h"

namespace {

// Appended to SELECT strings, so it starts with a space; it limits a query to POS 1, table 1, the
// till that SetUp configures through CurPosNo.
const QString table1 = QStringLiteral(" WHERE POSNO = 1 AND TABLENO = 1");

} // namespace

// Saves a four-product order with a takeaway line, a line discount and a whole-order discount. It
// then checks that a fresh till loads back exactly the lines and header the save left, and that
// saving again writes nothing new.
TEST_F(TableStoreTest, SavedOrderLoadsBackAsItWasSaved)
{
    // The loaded lines take their kitchen printer from the catalog; the cafe
    // catalog's set components print elsewhere than the products they are.
    terminal.settings.useOrdBarCode = false;
    // Loading an empty table gives it an order number and opens round 1, with the check-in time
    // taken from the 12:00:00 clock as HHmmss.
    ASSERT_TRUE(table->FormShow());
    const int ordNo = table->session().TableInfo.OrdNO;
    EXPECT_GT(ordNo, 0);
    EXPECT_EQ(order->form().Chasu, 1);
    EXPECT_EQ(order->form().sCheckIN, QStringLiteral("120000"));

    touch(1);
    touch(1);
    touch(2);
    // Two coffees merge into one line, so the order now has coffee, tea, the set's main line and
    // its two components: the five HTABLE rows counted below.
    touch(5); // a fixed set: main line and two components
    // Row 1 is the tea; the reload check below expects it to come back as Takeaway.
    makeTakeaway(1);
    // A discounted line, as the discount keys leave it.
    OrderLine tea = order->line(1);
    tea.DCAmt = 3000;
    // Amount plus DCAmt must equal the gross, or the save rejects the line (see
    // AmountThatDisagreesBlocksTheWholeSave).
    tea.Amount = tea.grossAmount - 3000;
    tea.DCgb = QStringLiteral("2");
    order->replaceLine(1, tea);
    order->GetTableTotal();
    // One whole-order discount, which the save stores as the single HDC row counted at the end.
    table->session().LV3 = {WholeOrderDiscount{QStringLiteral("Phiếu 3"), 5000, 4, 10}};
    // The save happens at 12:01:30, yet CHECKIN stays 120000 after the reload, so the check-in
    // time is the one taken when the table was opened.
    clock.advanceSecs(90);

    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE") + table1), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB") + table1), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT STOCKNAME, ORDNO, CHECKIN, SMAN FROM HTABLE") + table1
                   + QStringLiteral(" AND STOCKCODE = 'TR01'")),
              QStringList{QStringLiteral("Trà đào|1|120000|1001")});
    // After the save the lines are what a reload shows.
    const std::string saved = describeOrder();
    // A save gives every line its stored sequence and resets ChangeFlag to "0", so the saved lines
    // already match what a reload produces.
    for (const OrderLine &line : order->lines()) {
        EXPECT_GT(line.iSeq, 0);
        EXPECT_EQ(line.ChangeFlag, QStringLiteral("0"));
    }

    // Drops the in-memory order and table, so the next FormShow can only reproduce what the
    // database holds.
    restart();
    ASSERT_TRUE(table->FormShow());
    EXPECT_EQ(describeOrder(), saved);
    EXPECT_EQ(order->line(1).state, int(OrderLine::Takeaway));
    EXPECT_EQ(order->line(0).caption, QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(order->line(3).caption, QStringLiteral("(S)Bánh mì"));
    const TableSession &s = table->session();
    EXPECT_TRUE(s.MasterGB);
    EXPECT_EQ(s.TableInfo.OrdNO, ordNo);
    // The reload opens the next round, so Chasu moves from 1 to 2.
    EXPECT_EQ(order->form().Chasu, 2);
    EXPECT_EQ(order->form().sCheckIN, QStringLiteral("120000"));
    EXPECT_EQ(s.TableInfo.SaleDT, QStringLiteral("20260302"));
    EXPECT_EQ(s.TableInfo.sMan, QStringLiteral("1001"));
    EXPECT_EQ(s.TableInfo.OrdPos, 1);
    EXPECT_EQ(s.LV3, (QList<WholeOrderDiscount>{WholeOrderDiscount{QStringLiteral("Phiếu 3"), 5000, 4, 10}}));
    // 2 x 25000 coffee, 30000 - 3000 tea and the 50000 set add up to 127000; the LV3 discount is
    // not taken off Accept.
    EXPECT_EQ(order->totals().Accept, 25000 * 2 + 30000 - 3000 + 50000);

    // Saving again without a change writes nothing twice.
    const QStringList before = storeDump();
    // Two saves with no change: the HTABLE rows must equal the HTABLE section of the earlier dump,
    // which ends at its first "--" separator, and HDC keeps one row.
    ASSERT_TRUE(table->TableSave());
    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM HTABLE ORDER BY ISEQ")),
              QStringList(before.mid(0, before.indexOf(QStringLiteral("--")))));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDC")), 1);
}

TEST_F(TableStoreTest, EmptyTableLoadsAsANewOrder)
{
    // The 08:05:09 clock sets the check-in text to "080509" and the sale date to 2026-03-02.
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(8, 5, 9)));
    ASSERT_TRUE(table->FormShow());
    const int first = table->session().TableInfo.OrdNO;
    EXPECT_EQ(order->count(), 0);
    EXPECT_EQ(order->form().Chasu, 1);
    EXPECT_EQ(order->form().sCheckIN, QStringLiteral("080509"));
    EXPECT_FALSE(table->session().MasterGB);
    EXPECT_EQ(table->session().lDate, QStringLiteral("2026-03-02"));
    EXPECT_EQ(table->session().lBillNo, 1);
    // Loading the still-empty table again takes a new order number, first + 1, rather than reusing
    // the first one.
    ASSERT_TRUE(table->FormShow());
    EXPECT_EQ(table->session().TableInfo.OrdNO, first + 1);
}

TEST_F(TableStoreTest, RoundsCountUpAndOrdSumSaveAddsIntoTheStoredRow)
{
    // Each pass calls SetUp() again, so both settings start from empty tables and a new table
    // object.
    for (const bool sumSave : {false, true}) {
        SCOPED_TRACE(sumSave ? "OrdSumSave on" : "OrdSumSave off");
        SetUp();
        terminal.settings.OrdSumSave = sumSave;
        saveTwoLineOrder();
        EXPECT_EQ(order->form().Chasu, 2);

        // The same coffee in the next round.
        clock.advanceSecs(600);
        touch(1);
        ASSERT_EQ(order->count(), 3);
        EXPECT_EQ(order->line(2).Chasu, 2);
        ASSERT_TRUE(table->TableSave());
        const QStringList coffee = rows(QStringLiteral("SELECT QTY, UNIT, AMOUNT, CHASU, OTIME FROM HTABLE")
                                        + table1 + QStringLiteral(" AND STOCKCODE = 'CF01' ORDER BY ISEQ"));
        // With OrdSumSave the new coffee goes into the stored row: quantity 2 + 1 = 3, amount
        // 75000, round 1 kept, OTIME taken from the new line. Without it the coffee gets a second
        // row in round 2.
        if (sumSave)
            EXPECT_EQ(coffee, QStringList{QStringLiteral("3|3|75000|1|20260302121000")});
        else
            EXPECT_EQ(coffee, (QStringList{QStringLiteral("2|2|50000|1|20260302120000"),
                                           QStringLiteral("1|1|25000|2|20260302121000")}));
        // The lines on the screen agree with the store.
        const std::string afterSave = describeOrder();
        // A merged line leaves two lines on screen; without merging the third line stays.
        EXPECT_EQ(order->count(), sumSave ? 2 : 3);

        restart();
        ASSERT_TRUE(table->FormShow());
        // Two saved rounds: the reload opens round 3, and ORDERINC holds the number of stored
        // rounds.
        EXPECT_EQ(order->form().Chasu, 3);
        EXPECT_EQ(rows(QStringLiteral("SELECT ORDERINC FROM HTABLE_SUB") + table1), QStringList{QStringLiteral("2")});
        EXPECT_EQ(describeOrder(), afterSave);
    }
}

// Lines with KitPrn "1" set the session's Updating flag after the save; with "0" it stays off.
// Both write the same rows.
TEST_F(TableStoreTest, NewLinesSetUpdatingOnlyWithAKitchenPrinter)
{
    for (const char *printer : {"0", "1"}) {
        SCOPED_TRACE(printer);
        SetUp();
        ASSERT_TRUE(table->FormShow());
        touch(1);
        touch(2);
        for (int row = 0; row < 2; ++row) {
            OrderLine line = order->line(row);
            line.KitPrn = QLatin1String(printer);
            order->replaceLine(row, line);
        }
        ASSERT_TRUE(table->TableSave());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 2);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB")), 1);
        EXPECT_EQ(table->session().Updating, QLatin1String(printer) == QLatin1String("1"));
    }
}

TEST_F(TableStoreTest, CancellingEveryStoredLineRemovesTheOrderAndLogsEachLine)
{
    saveTwoLineOrder();
    table->session().LV3 = {WholeOrderDiscount{QStringLiteral("Phiếu 3"), 5000, 4, 10}};
    ASSERT_TRUE(table->TableSave());
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDC")), 1);
    ASSERT_TRUE(table->FormShow());

    // Five minutes and ten seconds after the 12:00:00 order time, so the cancel rows carry CANTM
    // 120510.
    clock.advanceSecs(5 * 60 + 10);
    // Deleteall only marks the lines; they stay in the order until the save removes them.
    order->Deleteall();
    ASSERT_EQ(order->count(), 2);
    ASSERT_TRUE(table->TableSave());
    EXPECT_TRUE(table->lastSaveEmptied());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDC")), 0);
    // The STOCKCODE column of ORDERCANCEL holds the product name, and quantity and amount are
    // logged negative.
    EXPECT_EQ(rows(QStringLiteral("SELECT CANDT, CANTM, POSNO, CMAN, STOCKCODE, QTY, DANGA, AMOUNT, ORDTM, CANDL,"
                                  " SALEDT FROM ORDERCANCEL ORDER BY STOCKCODE")),
              (QStringList{QStringLiteral("20260302|120510|1|1001|Cà phê sữa|-2|25000|-50000|20260302120000|6|20260302"),
                           QStringLiteral("20260302|120510|1|1001|Trà đào|-1|30000|-30000|20260302120000|6|20260302")}));
    // Once every stored line is cancelled, the save clears the order on screen and the whole-order
    // discounts with it.
    EXPECT_EQ(order->count(), 0);
    EXPECT_TRUE(table->session().LV3.isEmpty());

    // With ordCancelDsp a cancelled row stays with quantity 0.
    SetUp();
    terminal.settings.ordCancelDsp = true;
    saveTwoLineOrder();
    order->select(0);
    order->SpeedButton19Click();
    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(rows(QStringLiteral("SELECT STOCKCODE, QTY, AMOUNT FROM HTABLE ORDER BY ISEQ")),
              (QStringList{QStringLiteral("CF01|0|0"), QStringLiteral("TR01|1|30000")}));
    ASSERT_TRUE(table->FormShow());
    // A row stored at quantity 0 comes back marked ZeroLoaded, not as a live line.
    EXPECT_EQ(order->line(0).state, int(OrderLine::ZeroLoaded));
}

// Minus on a stored line adds a reduction line with ChangeFlag "3". The save applies it to the
// stored row (2 to 1), logs -1 in ORDERCANCEL and drops the reduction line, so a second save logs
// nothing more.
TEST_F(TableStoreTest, AReductionLogsTheCancelAndTheStoredRowTakesTheNewQuantity)
{
    saveTwoLineOrder();
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    ASSERT_EQ(order->count(), 3);
    ASSERT_EQ(order->line(2).ChangeFlag, QStringLiteral("3"));
    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(rows(QStringLiteral("SELECT STOCKCODE, QTY, UNIT, AMOUNT FROM HTABLE ORDER BY ISEQ")),
              (QStringList{QStringLiteral("CF01|1|1|25000"), QStringLiteral("TR01|1|1|30000")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT STOCKCODE, QTY, AMOUNT FROM ORDERCANCEL")),
              QStringList{QStringLiteral("Cà phê sữa|-1|-25000")});
    EXPECT_TRUE(table->session().Updating);
    // The reduction line is logged once: it is gone from the order.
    EXPECT_EQ(order->count(), 2);
    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ORDERCANCEL")), 1);
}

// A tea at 29000 against its 30000 price fails the amount check. The check runs before anything is
// written: no rows are stored, and even the valid coffee keeps iSeq 0.
TEST_F(TableStoreTest, AmountThatDisagreesBlocksTheWholeSave)
{
    ASSERT_TRUE(table->FormShow());
    touch(1);
    touch(2);
    OrderLine tea = order->line(1);
    tea.Amount = 29000;
    order->replaceLine(1, tea);
    EXPECT_FALSE(table->TableSave());
    ASSERT_FALSE(prompter.texts.isEmpty());
    // The message joins the caption, the text and the line's values, amount formatted as 29.000,
    // and ends with its sequence.
    EXPECT_EQ(prompter.texts.last(), QStringLiteral("Trà đàoSố tiền khác nhau..\n\n/1/0/1/29.000/ISEQ:0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB")), 0);
    EXPECT_EQ(order->line(0).iSeq, 0);
}

// Counted lines (ScaleMark "0", "1" or empty) must satisfy Danga x Qty = Amount + DCAmt exactly:
// 25000 x 2 = 45000 + 5000 passes and 49999 fails. Weighed lines ("2") pass from 14900 to 15100
// and fail at 14800 and 15101, a band of 100 either side of 15000.
TEST(TableSaverAmountRule, CountedAndWeighedLines)
{
    const struct
    {
        const char *scale;
        qint64 qty, unit, danga, amount, dc;
        bool agrees;
    } cases[] = {
        {"0", 2, 2, 25000, 50000, 0, true},   {"1", 2, 2, 25000, 45000, 5000, true},
        {"", 2, 2, 25000, 49999, 0, false},   {"0", -1, -1, 25000, -25000, 0, true},
        {"2", 2, 150, 10000, 15000, 0, true}, {"2", 2, 150, 10000, 15100, 0, true},
        {"2", 2, 150, 10000, 15101, 0, false}, {"2", 2, 150, 10000, 14900, 0, true},
        {"2", 2, 150, 10000, 14800, 0, false},
    };
    for (const auto &c : cases) {
        OrderLine line;
        line.ScaleMark = QLatin1String(c.scale);
        line.Qty = c.qty;
        line.UNIT = c.unit;
        line.Danga = c.danga;
        line.Amount = c.amount;
        line.DCAmt = c.dc;
        EXPECT_EQ(TableSaver::amountAgrees(line), c.agrees) << c.scale << " " << c.amount;
    }
}

// A save that fails on its last step, the HDC insert, must roll back every earlier step: the
// store, the lines on screen and the table header stay as they were. A retry then writes each
// change exactly once.
TEST_F(TableStoreTest, AFailureInTheMiddleOfASaveLeavesStoreAndOrderAsBefore)
{
    saveTwoLineOrder();
    table->session().LV3 = {WholeOrderDiscount{QStringLiteral("Phiếu 3"), 5000, 4, 10}};
    ASSERT_TRUE(table->TableSave());
    ASSERT_TRUE(table->FormShow());

    // Changes of every kind: a reduction, a cancelled line, a new line, a
    // new whole-order discount. The discounts are written last, and fail.
    order->select(0);
    // Coffee reduced from 2 to 1, tea cancelled, a new tea added and a second whole-order
    // discount: each kind of change the save writes before HDC.
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    order->select(1);
    order->SpeedButton19Click();
    touch(2);
    table->session().LV3 << WholeOrderDiscount{QStringLiteral("Giảm"), 1000, 2, 0};
    const QStringList storeBefore = storeDump();
    const std::string linesBefore = describeOrder();
    const TTableInfo infoBefore = table->session().TableInfo;

    s_db->exec(QStringLiteral("CREATE EXCEPTION E_SAVE_FAILS 'simulated failure'"));
    // The trigger references the exception, so below it is dropped before the exception.
    s_db->exec(QStringLiteral("CREATE TRIGGER T_SAVE_FAILS FOR HDC BEFORE INSERT AS BEGIN EXCEPTION E_SAVE_FAILS; END"));
    const bool saved = table->TableSave();
    s_db->exec(QStringLiteral("DROP TRIGGER T_SAVE_FAILS"));
    s_db->exec(QStringLiteral("DROP EXCEPTION E_SAVE_FAILS"));

    EXPECT_FALSE(saved);
    EXPECT_EQ(storeDump(), storeBefore);
    EXPECT_EQ(describeOrder(), linesBefore);
    EXPECT_EQ(table->session().TableInfo, infoBefore);
    ASSERT_FALSE(prompter.texts.isEmpty());
    // The error prompt names the bill and carries the database's own exception text.
    EXPECT_TRUE(prompter.texts.last().startsWith(QStringLiteral("Bill:1 O:"))) << prompter.texts.last().toStdString();
    EXPECT_TRUE(prompter.texts.last().contains(QStringLiteral("simulated failure")));

    // The same save goes through once the database accepts it, writing each
    // change once.
    ASSERT_TRUE(table->TableSave());
    // After the retry, one cancel row for the reduction and one for the tea; the stored rows are
    // the reduced coffee and the new tea, and HDC holds both discounts.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ORDERCANCEL")), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT STOCKCODE, QTY FROM HTABLE ORDER BY ISEQ")),
              (QStringList{QStringLiteral("CF01|1"), QStringLiteral("TR01|1")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HDC")), 2);
}

// With SetMenuDsp off, a reload shows only the set's main line and the tea; all four stored rows
// stay in the hidden list, where a component carries SVCgb "9".
TEST_F(TableStoreTest, SetComponentsStayInTheHiddenListWithSetMenuDspOff)
{
    ASSERT_TRUE(table->FormShow());
    touch(5);
    touch(2);
    ASSERT_EQ(order->count(), 4);
    ASSERT_TRUE(table->TableSave());

    terminal.settings.SetMenuDsp = false;
    ASSERT_TRUE(table->FormShow());
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(order->line(0).StockCode, QStringLiteral("SET1"));
    EXPECT_EQ(order->line(1).StockCode, QStringLiteral("TR01"));
    ASSERT_EQ(order->hiddenLines().size(), 4);
    EXPECT_EQ(order->hiddenLines().at(1).SVCgb, QStringLiteral("9"));

    // Cancelling the set removes its components, which only the hidden list
    // holds, from the store.
    order->select(0);
    // Cancelling the set must also delete its components' rows, even though only the hidden list
    // holds them.
    order->SpeedButton19Click();
    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(rows(QStringLiteral("SELECT STOCKCODE FROM HTABLE ORDER BY ISEQ")), QStringList{QStringLiteral("TR01")});
}

// The payment view sums stored rows per product and keeps the digits already typed into the
// calculator.
TEST_F(TableStoreTest, PaymentViewSumsTheLinesPerProduct)
{
    saveTwoLineOrder();
    clock.advanceSecs(60);
    touch(1);
    touch(5);
    ASSERT_TRUE(table->TableSave());

    // Types 5 into the calculator; the payment load below must leave that text in place.
    order->SpeedButton1Click(QStringLiteral("5"));
    ASSERT_TRUE(table->FormShow(TableView::Payment));
    EXPECT_EQ(order->edCalc().text(), QStringLiteral("5"));
    // Set components are left out unless SetMenuRec is on.
    QStringList shown;
    for (const OrderLine &l : order->lines())
        shown << l.StockCode + QLatin1Char('|') + QString::number(l.Qty) + QLatin1Char('|') + QString::number(l.Amount)
                     + QLatin1Char('|') + QString::number(l.Chasu);
    // The coffee rows from rounds 1 and 2 merge into 3 / 75000, showing round 2. The set shows
    // only its main line, and 75000 + 30000 + 50000 gives 155000.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("CF01|3|75000|2"), QStringLiteral("TR01|1|30000|1"),
                                  QStringLiteral("SET1|1|50000|2")}));
    EXPECT_EQ(order->totals().Accept, 155000);
    EXPECT_EQ(table->session().view, TableView::Payment);

    // A save in the payment view keeps the order as it is.
    const QStringList before = rows(QStringLiteral("SELECT * FROM HTABLE ORDER BY ISEQ"));
    // A save from the payment view must leave the stored rows unchanged.
    ASSERT_TRUE(table->TableSave());
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM HTABLE ORDER BY ISEQ")), before);

    terminal.settings.SetMenuRec = true;
    ASSERT_TRUE(table->FormShow(TableView::Payment));
    // With SetMenuRec on, the two set components join the three summed lines.
    EXPECT_EQ(order->count(), 5);
}

// showSavedForPayment builds the payment view from the lines already in memory. Each case checks
// that it matches, line for line, in totals and in the header fields the sale uses, a
// FormShow(Payment) that reads the store.
TEST_F(TableStoreTest, ThePaymentViewOfAJustSavedOrderIsWhatTheStoreSums)
{
    // The settlement lists the saved order summed per product without
    // reading it back where the order's lines hold the whole view; it must
    // show, total and record exactly what the store would sum.
    struct Case
    {
        const char *name;
        bool storedRound;  // a first round saved and loaded again before the next
        bool ordSumSave;
        bool setMenuRec;
        bool setMenuDsp;
        bool ordCancelDsp; // read back: cancelled rows stay in the store at 0
    };
    const Case cases[] = {
        {"a new order", false, false, false, true, false},
        {"a second round", true, false, false, true, false},
        {"a second round added into stored rows", true, true, false, true, false},
        {"set components on the bill", true, false, true, true, false},
        {"set components kept out of the list", true, false, false, false, false},
        {"cancelled rows kept at 0", true, false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Settings &s = terminal.settings;
        s.OrdSumSave = c.ordSumSave;
        s.SetMenuRec = c.setMenuRec;
        s.SetMenuDsp = c.setMenuDsp;
        s.ordCancelDsp = c.ordCancelDsp;
        ASSERT_TRUE(table->FormShow());
        touch(1);
        touch(1);
        touch(2);
        touch(5);
        OrderLine tea = order->line(1);
        tea.DCAmt = 3000;
        tea.Amount = tea.grossAmount - 3000;
        tea.DCgb = QStringLiteral("2");
        order->replaceLine(1, tea);
        order->GetTableTotal();
        if (c.storedRound) {
            table->session().LV3 = {WholeOrderDiscount{QStringLiteral("Phiếu 3"), 5000, 4, 10}};
            ASSERT_TRUE(table->TableSave());
            ASSERT_TRUE(table->FormShow());
            clock.advanceSecs(300);
            // The next round: coffee again, a takeaway tea, the discounted tea cancelled.
            touch(1);
            touch(2);
            // The tea just added, the last line, becomes takeaway; row 1 is then the discounted
            // tea from round 1, which is cancelled.
            makeTakeaway(order->count() - 1);
            order->select(1);
            ASSERT_EQ(order->line(1).StockCode, QStringLiteral("TR01"));
            order->SpeedButton19Click();
        }
        ASSERT_TRUE(table->TableSave());

        ASSERT_TRUE(table->showSavedForPayment());
        const std::string fromLines = describeOrder();
        const OrderTotals totals = order->totals();
        const TTableInfo info = table->session().TableInfo;
        EXPECT_EQ(table->session().view, TableView::Payment);

        ASSERT_TRUE(table->FormShow(TableView::Payment));
        EXPECT_EQ(fromLines, describeOrder());
        EXPECT_EQ(totals, order->totals());
        // What the sale takes from the table record.
        const TTableInfo &stored = table->session().TableInfo;
        EXPECT_EQ(info.OrdNO, stored.OrdNO);
        EXPECT_EQ(info.GakSu, stored.GakSu);
        EXPECT_EQ(info.inTime, stored.inTime);
        EXPECT_EQ(info.Dseq, stored.Dseq);
    }
}

// Each case renames a column one load query reads, so that step fails, then renames it back before
// checking, so later cases and the retry see the whole schema.
TEST_F(TableStoreTest, EachFailingLoadStepShowsItsMessageAndTheRecoveryButton)
{
    const struct
    {
        const char *breakIt;
        const char *repair;
        QString message;
    } cases[] = {
        {"ALTER TABLE HTABLE ALTER COLUMN DLCARDNO TO DLCARDNO_X", "ALTER TABLE HTABLE ALTER COLUMN DLCARDNO_X TO DLCARDNO",
         TableLoader::msgLinesFailed()},
        {"ALTER TABLE HTABLE_SUB ALTER COLUMN BIGO TO BIGO_X", "ALTER TABLE HTABLE_SUB ALTER COLUMN BIGO_X TO BIGO",
         TableLoader::msgHeaderFailed()},
        {"ALTER TABLE VAN ALTER COLUMN TRKDATA TO TRKDATA_X", "ALTER TABLE VAN ALTER COLUMN TRKDATA_X TO TRKDATA",
         TableLoader::msgPaymentsFailed()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.breakIt);
        SetUp();
        saveTwoLineOrder();
        // A nonzero CARDSEQ makes the load read the VAN payment row, so the third case's broken
        // column is reached.
        s_db->exec(QStringLiteral("UPDATE HTABLE_SUB SET CARDSEQ = 7"));
        s_db->exec(QLatin1String(c.breakIt));
        const bool loaded = table->FormShow();
        s_db->exec(QLatin1String(c.repair));
        EXPECT_FALSE(loaded);
        ASSERT_FALSE(prompter.texts.isEmpty());
        EXPECT_EQ(prompter.texts.last(), c.message);
        // A failed load shows the recovery button, and the next successful load hides it again.
        EXPECT_TRUE(table->session().recoveryVisible);
        EXPECT_TRUE(table->FormShow());
        EXPECT_FALSE(table->session().recoveryVisible);
        EXPECT_EQ(order->count(), 2);
    }
}

TEST_F(TableStoreTest, CardApprovalAndDiscountsOfTheTableAreLoaded)
{
    saveTwoLineOrder();
    // A VAN row with ISEQ 7; setting CARDSEQ to 7 links it to the table, so the load fills the
    // card fields from it.
    s_db->exec(QStringLiteral("INSERT INTO VAN (ISEQ, SALEDATE, SERINO, TRKDATA, MONTHDIV, TOTAMOUNT)"
                              " VALUES (7, '20260302', 'S1', '4111', '00', 40000)"));
    s_db->exec(QStringLiteral("UPDATE HTABLE_SUB SET CARDSEQ = 7"));
    ASSERT_TRUE(table->FormShow());
    const TableSession &s = table->session();
    EXPECT_EQ(s.CardSeq, 7);
    EXPECT_EQ(s.cardAmount, 40000);
    EXPECT_EQ(s.gjCardNo, QStringLiteral("4111"));
    EXPECT_EQ(s.gjRegNo, QStringLiteral("S1"));
}

// cutToBytes counts UTF-8 bytes and never splits a character: "Cà" takes 3 bytes, so a budget of 2
// keeps only "C". The "ế" of "thuế" takes 3 bytes, so 5 keeps "thu", and the 4-byte emoji needs a
// budget of 5 after "a".
TEST(TableStoreText, NamesAreCutAtWholeCharacters)
{
    const struct
    {
        QString text;
        int bytes;
        QString cut;
    } cases[] = {
        {QStringLiteral("Cà phê sữa"), 29, QStringLiteral("Cà phê sữa")},
        {QStringLiteral("Cà phê"), 3, QStringLiteral("Cà")},
        {QStringLiteral("Cà phê"), 2, QStringLiteral("C")},
        {QStringLiteral("thuế"), 9, QStringLiteral("thuế")},
        {QStringLiteral("thuế"), 5, QStringLiteral("thu")},
        {QStringLiteral("a😀b"), 4, QStringLiteral("a")},
        {QStringLiteral("a😀b"), 5, QStringLiteral("a😀")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TableStore::cutToBytes(c.text, c.bytes), c.cut) << c.text.toStdString() << " " << c.bytes;

    // Stored line names are cut in characters: a long Vietnamese name keeps
    // 29 letters whatever their size in bytes, and decomposed tone marks are
    // composed first and never left behind.
    const QString decomposed = QStringLiteral("Tra\u0300 su\u031B\u0303a");
    const struct
    {
        QString text;
        int characters;
        QString cut;
    } names[] = {
        {QStringLiteral("Trà sữa trân châu đường đen size lớn"), 29, QStringLiteral("Trà sữa trân châu đường đen s")},
        {decomposed, 3, QStringLiteral("Trà")},
        {decomposed, 29, QStringLiteral("Trà sữa")},
        {QStringLiteral("a😀b"), 2, QStringLiteral("a😀")},
        {QStringLiteral("x\u0334\u0335y"), 1, QStringLiteral("x\u0334\u0335")},
    };
    // cutToCharacters counts what is shown as one character: the emoji counts as one, and "x" with
    // two combining marks counts as one and keeps both.
    for (const auto &c : names)
        EXPECT_EQ(TableStore::cutToCharacters(c.text, c.characters), c.cut) << c.text.toStdString();
}
