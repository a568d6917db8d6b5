/*
 * Exercises the menu layout editor against the demo shop database. Buttons are addressed by group
 * and page; products are chosen from a filtered list and then placed on, cleared from or coloured
 * on a chosen button; groups are named, deleted, coloured and paged. Each test drives the layout
 * only through its public calls. It then checks the HMENU and HMENUGUBUN rows, the slots the
 * screen would show and the texts the recording prompter got. A choice made with chooseButton,
 * chooseProduct or chooseGroup is kept by the layout and read by the next action, so the tests
 * always choose first and act after.
 */
#include "catalog/ColourValue.h"
#include "core/IniFile.h"
#include "core/SettingsLoader.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "masterdata/MenuLayout.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo shop: groups 1 .. 5 on group page 1, group 1 "Cà phê" with six
// coffees on buttons 1 .. 6, products 1001 .. 5001 in classes 01 .. 03.
class MenuLayoutTest : public ::testing::Test, protected TestTerminal
{
protected:
    // terminal.db is bound here, before layout.open() reads the first group page through it; t is
    // declared before layout, so the database object exists when the layout is constructed.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        layout.open();
    }

    // Searches the list as currently filtered, so after filterProducts a product outside the
    // chosen class, or a stopped one, gives -1.
    int productIndex(const QString &code) const
    {
        for (int i = 0; i < layout.products().size(); ++i)
            if (layout.products().at(i).code == code)
                return i;
        return -1;
    }

    int count(const QString &sql) { return t.scalar(sql).toInt(); }

    TestDatabase t {true};
    MenuLayout layout {terminal};
};

}

TEST(MenuLayoutNumbers, ButtonNumberAndPositionOfAPage)
{
    struct Case
    {
        int page, position, number;
    };
    // A page holds twenty-five buttons, as the cases show: page 2 position 3 is (2 - 1) × 25 + 3 =
    // 28, and buttonPosition maps 28 back to 3 and 250 to 25, the last position of its page rather
    // than 0.
    for (const Case c : {Case {1, 1, 1}, Case {1, 25, 25}, Case {2, 1, 26}, Case {2, 3, 28}, Case {10, 25, 250}}) {
        EXPECT_EQ(MenuLayout::buttonNumber(c.page, c.position), c.number) << c.page << "/" << c.position;
        EXPECT_EQ(MenuLayout::buttonPosition(c.number), c.position) << c.number;
    }
}

// Button 3 of menu page 2 is button 28 of the group; the button then shows
// the placed name and price, and a second product on it is refused.
TEST_F(MenuLayoutTest, PlacingOnButtonThreeOfPageTwoWritesButton28)
{
    // Paging right makes page 2 the menu page, so button 3 chosen next means group button 28 by
    // the rule tested above.
    ASSERT_TRUE(layout.menuPageRight());
    layout.chooseButton(3);
    layout.chooseProduct(productIndex(QStringLiteral("4001")));
    ASSERT_TRUE(layout.placeProduct()) << prompter.texts.join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STOCKCODE FROM HMENU WHERE ISEQ = 1 AND MENUNO = 28")).toString(),
              QStringLiteral("4001"));
    // The button row takes the product's sale price, 30000, which the caption shows grouped as
    // 30.000.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT AMOUNT FROM HMENU WHERE ISEQ = 1 AND MENUNO = 28")).toLongLong(), 30000);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT INPUTDT FROM HMENU WHERE ISEQ = 1 AND MENUNO = 28")).toString(),
              QStringLiteral("20260302"));
    // Slots count from 0, so slot 2 is button 3; the caption set at once joins name and price with
    // a carriage return, while a reopened layout builds it with GetMeneName.
    EXPECT_EQ(layout.buttonSlots()[2].caption, QStringLiteral("Bánh mì thịt\r30.000"));
    EXPECT_EQ(layout.buttonSlots()[2].hint, QStringLiteral("4001"));
    // Page 1's button 3 is untouched.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STOCKCODE FROM HMENU WHERE ISEQ = 1 AND MENUNO = 3")).toString(),
              QStringLiteral("1003"));

    layout.chooseProduct(productIndex(QStringLiteral("4002")));
    // The button is taken now, so a second product is refused; TakenText is the first text because
    // nothing was prompted earlier in this test.
    EXPECT_FALSE(layout.placeProduct());
    EXPECT_EQ(prompter.texts.value(0), MenuLayout::TakenText);

    // Read back on a fresh screen, the button shows the wrapped name and price.
    MenuLayout again(terminal);
    again.open();
    ASSERT_TRUE(again.menuPageRight());
    EXPECT_EQ(again.buttonSlots()[2].caption, GetMeneName(QStringLiteral("Bánh mì thịt")) + QStringLiteral("30.000"));
}

