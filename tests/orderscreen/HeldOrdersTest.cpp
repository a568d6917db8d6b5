#include "tables/TableStoreFixture.h"

#include "core/ActionTable.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class HeldOrdersTest : public TableStoreTest
{
protected:
    // Puts an order of `touches` items (menu slots) on hold.
    void holdOrder(std::initializer_list<int> touches)
    {
        for (int slot : touches)
            touch(slot);
        table->SpeedButton26Click();
    }

    // The slot numbers the four buttons recall ("" for a free button).
    QStringList buttonCaptions() const
    {
        QStringList tags;
        for (const HeldOrders::SlotButton &b : table->held().buttons())
            tags << (b.Tag > 0 ? QString::number(b.Tag) : QString());
        return tags;
    }

    QStringList heldTables() const
    {
        return rows(QStringLiteral("SELECT DISTINCT TABLENO FROM HTABLE ORDER BY TABLENO"));
    }
};

} // namespace

TEST_F(HeldOrdersTest, HoldTakesTheFirstFreeSlotAndRecallBringsTheOrderBack)
{
    ASSERT_TRUE(table->FormShow());
    EXPECT_FALSE(table->held().panelVisible());
    holdOrder({1});
    holdOrder({2, 2});
    EXPECT_EQ(heldTables(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    const int heldOrdNo = rows(QStringLiteral("SELECT ORDNO FROM HTABLE_SUB WHERE TABLENO = 3")).value(0).toInt();

    // Slots 2 and 3 are taken: the next hold uses 4, and table 1 is empty again.
    holdOrder({5});
    EXPECT_EQ(heldTables(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB WHERE TABLENO = 4")), 1);
    EXPECT_EQ(order->count(), 0);
    EXPECT_EQ(table->session().lTable, QStringLiteral("1"));
    EXPECT_TRUE(table->held().panelVisible());
    EXPECT_EQ(buttonCaptions(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QString()}));
    // Each button shows what its order comes to and when it was held.
    EXPECT_EQ(table->held().buttons()[1].caption, QStringLiteral("60.000\n#3  12:00"));

    // Recall of slot 3: the peach teas are the current order again, with the
    // order number they were held with.
    table->sbDelay1Click(3);
    ASSERT_EQ(order->count(), 1);
    EXPECT_EQ(order->line(0).StockCode, QStringLiteral("TR01"));
    EXPECT_EQ(order->line(0).Qty, 2);
    EXPECT_EQ(table->session().TableInfo.OrdNO, heldOrdNo);
    EXPECT_FALSE(table->held().occupied(3));
    EXPECT_EQ(buttonCaptions(), (QStringList{QStringLiteral("2"), QStringLiteral("4"), QString(), QString()}));
    EXPECT_EQ(heldTables(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));

    // A freed slot is taken again by the next hold.
    table->SpeedButton26Click();
    EXPECT_TRUE(table->held().occupied(3));
}

TEST_F(HeldOrdersTest, FourButtonsShowTheFirstFourHeldOrders)
{
    ASSERT_TRUE(table->FormShow());
    for (int i = 0; i < 5; ++i)
        holdOrder({1});
    EXPECT_EQ(buttonCaptions(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                             QStringLiteral("5")}));
    EXPECT_TRUE(table->held().occupied(6));
    EXPECT_EQ(table->held().buttons()[3].Tag, 5);

    table->sbDelay1Click(3);
    table->SpeedButton26Click(); // back on hold, in slot 3 again
    table->sbDelay1Click(4);
    EXPECT_EQ(buttonCaptions(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                             QStringLiteral("6")}));

    // The slots come back from the store when the till starts again.
    restart();
    catalog->pDelay.clear();
    ASSERT_TRUE(table->loadSlots());
    EXPECT_EQ(buttonCaptions(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                             QStringLiteral("6")}));
    EXPECT_TRUE(table->held().occupied(1));
    // The amount comes back from the store, the time from the latest line.
    EXPECT_TRUE(table->held().buttons()[0].caption.startsWith(QStringLiteral("25.000\n#2  ")));
}

