#include "catalog/Catalog.h"
#include "catalog/CatalogLoader.h"
#include "catalog/CatalogWatch.h"
#include "core/Database.h"
#include "core/VietnameseWords.h"
#include "order/OrderFixture.h"
#include "support/FirebirdServer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Two tills on one shop database through the Firebird server on loopback:
// what one till writes to the product table reaches the other's catalog
// within seconds, without a restart, and the order on the second till's
// screen keeps its lines through every reload.

namespace {

// Runs one statement on a till's connection in its own transaction.
void write(Database &db, const QString &sql)
{
    QSqlDatabase h = db.handle();
    ASSERT_TRUE(h.transaction());
    QSqlQuery q(h);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << sql.toStdString();
    q.clear();
    ASSERT_TRUE(h.commit());
}

class CatalogReloadTest : public ::testing::Test, protected OrderWorld
{
};

}

TEST_F(CatalogReloadTest, AProductWrittenOnOneTillSellsOnTheOtherWithinSeconds)
{
    TAV_NEED_FIREBIRD_SERVER();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
    const QString created = FirebirdServer::createDatabase(path);
    ASSERT_TRUE(created.isEmpty()) << created.toStdString();
    const DatabaseLocation location = FirebirdServer::location(path);

    Database tillA;
    Database tillB;
    ASSERT_TRUE(tillA.open(location));
    ASSERT_TRUE(tillB.open(location));
    terminal.db = &tillB;

    // Till B: its catalog, loaded at start and watched every 200 ms.
    auto load = [&] { CatalogLoader(terminal.settings, tillB.handle(), QStringLiteral("20260302")).load(*catalog); };
    CatalogWatch watch(tillB, load, [] { return true; });
    watch.noteLoaded();
    load();
    watch.start(200);
    auto stockOf = [&](const QString &code) -> const TStock * {
        const int position = catalog->findStock(code);
        return position ? &catalog->StockInfo[position] : nullptr;
    };
    constexpr int WithinMs = 5000;

    // Created on till A: sells on till B.
    write(tillA, QStringLiteral("INSERT INTO HSTOCK (STOCKCODE, STOCKNAME, SALEAMT, VAT)"
                                " VALUES ('TS01', 'Trà sữa', 20000, 'thuế')"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stockOf(QStringLiteral("TS01")) != nullptr; }, WithinMs));
    order->orderCode(QStringLiteral("TS01"));
    ASSERT_EQ(order->lines().size(), 1);
    EXPECT_EQ(order->lines().at(0).Danga, 20000);

    // Changed on till A: till B's catalog follows, the line on the order keeps
    // the product as it was sold.
    write(tillA, QStringLiteral("UPDATE HSTOCK SET SALEAMT = 25000, STOCKNAME = 'Trà sữa lớn' WHERE STOCKCODE = 'TS01'"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stockOf(QStringLiteral("TS01"))->Amount == 25000; }, WithinMs));
    EXPECT_EQ(stockOf(QStringLiteral("TS01"))->StockName, QStringLiteral("Trà sữa lớn"));
    ASSERT_EQ(order->lines().size(), 1);
    EXPECT_EQ(order->lines().at(0).Danga, 20000);
    EXPECT_EQ(order->lines().at(0).StockName, QStringLiteral("Trà sữa"));

    // Stopped by its mark (quantity 10 and more): the catalog says so.
    write(tillA, QStringLiteral("UPDATE HSTOCK SET QTY = 10 WHERE STOCKCODE = 'TS01'"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stockOf(QStringLiteral("TS01"))->Close; }, WithinMs));

    // Stopped by the tax word: the product leaves till B's catalog and no
    // longer sells; the order keeps its line.
    write(tillA, QStringLiteral("UPDATE HSTOCK SET VAT = '%1' WHERE STOCKCODE = 'TS01'").arg(GetVietnam().V_CLOSE));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stockOf(QStringLiteral("TS01")) == nullptr; }, WithinMs));
    const int beeps = hooks.beeps;
    order->orderCode(QStringLiteral("TS01"));
    EXPECT_EQ(hooks.beeps, beeps + 1);
    ASSERT_EQ(order->lines().size(), 1);
    EXPECT_EQ(order->lines().at(0).StockCode, QStringLiteral("TS01"));
    EXPECT_EQ(order->lines().at(0).Danga, 20000);
}
