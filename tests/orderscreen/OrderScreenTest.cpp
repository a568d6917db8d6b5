/*
 * Drives the main order screen by its widgets: clicks and key presses go in through QTest, and the
 * checks read the order list, the labels and the panels. OrderScreenTest builds an OrderSession
 * and a TfmMain over the fixture's cafe catalog, keeps a pointer to the session's order lines, and
 * finds widgets by object name. The tests cover ordering from the menu, the numeric pad,
 * struck-through cancellations, the hidden totals, product search, the barcode bar, keeping the
 * current row in view and the takeaway mark.
 */
#include "order/OrderFixture.h"
#include "orderscreen/OrderListView.h"
#include "orderscreen/TfmMain.h"
#include "session/OrderSession.h"
#include "orderscreen/TfrmBarKey.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main screen over the cafe catalog with the order lines bound to it;
// the tests touch buttons and read the order list and the labels.
class OrderScreenTest : public ::testing::Test, public OrderWorld
{
protected:
    void SetUp() override
    {
        // Menu group 1 gets its sequence number and name before the screen is built, since TfmMain
        // is created in this same step.
        catalog->MenuGubun[1].iSeq = 1;
        catalog->MenuGubun[1].Name = QStringLiteral("Cà phê");
        session = std::make_unique<OrderSession>(terminal);
        screen = std::make_unique<TfmMain>(terminal, *session);
        lines = &session->order();
        // Both are set on the screen's own order, so dialogs and supervisor checks that it raises
        // go to the fixture.
        lines->setEntryDialogs(&dialogs);
        lines->setSupervisorCheck(&supervisor);
    }

