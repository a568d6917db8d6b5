#include "catalog/Catalog.h"
#include "core/DayLog.h"
#include "core/Settings.h"
#include "order/MenuPad.h"
#include "order/OrderFunctionTable.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Windows colour values as stored in the database (red in the low byte) and
// the 0xRRGGBB the pad hands to the screen.
constexpr const char *StoredRed = "255";
constexpr int Red = 0xFF0000;
constexpr const char *StoredBlue = "16711680";
constexpr int Blue = 0x0000FF;
constexpr const char *StoredGreen = "65280";
constexpr int Green = 0x00FF00;

class MenuPadTest : public ::testing::Test
{
protected:
    void group(int g, const QString &name, const QString &font = {}, const QString &back = {})
    {
        TMenuGubun &r = catalog->MenuGubun[g];
        r.iSeq = g;
        r.Name = name;
        r.FontColor = font;
        r.BackColor = back;
    }

    // A button and the product it sells.
    TMenus &item(int g, int slot, const QString &code, const QString &name, qint64 amount)
    {
        TStock stock;
        stock.StockCode = code;
        stock.StockName = name;
        stock.Amount = amount;
        catalog->appendStock(stock);
        TMenus &r = catalog->Menus[g][slot];
        r.iSeq = g;
        r.MenuNo = slot;
        r.StockCode = code;
        return r;
    }

    // The product a button sells, to change it.
    TStock &productAt(int g, int slot)
    {
        return catalog->StockInfo[catalog->findStock(catalog->Menus[g][slot].StockCode)];
    }

    // The demo-like shop: three groups, a few items each.
    void smallShop()
    {
        group(1, QStringLiteral("Cà phê"));
        group(2, QStringLiteral("Trà"));
        group(3, QStringLiteral("Sinh tố"));
        item(1, 1, QStringLiteral("1001"), QStringLiteral("Cà phê đen đá"), 25000);
        item(1, 2, QStringLiteral("1002"), QStringLiteral("Cà phê sữa đá"), 29000);
        item(2, 1, QStringLiteral("2001"), QStringLiteral("Trà đào cam sả"), 39000);
        item(3, 4, QStringLiteral("3004"), QStringLiteral("Nước ép dưa hấu"), 35000);
    }

    MenuPad &pad()
    {
        m_pad = std::make_unique<MenuPad>(catalog.get(), settings, log.get());
        return *m_pad;
    }

    std::unique_ptr<Catalog> catalog = std::make_unique<Catalog>();
    Settings settings;
    std::unique_ptr<DayLog> log;
    std::unique_ptr<MenuPad> m_pad;
};

}

TEST_F(MenuPadTest, OpensOnGroupOneWithCaptionsAndHints)
{
    smallShop();
    group(4, QStringLiteral("Bánh ngọt và đồ ăn nhẹ")); // longer than 12: breaks at blanks
    MenuPad &p = pad();

    EXPECT_EQ(p.Flag(), 1);
    EXPECT_EQ(p.itemPage(), 1);
    EXPECT_FALSE(p.RightEnd());
    EXPECT_EQ(p.group(1).caption, QStringLiteral("Cà phê"));
    EXPECT_TRUE(p.group(1).down);
    EXPECT_FALSE(p.group(2).down);
    EXPECT_EQ(p.group(4).caption, QStringLiteral("Bánh\rngọt\rvà\rđồ\răn\rnhẹ"));
    EXPECT_EQ(p.group(5).caption, QString());
    for (int t = 1; t <= 9; ++t)
        EXPECT_EQ(p.group(t).tag, t);

    // Four-line name caption, then the price.
    EXPECT_EQ(p.item(1).caption, QStringLiteral("Cà phê đen đá\r\r\r25.000"));
    EXPECT_EQ(p.item(1).hint, QStringLiteral("1001"));
    EXPECT_EQ(p.item(2).hint, QStringLiteral("1002"));
    EXPECT_EQ(p.item(3).caption, QString());
    EXPECT_EQ(p.item(3).hint, QString());
    EXPECT_EQ(p.entryAt(1)->StockCode, QStringLiteral("1001"));
    EXPECT_EQ(p.entryAt(3), nullptr);
}

