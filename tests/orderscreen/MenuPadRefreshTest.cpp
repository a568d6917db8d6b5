/*
 * Checks that changing a product's unit price with the price key updates the caption of its menu
 * button straight away. The price is set through the screen's own buttons on a table store seeded
 * with a known price for CF01.
 */
#include "tables/TableStoreFixture.h"

#include "core/ActionTable.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class MenuPadRefreshTest : public TableStoreTest
{
};

}

// A new unit price stored as the product's price shows on the product's menu
// button at once, not only after the next touch of its group.
TEST_F(MenuPadRefreshTest, AStoredPriceChangeShowsOnTheMenuButtonAtOnce)
{
    // The stock row is replaced so that CF01 starts at 25000 and the button's first caption is
    // known.
    s_db->exec(QStringLiteral("DELETE FROM HSTOCK WHERE STOCKCODE = 'CF01'"));
    s_db->exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT) VALUES ('CF01', 'Cà phê sữa', 25000)"));
    ActionTable actions;
    terminal.actions = &actions;
    catalog->MenuGubun[1].iSeq = 1;
    OrderSession session(terminal);
    auto screen = std::make_unique<TfmMain>(terminal, session);
    screen->show();
    auto *coffee = screen->findChild<QPushButton *>(QStringLiteral("sbM01"));
    ASSERT_NE(coffee, nullptr);
    ASSERT_TRUE(coffee->text().contains(QStringLiteral("25.000"))) << coffee->text().toStdString();

    coffee->click();
    screen->findChild<QPushButton *>(QStringLiteral("SpeedButton14"))->click();
    // Turning on CheckBox1 before the price key makes the typed 26000 the line's unit price, which
    // the button then shows.
    screen->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
    for (const char *key : {"2", "6", "0", "0", "0"})
        session.order().SpeedButton1Click(QString::fromLatin1(key));
    screen->findChild<QPushButton *>(QStringLiteral("SpeedButton25"))->click();

    EXPECT_EQ(session.order().line(0).Danga, 26000);
    EXPECT_TRUE(coffee->text().contains(QStringLiteral("26.000"))) << coffee->text().toStdString();
    screen.reset();
}
