/*
 * Seeds a test database with raw SQL inserts, runs CatalogLoader::load over a Terminal wired to
 * that database and a Catalog, then checks where the rows land in the catalog's 1-based arrays.
 * The fixture's helpers write HSTOCK and HMENU rows with fixed printer, rate, class and colour
 * columns, so each test states only what it varies. The tests cover which rows are kept or left
 * out, ordering and numbering within a list, settings that switch lists on, clearing on reload,
 * rows beyond array bounds, and how a failing table stops the load.
 */
#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "core/VietnameseWords.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class CatalogLoaderTest : public ::testing::Test
{
protected:
    // Every test needs an open database, so a failed open stops the test here. The terminal must
    // point at the database and the catalog before any load runs.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.catalog = &catalog;
    }

    // Uses EXPECT rather than ASSERT, so a failed load is reported with its step and error text
    // while the test still goes on to show which arrays were filled. The result is returned for
    // tests that inspect skipped rows.
    CatalogLoadResult load()
    {
        CatalogLoadResult r = CatalogLoader::load(terminal);
        EXPECT_TRUE(r.ok) << r.failedStep.toStdString() << ": " << r.error.toStdString();
        return r;
    }

    // qty, vat and name2 go into the SQL unquoted, so callers pass either NULL or a value already
    // wrapped in single quotes, such as the default tax text. KITPRN is fixed at '2', NOWMAEIP at
    // 10 and GUBUNCODE at 'G1', and the assertions on KitPrn, SaleRate and GubunCode rely on these
    // values.
    void product(const QString &code, const QString &name, qint64 price, const QString &qty = QStringLiteral("0"),
                 const QString &vat = QStringLiteral("'thuế'"), const QString &name2 = QStringLiteral("NULL"))
    {
        // Each arg call fills the lowest unused placeholders in order: the first fills %1 and %2,
        // the second fills %3, and the third fills %4, %5 and %6 with vat, qty and name2.
        t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT, KITPRN, VAT, QTY, STOCKNAME2, "
                              "NOWMAEIP, GUBUNCODE, SETCODE) VALUES ('%1', '%2', %3, '2', %4, %5, %6, 10, 'G1', '')")
                   .arg(code, name)
                   .arg(price)
                   .arg(vat, qty, name2));
    }
    // The colours are fixed at '255' and the non-numeric 'abc'; the loader keeps both as text, as
    // the first test checks.
    void button(int group, int no, const QString &code)
    {
        t.exec(QStringLiteral("INSERT INTO HMENU (ISEQ, MENUNO, STOCKCODE, BACKCOLOR, FONTCOLOR) "
                              "VALUES (%1, %2, '%3', '255', 'abc')")
                   .arg(group)
                   .arg(no)
                   .arg(code));
    }

    TestDatabase t;
    // A fixed clock makes the coupon date filtering repeatable; the coupon test moves it.
    FakeClock clock {QDateTime(QDate(2026, 3, 2), QTime(12, 0))};
    Terminal terminal{clock};
    Catalog catalog;
};

}

