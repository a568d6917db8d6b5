#include "FakePaymentHooks.h"
#include "support/FakeClock.h"
#include "OpenOrderRows.h"

#include "core/Database.h"
#include "core/Terminal.h"
#include "tables/OpenOrderTable.h"
#include "order/OrderFixture.h"
#include "payment/PaymentFlow.h"
#include "payment/SaleRecorder.h"
#include "support/FakePrompter.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

// A till process is killed (SIGKILL) in the middle of settlements. The
// database must then hold each order either as a whole sale with no open
// order left, or as the whole open order with no sale.

using namespace OpenOrderRows;

namespace {

const QString ChildTest = QStringLiteral("SettlementChild.DISABLED_SettlesUntilKilled");
const QString FlowChildTest = QStringLiteral("SettlementChild.DISABLED_SettlesThroughThePaymentFlowUntilKilled");
constexpr int Tables = 6;

QList<Line> orderOfTable(int tableNo)
{
    QList<Line> lines;
    for (int i = 0; i < 10; ++i)
        lines << Line {QStringLiteral("P%1").arg(i), QStringLiteral("Món số %1").arg(i), 10000 + 1000 * tableNo, 1 + i % 3,
                       i == 4 ? 2000 : 0};
    return lines;
}

class SettlementCrashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        for (int table = 1; table <= Tables && withStoredOrders; ++table) {
            QString error;
            ASSERT_TRUE(store(t.handle(), 1, table, orderOfTable(table), table * 100, {}, &error))
                << error.toStdString();
        }
        // The file can be held by one process only: the till takes it over.
        t.db().close();
    }

    // Starts the till process; it settles the tables in order and stops at
    // `point` of settlement `stopAt` (none: runs on until killed or done).
    void startTill(const QString &point, int stopAt, const QString &child = ChildTest)
    {
        ready = t.folder() + QStringLiteral("/ready");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAV_CRASH_DB"), t.filePath());
        env.insert(QStringLiteral("TAV_CRASH_POINT"), point);
        env.insert(QStringLiteral("TAV_CRASH_STOP_AT"), QString::number(stopAt));
        env.insert(QStringLiteral("TAV_CRASH_READY"), ready);
        till.setProcessEnvironment(env);
        till.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        till.setStandardOutputFile(QProcess::nullDevice());
        till.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + child});
        ASSERT_TRUE(till.waitForStarted());
    }

    bool waitForPoint()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            if (QFile::exists(ready))
                return true;
            if (till.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(5);
        }
        return false;
    }

    void killTill()
    {
        till.kill(); // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(till.waitForFinished(10000));
        ASSERT_EQ(till.exitStatus(), QProcess::CrashExit);
    }

    // Reopens the database and sorts each table into sold, open, or broken.
    void checkEveryOrderIsWhole(int *sold, int *open)
    {
        DatabaseLocation location;
        location.filePath = t.filePath();
        const StoreResult<> opened = t.db().open(location);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        QSqlDatabase db = t.handle();
        *sold = *open = 0;
        for (int table = 1; table <= Tables; ++table) {
            SCOPED_TRACE(table);
            const QList<Line> lines = orderOfTable(table);
            const qint64 gross = grossOf(lines);
            const qint64 lineRows = number(db, QStringLiteral("SELECT COUNT(*) FROM HTABLE WHERE POSNO = 1 AND TABLENO = ?"), {table});
            const qint64 headerRows = number(db, QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB WHERE POSNO = 1 AND TABLENO = ?"), {table});
            const QList<QVariantList> bills = rows(db, QStringLiteral("SELECT PSEQ, TOTALAMT FROM HSALETOTAL WHERE TOTALAMT = ?"), {gross});
            if (bills.isEmpty()) {
                EXPECT_EQ(lineRows, lines.size());
                EXPECT_EQ(headerRows, 1);
                EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE TABLENO = ?"), {1000 + table}), 0);
                ++*open;
            } else {
                ASSERT_EQ(bills.size(), 1);
                EXPECT_EQ(lineRows, 0);
                EXPECT_EQ(headerRows, 0);
                const int bill = bills.first().first().toInt();
                EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE PSEQ = ? AND TABLENO = ?"), {bill, 1000 + table}),
                          lines.size());
                EXPECT_EQ(number(db, QStringLiteral("SELECT SUM(AMOUNT + DCAMT) FROM HSALE WHERE PSEQ = ?"), {bill}), gross);
                ++*sold;
            }
        }
        EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), *sold);
        EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*) FROM HSALE")), *sold * 10);
        EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(DISTINCT PSEQ) FROM HSALETOTAL")), *sold);
    }

    TestDatabase t;
    QProcess till;
    QString ready;
    bool withStoredOrders = true;
};

}

// The test kills the till within seconds; a till left behind by a test that
// died ends by itself.
[[noreturn]] void waitToBeKilled()
{
    QThread::sleep(120);
    std::_Exit(3);
}

