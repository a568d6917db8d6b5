/*
 * Tests how SchemaStore upgrades older databases to SchemaFiles::newestVersion with the built-in
 * steps. Helpers turn a new TestDatabase back into an older version by dropping the objects later
 * versions added and setting SCHEMA_VERSION. makeVersion1 goes furthest: it removes the version
 * and lock tables and puts back a non-unique descending READYAMT index. Each test then writes
 * rows, runs upgrade, and checks the version reached, that the earlier rows survive and that the
 * new objects behave. floatKeys and floatIndexes read READYAMT, so the state after a failed or
 * repeated upgrade can be compared with the state before and with a new database.
 */
#include "support/TestDatabase.h"

#include "core/SchemaFiles.h"
#include "core/SchemaStore.h"
#include "core/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// What version 4 added: the kitchen's print queue.
void dropKitchenQueue(TestDatabase &t)
{
    // The table goes before its sequences, and the objects of one version are dropped together so
    // the database looks as if they never existed.
    t.exec(QStringLiteral("DROP TABLE KITCHENQUEUE"));
    t.exec(QStringLiteral("DROP SEQUENCE GEN_KITCHENQUEUE_ISEQ"));
    t.exec(QStringLiteral("DROP SEQUENCE GEN_KITCHENQUEUE_BATCH"));
}

// What version 5 added: the receipts stored sales still wait for.
void dropReceiptsDue(TestDatabase &t)
{
    t.exec(QStringLiteral("DROP TABLE RECEIPTDUE"));
}

// What version 6 added: the owner's journal, its number and its guard.
void dropJournal(TestDatabase &t)
{
    // The trigger is dropped first and the exception last, since Firebird refuses to drop an
    // object that another object still depends on.
    t.exec(QStringLiteral("DROP TRIGGER JOURNAL_NO_CHANGE"));
    t.exec(QStringLiteral("DROP TABLE JOURNAL"));
    t.exec(QStringLiteral("DROP SEQUENCE GEN_JOURNAL_ISEQ"));
    t.exec(QStringLiteral("DROP EXCEPTION JOURNAL_APPEND_ONLY"));
}

// The objects of version 8: the catalog change rows and their triggers.
void dropCatalogChange(TestDatabase &t)
{
    // Each of the thirteen catalogue tables has a trigger named after it. The triggers go before
    // the procedure, table and sequence that the other drops remove.
    for (const char *table : {"HMENUGUBUN", "HMENU", "HSTOCKGOO", "HSET", "HSTOCK", "HSETMENU", "CHIP", "CHIPSTOCK", "OPENDANGA", "CANCELCODE", "HGIFTCODE", "PAYGUBUN", "HSTAFF"})
        t.exec(QStringLiteral("DROP TRIGGER %1_CATALOG_CHANGE").arg(QLatin1String(table)));
    t.exec(QStringLiteral("DROP PROCEDURE NOTE_CATALOG_CHANGE"));
    t.exec(QStringLiteral("DROP TABLE CATALOG_CHANGE"));
    t.exec(QStringLiteral("DROP SEQUENCE GEN_CATALOG_CHANGE"));
}

// The object of version 10: the names of lines a day close left to remove.
void dropClosedLines(TestDatabase &t)
{
    t.exec(QStringLiteral("DROP TABLE CLOSEDLINES"));
}

// A database as the tills before the version table left it: today's tables
// with READYAMT.ISEQ indexed but not unique, and no SCHEMA_VERSION or
// TERMINAL_LOCK.
void makeVersion1(TestDatabase &t)
{
    // With SCHEMA_VERSION gone, versionOf reports 1, as the version-1 tests expect.
    t.exec(QStringLiteral("DROP TABLE SCHEMA_VERSION"));
    t.exec(QStringLiteral("DROP TABLE TERMINAL_LOCK"));
    dropKitchenQueue(t);
    dropReceiptsDue(t);
    dropJournal(t);
    dropCatalogChange(t);
    dropClosedLines(t);
    // The unique index is swapped for a descending non-unique one, which lets READYAMT hold the
    // repeated keys that the upgrade must renumber.
    t.exec(QStringLiteral("DROP INDEX UQ_READYAMT_ISEQ"));
    t.exec(QStringLiteral("CREATE DESCENDING INDEX IX_READYAMT_ISEQ ON READYAMT (ISEQ)"));
}