TEST_F(CatalogLoaderTest, GroupsButtonsAndProductsLandWhereTheOrderScreenLooks)
{
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM, BACKCOLOR, FONTCOLOR) VALUES (3, 'Cà phê', '65280', '')"));
    product(QStringLiteral("C01"), QStringLiteral(" Cà phê sữa đá "), 25000, QStringLiteral("12"));
    product(QStringLiteral("C02"), QStringLiteral("Trà"), 15000, QStringLiteral("NULL"), QStringLiteral("'miễn'"),
            QStringLiteral("'tra2'"));
    product(QStringLiteral("C03"), QStringLiteral("Bánh"), 9000, QStringLiteral("3"), QStringLiteral("NULL"));
    // C04 and C05 carry the V_CLOSE word in the VAT column, which marks a product that the loader
    // leaves out of StockInfo and whose buttons it drops.
    product(QStringLiteral("C04"), QStringLiteral("Stopped"), 1000, QStringLiteral("0"),
            QLatin1Char('\'') + GetVietnam().V_CLOSE + QLatin1Char('\''));
    // Trailing blanks do not count, as in the database's own comparison.
    product(QStringLiteral("C05"), QStringLiteral("Stopped too"), 1000, QStringLiteral("0"),
            QLatin1Char('\'') + GetVietnam().V_CLOSE + QStringLiteral("  '"));
    // A button takes the slot named by its group and number, so C01 lands at Menus[3][7].
    button(3, 7, QStringLiteral("C01"));
    button(3, 8, QStringLiteral("C02"));
    button(3, 9, QStringLiteral("C03"));
    button(3, 10, QStringLiteral("C04"));   // stopped product: no button
    button(3, 11, QStringLiteral("GONE"));  // missing product: no button

    load();

    // A group goes to the slot of its ISEQ; slot 1 has no row and keeps its zeroed default.
    EXPECT_EQ(catalog.MenuGubun[3].iSeq, 3);
    EXPECT_EQ(catalog.MenuGubun[3].Name, QStringLiteral("Cà phê"));
    EXPECT_EQ(catalog.MenuGubun[3].BackColor, QStringLiteral("65280"));
    EXPECT_EQ(catalog.MenuGubun[1].iSeq, 0);

    const TMenus &m = catalog.Menus[3][7];
    EXPECT_EQ(m.iSeq, 3);
    EXPECT_EQ(m.MenuNo, 7);
    EXPECT_EQ(m.StockCode, QStringLiteral("C01"));
    EXPECT_EQ(m.BackColor, QStringLiteral("255"));
    EXPECT_EQ(m.FontColor, QStringLiteral("abc"));
    // C03's NULL VAT is not the close word, so its product and button stay.
    EXPECT_EQ(catalog.Menus[3][9].StockCode, QStringLiteral("C03")); // no tax word is not stopped
    EXPECT_TRUE(catalog.Menus[3][10].StockCode.isEmpty());
    EXPECT_TRUE(catalog.Menus[3][11].StockCode.isEmpty());

    // Only C01, C02 and C03 load, filling slots 1 to 3 in a row. Slot 4 stays empty, and findStock
    // returns 0 for the codes that were left out.
    EXPECT_EQ(catalog.StockCount, 3);
    ASSERT_NE(catalog.productOf(m), nullptr);
    const TStock &s = *catalog.productOf(m);
    // The stored name had blanks on both sides, and the loader trims them.
    EXPECT_EQ(s.StockName, QStringLiteral("Cà phê sữa đá"));
    EXPECT_EQ(s.Amount, 25000);
    EXPECT_EQ(s.KitPrn, 2);
    EXPECT_EQ(s.VatGB, QStringLiteral("thuế"));
    EXPECT_EQ(s.SaleRate, 10.0);
    EXPECT_EQ(s.GubunCode, QStringLiteral("G1"));
    // A QTY text of 12 is expected to give MenuGaksu 2 with Close set, while the tea's NULL QTY
    // gives 0 and leaves Close unset.
    EXPECT_EQ(s.MenuGaksu, 2); // Qty 12: two guests, stopped
    EXPECT_TRUE(s.Close);
    const TStock *tea = catalog.productOf(catalog.Menus[3][8]);
    ASSERT_NE(tea, nullptr);
    EXPECT_EQ(tea->MenuGaksu, 0); // Qty empty
    EXPECT_FALSE(tea->Close);
    // findStock returns the product's slot, which is used here to index StockInfo directly.
    EXPECT_EQ(catalog.StockInfo[catalog.findStock(QStringLiteral("C02"))].StockName2, QStringLiteral("tra2"));
    EXPECT_EQ(catalog.findStock(QStringLiteral("C04")), 0);
    EXPECT_EQ(catalog.findStock(QStringLiteral("C05")), 0);
    EXPECT_TRUE(catalog.StockInfo[4].StockCode.isEmpty());
}

