/*
 * Checks that ProductPriceStore::setSaleAmt reports failure in its StoreResult. An unknown code
 * fails with a message naming the code, and other rows keep their price. Once HSTOCK is dropped,
 * it fails with the database's own text, which names the table.
 */
#include "order/ProductPriceStore.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

TEST(ProductPriceStoreTest, AMissingProductOrProductTableFailsWithTheReason)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT) VALUES ('CF01', 'Cà phê', 25000)"));
    ProductPriceStore store(t.handle());

    const StoreResult<> missing = store.setSaleAmt(QStringLiteral("TR01"), 31000);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), QStringLiteral("no product with the code TR01"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT SALEAMT FROM HSTOCK WHERE STOCKCODE = 'CF01'")).toLongLong(), 25000);

    t.exec(QStringLiteral("DROP TABLE HSTOCK"));
    const StoreResult<> gone = store.setSaleAmt(QStringLiteral("CF01"), 27000);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(gone.error().contains(QLatin1String("HSTOCK"))) << gone.error().toStdString();
}