TEST_F(MenuLayoutTest, PlacingIsRefusedWithoutProductOrButton)
{
    // Nothing is chosen after open(), so the first refusal is NoProductText and the second comes
    // from the missing button; group 1 keeps its six rows.
    EXPECT_FALSE(layout.placeProduct()); // nothing chosen in the list
    layout.chooseProduct(0);
    EXPECT_FALSE(layout.placeProduct()); // no button chosen
    EXPECT_EQ(prompter.texts, (QStringList {MenuLayout::NoProductText, MenuLayout::ChooseText}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HMENU WHERE ISEQ = 1")), 6);
}

// Without a chosen button, clearing used to aim at a number computed from
// position 0 (the last button of the page before); now nothing is deleted.
TEST_F(MenuLayoutTest, ClearingNeedsAChosenButton)
{
    ASSERT_TRUE(layout.menuPageRight());
    EXPECT_FALSE(layout.clearButton());
    EXPECT_EQ(prompter.texts.value(0), MenuLayout::NotChosenText);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HMENU WHERE ISEQ = 1")), 6);

    ASSERT_TRUE(layout.menuPageLeft());
    // Button 2 is slot 1; its row is deleted and its caption empties at once, without reopening
    // the layout.
    layout.chooseButton(2);
    EXPECT_TRUE(layout.clearButton());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HMENU WHERE ISEQ = 1 AND MENUNO = 2")), 0);
    EXPECT_TRUE(layout.buttonSlots()[1].caption.isEmpty());
}

TEST_F(MenuLayoutTest, StoppedProductsAreNotListedAndTheClassFilterApplies)
{
    // Only the stopped word hides a product; filterProducts(-1) lists every class.
    t.exec(QStringLiteral("UPDATE HSTOCK SET VAT = 'ngưng' WHERE STOCKCODE = '1003'"));
    t.exec(QStringLiteral("UPDATE HSTOCK SET VAT = NULL WHERE STOCKCODE = '1004'"));
    layout.filterProducts(-1);
    EXPECT_EQ(productIndex(QStringLiteral("1003")), -1);
    EXPECT_GE(productIndex(QStringLiteral("1004")), 0); // no tax word is not stopped
    EXPECT_GE(productIndex(QStringLiteral("4001")), 0);

    // filterProducts takes an index into categories(), not a code: index 1 is class 02, whose demo
    // products all have codes starting with 4. Filtering drops the chosen product, so
    // chosenProduct is -1 afterwards.
    ASSERT_EQ(layout.categories().size(), 3);
    ASSERT_EQ(layout.categories().at(1).code, QStringLiteral("02"));
    layout.filterProducts(1);
    ASSERT_FALSE(layout.products().isEmpty());
    for (const LayoutProduct &p : layout.products())
        EXPECT_TRUE(p.code.startsWith(QLatin1Char('4'))) << p.code.toStdString();
    EXPECT_EQ(layout.chosenProduct(), -1);
}

TEST_F(MenuLayoutTest, GroupPagesStopAtTheFirstPageAndAtAnEmptyPage)
{
    // Choosing group 2 on page 1 sets Flag to 2; there is no page before page 1, so paging left
    // fails and Flag stays.
    layout.chooseGroup(2);
    EXPECT_FALSE(layout.groupPageLeft());
    EXPECT_EQ(layout.Flag(), 2);

    // Paging keeps the chosen slot: slot 2 of page 2, which starts at group 10, is group 11. The
    // page holds no group, so RightEnd is set and a further move right fails.
    ASSERT_TRUE(layout.groupPageRight()); // page 2 holds no group
    EXPECT_EQ(layout.Flag(), 11);
    EXPECT_EQ(layout.groupSlots()[0].number, 10);
    EXPECT_TRUE(layout.RightEnd());
    EXPECT_FALSE(layout.groupPageRight());

    // Coming back restores group 2, resets the menu page to 1 and shows group 2's buttons, the
    // first holding 2001.
    ASSERT_TRUE(layout.groupPageLeft());
    EXPECT_EQ(layout.Flag(), 2);
    EXPECT_EQ(layout.groupSlots()[1].name, QStringLiteral("Trà"));
    EXPECT_EQ(layout.menuPage(), 1);
    EXPECT_EQ(layout.buttonSlots()[0].hint, QStringLiteral("2001"));
}

TEST_F(MenuLayoutTest, GroupPagesEndAtGroup180)
{
    // One group on every page, so that no page stops the paging.
    for (int first = 10; first <= 172; first += 9)
        t.exec(QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (%1, 'G%1')").arg(first));
    layout.open();
    int moves = 0;
    while (layout.groupPageRight())
        ++moves;
    EXPECT_EQ(moves, 19);
    EXPECT_EQ(layout.groupSlots()[0].number, 172);
    EXPECT_EQ(layout.groupSlots()[8].number, 180);
    EXPECT_EQ(layout.Flag(), 172);
}

// A named button is not renamed: its group must be deleted first. Deleting
// keeps the group's buttons, and a new group on the number shows them again.
TEST_F(MenuLayoutTest, GroupIsRenamedOnlyAfterDeletingAndKeepsItsButtons)
{
    // Group 1 already has a name, so a new one is refused with TakenText, and a blank name with
    // EnterText, before any write.
    EXPECT_FALSE(layout.saveGroup(QStringLiteral("Trà sữa")));
    EXPECT_FALSE(layout.saveGroup(QStringLiteral("   ")));
    EXPECT_EQ(prompter.texts, (QStringList {MenuLayout::TakenText, MenuLayout::EnterText}));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT GUBUNNM FROM HMENUGUBUN WHERE ISEQ = 1")).toString(),
              QStringLiteral("Cà phê"));

    // Deleting removes only the HMENUGUBUN row; the six HMENU rows of group 1 remain and show
    // again under the next group saved on number 1.
    ASSERT_TRUE(layout.deleteGroup());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HMENUGUBUN WHERE ISEQ = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HMENU WHERE ISEQ = 1")), 6);
    EXPECT_TRUE(layout.groupSlots()[0].name.isEmpty());

    // The back colour chosen before saving is stored with the new group; the font colour was never
    // set, so it is written as "0".
    layout.setColourTarget(MenuLayout::ColourTarget::Back);
    layout.applyColour(0x336699);
    ASSERT_TRUE(layout.saveGroup(QStringLiteral("Trà sữa")));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT BACKCOLOR FROM HMENUGUBUN WHERE ISEQ = 1")).toString(),
              ColourText(0x336699));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT FONTCOLOR FROM HMENUGUBUN WHERE ISEQ = 1")).toString(),
              QStringLiteral("0"));

    MenuLayout again(terminal);
    again.open();
    EXPECT_EQ(again.groupSlots()[0].name, QStringLiteral("Trà sữa"));
    EXPECT_EQ(again.groupSlots()[0].backColour, 0x336699u);
    EXPECT_EQ(again.buttonSlots()[0].hint, QStringLiteral("1001"));
}

