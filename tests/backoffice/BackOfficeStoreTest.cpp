/*
 * Checks that each BackOfficeStore call reports a failed query with the database's own text, which
 * must name the table it could not use. The test drops the bill, staff, authority and float
 * tables, then runs every call through failureOf and looks for that table's name in the failure
 * text.
 */
#include "backoffice/BackOfficeStore.h"
#include "support/StoreFailure.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

TEST(BackOfficeStoreTest, ACallWhoseTableIsGoneFailsWithTheDatabasesText)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // Dropped first, because the tables a view reads cannot be dropped while the view still
    // depends on them.
    t.exec(QStringLiteral("DROP VIEW VI_POS")); // it reads the bill tables
    for (const char *table : {"HSTAFF", "AUTHORITY", "READYAMT", "HSALE", "HSALETOTAL", "WHSALE", "WHSALETOTAL"})
        t.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));

    BackOfficeStore store(t.handle());
    const QString date = QStringLiteral("20260302");
    // A full float entry for insertFloat, dated like the other calls, so its failure comes from
    // the table being gone.
    NewFloat entry;
    entry.InputDT = date;
    entry.InputTM = QStringLiteral("1200");
    entry.PosNo = 1;
    entry.userColumn = QStringLiteral("SMAN");
    entry.user = QStringLiteral("1000");
    entry.Amount = 500000;
    entry.SaleDT = date;
    // A list rather than a map, since several calls share a table; each lambda waits for the loop,
    // so the call runs under its own trace.
    const struct
    {
        const char *table; // the table the database's text names
        std::function<QString()> call;
    } cases[] = {
        {"HSTAFF", [&] { return failureOf(store.findStaff(QStringLiteral("1000"))); }},
        {"AUTHORITY", [&] { return failureOf(store.privilegeList(1)); }},
        {"READYAMT", [&] { return failureOf(store.floatCount(date, 1)); }},
        {"READYAMT", [&] { return failureOf(store.insertFloat(entry)); }},
        {"READYAMT", [&] { return failureOf(store.floatEntries(date, 1, QString())); }},
        {"READYAMT", [&] { return failureOf(store.cancelFloat(1, 1, date, QStringLiteral("1000"))); }},
        {"HSTAFF", [&] { return failureOf(store.activeStaff()); }},
        {"HSALE", [&] { return failureOf(store.countOlderSales(date, 1)); }},
        {"HSALE",
         [&] { return failureOf(store.moveOlderSales(date, std::nullopt, date, QStringLiteral("120000"), {})); }},
    };
    for (const auto &c : cases) {
        // Several cases name the same table, so the trace is what tells a failing case apart.
        SCOPED_TRACE(c.table);
        const QString error = c.call();
        // Only containment is checked, since the rest of the text comes from the database engine.
        EXPECT_TRUE(error.contains(QLatin1String(c.table))) << error.toStdString();
    }
}