TEST_F(CatalogLoaderTest, SetComponentsRestartPerSetAndCouponsFollowTheCalendarDate)
{
    product(QStringLiteral("A"), QStringLiteral("A"), 1);
    // Set S1 names sets 5 and 7 as its parts through ISEQ1 and ISEQ2, with Cnt 2.
    t.exec(QStringLiteral("INSERT INTO HSET (SETCODE, SETNAME, ISEQ1, ISEQ2, GUBUN, CNT) VALUES ('S1', 'Combo', 5, 7, '1', 2)"));
    // The components are inserted out of order: within ISEQ 5, 'B' goes in before 'A' but must
    // load as A then B.
    t.exec(QStringLiteral("INSERT INTO HSETMENU (ISEQ, SETCODE, MENUNAME, INPUTQTY, INPUTAMT) VALUES (7, 'A', 'seven', 1, 0)"));
    t.exec(QStringLiteral("INSERT INTO HSETMENU (ISEQ, SETCODE, MENUNAME, INPUTQTY, INPUTAMT) VALUES (5, 'B', 'five b', 2, 500)"));
    t.exec(QStringLiteral("INSERT INTO HSETMENU (ISEQ, SETCODE, MENUNAME, INPUTQTY, INPUTAMT) VALUES (5, 'A', 'five a', 1, 0)"));

    // Business day starts at 05:00, so at 02:00 the business date is still
    // 1 March; coupons go by the calendar date, 2 March.
    terminal.settings.TimeOrigin = QStringLiteral("05:00");
    // SaleOrigin is set to the day before the clock's day, which is the business date at 02:00
    // with a 05:00 origin. If coupons were filtered by it, case 4 (ending that day) would load and
    // case 1 would not.
    terminal.day.SaleOrigin = QStringLiteral("20260301");
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(2, 0)));
    struct Case
    {
        int no;
        const char *dt1;
        const char *dt2;
        const char *gubun;
        bool loaded;
    };
    // Each case gives DT1, DT2 and GUBUN as SQL literals. By the expectations, both bounds are
    // inclusive, an empty or NULL DT2 is an open end, and a NULL DT1 is an open start. A row with
    // both dates NULL is left out, and kinds 3 and 5 load whatever their dates.
    const Case cases[] = {
        {1, "'20260302'", "''", "'1'", true},          // starts today
        {2, "'20260301'", "NULL", "'1'", true},        // open end
        {3, "'20260201'", "'20260302'", "'1'", true},  // ends today
        {4, "'20260201'", "'20260301'", "'1'", false}, // expired
        {5, "'20260303'", "''", "'1'", false},         // starts tomorrow
        {6, "'20260303'", "''", "'3'", true},          // kinds 3 and 5 are always loaded
        {7, "'20260303'", "''", "'5'", true},
        {8, "NULL", "'20260305'", "'1'", true},        // open start
        {9, "NULL", "'20260301'", "'1'", false},
        {10, "NULL", "NULL", "'1'", false},
    };
    for (const Case &c : cases)
        t.exec(QStringLiteral("INSERT INTO CHIP (ISEQ, CNAME, GUBUN, RATE, DT1, DT2) VALUES (%1, 'c', %2, 10, %3, %4)")
                   .arg(c.no)
                   .arg(QLatin1String(c.gubun), QLatin1String(c.dt1), QLatin1String(c.dt2)));
    // Two coupon products go to coupon 2, including code X, which has no product row, and one goes
    // to coupon 6.
    t.exec(QStringLiteral("INSERT INTO CHIPSTOCK (ISEQ, STOCKCODE, QTY, AMOUNT) VALUES (2, 'A', 1, 100)"));
    t.exec(QStringLiteral("INSERT INTO CHIPSTOCK (ISEQ, STOCKCODE, QTY, AMOUNT) VALUES (2, 'X', 3, 200)"));
    t.exec(QStringLiteral("INSERT INTO CHIPSTOCK (ISEQ, STOCKCODE, QTY, AMOUNT) VALUES (6, 'A', 1, 50)"));

    load();

    // Sets are numbered from 1 in load order, whatever their codes.
    EXPECT_EQ(catalog.hSet[1].Code, QStringLiteral("S1"));
    EXPECT_EQ(catalog.hSet[1].iSeq[1], 5);
    EXPECT_EQ(catalog.hSet[1].iSeq[2], 7);
    EXPECT_EQ(catalog.hSet[1].Cnt, 2);
    // Component numbering restarts at 1 for each set's ISEQ, and set 5 has exactly two components,
    // so its third slot keeps iSeq 0. Component A shows KitPrn 2, the value written for product A;
    // the HSETMENU insert gives no printer.
    EXPECT_EQ(catalog.SetMenu[5][1].SetCode, QStringLiteral("A")); // ordered by code within the set
    EXPECT_EQ(catalog.SetMenu[5][1].KitPrn, 2);
    EXPECT_EQ(catalog.SetMenu[5][2].SetCode, QStringLiteral("B"));
    EXPECT_EQ(catalog.SetMenu[5][2].Qty, 2);
    EXPECT_EQ(catalog.SetMenu[5][2].Amount, 500);
    EXPECT_EQ(catalog.SetMenu[5][3].iSeq, 0);
    EXPECT_EQ(catalog.SetMenu[7][1].SetName, QStringLiteral("seven"));
    EXPECT_EQ(catalog.SetMenu[7][1].iSeq, 7);

    // A coupon counts as loaded when its slot's iSeq equals its own ISEQ; a skipped coupon leaves
    // 0 there.
    for (const Case &c : cases)
        EXPECT_EQ(catalog.Coupon[c.no].iSeq == c.no, c.loaded) << "coupon " << c.no;
    EXPECT_EQ(catalog.Coupon[1].Rate, 10.0);
    // OPT1 carries the coupon's DT1 text.
    EXPECT_EQ(catalog.Coupon[1].OPT1, QStringLiteral("20260302"));

    // Coupon product slots count from 1 for each coupon. X is kept even though no product has that
    // code, and coupon 6, of kind 3, brings its product in too.
    EXPECT_EQ(catalog.CPStock[2][1].StockName, QStringLiteral("A"));
    EXPECT_EQ(catalog.CPStock[2][2].StockCode, QStringLiteral("X"));
    EXPECT_EQ(catalog.CPStock[2][2].Qty, 3);
    EXPECT_EQ(catalog.CPStock[6][1].Amount, 50);
}