// ISEQ of READYAMT in the order the rows were written (AMOUNT numbers them),
// "-" for NULL.
QStringList floatKeys(TestDatabase &t)
{
    QStringList keys;
    Transaction tx(t.handle());
    QSqlQuery q(t.handle());
    // addFloats numbers AMOUNT 1, 2, 3 in writing order, so ordering by AMOUNT returns the keys in
    // the order they were written.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT ISEQ FROM READYAMT ORDER BY AMOUNT"))) << q.lastError().text().toStdString();
    while (q.next())
        keys << (q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString());
    return keys;
}

// Index name and unique flag of READYAMT's indexes.
QStringList floatIndexes(TestDatabase &t)
{
    QStringList names;
    Transaction tx(t.handle());
    QSqlQuery q(t.handle());
    // A NULL unique flag or index type is read as 0. RDB$INDEX_TYPE 1 marks a descending index.
    // Sorting by name makes the lists comparable whatever order the indexes were created in.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), COALESCE(RDB$UNIQUE_FLAG, 0),"
                                      " COALESCE(RDB$INDEX_TYPE, 0) FROM RDB$INDICES"
                                      " WHERE RDB$RELATION_NAME = 'READYAMT' ORDER BY 1")));
    while (q.next())
        names << QStringLiteral("%1 unique=%2 desc=%3").arg(q.value(0).toString()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
    return names;
}

// Returns -1, with the test marked failed, when the version cannot be read.
int versionOf(TestDatabase &t)
{
    SchemaStore store(t.handle());
    const StoreResult<int> v = store.version();
    EXPECT_TRUE(v) << v.error().toStdString();
    return v.valueOr(-1);
}

// Writes one float per key ("-" for NULL), AMOUNT 1, 2, 3 ... in order.
void addFloats(TestDatabase &t, const QStringList &keys)
{
    // The pre-increment gives the first key AMOUNT 1. With keys "2 - 1" the rows become (2, 1),
    // (NULL, 2) and (1, 3).
    int amount = 0;
    for (const QString &key : keys)
        t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, POSNO, SALEDT, AMOUNT) VALUES (%1, 1, '20260301', %2)")
                   .arg(key == QLatin1String("-") ? QStringLiteral("NULL") : key)
                   .arg(++amount));
}

} // namespace

TEST(SchemaUpgradeTest, NewDatabaseHoldsTheNewestVersionAndEveryStepIsBuiltIn)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // A new database already holds the newest version.
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
    const QList<SchemaStep> steps = SchemaFiles::upgradeSteps();
    // One step per version after 1, so the list holds newestVersion - 1 scripts, none of them
    // blank.
    ASSERT_EQ(steps.size(), SchemaFiles::newestVersion - 1);
    for (const SchemaStep &step : steps)
        EXPECT_FALSE(step.script.trimmed().isEmpty()) << "db/upgrade/" << step.version << ".sql";
}

// Version 1 -> 2 keeps every float and gives a repeated ISEQ the next free
// number, the first row of a number keeping it.
TEST(SchemaUpgradeTest, Version1GetsUniqueFloatKeysAndKeepsItsRows)
{
    // The index list of a new database is read once and used as the target for every upgraded
    // case.
    const QStringList freshIndexes = [] {
        TestDatabase fresh;
        return floatIndexes(fresh);
    }();
    // A repeated key keeps its first row. Later repeats take numbers above the highest key, lower
    // keys first: in "2 - 1 2 - 1" the highest is 2, the second 1 gets 3 and the second 2 gets 4.
    // NULLs are neither changed nor counted.
    const struct
    {
        const char *name;
        const char *before;
        const char *after;
    } cases[] = {
        {"no floats", "", ""},
        {"distinct keys stay", "1 2 3", "1 2 3"},
        {"a repeated key moves above the highest", "1 1 2", "1 3 2"},
        {"three of one key", "5 5 5 4", "5 6 7 4"},
        {"two repeated keys, NULLs kept", "2 - 1 2 - 1", "2 - 1 4 - 3"},
    };
    const auto keys = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        makeVersion1(t);
        addFloats(t, keys(c.before));
        // A sale line written before the upgrade must keep its 50000, so the steps leave the sales
        // tables' rows alone.
        t.exec(QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, MJDT, PSEQ, STOCKCODE, QTY, AMOUNT)"
                              " VALUES (1, 1, '20260301', 7, 'CF01', 2, 50000)"));
        ASSERT_EQ(versionOf(t), 1);

        SchemaStore store(t.handle());
        const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
        ASSERT_TRUE(up) << up.error().toStdString();
        // One call climbs from 1 to the newest version through every step.
        EXPECT_EQ(up->from, 1);
        EXPECT_EQ(up->to, SchemaFiles::newestVersion);
        EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
        EXPECT_EQ(floatKeys(t), keys(c.after));
        EXPECT_EQ(t.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM HSALE WHERE STOCKCODE = 'CF01' AND PSEQ = 7")).toInt(),
                  50000);

        // The upgraded table has the indexes of a new database.
        EXPECT_EQ(floatIndexes(t), freshIndexes);

        // A second start finds nothing to do.
        const StoreResult<SchemaUpgrade> again = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
        // A second run reports from equal to to, and SCHEMA_VERSION still holds one row, so the
        // version row is updated rather than added to.
        ASSERT_TRUE(again) << again.error().toStdString();
        EXPECT_EQ(again->from, again->to);
        EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")).toInt(), 1);
    }
}