TEST_F(HeldOrdersTest, RefusalsLeaveEverythingWhereItIs)
{
    ASSERT_TRUE(table->FormShow());
    // Nothing to hold.
    table->SpeedButton26Click();
    EXPECT_EQ(prompter.texts.value(0), HeldOrders::msgNothingSelected());

    holdOrder({1});
    // Recalling over an order with an amount to receive.
    touch(2);
    table->sbDelay1Click(2);
    EXPECT_EQ(prompter.texts.last(), HeldOrders::msgNotRegistered());
    EXPECT_EQ(order->count(), 1);
    EXPECT_TRUE(table->held().occupied(2));
    EXPECT_EQ(heldTables(), QStringList{QStringLiteral("2")});

    // An order whose save is refused stays the current order.
    OrderLine tea = order->line(0);
    tea.Amount = 1;
    order->replaceLine(0, tea);
    table->SpeedButton26Click();
    EXPECT_EQ(prompter.texts.last(), HeldOrders::msgNotRegistered());
    EXPECT_EQ(table->session().lTable, QStringLiteral("1"));
    EXPECT_FALSE(table->held().occupied(3));
    EXPECT_EQ(order->count(), 1);

    // With all ten slots in use a hold says so and does nothing else.
    tea.Amount = 30000;
    order->replaceLine(0, tea);
    order->GetTableTotal();
    for (int n = 3; n <= HeldOrders::LastSlot; ++n)
        catalog->pDelay[n].pSeq = n;
    table->SpeedButton26Click();
    EXPECT_EQ(prompter.texts.last(), HeldOrders::msgAllSlotsTaken());
    EXPECT_EQ(order->count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE WHERE TABLENO = 1")), 0);
}

TEST_F(HeldOrdersTest, TheMainScreenShowsTheStoredOrderAndItsHoldSlots)
{
    ASSERT_TRUE(table->FormShow());
    holdOrder({2});
    touch(1);
    touch(1);
    ASSERT_TRUE(table->TableSave());
    table.reset();

    ActionTable actions;
    terminal.actions = &actions;
    catalog->MenuGubun[1].iSeq = 1;
    OrderSession session(terminal);
    auto screen = std::make_unique<TfmMain>(terminal, session);
    screen->show();
    QTreeWidget *list = screen->findChild<QTreeWidget *>(QStringLiteral("LV"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("lAccept"))->text(), QStringLiteral("50.000"));
    const int ordNo = session.tableState().TableInfo.OrdNO;
    EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("lOrdNo"))->text(), QStringLiteral("Số đơn %1").arg(ordNo));
    auto *slot1 = screen->findChild<QPushButton *>(QStringLiteral("sbDelay1"));
    auto *slot2 = screen->findChild<QPushButton *>(QStringLiteral("sbDelay2"));
    auto *held = screen->findChild<QFrame *>(QStringLiteral("pnlDelay"));
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->isVisible());
    EXPECT_TRUE(slot1->text().endsWith(QStringLiteral("#2  12:00"))) << slot1->text().toStdString();

    screen->findChild<QPushButton *>(QStringLiteral("SpeedButton26"))->click();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(slot2->text(), QStringLiteral("50.000\n#3  12:00"));
    slot1->click();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Trà đào"));
    EXPECT_EQ(slot1->text(), QStringLiteral("50.000\n#3  12:00"));

    // The panel has its own strip under the list; SpeedButton35 moves it to
    // the foot of the order column with the list's bottom, and back.
    const QRect listRect = list->geometry();
    EXPECT_FALSE(held->geometry().intersects(listRect));
    EXPECT_GT(held->y(), listRect.bottom());
    const int top = held->y();
    screen->findChild<QPushButton *>(QStringLiteral("SpeedButton35"))->click();
    EXPECT_GT(held->y(), top);
    EXPECT_GT(held->y(), list->geometry().bottom());
    EXPECT_LE(held->geometry().bottom(), 768 - 48);
    screen->findChild<QPushButton *>(QStringLiteral("SpeedButton35"))->click();
    EXPECT_EQ(held->y(), top);
    EXPECT_EQ(list->geometry(), listRect);

    // Deleting the last line in counter mode saves the empty order and shows
    // table 1 afresh.
    session.order().select(0);
    screen->findChild<QPushButton *>(QStringLiteral("SpeedButton19"))->click();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE WHERE TABLENO = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ORDERCANCEL")), 1);
    screen.reset();
}