TEST_F(CatalogLoaderTest, OptionalListsFollowTheirSettings)
{
    // Writes 25 open-price rows, more than the list holds.
    for (int i = 1; i <= 25; ++i)
        t.exec(QStringLiteral("INSERT INTO OPENDANGA (ISEQ, POSGR, DANGANAME, AMOUNT) VALUES (%1, '1', 'p%1', %2)")
                   .arg(i)
                   .arg(i * 1000));
    t.exec(QStringLiteral("INSERT INTO CANCELCODE (ISEQ, CANCODE, CANNAME) VALUES (1, '01', 'Khách đổi ý')"));
    t.exec(QStringLiteral("INSERT INTO HGIFTCODE (GIFTCODE, GUBUN, GIFTNAME, AMOUNT) VALUES ('02', '1', 'Phiếu', 50000)"));
    t.exec(QStringLiteral("INSERT INTO PAYGUBUN (ISEQ, PCODE) VALUES (1, 'Momo')"));
    // Two rows are for table 3 on POS 1 and one is for table 4 on POS 2; only the POS 1 rows are
    // expected to mark a table here.
    t.exec(QStringLiteral("INSERT INTO HTABLE (TABLENO, POSNO, STOCKCODE) VALUES (3, 1, 'A')"));
    t.exec(QStringLiteral("INSERT INTO HTABLE (TABLENO, POSNO, STOCKCODE) VALUES (3, 1, 'B')"));
    t.exec(QStringLiteral("INSERT INTO HTABLE (TABLENO, POSNO, STOCKCODE) VALUES (4, 2, 'A')"));
    // u2's id has blanks around it, which the loader trims, and u2 is of kind 'A'. u3 has CANGB
    // '1', which the assertions below treat as cancelled.
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERID, USERNAME, CARDNO, LVL, PWD, SIGUB) VALUES (' u2 ', 'Bình', 'C2', 3, 'x', 'A')"));
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERID, USERNAME, CARDNO, LVL, PWD, SIGUB) VALUES ('u1', 'An', 'C1', 9, 'y', '0')"));
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERID, USERNAME, CANGB, SIGUB) VALUES ('u3', 'Anh', '1', '0')"));

    Settings &s = terminal.settings;
    // With every switch off, only the payment methods load.
    s.useOpenDanga = false;
    // The second load turns on UseCraimColor alone among these three, and that is enough to load
    // the cancel reasons.
    s.OrdCanJukyo = s.UseCraimColor = s.SaleCanJukyo = false;
    s.useGiftGB = false;
    s.useAdvance = false;
    load();
    EXPECT_TRUE(catalog.hOpenDanga[1].DangaName.isEmpty());
    EXPECT_TRUE(catalog.hordCancel[1].CanCode.isEmpty());
    EXPECT_EQ(catalog.hGiftCode[1].Code, 0);
    EXPECT_EQ(catalog.fPayGubun[1].PCode, QStringLiteral("Momo")); // always loaded
    EXPECT_TRUE(catalog.hordUser[1].UserID.isEmpty());
    EXPECT_EQ(catalog.pDelay[3].pSeq, 0);

    s.useOpenDanga = true;
    s.UseCraimColor = true;
    s.useGiftGB = true;
    s.useAdvance = true;
    load();
    EXPECT_EQ(catalog.hOpenDanga[1].DangaName, QStringLiteral("p1"));
    // Slot 20 holds the 20th row's price, 20 × 1000; the rows after it are not read.
    EXPECT_EQ(catalog.hOpenDanga[20].Amount, 20000); // rows after the 20th are not read
    EXPECT_EQ(catalog.hordCancel[1].CanName, QStringLiteral("Khách đổi ý"));
    // The gift code text '02' is stored as the number 2.
    EXPECT_EQ(catalog.hGiftCode[1].Code, 2);
    EXPECT_EQ(catalog.hGiftCode[1].Amount, 50000);
    // pDelay is indexed by table number, and its pSeq holds that same number.
    EXPECT_EQ(catalog.pDelay[3].pSeq, 3);
    EXPECT_EQ(catalog.pDelay[4].pSeq, 0); // another terminal's table
    // Ordered by name, An comes before Bình, and Anh is cancelled, so slot 3 stays empty. The kind
    // 'A' staff member appears in both hordUser and AordUser.
    EXPECT_EQ(catalog.hordUser[1].UserID, QStringLiteral("u1")); // ordered by name, cancelled staff left out
    EXPECT_EQ(catalog.hordUser[1].LVL, 9);
    EXPECT_EQ(catalog.hordUser[2].UserID, QStringLiteral("u2"));
    EXPECT_TRUE(catalog.hordUser[3].UserID.isEmpty());
    EXPECT_EQ(catalog.AordUser[1].UserNM, QStringLiteral("Bình"));
    EXPECT_TRUE(catalog.AordUser[2].UserID.isEmpty());
}