    // Records a failure when the name is missing but still returns null, so a later use of the
    // result will crash that test.
    template <typename T = QPushButton>
    T *find(const QString &name)
    {
        T *widget = screen->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // A widget of the screen by its object name, wherever it lies.
    template <typename T>
    T *child(const char *name)
    {
        return find<T>(QLatin1String(name));
    }
    QTreeWidget *list() { return child<QTreeWidget>("LV"); }
    QString text(const char *labelName) { return child<QLabel>(labelName)->text(); }
    bool hiddenTotalsShown() { return !child<QFrame>("pHiddenTotals")->isHidden(); }
    // Clicks with a real mouse event, so the button's clicked signal fires just as it would on the
    // till.
    void click(const QString &name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Column 0 holds the product name; each OrderLine field f is shown in column 1 + f.
    QString cell(int row, int column) { return list()->topLevelItem(row)->text(column); }

    std::unique_ptr<OrderSession> session;
    std::unique_ptr<TfmMain> screen;
    OrderLines *lines = nullptr; // the screen's own order
};

TEST_F(OrderScreenTest, TouchedItemsShowInTheListAndTheTotals)
{
    click(QStringLiteral("sbM01"));
    // Two touches of the same item make one line with quantity 2 (2 × 25000 = 50.000). Adding
    // 30000 for sbM02 gives 80.000, and lCount adds up quantities to 3.
    click(QStringLiteral("sbM01"));
    click(QStringLiteral("sbM02"));
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Cà phê sữa"));
    EXPECT_EQ(cell(0, 1 + OrderLine::fQty), QStringLiteral("2"));
    EXPECT_EQ(cell(0, 1 + OrderLine::fAmount), QStringLiteral("50.000"));
    EXPECT_EQ(cell(0, 1 + OrderLine::fDanga), QStringLiteral("25.000"));
    EXPECT_EQ(cell(1, 1 + OrderLine::fOrderTime), QStringLiteral("12:00"));
    EXPECT_EQ(text("lAccept"), QStringLiteral("80.000"));
    EXPECT_EQ(text("lCount"), QStringLiteral("3"));
    // The line just added becomes the list's current item.
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(1));
}

TEST_F(OrderScreenTest, NumericPadQuantityKeysAndDelete)
{
    click(QStringLiteral("SpeedButton5"));
    // The ten-thousand key scales the digit typed before it, giving 50.000 in edCalc.
    click(QStringLiteral("SpeedButton17")); // ten thousand
    EXPECT_EQ(child<QLineEdit>("edCalc")->text(), QStringLiteral("50.000"));
    click(QStringLiteral("SpeedButton11")); // clear
    EXPECT_TRUE(child<QLineEdit>("edCalc")->text().isEmpty());

    // A number on the pad before a menu key becomes that line's quantity, here 3.
    click(QStringLiteral("SpeedButton3"));
    click(QStringLiteral("sbM02"));
    EXPECT_EQ(cell(0, 1 + OrderLine::fQty), QStringLiteral("3"));
    click(QStringLiteral("SpeedButton16"));
    click(QStringLiteral("sbMinus"));
    click(QStringLiteral("sbMinus"));
    EXPECT_EQ(cell(0, 1 + OrderLine::fQty), QStringLiteral("2"));
    // The quantity falls from 3 to 2 and the amount becomes 2 × 30000 = 60.000.
    EXPECT_EQ(text("lAccept"), QStringLiteral("60.000"));

    click(QStringLiteral("SpeedButton19"));
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(text("lAccept"), QStringLiteral("0"));
    // A second delete finds no selected line and only writes to the message line.
    click(QStringLiteral("SpeedButton19"));
    EXPECT_EQ(text("lMsg"), QStringLiteral("Không có sản phẩm được lựa chọn."));
}

TEST_F(OrderScreenTest, CancelledAndReductionLinesAreStruckThrough)
{
    // Both lines are already stored (their last argument is a sequence), so 3 × 25000 + 30000 =
    // 105.000.
    lines->setLines({stored("CF01", "Cà phê sữa", 3, 25000, 7), stored("TR01", "Trà đào", 1, 30000, 8)});
    lines->GetTableTotal();
    EXPECT_EQ(text("lAccept"), QStringLiteral("105.000"));
    list()->setCurrentItem(list()->topLevelItem(0)); // a touch on the row selects the line
    // sbMinus on a stored line adds a struck-through reduction row of -1 below the others and
    // leaves the stored row as it was.
    click(QStringLiteral("sbMinus"));
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    EXPECT_FALSE(list()->topLevelItem(0)->font(0).strikeOut());
    EXPECT_TRUE(list()->topLevelItem(2)->font(0).strikeOut());
    EXPECT_EQ(cell(2, 1 + OrderLine::fQty), QStringLiteral("-1"));

    list()->setCurrentItem(list()->topLevelItem(1));
    // Deleting the stored tea strikes its row instead of removing it: 105000 − 25000 − 30000 =
    // 50.000, and the count is 3 − 1 = 2.
    click(QStringLiteral("SpeedButton19"));
    EXPECT_TRUE(list()->topLevelItem(1)->font(0).strikeOut());
    EXPECT_EQ(text("lAccept"), QStringLiteral("50.000"));
    EXPECT_EQ(text("lCount"), QStringLiteral("2"));
}

TEST_F(OrderScreenTest, FiveTouchesOnTheMessageLineRevealTheHiddenTotals)
{
    click(QStringLiteral("sbM01"));
    // Four touches are not enough; the fifth shows the hidden totals and five more hide them
    // again.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(child<QLabel>("lMsg"), Qt::LeftButton);
    EXPECT_FALSE(hiddenTotalsShown());
    QTest::mouseClick(child<QLabel>("lMsg"), Qt::LeftButton);
    EXPECT_TRUE(hiddenTotalsShown());
    EXPECT_EQ(find<QLabel>(QStringLiteral("lSaleTotal"))->text(), QStringLiteral("25.000"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("lCash"))->text(), QStringLiteral("25.000"));
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(child<QLabel>("lMsg"), Qt::LeftButton);
    EXPECT_FALSE(hiddenTotalsShown());
}

TEST_F(OrderScreenTest, ProductSearchListsSeveralAndOrdersTheChosenOne)
{
    child<QLineEdit>("Edit1")->setText(QStringLiteral("Combo"));
    // Combo matches several products, so they are listed in LV6 on Panel4 instead of being ordered
    // at once.
    QTest::keyClick(child<QLineEdit>("Edit1"), Qt::Key_Return);
    EXPECT_FALSE(child<QFrame>("Panel4")->isHidden());
    ASSERT_EQ(child<QTreeWidget>("LV6")->topLevelItemCount(), 4);
    child<QTreeWidget>("LV6")->setCurrentItem(child<QTreeWidget>("LV6")->topLevelItem(1));
    const QString chosen = child<QTreeWidget>("LV6")->topLevelItem(1)->text(0);
    // Orders the chosen row, closes the list and adds a line with that row's stock code.
    click(QStringLiteral("SpeedButton36"));
    EXPECT_TRUE(child<QFrame>("Panel4")->isHidden());
    ASSERT_GE(list()->topLevelItemCount(), 1);
    EXPECT_EQ(cell(0, 1 + OrderLine::fStockCode), chosen);

    child<QLineEdit>("Edit1")->setText(QStringLiteral("Phở"));
    // A search with no match leaves Panel4 hidden and only sets the message line.
    QTest::keyClick(child<QLineEdit>("Edit1"), Qt::Key_Return);
    EXPECT_TRUE(child<QFrame>("Panel4")->isHidden());
    EXPECT_EQ(text("lMsg"), QStringLiteral("Không được đăng ký"));
}

TEST_F(OrderScreenTest, ScannerAndBarcodeBar)
{
    // Keys typed on the screen build up in the barcode bar; Return orders the product with that
    // code and empties the bar.
    QTest::keyClicks(screen.get(), QStringLiteral("8934567890123"));
    TfrmBarKey *bar = screen->findChild<TfrmBarKey *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("8934567890123"));
    QTest::keyClick(screen.get(), Qt::Key_Return);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Sữa chua"));
    EXPECT_TRUE(bar->text().isEmpty());

