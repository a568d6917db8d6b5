#include "core/Database.h"
#include "core/PrintJobSink.h"
#include "core/SchemaFiles.h"
#include "core/Transaction.h"
#include "order/OrderFixture.h"
#include "printing/KitchenDelivery.h"
#include "printing/PrintJob.h"
#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"
#include "tables/KitchenQueueStore.h"
#include "tables/OpenOrderTable.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// The printed text of a job: its lines without the printer commands.
QString textOf(const QStringList &job)
{
    QString text;
    for (const QString &line : job)
        text += printableText(line) + QLatin1Char('\n');
    return text;
}

// Every job a recording printer got, as text.
QStringList ticketsOf(const RecordingPrintSink &printer)
{
    QStringList tickets;
    for (const QStringList &job : printer.jobs)
        tickets << textOf(job);
    return tickets;
}

// How many tickets hold the text.
qsizetype countIn(const QStringList &tickets, const QString &text)
{
    qsizetype n = 0;
    for (const QString &ticket : tickets)
        n += ticket.count(text);
    return n;
}

// The cafe counter till over a real database, its kitchen printers 1 (bar)
// and 2 (kitchen) recording what they print. Coffee goes to printer 1,
// peach tea to printer 2.
class KitchenDeliveryTest : public ::testing::Test, public OrderWorld
{
protected:
    static void SetUpTestSuite() { s_db = new TestDatabase(false); }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_db->ok()) << s_db->error().toStdString();
        for (const char *table : {"HTABLE", "HTABLE_SUB", "ORDERCANCEL", "HDC", "HORDNO", "KITCHENQUEUE"})
            s_db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        terminal.db = &s_db->db();
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
        Settings &s = terminal.settings;
        s.useAdvance = true;
        s.CurPosNo = QStringLiteral("1");
        s.PosNo = QStringLiteral("1");
        s.PrnTitle3 = QStringLiteral("PHIẾU BẾP");
        s.ordTitle3 = QStringLiteral("HỦY MÓN");
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        catalog->StockInfo[catalog->findStock(QStringLiteral("TR01"))].KitPrn = 2;
        table = std::make_unique<OpenOrderTable>(terminal, *order);
        ASSERT_TRUE(table->FormShow());
        startDelivery();
    }

    void TearDown() override { terminal.kitchen = nullptr; }

    // The delivery of a till started afresh on the same database.
    void startDelivery()
    {
        terminal.kitchen = nullptr;
        delivery = std::make_unique<KitchenDelivery>(terminal, [this](int n) -> PrintJobSink * {
            return n == 1 ? &bar : n == 2 ? &kitchen : nullptr;
        });
        terminal.kitchen = delivery.get();
    }

    // Coffee twice and a peach tea, saved as the settlement or the hold does.
    void storeOrder()
    {
        touch(1);
        touch(1);
        touch(2);
        ASSERT_TRUE(table->TableSave());
    }

    static int queued(const QString &where)
    {
        return s_db->scalar(QStringLiteral("SELECT COUNT(*) FROM KITCHENQUEUE WHERE ") + where).toInt();
    }

    static TestDatabase *s_db;
    RecordingPrintSink bar;
    RecordingPrintSink kitchen;
    std::unique_ptr<OpenOrderTable> table;
    std::unique_ptr<KitchenDelivery> delivery;
};

TestDatabase *KitchenDeliveryTest::s_db = nullptr;

} // namespace

TEST_F(KitchenDeliveryTest, StoredLinesAreQueuedWithTheSaveAndPrintedOncePerPrinter)
{
    storeOrder();
    // The lines were queued in the save's transaction, none printed yet.
    EXPECT_EQ(queued(QStringLiteral("STATE = 0")), 2);
    EXPECT_TRUE(bar.jobs.isEmpty());

    // The save asked for a delivery, which runs once the event loop is back.
    QCoreApplication::processEvents();
    ASSERT_EQ(bar.jobs.size(), 1);
    ASSERT_EQ(kitchen.jobs.size(), 1);
    EXPECT_EQ(countIn(ticketsOf(bar), QStringLiteral("Cà phê sữa")), 1);
    EXPECT_EQ(countIn(ticketsOf(bar), QStringLiteral("Trà đào")), 0);
    EXPECT_EQ(countIn(ticketsOf(kitchen), QStringLiteral("Trà đào")), 1);
    EXPECT_TRUE(ticketsOf(bar).first().contains(QStringLiteral("PHIẾU BẾP")));
    EXPECT_FALSE(ticketsOf(bar).first().contains(QStringLiteral("<in lại>")));
    // Every kitchen ticket ends with its cut.
    EXPECT_EQ(bar.jobs.first().last(), PrinterCommand::Cut);
    EXPECT_EQ(queued(QStringLiteral("STATE = 2")), 2);

    // Saving the stored order again, or delivering again, prints nothing more.
    ASSERT_TRUE(table->TableSave());
    delivery->deliver();
    EXPECT_EQ(bar.jobs.size(), 1);
    EXPECT_EQ(kitchen.jobs.size(), 1);
}

