/*
 * Tests the table that maps key strings to callbacks. run calls whatever is registered under a key
 * and reports whether there was anything. set replaces an entry, or removes it when given an empty
 * action. functionKey forms the "func:N" keys.
 */
#include "core/ActionTable.h"

#include <gtest/gtest.h>

TEST(ActionTableTest, RunsWhatIsRegisteredUnderAKey)
{
    ActionTable table;
    QStringList ran;
    // An empty table runs nothing and reports false.
    EXPECT_FALSE(table.run(QStringLiteral("sbCalc")));

    table.set(QStringLiteral("sbCalc"), [&] { ran << QStringLiteral("calc"); });
    table.set(ActionTable::functionKey(26), [&] { ran << QStringLiteral("26"); });
    EXPECT_EQ(ActionTable::functionKey(26), QStringLiteral("func:26"));
    EXPECT_TRUE(table.run(QStringLiteral("sbCalc")));
    EXPECT_TRUE(table.run(QStringLiteral("func:26")));
    EXPECT_FALSE(table.run(QStringLiteral("func:27")));
    EXPECT_EQ(ran, (QStringList {QStringLiteral("calc"), QStringLiteral("26")}));

    // Replacing, removing, and an empty action that removes.
    table.set(QStringLiteral("sbCalc"), [&] { ran << QStringLiteral("calc2"); });
    table.run(QStringLiteral("sbCalc"));
    EXPECT_EQ(ran.last(), QStringLiteral("calc2"));
    // Setting an empty action removes the key instead of storing it, so has reports false.
    table.set(QStringLiteral("sbCalc"), {});
    EXPECT_FALSE(table.has(QStringLiteral("sbCalc")));
    table.remove(QStringLiteral("func:26"));
    EXPECT_FALSE(table.run(QStringLiteral("func:26")));

    // An action may remove its own key while it runs.
    table.set(QStringLiteral("once"), [&] {
        table.remove(QStringLiteral("once"));
        ran << QStringLiteral("once");
    });
    // The first run completes and appends even though the action removed its own entry. The second
    // run then finds nothing.
    EXPECT_TRUE(table.run(QStringLiteral("once")));
    EXPECT_FALSE(table.run(QStringLiteral("once")));
    EXPECT_EQ(ran.last(), QStringLiteral("once"));
}
