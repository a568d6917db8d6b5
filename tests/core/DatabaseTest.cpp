/*
 * Tests Database's helpers: splitting an SQL script into statements, creating and opening an
 * embedded database file, and failures that carry the reason in their text. TestDatabase supplies
 * a fresh database file to each test that needs one.
 */
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

TEST(DatabaseTest, SplitsScriptsAtSemicolonsOutsideQuotesAndComments)
{
    const QStringList parts = Database::splitStatements(QStringLiteral(
        "-- a comment; with a semicolon\nCREATE TABLE A (X INTEGER);\n"
        "/* block; */ INSERT INTO A VALUES (1);INSERT INTO B VALUES ('x;''y');"));
    // Semicolons inside the line comment, the block comment and the quoted string do not split;
    // the doubled quote in 'x;''y' is an escaped quote inside the literal. Each part loses its
    // terminator, and the comment before the first statement is not kept in it.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("CREATE TABLE A (X INTEGER)"));
    EXPECT_EQ(parts[2], QStringLiteral("INSERT INTO B VALUES ('x;''y')"));
}

// A block whose body holds ';' is one statement between SET TERM lines.
TEST(DatabaseTest, SetTermChangesTheTerminatorForBlocks)
{
    const QStringList parts = Database::splitStatements(QStringLiteral(
        "DROP INDEX I;\nSET TERM ^ ;\nEXECUTE BLOCK AS BEGIN X = 1; Y = 2; END^\n"
        "SET TERM ; ^\nCREATE INDEX J ON A (X);"));
    // The SET TERM lines are not parts of their own. Between them "^" ends a statement, so the
    // block's inner semicolons stay in it, and after "SET TERM ; ^" the semicolon ends statements
    // again.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("DROP INDEX I"));
    EXPECT_EQ(parts[1], QStringLiteral("EXECUTE BLOCK AS BEGIN X = 1; Y = 2; END"));
    EXPECT_EQ(parts[2], QStringLiteral("CREATE INDEX J ON A (X)"));
}

TEST(DatabaseTest, CreatesAndOpensAnEmbeddedDatabase)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    EXPECT_TRUE(t.db().isOpen());
    // New files get 16 KB pages and a page cache of their own size.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")).toInt(), 16384);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT MON$PAGE_BUFFERS FROM MON$DATABASE")).toInt(), Database::CachePages);
}

TEST(DatabaseTest, FailuresCarryTheReason)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    Database elsewhere;
    DatabaseLocation missing;
    missing.filePath = t.folder() + QStringLiteral("/gone.fdb");
    const QString failing = QStringLiteral("INSERT INTO NOSUCHTABLE VALUES (1)");

    const struct
    {
        const char *name;
        std::function<StoreResult<>()> call;
        QString expected; // a part of the error text
    } cases[] = {
        {"a file that exists is not created again", [&] { return Database::createFile(t.filePath()); },
         QStringLiteral("exists already")},
        {"a missing file does not open", [&] { return elsewhere.open(missing); }, QStringLiteral("gone.fdb")},
        {"a script stops at the failing statement and names it",
         [&] {
             // FIRSTONE is created, the INSERT into a missing table fails, and LASTONE is never
             // reached.
             return t.db().runScript(QStringLiteral("CREATE TABLE FIRSTONE (X INTEGER);") + failing
                                     + QStringLiteral(";CREATE TABLE LASTONE (X INTEGER);"));
         },
         failing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StoreResult<> result = c.call();
        // A failed StoreResult converts to false.
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error().contains(c.expected)) << result.error().toStdString();
    }
    // The statements before the failing one stay, none after it ran.
    const QString tableCount = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'");
    // A failed script does not undo the statements that ran before the failure.
    EXPECT_EQ(t.scalar(tableCount.arg(QLatin1String("FIRSTONE"))).toInt(), 1);
    EXPECT_EQ(t.scalar(tableCount.arg(QLatin1String("LASTONE"))).toInt(), 0);
}
