#include "support/TestDatabase.h"

#include <gtest/gtest.h>

TEST(DatabaseTest, SplitsScriptsAtSemicolonsOutsideQuotesAndComments)
{
    const QStringList parts = Database::splitStatements(QStringLiteral(
        "-- a comment; with a semicolon\nCREATE TABLE A (X INTEGER);\n"
        "/* block; */ INSERT INTO A VALUES (1);INSERT INTO B VALUES ('x;''y');"));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("CREATE TABLE A (X INTEGER)"));
    EXPECT_EQ(parts[2], QStringLiteral("INSERT INTO B VALUES ('x;''y')"));
}

TEST(DatabaseTest, CreatesAndOpensAnEmbeddedDatabase)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    EXPECT_TRUE(t.db().isOpen());
}