TEST_F(MenuPadTest, ItemCaptionPutsThePriceAfterTheNameLines)
{
    const struct
    {
        const char *name;
        const char *caption;
    } cases[] = {
        {"Bông lan trứng", "Bông lan trứng\r\r\r39.000"},          // 14 characters: one line
        {"Bông lan trứng muối", "Bông lan trứng\rmuối\r\r39.000"}, // wrapped at blanks
        {"Trà Strawberrytea lớn", "Trà\rStrawberrytea\rlớn\r39.000"}, // a long word on its own line
    };
    for (const auto &c : cases) {
        TStock product;
        product.StockName = QString::fromUtf8(c.name);
        product.Amount = 39000;
        EXPECT_EQ(MenuPad::itemCaption(product), QString::fromUtf8(c.caption)) << c.name;
    }
}

TEST_F(MenuPadTest, GroupTouchAndItemPaging)
{
    smallShop();
    for (int slot = 1; slot <= 250; ++slot)
        item(2, slot, QStringLiteral("T%1").arg(slot), QStringLiteral("Trà %1").arg(slot), 1000 * slot);
    MenuPad &p = pad();

    ASSERT_TRUE(p.touchGroup(2));
    EXPECT_EQ(p.Flag(), 2);
    EXPECT_TRUE(p.group(2).down);
    EXPECT_FALSE(p.group(1).down);
    EXPECT_EQ(p.item(1).hint, QStringLiteral("T1"));

    // Item page p shows slot m + (p - 1) * 25.
    EXPECT_FALSE(p.previousItemPage()); // already on page 1
    ASSERT_TRUE(p.nextItemPage());
    EXPECT_EQ(p.itemPage(), 2);
    EXPECT_EQ(p.item(1).hint, QStringLiteral("T26"));
    EXPECT_EQ(p.item(25).hint, QStringLiteral("T50"));
    EXPECT_EQ(p.slotOf(25), 50);
    for (int page = 3; page <= 10; ++page)
        ASSERT_TRUE(p.nextItemPage());
    EXPECT_FALSE(p.nextItemPage()); // page 10 is the last
    EXPECT_EQ(p.itemPage(), 10);
    EXPECT_EQ(p.item(25).hint, QStringLiteral("T250"));

    // A group touch starts again on page 1.
    ASSERT_TRUE(p.touchGroup(3));
    EXPECT_EQ(p.itemPage(), 1);
    EXPECT_EQ(p.item(1).hint, QString());
    EXPECT_EQ(p.item(4).hint, QStringLiteral("3004"));
    // An empty group shows an empty grid.
    ASSERT_TRUE(p.touchGroup(7));
    EXPECT_EQ(p.Flag(), 7);
    for (int m = 1; m <= 25; ++m)
        EXPECT_TRUE(p.item(m).hint.isEmpty());
}

TEST_F(MenuPadTest, GroupBarPagingStopsAfterAnEmptyPage)
{
    for (int g = 1; g <= 11; ++g)
        group(g, QStringLiteral("Nhóm %1").arg(g));
    item(11, 1, QStringLiteral("B11"), QStringLiteral("Bánh"), 20000);
    MenuPad &p = pad();

    EXPECT_FALSE(p.previousGroupPage()); // first page
    ASSERT_TRUE(p.touchGroup(2));
    ASSERT_TRUE(p.nextGroupPage());
    // The selection keeps its position: group 2 becomes group 11.
    EXPECT_EQ(p.firstGroupOnPage(), 10);
    EXPECT_EQ(p.Flag(), 11);
    EXPECT_TRUE(p.group(2).down);
    EXPECT_EQ(p.group(1).caption, QStringLiteral("Nhóm 10"));
    EXPECT_EQ(p.group(3).caption, QString());
    EXPECT_EQ(p.item(1).hint, QStringLiteral("B11"));
    EXPECT_FALSE(p.RightEnd());

    ASSERT_TRUE(p.nextGroupPage()); // onto a page without groups
    EXPECT_TRUE(p.RightEnd());
    for (int t = 1; t <= 9; ++t)
        EXPECT_TRUE(p.group(t).caption.isEmpty());
    EXPECT_FALSE(p.nextGroupPage()); // blocked
    EXPECT_EQ(p.firstGroupOnPage(), 19);

    ASSERT_TRUE(p.previousGroupPage());
    EXPECT_EQ(p.firstGroupOnPage(), 10);
    EXPECT_FALSE(p.RightEnd());
    EXPECT_EQ(p.Flag(), 11);
}