    // While the bar is active, pad keys write into the bar and leave edCalc empty; sbBarClear
    // empties the bar and makes it inactive again.
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_TRUE(bar->isActive());
    for (const char *key : {"SpeedButton2", "SpeedButton10"})
        click(QLatin1String(key));
    EXPECT_EQ(bar->text(), QStringLiteral("20"));
    EXPECT_TRUE(child<QLineEdit>("edCalc")->text().isEmpty());
    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("sbBarClear")), Qt::LeftButton);
    EXPECT_FALSE(bar->isActive());
    EXPECT_TRUE(bar->text().isEmpty());

    const int normal = list()->height();
    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("sbBarToggle")), Qt::LeftButton);
    // The toggle makes the list taller and puts the bar 6 pixels below it; bottom() is the list's
    // last row, so the first free row is bottom() + 1.
    EXPECT_GT(list()->height(), normal);
    EXPECT_EQ(bar->y(), list()->geometry().bottom() + 1 + 6);
    QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("sbBarToggle")), Qt::LeftButton);
    EXPECT_EQ(list()->height(), normal);
}

// The line just added or selected is in view, in a long order and when the
// list gets shorter under it.
TEST_F(OrderScreenTest, TheAddedOrSelectedLineIsInView)
{
    // The window is shown so the list has a real viewport size that can be tested against.
    screen->show();
    QList<OrderLine> stock;
    for (int i = 1; i <= 29; ++i)
        stock << stored(QStringLiteral("CF01"), QStringLiteral("Cà phê sữa %1").arg(i), 1, 25000, i);
    lines->setLines(stock);
    auto inView = [this](int row) {
        QTreeWidgetItem *item = list()->topLevelItem(row);
        return item && list()->viewport()->rect().contains(list()->visualItemRect(item));
    };

    // 29 lines are already loaded, so this new line is the thirtieth and sits below the first
    // screenful.
    click(QStringLiteral("sbM02")); // the thirtieth line
    ASSERT_EQ(list()->topLevelItemCount(), 30);
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(29));
    EXPECT_TRUE(inView(29));
    EXPECT_FALSE(inView(0));

    lines->select(0);
    EXPECT_TRUE(inView(0));
    lines->select(29);
    EXPECT_TRUE(inView(29));

    // Orders are held: the list makes room for their panel and keeps the line.
    child<QFrame>("pnlDelay")->show();
    EXPECT_TRUE(inView(29));
    EXPECT_FALSE(child<QFrame>("pnlDelay")->geometry().intersects(list()->geometry()));
}

TEST_F(OrderScreenTest, TakeawayLinesAreMarked)
{
    lines->setLines({stored("CF01", "Cà phê sữa", 1, 25000, 7, OrderLine::Takeaway)});
    // A takeaway line shows the mark from OrderListView in front of its product name.
    EXPECT_EQ(cell(0, 0), OrderListView::takeawayMark() + QStringLiteral("Cà phê sữa"));
}

} // namespace