TEST_F(CatalogLoaderTest, ReloadLeavesNothingOfTheOldCatalog)
{
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (1, 'One')"));
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (2, 'Two')"));
    for (int i = 1; i <= 5; ++i) {
        product(QStringLiteral("P%1").arg(i), QStringLiteral("Product %1").arg(i), 1000 * i);
        button(1, i, QStringLiteral("P%1").arg(i));
    }
    t.exec(QStringLiteral("INSERT INTO PAYGUBUN (ISEQ, PCODE) VALUES (1, 'Cash')"));
    t.exec(QStringLiteral("INSERT INTO PAYGUBUN (ISEQ, PCODE) VALUES (2, 'Card')"));
    terminal.settings.DspCalcGubun = false; // the old load kept products unless one of three switches was on
    terminal.settings.useOrdBarCode = false;
    load();
    // ASSERT is used because if the first load did not place P5, the clearing checks below would
    // prove nothing.
    ASSERT_EQ(catalog.Menus[1][5].StockCode, QStringLiteral("P5"));

    // Removes buttons 3 to 5, group 2, products P4 and P5, and payment method 2, so the second
    // load reads fewer rows in each list than the first did.
    t.exec(QStringLiteral("DELETE FROM HMENU WHERE MENUNO >= 3"));
    t.exec(QStringLiteral("DELETE FROM HMENUGUBUN WHERE ISEQ = 2"));
    t.exec(QStringLiteral("DELETE FROM HSTOCK WHERE STOCKCODE IN ('P4', 'P5')"));
    t.exec(QStringLiteral("DELETE FROM PAYGUBUN WHERE ISEQ = 2"));
    load();

    // Each slot that the first load filled and the second did not must be empty again, so the
    // loader has to clear the catalog rather than only overwrite the rows it reads.
    EXPECT_EQ(catalog.Menus[1][2].StockCode, QStringLiteral("P2"));
    for (int j = 3; j <= 5; ++j)
        EXPECT_TRUE(catalog.Menus[1][j].StockCode.isEmpty()) << j;
    EXPECT_EQ(catalog.MenuGubun[2].iSeq, 0);
    EXPECT_EQ(catalog.StockCount, 3);
    EXPECT_TRUE(catalog.StockInfo[4].StockCode.isEmpty());
    EXPECT_EQ(catalog.findStock(QStringLiteral("P5")), 0);
    // buttonsOf looks up a product's buttons by code. It must be rebuilt on reload too, or P4
    // would still map to a removed button.
    EXPECT_TRUE(catalog.buttonsOf(QStringLiteral("P4")).isEmpty());
    EXPECT_TRUE(catalog.fPayGubun[2].PCode.isEmpty());
}

