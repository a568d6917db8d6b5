#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "catalog/CatalogWatch.h"
#include "core/Database.h"
#include "core/Settings.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One till's catalog over an embedded database, reloaded by a watch whose
// permission the test holds.
class CatalogWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        watch.noteLoaded();
        reload();
    }

    void reload()
    {
        ++loads;
        CatalogLoader(settings, t.handle(), QStringLiteral("20260302")).load(catalog);
    }

    TestDatabase t;
    Settings settings;
    Catalog catalog;
    int loads = 0;
    bool mayReload = true;
    CatalogWatch watch {t.db(), [this] { reload(); }, [this] { return mayReload; }};
};

}

TEST_F(CatalogWatchTest, AChangeReloadsOnceAndWaitsWhileTheReloadMayNotRun)
{
    EXPECT_FALSE(watch.reloadIfChanged()); // nothing changed since the load
    EXPECT_EQ(loads, 1);

    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT) VALUES ('N1', 'Mới', 9000)"));
    mayReload = false; // a dialog is open
    EXPECT_FALSE(watch.reloadIfChanged());
    EXPECT_EQ(catalog.findStock(QStringLiteral("N1")), 0);

    mayReload = true;
    EXPECT_TRUE(watch.reloadIfChanged());
    ASSERT_GT(catalog.findStock(QStringLiteral("N1")), 0);
    EXPECT_EQ(catalog.StockInfo[catalog.findStock(QStringLiteral("N1"))].Amount, 9000);
    EXPECT_FALSE(watch.reloadIfChanged());
    EXPECT_EQ(loads, 2);

    // A transaction of the till's own under way: its snapshot could hide the
    // change, so the check waits for it to end.
    t.exec(QStringLiteral("UPDATE HSTOCK SET SALEAMT = 9500 WHERE STOCKCODE = 'N1'"));
    ASSERT_TRUE(t.handle().transaction());
    EXPECT_FALSE(watch.reloadIfChanged());
    t.handle().rollback();
    EXPECT_TRUE(watch.reloadIfChanged());
    EXPECT_EQ(catalog.StockInfo[catalog.findStock(QStringLiteral("N1"))].Amount, 9500);

    // An outside request reloads though nothing changed.
    watch.requestReload();
    EXPECT_EQ(loads, 4);
}

// The mark moves with every committed change, also when a transaction that
// took its number earlier commits after a later one.
TEST_F(CatalogWatchTest, ALateCommitOfAnEarlierChangeIsNotMissed)
{
    Database other;
    DatabaseLocation location;
    location.filePath = t.filePath();
    ASSERT_TRUE(other.open(location));
    QSqlDatabase early = other.handle();

    ASSERT_TRUE(early.transaction());
    QSqlQuery q(early);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('E1', 'Early')")));
    t.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('L1', 'Late')"));
    EXPECT_TRUE(watch.reloadIfChanged());
    EXPECT_EQ(catalog.findStock(QStringLiteral("E1")), 0);

    q.clear();
    ASSERT_TRUE(early.commit());
    EXPECT_TRUE(watch.reloadIfChanged());
    EXPECT_GT(catalog.findStock(QStringLiteral("E1")), 0);
}

// The change event brings the reload long before the next timed check, on
// the embedded engine too.
TEST_F(CatalogWatchTest, TheChangeEventReloadsWithoutWaitingForTheTimer)
{
    watch.start(60 * 60 * 1000);
    Database other;
    DatabaseLocation location;
    location.filePath = t.filePath();
    ASSERT_TRUE(other.open(location));
    QSqlDatabase h = other.handle();
    ASSERT_TRUE(h.transaction());
    QSqlQuery q(h);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME) VALUES ('V1', 'Event')")));
    q.clear();
    ASSERT_TRUE(h.commit());
    EXPECT_TRUE(QTest::qWaitFor([&] { return catalog.findStock(QStringLiteral("V1")) > 0; }, 5000));
}
