/*
 * Tests the catalog's lookup functions on a Catalog filled by hand; only the staff name test uses
 * a database. Tests that write arrays directly call rebuildIndexes before any lookup, while
 * appendStock keeps the indexes current by itself. Linear scans written in the test set the
 * contract the hash index must match. The colour tests fix the conversion between stored decimal
 * text and 0xRRGGBB values in both directions.
 */
#include "catalog/Catalog.h"
#include "support/FakeClock.h"
#include "catalog/CatalogLookups.h"
#include "catalog/ColourValue.h"
#include "core/Terminal.h"
#include "support/TestDatabase.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The name falls back to the code, so every product has a name to look up.
TStock stock(const QString &code, const QString &name2 = {}, const QString &name = {})
{
    TStock s;
    s.StockCode = code;
    s.StockName = name.isEmpty() ? code : name;
    s.StockName2 = name2;
    return s;
}

TMenus buttonOf(int g, int j, const QString &code)
{
    TMenus m;
    m.iSeq = g;
    m.MenuNo = j;
    m.StockCode = code;
    return m;
}

class CatalogLookupsTest : public ::testing::Test
{
protected:
    void SetUp() override { terminal.catalog = &catalog; }

    void put(const TMenus &m) { catalog.Menus[m.iSeq][m.MenuNo] = m; }

    Catalog catalog;
    FakeClock clock;
    Terminal terminal{clock};
};

}

TEST_F(CatalogLookupsTest, KitchenPrinterComesFromTheFirstListThatHoldsTheCode)
{
    put(buttonOf(1, 1, QStringLiteral("M")));
    put(buttonOf(2, 26, QStringLiteral("B"))); // beyond the first 25 buttons
    TStock m = stock(QStringLiteral("M"));
    m.KitPrn = 8;
    catalog.StockInfo[1] = m;
    TStock s = stock(QStringLiteral("S"));
    s.KitPrn = 4;
    catalog.StockInfo[2] = s;
    TStock b = stock(QStringLiteral("B"));
    b.KitPrn = 3;
    catalog.StockInfo[3] = b;
    catalog.SetMenu[1][2].SetCode = QStringLiteral("S");
    catalog.SetMenu[1][2].KitPrn = 5;
    catalog.SetMenu[2][21].SetCode = QStringLiteral("K"); // beyond the first 20 components
    catalog.SetMenu[2][21].KitPrn = 6;
    catalog.CPStock[1][1].StockCode = QStringLiteral("K");
    catalog.CPStock[1][1].KitPrn = 7;
    catalog.rebuildIndexes();

    struct Case
    {
        const char *code;
        bool useOrdBarCode;
        const char *expected;
    };
    // With useOrdBarCode off, B gives 0 because its only button is past the first 25 searched, and
    // S gives 5 from its set component. With it on, B and S give their products' 3 and 4. K gives
    // 7 from its coupon product, since its set component is past the first 20. Unknown or empty
    // codes give "0".
    const Case cases[] = {
        {"M", false, "8"}, {"B", false, "0"}, {"B", true, "3"}, {"S", true, "4"},
        {"S", false, "5"}, {"K", true, "7"}, {"Z", true, "0"}, {"", true, "0"},
    };
    for (const Case &c : cases) {
        terminal.settings.useOrdBarCode = c.useOrdBarCode;
        // The printer number comes back as text.
        EXPECT_EQ(GetKitPrn(terminal, QLatin1String(c.code)), QLatin1String(c.expected)) << c.code;
    }
}

TEST_F(CatalogLookupsTest, ProductLookupsKeepTheFirstMatch)
{
    // Product 1's second name x9 equals product 2's code ignoring case, and product 3's second
    // name equals product 1's code, so each lookup shows that the earlier slot wins.
    catalog.appendStock(stock(QStringLiteral("AB1"), QStringLiteral("x9"), "one"));
    catalog.appendStock(stock(QStringLiteral("X9"), {}, "two"));
    catalog.appendStock(stock(QStringLiteral("c3"), QStringLiteral("ab1"), "three"));
    TStock g = stock(QStringLiteral("G"));
    g.MenuGaksu = 3;
    catalog.appendStock(g);
    put(buttonOf(4, 1, QStringLiteral("G")));
    put(buttonOf(5, 200, QStringLiteral("G")));
    put(buttonOf(5, 201, QStringLiteral("H"))); // no such product
    catalog.rebuildIndexes();

    // Matches either the code or the second name, ignoring case, and returns the product name as
    // bytes; it is empty when nothing matches.
    EXPECT_EQ(GetMenuName_Uni(terminal, QStringLiteral("ab1")), QByteArray("one"));
    EXPECT_EQ(GetMenuName_Uni(terminal, QStringLiteral("X9")), QByteArray("one")); // second name of product 1
    EXPECT_EQ(GetMenuName_Uni(terminal, QStringLiteral("C3")), QByteArray("three"));
    EXPECT_EQ(GetMenuName_Uni(terminal, QStringLiteral("nope")), QByteArray());
    EXPECT_EQ(GetMenuName_Uni(terminal, QString()), QByteArray());

    EXPECT_EQ(GetSMenuGaksu(terminal, QStringLiteral("G")), 3);
    EXPECT_EQ(GetSMenuGaksu(terminal, QStringLiteral("g")), 0); // codes compare exactly
    // Among these codes, only G is true: it is the one product that has both buttons and a nonzero
    // MenuGaksu. H has a button but no product, and AB1 has a product but no button.
    EXPECT_TRUE(GetSpec(terminal, QStringLiteral("G")));
    EXPECT_FALSE(GetSpec(terminal, QStringLiteral("H")));
    EXPECT_FALSE(GetSpec(terminal, QStringLiteral("AB1")));
}