TEST_F(MenuPadTest, FullGroupBarEndsAtTheBoundWithoutReadingPastIt)
{
    for (int g = 1; g <= Catalog::GroupBound; ++g) {
        group(g, QStringLiteral("G%1").arg(g));
        item(g, 1, QStringLiteral("C%1").arg(g), QStringLiteral("Món %1").arg(g), 1000);
    }
    MenuPad &p = pad();
    ASSERT_TRUE(p.touchGroup(9));
    int pages = 0;
    while (p.nextGroupPage())
        ++pages;
    // 180 groups fill 20 pages; the 21st (181..189) is past the bound and empty.
    EXPECT_EQ(pages, 20);
    EXPECT_EQ(p.firstGroupOnPage(), 181);
    EXPECT_EQ(p.Flag(), 189);
    EXPECT_TRUE(p.item(1).hint.isEmpty());
    ASSERT_TRUE(p.previousGroupPage());
    EXPECT_EQ(p.Flag(), 180);
    EXPECT_EQ(p.item(1).hint, QStringLiteral("C180"));
}

TEST_F(MenuPadTest, ColoursFollowMenuColor)
{
    group(1, QStringLiteral("Cà phê"), StoredGreen, StoredBlue);
    TMenus &coloured = item(1, 1, QStringLiteral("1001"), QStringLiteral("Đen đá"), 25000);
    coloured.FontColor = StoredRed;
    coloured.BackColor = StoredGreen;
    item(1, 2, QStringLiteral("1002"), QStringLiteral("Sữa đá"), 29000); // no colours of its own

    const struct
    {
        int menuColor;
        bool shapes;
        int groupFont, groupRect;
        int item1Font, item1Rect;
        int item2Font, item2Rect;
    } cases[] = {
        // Design look: no rectangles, black captions whatever the catalog says.
        {0, false, MenuPad::Black, MenuPad::White, MenuPad::Black, MenuPad::White, MenuPad::Black, MenuPad::White},
        // Per item: an item without colours is black on white.
        {1, true, Green, Blue, Red, Green, MenuPad::Black, MenuPad::White},
        // Per group: every item takes the group's colours.
        {2, true, Green, Blue, Green, Blue, Green, Blue},
    };
    for (const auto &c : cases) {
        settings.MenuColor = c.menuColor;
        for (int pass = 0; pass < 2; ++pass) {
            MenuPad &p = pad();
            if (pass == 1)
                ASSERT_TRUE(p.touchGroup(1)); // a group touch colours the same way
            SCOPED_TRACE(testing::Message() << "MenuColor " << c.menuColor << " pass " << pass);
            EXPECT_EQ(p.shapesVisible(), c.shapes);
            EXPECT_EQ(p.group(1).fontColor, c.groupFont);
            EXPECT_EQ(p.group(1).rectColor, c.groupRect);
            EXPECT_EQ(p.item(1).fontColor, c.item1Font);
            EXPECT_EQ(p.item(1).rectColor, c.item1Rect);
            EXPECT_EQ(p.item(2).fontColor, c.item2Font);
            EXPECT_EQ(p.item(2).rectColor, c.item2Rect);
            EXPECT_EQ(p.item(3).rectColor, MenuPad::White);
        }
    }
}