TEST(SchemaUpgradeTest, UpgradedFloatKeysAreUnique)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    makeVersion1(t);
    // "1 1" is upgraded to "1 2", so an insert of key 2 must be rejected by the unique index. The
    // failing insert runs in a transaction that is never committed.
    addFloats(t, {QStringLiteral("1"), QStringLiteral("1")});
    SchemaStore store(t.handle());
    ASSERT_TRUE(store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion));

    Transaction tx(t.handle());
    QSqlQuery q(t.handle());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, AMOUNT) VALUES (2, 9)")));
}

// Whatever stops the upgrade, the database keeps its version and its rows.
TEST(SchemaUpgradeTest, AFailingUpgradeLeavesVersionAndRowsAsTheyWere)
{
    // breaks fails on an unknown column type. writes inserts a row, zeroes every AMOUNT and drops
    // the index, so any part of it that survived a failure would show.
    const QString breaks = QStringLiteral("CREATE TABLE BROKEN (X NO_SUCH_TYPE)");
    const QString writes = QStringLiteral("INSERT INTO READYAMT (ISEQ, AMOUNT) VALUES (99, 99);\n"
                                          "UPDATE READYAMT SET AMOUNT = 0;\n"
                                          "DROP INDEX IX_READYAMT_ISEQ;\n");
    const struct
    {
        const char *name;
        QList<SchemaStep> steps;
        int newest;
        QString error; // a part of the failure text
    } cases[] = {
        {"the only step fails after writing", {{2, writes + breaks}}, 2, QStringLiteral("version 2")},
        {"the second step fails after the first wrote", {{2, writes}, {3, breaks}}, 3, QStringLiteral("version 3")},
        {"a step is missing", {{2, writes}}, 3, QStringLiteral("No upgrade script to schema version 3")},
        {"the real steps, then a missing one", SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion + 1,
         QStringLiteral("No upgrade script")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        makeVersion1(t);
        addFloats(t, QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")});
        const QStringList indexesBefore = floatIndexes(t);

        SchemaStore store(t.handle());
        const StoreResult<SchemaUpgrade> up = store.upgrade(c.steps, c.newest);
        ASSERT_FALSE(up);
        EXPECT_TRUE(up.error().contains(c.error)) << up.error().toStdString();
        // Everything is as before: version 1, keys "1 1 2", AMOUNT summing to 1 + 2 + 3 = 6 with
        // the zeroing undone, and the original indexes. Even a step that had completed is undone.
        EXPECT_EQ(versionOf(t), 1);
        EXPECT_EQ(floatKeys(t).join(QLatin1Char(' ')), QStringLiteral("1 1 2"));
        EXPECT_EQ(t.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM READYAMT")).toInt(), 6);
        EXPECT_EQ(floatIndexes(t), indexesBefore);

        // The next start upgrades it after all.
        const StoreResult<SchemaUpgrade> later = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
        ASSERT_TRUE(later) << later.error().toStdString();
        EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
        EXPECT_EQ(floatKeys(t).join(QLatin1Char(' ')), QStringLiteral("1 3 2"));
    }
}

TEST(SchemaUpgradeTest, ANewerDatabaseIsLeftAsItIs)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // Raises the stored version above anything this code knows, here newest + 5.
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = %1").arg(SchemaFiles::newestVersion + 5));
    SchemaStore store(t.handle());
    // The call succeeds but runs no step. It reports databaseIsNewer, keeps from at the stored
    // version and leaves the version unchanged, so no downgrade happens.
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_TRUE(up->databaseIsNewer());
    EXPECT_EQ(up->from, SchemaFiles::newestVersion + 5);
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion + 5);
}

// Version 3 -> 4: the kitchen queue appears, the open orders stay as they were.
TEST(SchemaUpgradeTest, Version3GetsTheKitchenQueue)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    dropKitchenQueue(t);
    dropReceiptsDue(t);
    dropJournal(t);
    dropCatalogChange(t);
    dropClosedLines(t);
    // The objects of versions 4 and later are dropped and the version set to 3. The open-order row
    // written next must survive the upgrade.
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = 3"));
    t.exec(QStringLiteral("INSERT INTO HTABLE (ISEQ, TABLENO, POSNO, STOCKCODE, QTY, KITPRN) VALUES (1, 1, 1, 'CF01', 2, '1')"));
    ASSERT_EQ(versionOf(t), 3);

    SchemaStore store(t.handle());
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_EQ(up->from, 3);
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
    // The row is written without STATE, so the 0 read back is the column's default.
    t.exec(QStringLiteral("INSERT INTO KITCHENQUEUE (ISEQ, BATCH, KIND, KITPRN)"
                          " VALUES (NEXT VALUE FOR GEN_KITCHENQUEUE_ISEQ, NEXT VALUE FOR GEN_KITCHENQUEUE_BATCH, 'O', 1)"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT STATE FROM KITCHENQUEUE")).toInt(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT QTY FROM HTABLE")).toInt(), 2);
}

