/*
 * Checks ProductStopMark::StockClose, which flips a stop mark kept in the tens digit of
 * HSTOCK.QTY. When that digit is clear it adds 10 and returns true; when it is set it takes 10 off
 * and returns false. The units digit keeps the guest count, and failures come back as a
 * StoreResult error.
 */
#include "order/ProductStopMark.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

TEST(ProductStopMark, TogglesTheTensDigitAndKeepsTheGuestCount)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, QTY) VALUES ('CF01', 'Cà phê', 2)"));
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('TR01', 'Trà')"));

    // Gives nullopt on failure, so one comparison checks both that the call worked and which way
    // the mark went.
    auto mark = [&](const QString &code) {
        const StoreResult<bool> stopped = ProductStopMark(t.handle()).StockClose(code);
        return stopped ? std::optional<bool>(*stopped) : std::nullopt;
    };
    EXPECT_EQ(mark(QStringLiteral("CF01")), std::optional<bool>(true));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toInt(), 12);
    EXPECT_EQ(mark(QStringLiteral("CF01")), std::optional<bool>(false));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toInt(), 2);
    // A product without a quantity counts as 0.
    EXPECT_EQ(mark(QStringLiteral("TR01")), std::optional<bool>(true));
    // A NULL quantity is read as 0, so marking it stores 10.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'TR01'")).toInt(), 10);

    // The code is matched as literal text: the quote and OR clause match no row, the message
    // repeats the code, and CF01 still holds 2.
    const StoreResult<bool> missing = ProductStopMark(t.handle()).StockClose(QStringLiteral("NONE' OR 1=1 --"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), QStringLiteral("no product with the code NONE' OR 1=1 --"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toInt(), 2);

    // Without the product table the database's own text tells why.
    t.exec(QStringLiteral("DROP TABLE HSTOCK"));
    const StoreResult<bool> gone = ProductStopMark(t.handle()).StockClose(QStringLiteral("CF01"));
    EXPECT_FALSE(gone);
    EXPECT_TRUE(gone.error().contains(QLatin1String("HSTOCK"))) << gone.error().toStdString();
}