TEST_F(CatalogLookupsTest, HashIndexAgreesWithAScanFromTheStart)
{
    // Few distinct keys in mixed case, so codes and second names collide often.
    QRandomGenerator random(7);
    // Each key is two characters from a to c in either case, so few distinct keys exist and
    // matches are frequent.
    auto key = [&] {
        QString k;
        for (int i = 0; i < 2; ++i)
            k += QChar(QLatin1Char(random.bounded(2) ? 'a' : 'A').unicode() + random.bounded(3));
        return k;
    };
    for (int i = 0; i < 300; ++i)
        catalog.appendStock(stock(key() + QString::number(random.bounded(3)), random.bounded(2) ? key() : QString()));

    // The reference lookup is the first slot whose code or second name equals the key ignoring
    // case. The scan stops at the first empty code and gives 0 if nothing matches.
    auto scanByKey = [&](const QString &k) {
        for (int i = 1; i <= Catalog::StockBound && !catalog.StockInfo[i].StockCode.isEmpty(); ++i) {
            const TStock &s = catalog.StockInfo[i];
            if (s.StockCode.toUpper() == k.toUpper() || s.StockName2.toUpper() == k.toUpper())
                return i;
        }
        return 0;
    };
    // The reference for findStock is an exact, case-sensitive match on the code.
    auto scanByCode = [&](const QString &k) {
        for (int i = 1; i <= Catalog::StockBound && !catalog.StockInfo[i].StockCode.isEmpty(); ++i) {
            if (catalog.StockInfo[i].StockCode == k)
                return i;
        }
        return 0;
    };
    // Keys without a digit are two characters long, so they can match only second names. ASSERT
    // stops the test at the first disagreement.
    for (int i = 0; i < 500; ++i) {
        const QString k = random.bounded(2) ? key() : key() + QString::number(random.bounded(3));
        ASSERT_EQ(catalog.findStockByKey(k), scanByKey(k)) << k.toStdString();
        ASSERT_EQ(catalog.findStock(k), scanByCode(k)) << k.toStdString();
    }
    // The index survives a rebuild from the arrays.
    const int before = catalog.findStockByKey(QStringLiteral("aa0"));
    catalog.rebuildIndexes();
    EXPECT_EQ(catalog.findStockByKey(QStringLiteral("aa0")), before);
    // Every appended code is nonempty, so all 300 products take slots.
    EXPECT_EQ(catalog.StockCount, 300);
}

TEST_F(CatalogLookupsTest, AppendStockFillsTheFirstEmptySlotUntilTheBound)
{
    EXPECT_EQ(catalog.appendStock(stock(QStringLiteral("A"))), 1);
    // An empty code is refused with 0 and takes no slot, so B still lands at 2. The key index
    // already finds B, without any rebuild.
    EXPECT_EQ(catalog.appendStock(stock(QString())), 0);
    EXPECT_EQ(catalog.appendStock(stock(QStringLiteral("B"))), 2);
    EXPECT_EQ(catalog.findStockByKey(QStringLiteral("b")), 2);
    // Setting the count to the bound makes the array count as full.
    catalog.StockCount = Catalog::StockBound;
    EXPECT_EQ(catalog.appendStock(stock(QStringLiteral("C"))), 0);
}

