#include "order/ProductStopMark.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

TEST(ProductStopMark, TogglesTheTensDigitAndKeepsTheGuestCount)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, QTY) VALUES ('CF01', 'Cà phê', 2)"));
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('TR01', 'Trà')"));

    ProductStopMark mark(t.handle());
    EXPECT_EQ(mark.StockClose(QStringLiteral("CF01")), std::optional<bool>(true));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toInt(), 12);
    EXPECT_EQ(mark.StockClose(QStringLiteral("CF01")), std::optional<bool>(false));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toInt(), 2);
    // A product without a quantity counts as 0.
    EXPECT_EQ(mark.StockClose(QStringLiteral("TR01")), std::optional<bool>(true));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'TR01'")).toInt(), 10);

    EXPECT_EQ(mark.StockClose(QStringLiteral("NONE' OR 1=1 --")), std::nullopt);
    EXPECT_FALSE(mark.lastError().isEmpty());
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toInt(), 2);
}