TEST_F(CatalogLoaderTest, RowsOutsideTheBoundsAreSkippedNotWrittenPastAnArray)
{
    product(QStringLiteral("A"), QStringLiteral("A"), 1);
    // Group 180 is the last slot that loads, while 181 and 0 are both skipped.
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (181, 'too far')"));
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (0, 'zero')"));
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (180, 'last')"));
    // Button numbers per group stop at 250, so 251 is skipped.
    button(180, 250, QStringLiteral("A"));
    button(180, 251, QStringLiteral("A"));
    button(181, 1, QStringLiteral("A"));
    button(1, 0, QStringLiteral("A"));
    // Set 100 gets 51 components. Zero padding makes the text order C01 to C51 match numeric
    // order, so C50 is the last one kept.
    for (int i = 1; i <= 51; ++i)
        t.exec(QStringLiteral("INSERT INTO HSETMENU (ISEQ, SETCODE, MENUNAME) VALUES (100, 'C%1', 'n')")
                   .arg(i, 2, 10, QLatin1Char('0')));
    // ISEQ 101 is past the last set slot.
    t.exec(QStringLiteral("INSERT INTO HSETMENU (ISEQ, SETCODE, MENUNAME) VALUES (101, 'A', 'n')"));
    // Coupon 21 is of kind 3, so the date filter cannot be what drops it; only the bound does.
    t.exec(QStringLiteral("INSERT INTO CHIP (ISEQ, CNAME, GUBUN) VALUES (21, 'c', '3')"));
    // Coupon products of coupon 11 fall past that array's bound.
    t.exec(QStringLiteral("INSERT INTO CHIPSTOCK (ISEQ, STOCKCODE) VALUES (11, 'A')"));
    // Writes 101 product classes, one more than the expectations let fGubunCode hold.
    for (int i = 1; i <= 101; ++i)
        t.exec(QStringLiteral("INSERT INTO HSTOCKGOO (GUBUNCODE, GUBUNNAME) VALUES ('G%1', 'n')")
                   .arg(i, 3, 10, QLatin1Char('0')));
    // Tables load only with useAdvance on; table numbers 0 and 12 fall outside the bounds.
    terminal.settings.useAdvance = true;
    // The loop variable is named t2 so it does not hide the fixture's t.
    for (int t2 : {0, 12})
        t.exec(QStringLiteral("INSERT INTO HTABLE (TABLENO, POSNO) VALUES (%1, 1)").arg(t2));

    const CatalogLoadResult r = load();

    // groups 181 and 0, buttons 251 / 181 / 0, set 100's 51st component, set
    // 101, coupon 21, coupon products of 11, class 101, tables 0 and 12
    EXPECT_EQ(r.skippedRows, 12);
    // skippedTables names each table that had a skipped row.
    EXPECT_TRUE(r.skippedTables.contains(QStringLiteral("HMENU")));
    EXPECT_EQ(catalog.MenuGubun[180].Name, QStringLiteral("last"));
    EXPECT_EQ(catalog.Menus[180][250].StockCode, QStringLiteral("A"));
    EXPECT_EQ(catalog.SetMenu[100][50].SetCode, QStringLiteral("C50"));
    EXPECT_EQ(catalog.fGubunCode[100].Code, QStringLiteral("G100"));
    EXPECT_EQ(catalog.pDelay[11].pSeq, 0);
}

TEST_F(CatalogLoaderTest, AFailingStepStopsTheLoadButPaymentMethodsMayBeMissing)
{
    t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (1, 'One')"));
    product(QStringLiteral("A"), QStringLiteral("A"), 1);
    // A missing PAYGUBUN table is tolerated, so the load still succeeds.
    t.exec(QStringLiteral("DROP TABLE PAYGUBUN"));
    EXPECT_TRUE(load().ok);
    EXPECT_EQ(catalog.StockCount, 1);

    t.exec(QStringLiteral("DROP TABLE HSET"));
    // Calls the loader directly, because the helper would flag the expected failure.
    const CatalogLoadResult r = CatalogLoader::load(terminal);
    EXPECT_FALSE(r.ok);
    // failedStep names the table of the step that failed.
    EXPECT_EQ(r.failedStep, QStringLiteral("HSET"));
    EXPECT_FALSE(r.error.isEmpty());
    // Steps run in order and stop at the first failure: groups, read before sets, stay filled,
    // while products, read after, are not. StockCount is 0 although the earlier load found a
    // product, so the catalog was cleared before the failing load began.
    EXPECT_EQ(catalog.MenuGubun[1].Name, QStringLiteral("One")); // filled before the failure
    EXPECT_EQ(catalog.StockCount, 0);                             // products come after sets
}