TEST_F(CatalogLookupsTest, NamesOfStaffClassesAndTables)
{
    // Slot 2 is left empty, which makes a gap before u3.
    catalog.hordUser[1] = {QStringLiteral("u1"), QStringLiteral("An"), {}, 0, {}};
    catalog.hordUser[3] = {QStringLiteral("u3"), QStringLiteral("after a gap"), {}, 0, {}};
    catalog.AordUser[1] = {QStringLiteral("a1"), QStringLiteral("Boss"), {}, 0, {}};
    terminal.settings.useDivCust = false;
    // The id is trimmed before comparing.
    EXPECT_EQ(GetUserNM(terminal, QStringLiteral(" u1 ")), QStringLiteral("An"));
    EXPECT_EQ(GetUserNM(terminal, QStringLiteral("u3")), QString()); // the list ends at the first empty entry
    EXPECT_EQ(GetUserNM(terminal, QStringLiteral("a1")), QString());
    // The AordUser list is searched only with useDivCust on.
    terminal.settings.useDivCust = true;
    EXPECT_EQ(GetUserNM(terminal, QStringLiteral("a1")), QStringLiteral("Boss"));

    catalog.fGubunCode[1] = {QStringLiteral("G1"), QStringLiteral("Drinks"), {}, 0};
    catalog.fGubunCode[3] = {QStringLiteral("G3"), QStringLiteral("after a gap"), {}, 0};
    EXPECT_EQ(GetGubunName(terminal, QStringLiteral("G1")), QStringLiteral("Drinks"));
    EXPECT_EQ(GetGubunName(terminal, QStringLiteral("G3")), QString());

    auto tableName = [](int posNo, int tableNo) { return QStringLiteral("T%1-%2").arg(posNo).arg(tableNo); };
    // A four-digit code splits into a two-digit POS number and a two-digit table number, so 1005
    // gives POS 1, table 5. Other lengths and non-digits give a fixed text.
    EXPECT_EQ(GetTableNm(QStringLiteral("1005"), tableName), QStringLiteral("T1-5"));
    for (const char *code : {"105", "10050", "", "10a5"})
        EXPECT_EQ(GetTableNm(QLatin1String(code), tableName), QStringLiteral("좌석외")) << code;
}

TEST(CatalogStaffName, ReadsActiveStaffWhoAreNotOfKindA)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERID, USERNAME, SIGUB) VALUES ('u1', 'Lan', '0')"));
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERID, USERNAME, SIGUB) VALUES ('a1', 'Boss', 'A')"));
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERID, USERNAME, SIGUB) VALUES ('n1', 'No kind', NULL)"));
    FakeClock clock;
    Terminal terminal{clock};
    terminal.db = &t.db();
    // With nobody logged in, the name query returns empty even for an existing id.
    EXPECT_EQ(getStaffName(terminal, QStringLiteral("u1")), QString()); // nobody logged in
    terminal.user.UserID = QStringLiteral("u1");
    EXPECT_EQ(getStaffName(terminal, QStringLiteral("u1")), QStringLiteral("Lan"));
    EXPECT_EQ(getStaffName(terminal, QStringLiteral("a1")), QString());
    // A NULL SIGUB still counts as not of kind A.
    EXPECT_EQ(getStaffName(terminal, QStringLiteral("n1")), QStringLiteral("No kind"));
    // An id with quotes in it matches no row and gives an empty name.
    EXPECT_EQ(getStaffName(terminal, QStringLiteral("x' OR '1'='1")), QString());
}

TEST(CatalogColour, DecimalWindowsColoursAndTextThatIsNoColour)
{
    // Stored colours are decimal with red in the low byte, so 255 is red and reads as 0xFF0000.
    EXPECT_EQ(ColourValue(QStringLiteral("255")), 0xFF0000u);      // red is the low byte
    EXPECT_EQ(ColourValue(QStringLiteral("16711680")), 0x0000FFu); // blue the high one
    EXPECT_EQ(ColourValue(QStringLiteral(" 65280 ")), 0x00FF00u);
    // The rejected texts are: empty, letters, trailing letters, a fraction, a negative, a value
    // above 0xFFFFFF and hex notation.
    for (const char *text : {"", "abc", "12x", "1.5", "-16777201", "16777216", "$FF"})
        EXPECT_FALSE(ColourValue(QLatin1String(text)).has_value()) << text;
}

TEST(CatalogColour, StoredTextIsTheWindowsValueAndReadsBack)
{
    EXPECT_EQ(ColourText(0xFF0000u), QStringLiteral("255"));
    EXPECT_EQ(ColourText(0x000000u), QStringLiteral("0"));
    // For these values, ColourValue reads back exactly what ColourText wrote.
    for (unsigned rgb : {0x123456u, 0xC0C0C0u, 0xFFFFFFu, 0x0000FFu})
        EXPECT_EQ(ColourValue(ColourText(rgb)), rgb);
}