// The till side: settles tables 1.. in order; at the named point of the
// chosen settlement it tells the test and waits to be killed.
TEST(SettlementChild, DISABLED_SettlesUntilKilled)
{
    const QString path = qEnvironmentVariable("TAV_CRASH_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "run by SettlementCrashTest only";
    const QString point = qEnvironmentVariable("TAV_CRASH_POINT");
    const int stopAt = qEnvironmentVariableIntValue("TAV_CRASH_STOP_AT");
    const QString ready = qEnvironmentVariable("TAV_CRASH_READY");

    Database db;
    DatabaseLocation location;
    location.filePath = path;
    const StoreResult<> opened = db.open(location);
    ASSERT_TRUE(opened) << opened.error().toStdString();
    FakePrompter prompter;
    FakeClock clock;
    Terminal terminal{clock};
    terminal.db = &db;
    terminal.prompter = &prompter;
    auto tellTheTest = [&ready] {
        QFile marker(ready);
        marker.open(QIODevice::WriteOnly);
    };
    if (point == QLatin1String("start"))
        tellTheTest();
    int settlement = 0;
    SaleRecorder recorder(terminal);
    recorder.setProbe([&](const QString &passed) {
        if (settlement != stopAt || passed != point)
            return;
        tellTheTest();
        waitToBeKilled();
    });
    for (settlement = 1; settlement <= Tables; ++settlement) {
        const QDateTime now(QDate(2026, 3, 2), QTime(15, 0, settlement));
        // An order sold before an earlier kill is found gone and left alone.
        recorder.WriteSale(cashSale(1, settlement, orderOfTable(settlement), now, QStringLiteral("20260302")));
    }
    // Done: wait to be killed like the rest.
    waitToBeKilled();
}

struct KillPoint
{
    const char *point;
    int sold; // settlements stored: the two before the third, and the third once committed
};

void PrintTo(const KillPoint &p, std::ostream *os)
{
    *os << p.point;
}

class SettlementKillTest : public SettlementCrashTest, public ::testing::WithParamInterface<KillPoint>
{
};

TEST_P(SettlementKillTest, AKillAtThisPointLeavesEachOrderWhole)
{
    startTill(QString::fromLatin1(GetParam().point), 3);
    ASSERT_TRUE(waitForPoint()) << "the till did not reach " << GetParam().point;
    killTill();
    int sold = 0;
    int open = 0;
    checkEveryOrderIsWhole(&sold, &open);
    EXPECT_EQ(sold, GetParam().sold);
    EXPECT_EQ(open, Tables - GetParam().sold);
}

INSTANTIATE_TEST_SUITE_P(Points, SettlementKillTest,
                         ::testing::Values(KillPoint {"begun", 2}, KillPoint {"bill", 2}, KillPoint {"lines", 2},
                                           KillPoint {"deleted", 2}, KillPoint {"committed", 3}),
                         [](const ::testing::TestParamInfo<KillPoint> &info) {
                             return std::string(info.param.point);
                         });

TEST_F(SettlementCrashTest, AKillAtARandomMomentLeavesEachOrderWhole)
{
    // The till tells when its database is open, then settles all six orders;
    // it is killed a random few milliseconds later.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(t.folder() + QStringLiteral("/ready"));
        startTill(QStringLiteral("start"), 0);
        ASSERT_TRUE(waitForPoint());
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        killTill();
        int sold = 0;
        int open = 0;
        checkEveryOrderIsWhole(&sold, &open);
        EXPECT_EQ(sold + open, Tables);
        t.db().close();
    }
}

// The till side of a whole settlement: rings coffee x2 and peach tea on the
// cafe catalog and settles it in cash through the payment flow, with the
// receipt printer taking its time. At the named point (a point of the sale
// transaction, or "printing") it tells the test and waits to be killed.
namespace {

class SlowPrinterHooks : public FakePaymentHooks
{
public:
    std::function<void()> whilePrinting;
    bool printReceipt(const QList<PrintLine> &lines, const ReceiptPayment &payment, QString *error) override
    {
        if (whilePrinting)
            whilePrinting();
        return FakePaymentHooks::printReceipt(lines, payment, error);
    }
};

}