TEST_F(MenuPadTest, ColoursThatAreNotNumbers)
{
    QTemporaryDir home;
    FakeClock clock;
    log = std::make_unique<DayLog>(home.path(), clock);
    settings.MenuColor = 1;
    for (int g : {1, 10}) {
        group(g, QStringLiteral("Nhóm %1").arg(g), QStringLiteral("đỏ"), StoredBlue);
        TMenus &good = item(g, 1, QStringLiteral("A%1").arg(g), QStringLiteral("Món A"), 1000);
        good.BackColor = StoredGreen;
        TMenus &bad = item(g, 2, QStringLiteral("B%1").arg(g), QStringLiteral("Món B"), 1000);
        bad.BackColor = QStringLiteral("xanh");
        bad.FontColor = QStringLiteral("12x");
    }
    catalog->MenuGubun[10].BackColor = QStringLiteral("1.5");

    // Layout and group touch: an unreadable colour counts as none set.
    MenuPad &p = pad();
    EXPECT_EQ(p.group(1).fontColor, MenuPad::Black);
    EXPECT_EQ(p.item(2).fontColor, MenuPad::Black);
    EXPECT_EQ(p.item(2).rectColor, MenuPad::White);
    EXPECT_EQ(p.item(2).hint, QStringLiteral("B1"));

    // Group-bar paging: an unreadable rectangle colour leaves the rectangle as
    // it was (slot 2 was white, slot 1 green; group button 1 was blue).
    ASSERT_TRUE(p.nextGroupPage());
    EXPECT_EQ(p.Flag(), 10);
    EXPECT_EQ(p.group(1).rectColor, Blue);
    EXPECT_EQ(p.item(1).rectColor, Green);
    EXPECT_EQ(p.item(2).rectColor, MenuPad::White);
    EXPECT_EQ(p.item(2).fontColor, MenuPad::Black);

    // Each bad value is logged once, however often it is shown.
    p.touchGroup(1);
    p.touchGroup(1);
    QFile file(log->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("group 1 slot 2 \"xanh\"")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("\"1.5\"")));
    // The touch trace lines.
    EXPECT_TRUE(text.contains(QStringLiteral("sbG7Click :sbG1")));
    EXPECT_TRUE(text.contains(QStringLiteral("sbG7Click:FLAG:1")));
}

TEST_F(MenuPadTest, MenuLockOpensOnTheFirstListedGroup)
{
    for (int g = 1; g <= 14; ++g) {
        group(g, QStringLiteral("Nhóm %1").arg(g));
        item(g, 1, QStringLiteral("C%1").arg(g), QStringLiteral("Món %1").arg(g), 1000);
    }

    settings.MenuLock = QStringLiteral(",3,5,");
    MenuPad &p = pad();
    EXPECT_EQ(p.Flag(), 3);
    EXPECT_TRUE(p.group(3).down);
    EXPECT_FALSE(p.group(1).down);
    for (int t = 1; t <= 9; ++t)
        EXPECT_EQ(p.group(t).enabled, t == 3 || t == 5) << t;
    EXPECT_EQ(p.item(1).hint, QStringLiteral("C3"));
    EXPECT_TRUE(p.item(1).enabled);
    EXPECT_FALSE(p.touchGroup(1)); // not listed
    EXPECT_TRUE(p.touchGroup(5));

    // A page without a listed group: Flag moves to its first group, whose
    // items are shown but cannot be touched.
    ASSERT_TRUE(p.nextGroupPage());
    EXPECT_EQ(p.Flag(), 10);
    EXPECT_EQ(p.item(1).hint, QStringLiteral("C10"));
    EXPECT_FALSE(p.item(1).enabled);
    EXPECT_FALSE(p.item(2).enabled);
    for (int t = 1; t <= 9; ++t)
        EXPECT_FALSE(p.group(t).enabled);

    // A listed group on a later page: the bar opens on that page.
    settings.MenuLock = QStringLiteral(",12,1,");
    MenuPad &q = pad();
    EXPECT_EQ(q.firstGroupOnPage(), 10);
    EXPECT_EQ(q.Flag(), 12);
    EXPECT_TRUE(q.group(3).down);
    EXPECT_TRUE(q.group(3).enabled);
    EXPECT_FALSE(q.group(1).enabled);
    ASSERT_TRUE(q.previousGroupPage());
    EXPECT_EQ(q.Flag(), 1); // 12 - 9 = 3 is not listed; 1 is
    EXPECT_TRUE(q.group(1).down);
}

