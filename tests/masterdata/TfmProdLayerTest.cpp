/*
 * Works the product layout screen of the demo shop only through its named controls, so the checks
 * cover what a user sees as well as the HMENU and HMENUGUBUN rows that result. Two helpers find a
 * push button by object name and click it only when it is shown and enabled.
 */
#include "core/Terminal.h"
#include "masterdata/screens/TfmProdLayer.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QPushButton *button(QWidget &screen, const char *name)
{
    // Records a failure naming the object when no such button exists, and returns null in that
    // case.
    auto *b = screen.findChild<QPushButton *>(QLatin1String(name));
    EXPECT_TRUE(b) << name;
    return b;
}

void click(QWidget &screen, const char *name)
{
    QPushButton *b = button(screen, name);
    // A hidden or disabled button would ignore the click, so the helper fails first; an ASSERT in
    // a void helper ends only this call.
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

}

// The demo shop on the layout screen, worked through its named controls:
// the group's buttons show, a product goes onto button 3 of menu page 2, the
// page buttons show with the "PAGE" option, and a group is renamed after it
// has been deleted.
TEST(TfmProdLayerTest, PlacesAProductAndNamesAGroupThroughItsControls)
{
    TestDatabase t {true};
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    QTemporaryDir home;
    TestTerminal tt;
    tt.terminal.db = &t.db();
    // PG_PATH points at a temporary folder that is removed after the test.
    tt.terminal.settings.PG_PATH = home.path();
    TfmProdLayer screen(tt.terminal);
    screen.show();

    EXPECT_EQ(button(screen, "sbG1")->text(), QStringLiteral("Cà phê"));
    EXPECT_TRUE(button(screen, "sbG1")->isChecked());
    EXPECT_TRUE(button(screen, "sbM01")->text().startsWith(QStringLiteral("Cà phê đen đá\n25.000")));
    EXPECT_EQ(button(screen, "sbM01")->toolTip(), QStringLiteral("1001"));
    // The page buttons stay hidden until CheckBox1, the page option, is ticked.
    EXPECT_FALSE(screen.pGRLayer->isVisible());

    click(screen, "sbG4");
    EXPECT_TRUE(button(screen, "sbM01")->text().startsWith(QStringLiteral("Bánh mì thịt")));
    EXPECT_FALSE(button(screen, "sbG1")->isChecked());

    screen.CheckBox1->setChecked(true);
    ASSERT_TRUE(screen.pGRLayer->isVisible());
    // Moving right shows the next menu page, still empty.
    click(screen, "sbORight");
    EXPECT_TRUE(button(screen, "sbM01")->text().isEmpty());
    QTreeWidgetItem *product = screen.LV->findItems(QStringLiteral("3003"), Qt::MatchExactly, 0).value(0);
    ASSERT_TRUE(product);
    screen.LV->setCurrentItem(product);
    // The button is checked first; SpeedButton14 then places the tree's current product on it.
    click(screen, "sbM03");
    EXPECT_TRUE(button(screen, "sbM03")->isChecked());
    click(screen, "SpeedButton14");
    EXPECT_EQ(button(screen, "sbM03")->text(), QStringLiteral("Nước ép cam\n39.000"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STOCKCODE FROM HMENU WHERE ISEQ = 4 AND MENUNO = 28")).toString(),
              QStringLiteral("3003"));

    // A named group keeps its name until it is deleted.
    screen.ComboBox4->setEditText(QStringLiteral("Bánh ngọt"));
    // Group 4 already has a name, so naming it is refused with TakenText until SpeedButton13
    // deletes the name.
    click(screen, "SpeedButton12");
    EXPECT_EQ(tt.prompter.texts.value(0), MenuLayout::TakenText);
    click(screen, "SpeedButton13");
    EXPECT_TRUE(button(screen, "sbG4")->text().isEmpty());
    click(screen, "SpeedButton12");
    EXPECT_EQ(button(screen, "sbG4")->text(), QStringLiteral("Bánh ngọt"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT GUBUNNM FROM HMENUGUBUN WHERE ISEQ = 4")).toString(),
              QStringLiteral("Bánh ngọt"));

    // Accepting stores the ticked page option in the terminal settings.
    click(screen, "SpeedButton6");
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(tt.terminal.settings.useGRProdLayer);
}
