/*
 * Tests BulkReader, which runs a SELECT over a Qt database handle and passes each row to a
 * callback as a BulkRow. A row is read by column as text or as a whole number, or checked for
 * NULL. The callback's bool return decides whether reading goes on. select returns a StoreResult
 * whose error carries the engine's text. The fixture makes one table holding a full row, plus a
 * row that is NULL except for a padded number stored as text.
 */
#include "core/BulkReader.h"

#include "support/TestDatabase.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

class BulkReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // The columns cover each kind a row may hold: integers of three sizes, a scaled numeric, a
        // double, varchar, char and timestamp.
        db.exec(QStringLiteral("CREATE TABLE BULKTEST (N INTEGER, S SMALLINT, B BIGINT, D NUMERIC(15, 2),"
                               " F DOUBLE PRECISION, V VARCHAR(20), C CHAR(4), T TIMESTAMP)"));
        db.exec(QStringLiteral("INSERT INTO BULKTEST VALUES (7, -3, 9000000000, 12.5, 2.5, ' Cà phê ', 'ab',"
                               " CURRENT_TIMESTAMP)"));
        // The NULL N makes this row sort second under NULLS LAST. The spaces around 42 check that
        // whole() still finds the number in text.
        db.exec(QStringLiteral("INSERT INTO BULKTEST (N, V) VALUES (NULL, ' 42 ')"));
    }

    TestDatabase db;
};

}

// Every column kind a row gives, as text and as a whole number, and NULL.
TEST_F(BulkReaderTest, RowsGiveTextAndWholeNumbersOfEachColumnKind)
{
    BulkReader reader(db.handle());
    QList<QStringList> texts;
    QList<QList<qint64>> numbers;
    QList<QList<bool>> nulls;
    const StoreResult<> read = reader.select(
        QStringLiteral("SELECT N, S, B, D, F, V, C FROM BULKTEST ORDER BY N NULLS LAST"), [&](const BulkRow &row) {
            QStringList t;
            QList<qint64> n;
            QList<bool> z;
            for (int column = 0; column < 7; ++column) {
                t << row.text(column);
                n << row.whole(column);
                z << row.isNull(column);
            }
            texts << t;
            numbers << n;
            nulls << z;
            return true;
        });
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    ASSERT_EQ(texts.size(), 2);
    // The VARCHAR keeps its leading and trailing spaces, but the CHAR(4) value comes back as "ab"
    // without its padding.
    EXPECT_EQ(texts[0], QStringList({QStringLiteral("7"), QStringLiteral("-3"), QStringLiteral("9000000000"),
                                     QStringLiteral("12.5"), QStringLiteral("2.5"), QStringLiteral(" Cà phê "),
                                     QStringLiteral("ab")}));
    // whole rounds the fractional columns: 12.5 gives 13 and 2.5 gives 3, so these halves go up
    // rather than to even. Text that holds no number gives 0.
    EXPECT_EQ(numbers[0], QList<qint64>({7, -3, 9000000000LL, 13, 3, 0, 0}));
    EXPECT_EQ(nulls[0], QList<bool>(7, false));
    // NULL is empty text and 0; text holding a number gives it.
    EXPECT_EQ(texts[1][0], QString());
    EXPECT_TRUE(nulls[1][0]);
    EXPECT_EQ(numbers[1][0], 0);
    EXPECT_EQ(numbers[1][5], 42);
}

TEST_F(BulkReaderTest, StopsWhenTheCallbackSaysSoAndReportsFailures)
{
    BulkReader reader(db.handle());
    int rows = 0;
    ASSERT_TRUE(reader.select(QStringLiteral("SELECT N FROM BULKTEST"), [&](const BulkRow &row) {
        ++rows;
        // The statement has one column, so column 1 lies past the row's end. Asking for it reads
        // as NULL instead of failing.
        EXPECT_TRUE(row.isNull(1)); // past the row's end
        return false;
    }).ok());
    // Returning false after the first row stops the read, and select still reports ok.
    EXPECT_EQ(rows, 1);

    const StoreResult<> missing = reader.select(QStringLiteral("SELECT X FROM NO_SUCH_TABLE"), [](const BulkRow &) {
        return true;
    });
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("NO_SUCH_TABLE"))) << missing.error().toStdString();

    // A TIMESTAMP column makes the select fail, unlike the column kinds read above.
    const StoreResult<> timestamp = reader.select(QStringLiteral("SELECT T FROM BULKTEST"), [](const BulkRow &) {
        return true;
    });
    EXPECT_FALSE(timestamp.ok());

    // The reader still works after a failed statement.
    rows = 0;
    // After the two failures the same reader runs again and sees both rows.
    ASSERT_TRUE(reader.select(QStringLiteral("SELECT N FROM BULKTEST"), [&](const BulkRow &) {
        ++rows;
        return true;
    }).ok());
    EXPECT_EQ(rows, 2);
}

// The reader sees one committed snapshot: neither what the Qt connection has
// not committed yet, nor what is committed after its first read.
TEST_F(BulkReaderTest, ReadsOneCommittedSnapshot)
{
    // Gives -1 on failure, so a failed read is never mistaken for a count.
    auto count = [](BulkReader &reader) {
        int rows = 0;
        const StoreResult<> read = reader.select(QStringLiteral("SELECT N FROM BULKTEST"), [&](const BulkRow &) {
            ++rows;
            return true;
        });
        return read.ok() ? rows : -1;
    };
    QSqlDatabase h = db.handle();
    ASSERT_TRUE(h.transaction());
    QSqlQuery insert(h);
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO BULKTEST (N) VALUES (8)")));
    BulkReader reader(h);
    // The row inserted on the Qt connection is not committed, and the reader does not see it.
    EXPECT_EQ(count(reader), 2);
    ASSERT_TRUE(h.commit());
    // The same reader still counts 2 after the commit, because its snapshot was fixed at its first
    // read. A new reader sees 3.
    EXPECT_EQ(count(reader), 2);
    BulkReader later(h);
    EXPECT_EQ(count(later), 3);
}

TEST(BulkReaderAttachTest, AnUnreachableDatabaseFailsWithTheEnginesText)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("bulk-missing"));
    db.setDatabaseName(QStringLiteral("/nonexistent/folder/NOFILE.FDB"));
    db.setUserName(QStringLiteral("SYSDBA"));
    {
        // The reader lives in its own scope, and db is reset afterwards. This way no handle to the
        // named connection is left when removeDatabase runs.
        BulkReader reader(db);
        const StoreResult<> read = reader.select(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), [](const BulkRow &) {
            return true;
        });
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.error().isEmpty());
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bulk-missing"));
}