// Version 4 -> 5: the table of receipts due appears; the bills stay as they were.
TEST(SchemaUpgradeTest, Version4GetsTheReceiptsDue)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    dropReceiptsDue(t);
    dropJournal(t);
    dropCatalogChange(t);
    dropClosedLines(t);
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = 4"));
    t.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, MJDT, PSEQ, TOTALAMT) VALUES (1, '20260302', 7, 50000)"));

    SchemaStore store(t.handle());
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_EQ(up->from, 4);
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
    t.exec(QStringLiteral("INSERT INTO RECEIPTDUE (POSNO, MJDT, PSEQ) VALUES (1, '20260302', 7)"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM RECEIPTDUE")).toInt(), 1);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT TOTALAMT FROM HSALETOTAL")).toInt(), 50000);
    // One mark per bill.
    Transaction tx(t.handle());
    QSqlQuery q(t.handle());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO RECEIPTDUE (POSNO, MJDT, PSEQ) VALUES (1, '20260302', 7)")));
}

// Version 5 -> 6: the journal appears, numbered by its generator and closed
// to changes; the movements already booked stay as they were.
TEST(SchemaUpgradeTest, Version5GetsTheJournal)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    dropJournal(t);
    dropCatalogChange(t);
    dropClosedLines(t);
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = 5"));
    t.exec(QStringLiteral("INSERT INTO INOUT (ISEQ, POSNO, AMOUNT, SALEDT) VALUES (1, 1, 70000, '20260302')"));
    ASSERT_EQ(versionOf(t), 5);

    SchemaStore store(t.handle());
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_EQ(up->from, 5);
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
    // The first value of the journal's generator is 1.
    t.exec(QStringLiteral("INSERT INTO JOURNAL (ISEQ, KIND, AMOUNT) VALUES (NEXT VALUE FOR GEN_JOURNAL_ISEQ, 'CASH_IN', 5)"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT ISEQ FROM JOURNAL")).toInt(), 1);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT AMOUNT FROM INOUT")).toInt(), 70000);
    Transaction tx(t.handle());
    QSqlQuery q(t.handle());
    // The guard rejects both the update and the delete, leaving only inserts.
    EXPECT_FALSE(q.exec(QStringLiteral("UPDATE JOURNAL SET AMOUNT = 6")));
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM JOURNAL")));
}

