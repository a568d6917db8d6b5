#include "TerminalRush.h"

#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include "core/TerminalLock.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>

// Tills claim their terminal number on one database, each through its own
// connection: a number held by an attached connection is refused at once,
// and a closed connection frees its number.

namespace {

struct Step
{
    int till;       // which connection (0..2)
    int posNo;      // claim this number; 0 closes the connection
    bool claimed;   // the expected answer of a claim
};

struct Case
{
    const char *name;
    QList<Step> steps;
};

const Case cases[] = {
    {"the same number twice is refused", {{0, 4, true}, {1, 4, false}}},
    {"a different number is accepted", {{0, 4, true}, {1, 5, true}, {2, 4, false}, {2, 5, false}}},
    {"a number is free again once its holder closed",
     {{0, 4, true}, {1, 4, false}, {0, 0, true}, {1, 4, true}, {2, 4, false}}},
    {"the holder claiming again keeps it", {{0, 7, true}, {0, 7, true}, {1, 7, false}}},
    {"a refused till may claim another number", {{0, 1, true}, {1, 1, false}, {1, 2, true}, {0, 2, false}}},
};

void runCases(const DatabaseLocation &location)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::array<std::unique_ptr<Database>, 3> tills;
        for (const Step &step : c.steps) {
            SCOPED_TRACE(QStringLiteral("till %1, number %2").arg(step.till).arg(step.posNo).toStdString());
            std::unique_ptr<Database> &db = tills[size_t(step.till)];
            if (step.posNo == 0) {
                db.reset();
                continue;
            }
            if (!db) {
                db = std::make_unique<Database>();
                const StoreResult<> opened = db->open(location);
                ASSERT_TRUE(opened) << opened.error().toStdString();
            }
            QElapsedTimer timer;
            timer.start();
            const StoreResult<bool> claimed = TerminalLock(db->handle()).claim(step.posNo);
            ASSERT_TRUE(claimed) << claimed.error().toStdString();
            EXPECT_EQ(*claimed, step.claimed);
            // A refused till is told at once; it never waits for the holder.
            EXPECT_LT(timer.elapsed(), 5000);
        }
        // Every case starts with no running till.
        for (std::unique_ptr<Database> &db : tills)
            db.reset();
        Database cleaner;
        ASSERT_TRUE(cleaner.open(location));
        QSqlDatabase h = cleaner.handle();
        ASSERT_TRUE(h.transaction());
        QSqlQuery(h).exec(QStringLiteral("DELETE FROM TERMINAL_LOCK"));
        ASSERT_TRUE(h.commit());
    }
}

} // namespace

TEST(TerminalLockTest, OneRunningTillPerNumberThroughTheServer)
{
    TAV_NEED_FIREBIRD_SERVER();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
    const QString created = FirebirdServer::createDatabase(path);
    ASSERT_TRUE(created.isEmpty()) << created.toStdString();
    runCases(FirebirdServer::location(path));
}

// Within one process the embedded engine lets several connections attach;
// the claims behave the same.
TEST(TerminalLockTest, OneRunningTillPerNumberOnTheEmbeddedEngine)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    runCases(t.db().location());
}

// A till whose connection dropped claims its number again on a new
// connection. Its old attachment may still be listed (the server has not
// noticed a cut network yet): named as its own, it does not keep the till out;
// any other holder still does.
TEST(TerminalLockTest, ATillTakesBackTheNumberItsOldAttachmentHolds)
{
    TestDatabase t;
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    Database before, after, other;
    for (Database *db : {&before, &after, &other})
        ASSERT_TRUE(db->open(t.db().location()));
    TerminalLock old(before.handle());
    ASSERT_TRUE(old.claim(3).valueOr(false));
    const qint64 oldAttachment = old.currentAttachment().valueOr(0);
    ASSERT_GT(oldAttachment, 0);

    EXPECT_FALSE(TerminalLock(other.handle()).claim(3).valueOr(true));
    EXPECT_FALSE(TerminalLock(after.handle()).claim(3).valueOr(true));
    TerminalLock again(after.handle());
    EXPECT_TRUE(again.claim(3, oldAttachment).valueOr(false));
    // Now the new attachment holds it, against the others and the old one.
    EXPECT_NE(again.currentAttachment().valueOr(0), oldAttachment);
    EXPECT_FALSE(TerminalLock(other.handle()).claim(3, oldAttachment).valueOr(true));
    EXPECT_FALSE(TerminalLock(before.handle()).claim(3).valueOr(true));
}