TEST_F(MenuLayoutTest, ColoursOfAGroupAndAButton)
{
    // applyColour sets the colour of whichever target was chosen last, so font and back take two
    // separate pairs of calls, and both are kept for the save calls below.
    layout.setColourTarget(MenuLayout::ColourTarget::Font);
    layout.applyColour(0xFFFFFF);
    layout.setColourTarget(MenuLayout::ColourTarget::Back);
    layout.applyColour(0x800000);

    EXPECT_FALSE(layout.setButtonColours()); // no button chosen
    layout.chooseButton(4);
    ASSERT_TRUE(layout.setButtonColours());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT FONTCOLOR FROM HMENU WHERE ISEQ = 1 AND MENUNO = 4")).toString(),
              ColourText(0xFFFFFF));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT BACKCOLOR FROM HMENU WHERE ISEQ = 1 AND MENUNO = 4")).toString(),
              ColourText(0x800000));
    EXPECT_EQ(layout.buttonSlots()[3].backColour, 0x800000u);

    // An empty button and a number without a group have no row to colour.
    layout.chooseButton(20);
    // Button 20 has no HMENU row, so there is nothing to colour; the group colour still saves,
    // while group 9 has no row and none is created for it.
    EXPECT_FALSE(layout.setButtonColours());
    ASSERT_TRUE(layout.setGroupColours());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT BACKCOLOR FROM HMENUGUBUN WHERE ISEQ = 1")).toString(),
              ColourText(0x800000));
    layout.chooseGroup(9);
    EXPECT_FALSE(layout.setGroupColours());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HMENUGUBUN WHERE ISEQ = 9")), 0);
}

TEST_F(MenuLayoutTest, MenuPageOptionIsWrittenAndTakenOver)
{
    // QTemporaryDir removes the folder when the test ends. The option is set both in the
    // terminal's settings in memory and in the settings file under PG_PATH, which IniFile reads
    // back.
    QTemporaryDir home;
    terminal.settings.PG_PATH = home.path();
    ASSERT_TRUE(layout.saveMenuPageOption(true));
    EXPECT_TRUE(terminal.settings.useGRProdLayer);
    EXPECT_TRUE(IniFile(settingsFilePath(home.path())).readBool(QStringLiteral("ORBANA"), QStringLiteral("useGRProdLayer"), false));
}