TEST(SettlementChild, DISABLED_SettlesThroughThePaymentFlowUntilKilled)
{
    const QString path = qEnvironmentVariable("TAV_CRASH_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "run by FlowKillTest only";
    const QString point = qEnvironmentVariable("TAV_CRASH_POINT");
    const QString ready = qEnvironmentVariable("TAV_CRASH_READY");
    auto stopHere = [&ready] {
        QFile marker(ready);
        marker.open(QIODevice::WriteOnly);
        marker.close();
        waitToBeKilled();
    };

    Database db;
    DatabaseLocation location;
    location.filePath = path;
    const StoreResult<> opened = db.open(location);
    ASSERT_TRUE(opened) << opened.error().toStdString();
    OrderWorld world;
    world.terminal.db = &db;
    world.terminal.settings.useAdvance = true;
    world.terminal.settings.UseSale24 = false;
    world.terminal.day.SaleOrigin = QStringLiteral("20260302");
    OpenOrderTable table(world.terminal, *world.order);
    SlowPrinterHooks hooks;
    if (point == QLatin1String("printing"))
        hooks.whilePrinting = stopHere;
    PaymentFlow flow(world.terminal, *world.order, table, hooks);
    flow.setProbe([&](const QString &passed) {
        if (passed == point)
            stopHere();
    });
    ASSERT_TRUE(table.FormShow());
    world.touch(1);
    world.touch(1);
    world.touch(2);
    flow.SpeedButton30Click(PaymentFlow::Sender::SpeedButton30);
    waitToBeKilled();
}

namespace {

struct FlowKillPoint
{
    const char *point;
    bool sold;
};

void PrintTo(const FlowKillPoint &p, std::ostream *os)
{
    *os << p.point;
}

class FlowKillTest : public SettlementCrashTest, public ::testing::WithParamInterface<FlowKillPoint>
{
protected:
    void SetUp() override
    {
        withStoredOrders = false;
        SettlementCrashTest::SetUp();
    }
};

}

TEST_P(FlowKillTest, AKillAtThisPointOfASettlementLeavesTheOrderOrTheSaleWhole)
{
    startTill(QString::fromLatin1(GetParam().point), 0, FlowChildTest);
    ASSERT_TRUE(waitForPoint()) << "the till did not reach " << GetParam().point;
    killTill();

    DatabaseLocation location;
    location.filePath = t.filePath();
    const StoreResult<> opened = t.db().open(location);
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlDatabase db = t.handle();
    const QString state = QStringLiteral("%1 bills, %2 sale lines (%3), %4 open lines (%5), %6 headers")
                              .arg(number(db, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")))
                              .arg(number(db, QStringLiteral("SELECT COUNT(*) FROM HSALE")))
                              .arg(number(db, QStringLiteral("SELECT COALESCE(SUM(AMOUNT), 0) FROM HSALE")))
                              .arg(number(db, QStringLiteral("SELECT COUNT(*) FROM HTABLE")))
                              .arg(number(db, QStringLiteral("SELECT COALESCE(SUM(AMOUNT), 0) FROM HTABLE")))
                              .arg(number(db, QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB")));
    EXPECT_EQ(state, GetParam().sold ? QStringLiteral("1 bills, 2 sale lines (80000), 0 open lines (0), 0 headers")
                                     : QStringLiteral("0 bills, 0 sale lines (0), 2 open lines (80000), 1 headers"));

    // The restart: a sale stored without its receipt is named, with the
    // offer to print it, and prints from the stored bill; it is named once.
    OrderWorld world;
    world.terminal.db = &t.db();
    world.terminal.settings.useAdvance = true;
    world.terminal.settings.CurPosNo = QStringLiteral("1");
    world.terminal.day.SaleOrigin = QStringLiteral("20260303");
    OpenOrderTable table(world.terminal, *world.order);
    FakePaymentHooks hooks;
    PaymentFlow flow(world.terminal, *world.order, table, hooks);
    flow.offerUnprintedReceipts();
    if (!GetParam().sold) {
        EXPECT_TRUE(world.prompter.texts.isEmpty());
        EXPECT_TRUE(hooks.receipts.isEmpty());
        return;
    }
    ASSERT_EQ(world.prompter.texts.size(), 1);
    EXPECT_EQ(world.prompter.texts.first(), PaymentFlow::msgUnprintedReceipt(QStringLiteral("260302010001"), 80000));
    EXPECT_EQ(world.prompter.kinds.first(), MsgKind::OkCancel);
    ASSERT_EQ(hooks.receipts.size(), 1);
    EXPECT_EQ(hooks.receipts.first().lBillNo, 1);
    EXPECT_EQ(hooks.receipts.first().saleOrigin, QStringLiteral("20260302"));
    EXPECT_EQ(hooks.receipts.first().lAccept, QStringLiteral("80.000"));
    QStringList printed;
    for (const PrintLine &line : hooks.receiptLines)
        printed << line.caption + QLatin1Char('|') + line.Qty + QLatin1Char('|') + line.Amount;
    EXPECT_EQ(printed.size(), 2) << printed.join(QLatin1Char(',')).toStdString();
    flow.offerUnprintedReceipts();
    EXPECT_EQ(world.prompter.texts.size(), 1);
    EXPECT_EQ(number(db, QStringLiteral("SELECT COUNT(*) FROM RECEIPTDUE")), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, FlowKillTest,
                         ::testing::Values(FlowKillPoint {"begun", false}, FlowKillPoint {"lines", false},
                                           FlowKillPoint {"deleted", false}, FlowKillPoint {"committed", true},
                                           FlowKillPoint {"printing", true}),
                         [](const ::testing::TestParamInfo<FlowKillPoint> &info) {
                             return std::string(info.param.point);
                         });