TEST_F(KitchenDeliveryTest, APrinterThatFailsKeepsItsTicketsUntilItRecovers)
{
    QSignalSpy status(delivery.get(), &KitchenDispatch::statusChanged);
    bar.failWith = QStringLiteral("Máy in tcp://10.0.0.5 hết giấy.");
    storeOrder();
    delivery->deliver();
    EXPECT_TRUE(bar.jobs.isEmpty());
    EXPECT_EQ(kitchen.jobs.size(), 1);
    EXPECT_EQ(delivery->failingPrinters(), QList<int> {1});
    EXPECT_EQ(delivery->problem(1), bar.failWith);
    EXPECT_EQ(status.count(), 1);
    // The ticket is back in the queue, not lost and not claimed.
    EXPECT_EQ(queued(QStringLiteral("KITPRN = 1 AND STATE = 0")), 1);

    // The timer tries again once the printer's pause is over: still
    // failing, still waiting; each failure makes the pause longer.
    delivery->deliver();
    EXPECT_TRUE(bar.jobs.isEmpty());
    clock.advanceSecs(KitchenDelivery::FirstRetrySeconds);
    delivery->deliver();
    EXPECT_TRUE(bar.jobs.isEmpty());
    EXPECT_EQ(queued(QStringLiteral("KITPRN = 1 AND STATE = 0")), 1);

    // The printer has paper again: the ticket prints once, not as a reprint.
    bar.failWith.clear();
    delivery->retry(1);
    ASSERT_EQ(bar.jobs.size(), 1);
    EXPECT_EQ(countIn(ticketsOf(bar), QStringLiteral("Cà phê sữa")), 1);
    EXPECT_FALSE(ticketsOf(bar).first().contains(QStringLiteral("<in lại>")));
    EXPECT_TRUE(delivery->failingPrinters().isEmpty());
    EXPECT_EQ(status.count(), 2);
    delivery->deliver();
    EXPECT_EQ(bar.jobs.size(), 1);
    EXPECT_EQ(kitchen.jobs.size(), 1);
}

TEST_F(KitchenDeliveryTest, AFailedPrintersTicketsCanBeSentToAnotherPrinter)
{
    kitchen.failWith = QStringLiteral("Máy in /dev/usb/lp1 đang mở nắp.");
    storeOrder();
    delivery->deliver();
    ASSERT_EQ(delivery->failingPrinters(), QList<int> {2});
    EXPECT_EQ(delivery->printers(), (QList<int> {1, 2}));

    delivery->redirect(2, 1);
    EXPECT_TRUE(delivery->failingPrinters().isEmpty());
    EXPECT_EQ(countIn(ticketsOf(bar), QStringLiteral("Trà đào")), 1);
    EXPECT_TRUE(kitchen.jobs.isEmpty());
    EXPECT_EQ(queued(QStringLiteral("STATE <> 2")), 0);
}

// A till that stops between storing and printing: what was never claimed
// prints at the next start as it is; what was claimed but never marked
// printed (it may have come out) prints under "<in lại>".
TEST_F(KitchenDeliveryTest, AfterACrashUndeliveredTicketsPrintAtTheNextStart)
{
    terminal.kitchen = nullptr; // the till stops before its delivery runs
    storeOrder();
    {
        // It had claimed the bar's lines when it stopped.
        KitchenQueueStore queue(s_db->handle());
        const auto claimed = queue.claim(1, 1, QStringLiteral("20260302120000"), QStringLiteral("20260302115000"));
        ASSERT_TRUE(claimed) << claimed.error().toStdString();
        ASSERT_EQ(claimed->size(), 1);
    }
    EXPECT_TRUE(bar.jobs.isEmpty());

    // The till starts again on the same database.
    startDelivery();
    delivery->start(60000);
    ASSERT_EQ(bar.jobs.size(), 1);
    ASSERT_EQ(kitchen.jobs.size(), 1);
    EXPECT_TRUE(ticketsOf(bar).first().contains(QStringLiteral("<in lại>")));
    EXPECT_EQ(countIn(ticketsOf(bar), QStringLiteral("Cà phê sữa")), 1);
    EXPECT_FALSE(ticketsOf(kitchen).first().contains(QStringLiteral("<in lại>")));
    EXPECT_EQ(countIn(ticketsOf(kitchen), QStringLiteral("Trà đào")), 1);

    // Once printed, a further start prints nothing.
    startDelivery();
    delivery->start(60000);
    EXPECT_EQ(bar.jobs.size(), 1);
    EXPECT_EQ(kitchen.jobs.size(), 1);
}

