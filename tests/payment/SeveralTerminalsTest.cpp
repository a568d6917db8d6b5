#include "TerminalRush.h"

#include "support/FirebirdServer.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Terminals of one shop settle at the same time through the Firebird server
// on loopback; afterwards every order is there once, as one bill with all its
// lines, and nothing of the open orders is left.

using namespace OpenOrderRows;

TEST(SeveralTerminalsTest, EveryBillAndLineIsStoredOnceWhileTerminalsSettleAtOnce)
{
    TAV_NEED_FIREBIRD_SERVER();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
    const QString created = FirebirdServer::createDatabase(path);
    ASSERT_TRUE(created.isEmpty()) << created.toStdString();
    const DatabaseLocation location = FirebirdServer::location(path);

    // Terminals 1 to 3, and two tills that were both given terminal number 4:
    // they settle different tables and must still never share a bill number.
    const QList<TerminalRush::Till> tills {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}};
    constexpr int Orders = 12;
    constexpr int Lines = 6;
    const TerminalRush::Result result = TerminalRush::run(location, tills, Orders, Lines);
    EXPECT_EQ(result.failed, 0) << result.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(result.settled, tills.size() * Orders);

    Database db;
    const StoreResult<> opened = db.open(location);
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlDatabase h = db.handle();
    const qint64 bills = tills.size() * Orders;

    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), bills);
    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT POSNO, MJDT, PSEQ FROM HSALETOTAL)")), bills);
    // Bill numbers of each terminal number run 1..n without a gap or a repeat.
    for (const QVariantList &row : rows(h, QStringLiteral("SELECT POSNO, COUNT(*), MIN(PSEQ), MAX(PSEQ) FROM HSALETOTAL"
                                                          " GROUP BY POSNO ORDER BY POSNO"))) {
        SCOPED_TRACE(row.at(0).toInt());
        const int expected = row.at(0).toInt() == 4 ? 2 * Orders : Orders;
        EXPECT_EQ(row.at(1).toInt(), expected);
        EXPECT_EQ(row.at(2).toInt(), 1);
        EXPECT_EQ(row.at(3).toInt(), expected);
    }

    // Every line of every order once, under the bill of its own order.
    qint64 expectedTotal = 0;
    for (const TerminalRush::Till &till : tills)
        for (int n = 0; n < Orders; ++n)
            expectedTotal += grossOf(TerminalRush::orderOf(till, n, Lines));
    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(*) FROM HSALE")), bills * Lines);
    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(DISTINCT STOCKCODE) FROM HSALE")), bills * Lines);
    // A line's code names its order ("till-table-order-line"): each bill holds
    // all the lines of exactly one order, and each order is in exactly one bill.
    QHash<QString, QStringList> ordersOfBill;
    for (const QVariantList &row : rows(h, QStringLiteral("SELECT POSNO, PSEQ, STOCKCODE FROM HSALE"))) {
        const QString bill = row.at(0).toString() + QLatin1Char('/') + row.at(1).toString();
        ordersOfBill[bill] << row.at(2).toString().section(QLatin1Char('-'), 0, 2);
    }
    EXPECT_EQ(ordersOfBill.size(), bills);
    QSet<QString> orders;
    for (auto it = ordersOfBill.cbegin(); it != ordersOfBill.cend(); ++it) {
        EXPECT_EQ(it.value().size(), Lines) << it.key().toStdString();
        EXPECT_EQ(QSet<QString>(it.value().cbegin(), it.value().cend()).size(), 1) << it.key().toStdString();
        orders << it.value().first();
    }
    EXPECT_EQ(orders.size(), bills);
    EXPECT_EQ(number(h, QStringLiteral("SELECT SUM(TOTALAMT) FROM HSALETOTAL")), expectedTotal);
    EXPECT_EQ(number(h, QStringLiteral("SELECT SUM(AMOUNT + DCAMT) FROM HSALE")), expectedTotal);
    // Each bill's total is the sum of its own lines.
    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL T WHERE T.TOTALAMT <>"
                                       " (SELECT SUM(S.AMOUNT + S.DCAMT) FROM HSALE S"
                                       "  WHERE S.POSNO = T.POSNO AND S.MJDT = T.MJDT AND S.PSEQ = T.PSEQ)")),
              0);
    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);
    EXPECT_EQ(number(h, QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB")), 0);
}
