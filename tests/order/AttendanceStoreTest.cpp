/*
 * Checks that AttendanceStore passes the database's own error text through when its tables are
 * missing. After HSTAFF and HWORK are dropped, every listed call must fail with a message naming
 * the table it used.
 */
#include "order/AttendanceStore.h"
#include "support/StoreFailure.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

TEST(AttendanceStoreTest, ACallWhoseTableIsGoneFailsWithTheDatabasesText)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    t.exec(QStringLiteral("DROP TABLE HSTAFF"));
    t.exec(QStringLiteral("DROP TABLE HWORK"));

    AttendanceStore store(t.handle());
    const QString user = QStringLiteral("1000");
    const QString date = QStringLiteral("20260302");
    const struct
    {
        const char *table; // the table the database's text names
        std::function<QString()> call;
    } cases[] = {
        {"HSTAFF", [&] { return failureOf(store.staffOfCard(QStringLiteral("1111"))); }},
        {"HWORK", [&] { return failureOf(store.lastRecord(user)); }},
        {"HWORK", [&] { return failureOf(store.insertStart(user, date, date + QStringLiteral("090000"), 1)); }},
        {"HWORK", [&] { return failureOf(store.updateEnd(user, date, date + QStringLiteral("170000"), 1, 8, 0)); }},
    };
    // failureOf turns each call's result into its error text; the lambdas capture store, user and
    // date by reference, and all three outlive the loop.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString error = c.call();
        EXPECT_TRUE(error.contains(QLatin1String(c.table))) << error.toStdString();
    }
}