TEST_F(KitchenDeliveryTest, CancelledAndReducedLinesPrintACancelTicket)
{
    storeOrder();
    delivery->deliver();
    ASSERT_TRUE(table->FormShow());
    ASSERT_EQ(order->count(), 2);
    // One coffee less, and the tea cancelled.
    order->select(0);
    order->SpeedButton13Click(OrderLines::QuantityKey::Minus);
    order->select(1);
    order->SpeedButton19Click();
    ASSERT_TRUE(table->TableSave());
    delivery->deliver();

    ASSERT_EQ(bar.jobs.size(), 2);
    ASSERT_EQ(kitchen.jobs.size(), 2);
    const QString barCancel = ticketsOf(bar).last();
    EXPECT_TRUE(barCancel.contains(QStringLiteral("HỦY MÓN"))) << barCancel.toStdString();
    EXPECT_TRUE(barCancel.contains(QStringLiteral("Cà phê sữa"))) << barCancel.toStdString();
    EXPECT_FALSE(barCancel.contains(QStringLiteral("PHIẾU BẾP")));
    EXPECT_TRUE(ticketsOf(kitchen).last().contains(QStringLiteral("HỦY MÓN")));
    EXPECT_TRUE(ticketsOf(kitchen).last().contains(QStringLiteral("Trà đào")));
}

TEST_F(KitchenDeliveryTest, TheKitchenReprintPrintsEveryStoredLineAgainOnce)
{
    storeOrder();
    delivery->deliver();
    ASSERT_TRUE(table->FormShow());
    touch(1); // a new line, not stored yet: not part of the reprint

    QString error;
    ASSERT_TRUE(delivery->reprint(KitchenDelivery::reprintOf(*order, 1, QStringLiteral("7")), &error))
        << error.toStdString();
    ASSERT_EQ(bar.jobs.size(), 2);
    ASSERT_EQ(kitchen.jobs.size(), 2);
    const QString again = ticketsOf(bar).last();
    EXPECT_TRUE(again.contains(QStringLiteral("<in lại>")));
    EXPECT_TRUE(again.contains(QStringLiteral("ORDER NO: 7")));
    EXPECT_EQ(again.count(QStringLiteral("Cà phê sữa")), 1);
    EXPECT_TRUE(ticketsOf(kitchen).last().contains(QStringLiteral("Trà đào")));
    delivery->deliver();
    EXPECT_EQ(bar.jobs.size(), 2);
}

// Two terminals of one shop deliver the same queue at once through the
// Firebird server, each on its own connection: every line prints once.
TEST(KitchenDeliveryServerTest, TwoTerminalsDeliverEachLineOnce)
{
    TAV_NEED_FIREBIRD_SERVER();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
    ASSERT_TRUE(Database::createFile(path));
    constexpr int Lines = 120;
    {
        Database db;
        DatabaseLocation local;
        local.filePath = path;
        ASSERT_TRUE(db.open(local));
        ASSERT_TRUE(db.runScript(SchemaFiles::schemaScript()));
        Transaction tx(db.handle());
        KitchenQueueStore queue(db.handle());
        for (int i = 0; i < Lines; ++i) {
            KitchenQueueStore::Entry e;
            e.batch = i / 3;
            e.posNo = 1 + i % 2;
            e.StockName = QStringLiteral("Món-%1-").arg(i);
            e.Qty = 1;
            ASSERT_TRUE(queue.add(e));
        }
        ASSERT_TRUE(tx.commit());
    }
    FirebirdServer::handOverToServer(path);
    const DatabaseLocation location = FirebirdServer::location(path);

    // Each terminal prints on its own "printer 1" (the same kitchen printer
    // as far as the shop is concerned) and delivers over and over.
    std::atomic<bool> go {false};
    std::vector<QStringList> printed(2);
    std::vector<QString> errors(2);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            FakeClock clock;
            Terminal terminal(clock);
            terminal.settings.CurPosNo = QString::number(t + 1);
            Database db;
            if (const StoreResult<> opened = db.open(location); !opened) {
                errors[size_t(t)] = opened.error();
                return;
            }
            terminal.db = &db;
            RecordingPrintSink printer;
            KitchenDelivery delivery(terminal, [&](int n) -> PrintJobSink * { return n == 1 ? &printer : nullptr; });
            while (!go)
                std::this_thread::yield();
            for (int round = 0; round < 30; ++round)
                delivery.deliver();
            for (const QStringList &job : printer.jobs)
                printed[size_t(t)] << textOf(job);
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    ASSERT_TRUE(errors[0].isEmpty()) << errors[0].toStdString();
    ASSERT_TRUE(errors[1].isEmpty()) << errors[1].toStdString();

    const QStringList all = printed[0] + printed[1];
    for (int i = 0; i < Lines; ++i)
        EXPECT_EQ(countIn(all, QStringLiteral("Món-%1-").arg(i)), 1) << i;
    EXPECT_FALSE(printed[0].isEmpty() && printed[1].isEmpty());
}