// Version 6 -> 7: a staff password may be a hash of some 80 characters; the
// stored passwords stay as they were.
TEST(SchemaUpgradeTest, Version6GetsRoomForPasswordHashes)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    // PWD is rebuilt as VARCHAR(40) as it was at version 6. The hash is 13 + 24 + 1 + 44 = 82
    // characters long, so writing it fails now.
    t.exec(QStringLiteral("ALTER TABLE HSTAFF DROP PWD"));
    t.exec(QStringLiteral("ALTER TABLE HSTAFF ADD PWD VARCHAR(40)"));
    dropCatalogChange(t);
    dropClosedLines(t);
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = 6"));
    t.exec(QStringLiteral("INSERT INTO HSTAFF (USERNO, USERID, PWD, LVL) VALUES (1, '1000', '1234', 1)"));
    const QString hash = QStringLiteral("pbkdf2$20000$") + QString(24, QLatin1Char('s')) + QLatin1Char('$')
                         + QString(44, QLatin1Char('h'));
    {
        // The failing update runs in its own scoped transaction, which ends before the upgrade
        // starts.
        Transaction tx(t.handle());
        QSqlQuery q(t.handle());
        EXPECT_FALSE(q.exec(QStringLiteral("UPDATE HSTAFF SET PWD = '%1'").arg(hash)));
    }

    SchemaStore store(t.handle());
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_EQ(up->from, 6);
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
    // The widened column keeps the stored password, and the 82-character hash now fits.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT PWD FROM HSTAFF")).toString(), QStringLiteral("1234"));
    t.exec(QStringLiteral("UPDATE HSTAFF SET PWD = '%1'").arg(hash));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT PWD FROM HSTAFF")).toString(), hash);
}

// Version 7 -> 8: the history's lines lose their archive-stamp index and
// keep their rows.
TEST(SchemaUpgradeTest, Version7DropsTheHistoryLineStampIndex)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    dropCatalogChange(t);
    dropClosedLines(t);
    // The index that version 8 removes is put back, so the upgrade has something to drop.
    t.exec(QStringLiteral("CREATE INDEX IX_WHSALE_BATCH ON WHSALE (INPUTDT, INPUTTM)"));
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = 7"));
    t.exec(QStringLiteral("INSERT INTO WHSALE (INPUTDT, INPUTTM, MJDT, POSNO, PSEQ, AMOUNT)"
                          " VALUES ('20260303', '233000', '20260302', 1, 7, 50000)"));

    SchemaStore store(t.handle());
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_EQ(up->from, 7);
    EXPECT_EQ(versionOf(t), SchemaFiles::newestVersion);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_WHSALE_BATCH'")).toInt(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT AMOUNT FROM WHSALE")).toInt(), 50000);
}

// Version 8 -> 9: a transaction that writes the catalog's tables leaves one
// change row however many rows it writes; one that is rolled back leaves none.
TEST(SchemaUpgradeTest, Version8NotesEachCatalogChangeOnce)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    dropCatalogChange(t);
    dropClosedLines(t);
    t.exec(QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = 8"));

    SchemaStore store(t.handle());
    const StoreResult<SchemaUpgrade> up = store.upgrade(SchemaFiles::upgradeSteps(), SchemaFiles::newestVersion);
    ASSERT_TRUE(up) << up.error().toStdString();
    EXPECT_EQ(up->from, 8);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM CATALOG_CHANGE")).toInt(), 0);

    QSqlDatabase db = t.handle();
    // Runs the statements in one transaction, then commits or rolls back. An ASSERT inside returns
    // only from the lambda.
    auto write = [&db](const QStringList &statements, bool commit) {
        ASSERT_TRUE(db.transaction());
        for (const QString &sql : statements) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
        if (commit)
            ASSERT_TRUE(db.commit());
        else
            ASSERT_TRUE(db.rollback());
    };
    // Three inserts over two catalogue tables in one committed transaction leave a single change
    // row.
    write({QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('A1', 'A')"),
           QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('A2', 'B')"),
           QStringLiteral("INSERT INTO HMENUGUBUN (ISEQ, GUBUNNM) VALUES (1, 'G')")},
          true);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM CATALOG_CHANGE")).toInt(), 1);
    // A rolled-back delete leaves no row, and a later committed update adds the second.
    write({QStringLiteral("DELETE FROM HSTOCK WHERE STOCKCODE = 'A1'")}, false);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM CATALOG_CHANGE")).toInt(), 1);
    write({QStringLiteral("UPDATE HSTOCK SET SALEAMT = 5 WHERE STOCKCODE = 'A2'")}, true);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM CATALOG_CHANGE")).toInt(), 2);
    // Tables outside the catalog leave no row.
    write({QStringLiteral("INSERT INTO JREALJAEGO (INPUTDT, STOCKCODE, QTY) VALUES ('20260301', 'A2', 0)")}, true);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM CATALOG_CHANGE")).toInt(), 2);
}
