/*
 * Checks that every CatalogStore read reports a failure naming its table once that table is gone.
 * All the catalog tables are dropped first, then each read runs as one case. The text from
 * failureOf must contain the case's table name, and both readStaff and staffName are checked
 * against HSTAFF.
 */
#include "catalog/CatalogStore.h"
#include "support/StoreFailure.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A row callback that takes every row.
template <typename T>
CatalogStore::Rows<T> everyRow()
{
    return [](T &&) { return true; };
}

}

TEST(CatalogStoreTest, AReadWhoseTableIsGoneFailsWithTheDatabasesText)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // With every table dropped, each read fails at its query, whatever order the cases run in.
    for (const char *table : {"HMENUGUBUN", "HMENU", "HSTOCKGOO", "HSET", "HSTOCK", "HSETMENU", "CHIP", "CHIPSTOCK",
                              "OPENDANGA", "CANCELCODE", "HGIFTCODE", "PAYGUBUN", "HTABLE", "HSTAFF"})
        t.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));

    CatalogStore store(t.handle());
    // The value passed to readProducts does not matter here, since the read fails before any row.
    const QString stopped = QStringLiteral("x");
    const struct
    {
        const char *table; // the table the database's text names
        // std::function lets capturing lambdas that wrap reads with different result types share
        // one array.
        std::function<QString()> read;
    } cases[] = {
        {"HMENUGUBUN", [&] { return failureOf(store.readGroups(everyRow<TMenuGubun>())); }},
        {"HMENU", [&] { return failureOf(store.readMenuSlots(everyRow<TMenus>())); }},
        {"HSTOCKGOO", [&] { return failureOf(store.readGubunCodes(everyRow<TGubunCode>())); }},
        {"HSET", [&] { return failureOf(store.readSets(everyRow<TSet>())); }},
        {"HSTOCK", [&] { return failureOf(store.readProducts(stopped, everyRow<TStock>())); }},
        {"HSETMENU", [&] { return failureOf(store.readSetComponents(everyRow<TSetMenu>())); }},
        {"CHIP", [&] { return failureOf(store.readCoupons(QStringLiteral("20260302"), everyRow<TCoupon>())); }},
        {"CHIPSTOCK", [&] { return failureOf(store.readCouponProducts(everyRow<TCpStock>())); }},
        {"OPENDANGA", [&] { return failureOf(store.readOpenPrices(everyRow<TOpenDangaCode>())); }},
        {"CANCELCODE", [&] { return failureOf(store.readCancelReasons(everyRow<TordCancel>())); }},
        {"HGIFTCODE", [&] { return failureOf(store.readGiftCodes(everyRow<TGiftCode>())); }},
        {"PAYGUBUN", [&] { return failureOf(store.readPayGubun(everyRow<TPayGubun>())); }},
        {"HTABLE", [&] { return failureOf(store.readHeldTables(QStringLiteral("1"), everyRow<int>())); }},
        {"HSTAFF", [&] { return failureOf(store.readStaff(true, everyRow<TordUser>())); }},
        {"HSTAFF", [&] { return failureOf(store.staffName(QStringLiteral("1000"))); }},
    };
    for (const auto &c : cases) {
        // Labels any failing expectation with its case's table.
        SCOPED_TRACE(c.table);
        const QString error = c.read();
        EXPECT_TRUE(error.contains(QLatin1String(c.table))) << error.toStdString();
    }
}
