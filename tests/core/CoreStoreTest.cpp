/*
 * Checks that each CoreStore call whose table has been dropped fails with the database's own text
 * naming that table. Each case pairs the expected table name with a call, and failureOf turns that
 * call's result into its error text.
 */
#include "core/CoreStore.h"
#include "support/StoreFailure.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

TEST(CoreStoreTest, ACallWhoseTableIsGoneFailsWithTheDatabasesText)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // Dropped first so that the tables it depends on can be dropped below.
    t.exec(QStringLiteral("DROP VIEW VI_POS")); // it reads the bill tables
    for (const char *table : {"READYAMT", "WHSALETOTAL", "HORDNO", "ACCCODE"})
        t.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));

    CoreStore store(t.handle());
    const QString date = QStringLiteral("20260302");
    const struct
    {
        const char *table; // the table the database's text names
        std::function<QString()> call;
    } cases[] = {
        {"READYAMT", [&] { return failureOf(store.NextSeq(QStringLiteral("ReadyAmt"), QStringLiteral("iSeq"))); }},
        {"WHSALETOTAL", [&] { return failureOf(store.MaxBillNo(date, QStringLiteral("1"))); }},
        {"WHSALETOTAL", [&] { return failureOf(store.nextBillNo(date, 1)); }},
        {"HORDNO", [&] { return failureOf(store.takeOrderNumber(date, 1, false, 99)); }},
        {"ACCCODE", [&] { return failureOf(store.checkConnection()); }},
    };
    for (const auto &c : cases) {
        // Names the case's table in any failure. The two WHSALETOTAL cases share that label.
        SCOPED_TRACE(c.table);
        const QString error = c.call();
        EXPECT_TRUE(error.contains(QLatin1String(c.table))) << error.toStdString();
    }
}