TEST_F(MenuPadTest, FunctionSlotsAndTheItemPageLayer)
{
    smallShop();
    for (int slot = 21; slot <= 25; ++slot)
        item(1, slot, QStringLiteral("X%1").arg(slot), QStringLiteral("Món %1").arg(slot), 1000);
    settings.ordFuncMenu = true;
    settings.LetsGoordID5 = 26;
    settings.LetsGoordID7 = 45;
    settings.useGRProdLayer = true;
    MenuPad &p = pad();

    EXPECT_TRUE(p.layerVisible());
    const PadButton &slot21 = p.item(21);
    EXPECT_TRUE(slot21.isFunction);
    EXPECT_EQ(slot21.hint, MenuPad::functionHint());
    EXPECT_EQ(slot21.tag, 26);
    EXPECT_EQ(slot21.caption, OrderFunctionTable::ordProgramNM(26));
    EXPECT_FALSE(slot21.caption.isEmpty());
    EXPECT_EQ(p.entryAt(21), nullptr);
    EXPECT_TRUE(p.item(23).isFunction);
    // A slot whose id is 0 stays an item slot.
    EXPECT_FALSE(p.item(22).isFunction);
    EXPECT_EQ(p.item(22).hint, QStringLiteral("X22"));

    // The pad never touches a function button again.
    ASSERT_TRUE(p.touchGroup(2));
    ASSERT_TRUE(p.nextItemPage());
    ASSERT_TRUE(p.nextGroupPage());
    EXPECT_EQ(p.item(21).hint, MenuPad::functionHint());
    EXPECT_EQ(p.item(21).tag, 26);
    EXPECT_EQ(p.item(22).hint, QString());

    // Switched off, the bottom row holds items.
    settings.ordFuncMenu = false;
    EXPECT_EQ(pad().item(21).hint, QStringLiteral("X21"));
}

TEST_F(MenuPadTest, StoppedProductsAreMarkedAndAReloadLeavesNoStaleButtons)
{
    smallShop();
    productAt(1, 2).Close = true;
    MenuPad &p = pad();
    EXPECT_TRUE(p.item(2).stopped);
    EXPECT_FALSE(p.item(1).stopped);

    // A reload in which group 1 lost its second button and group 3 went away.
    auto reloaded = std::make_unique<Catalog>();
    reloaded->MenuGubun[1] = catalog->MenuGubun[1];
    reloaded->MenuGubun[2] = catalog->MenuGubun[2];
    reloaded->Menus[1][1] = catalog->Menus[1][1];
    reloaded->appendStock(productAt(1, 1));
    ASSERT_TRUE(p.touchGroup(3));
    p.setCatalog(reloaded.get());
    EXPECT_EQ(p.Flag(), 1);
    EXPECT_EQ(p.item(1).hint, QStringLiteral("1001"));
    EXPECT_EQ(p.item(2).hint, QString());
    EXPECT_FALSE(p.item(2).stopped);
    EXPECT_EQ(p.group(3).caption, QString());

    // Without a catalog the pad is simply empty.
    p.setCatalog(nullptr);
    EXPECT_EQ(p.group(1).caption, QString());
    EXPECT_EQ(p.item(1).hint, QString());
    EXPECT_TRUE(p.touchGroup(4));
}

// A reload while the cashier works keeps the group page, the group and its
// item page; a group that is gone sends the pad back to its first layout.
TEST_F(MenuPadTest, AReloadKeepsThePlaceOfTheCashierWhileItsGroupExists)
{
    smallShop();
    for (int g = 10; g <= 12; ++g)
        group(g, QStringLiteral("G%1").arg(g));
    item(11, 27, QStringLiteral("1127"), QStringLiteral("Page two"), 1000);
    MenuPad &p = pad();
    ASSERT_TRUE(p.nextGroupPage());
    ASSERT_TRUE(p.touchGroup(2)); // group 11
    ASSERT_TRUE(p.nextItemPage());
    ASSERT_EQ(p.item(2).hint, QStringLiteral("1127"));

    productAt(11, 27).Amount = 1500;
    p.layoutKeepingPlace();
    EXPECT_EQ(p.firstGroupOnPage(), 10);
    EXPECT_EQ(p.Flag(), 11);
    EXPECT_EQ(p.itemPage(), 2);
    EXPECT_TRUE(p.group(2).down);
    EXPECT_EQ(p.item(2).priceText, QStringLiteral("1.500"));

    catalog->MenuGubun[11] = TMenuGubun{};
    p.layoutKeepingPlace();
    EXPECT_EQ(p.Flag(), 10);
    EXPECT_EQ(p.itemPage(), 1);
}
