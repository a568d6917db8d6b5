#include "FakePaymentHooks.h"
#include "OpenOrderRows.h"
#include "TerminalRush.h"

#include "core/ConnectionWatch.h"
#include "core/RunningNumbers.h"
#include "order/OrderFixture.h"
#include "order/OrderLines.h"
#include "payment/PaymentFlow.h"
#include "payment/SaleRecorder.h"
#include "session/OrderSession.h"
#include "support/FirebirdServer.h"
#include "support/TcpRelay.h"
#include "tables/OpenOrderTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A till on the Firebird server loses its connection: the server drops its
// attachment (what a server restart looks like to the till), the network is
// cut for a while, or the answer to a commit is lost. The till keeps the
// order, says the database cannot be reached, reconnects by itself, and
// never stores anything twice.

using namespace OpenOrderRows;
using Sender = PaymentFlow::Sender;

namespace {

class ReconnectTest : public ::testing::Test, public OrderWorld
{
protected:
    void SetUp() override
    {
        TAV_NEED_FIREBIRD_SERVER();
        ASSERT_NE(relay.port(), 0);
        path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
        const QString created = FirebirdServer::createDatabase(path);
        ASSERT_TRUE(created.isEmpty()) << created.toStdString();
        // The till goes through the relay; the test's own look goes straight to the server.
        DatabaseLocation location = FirebirdServer::location(path);
        ASSERT_TRUE(admin.open(location));
        location.address = QStringLiteral("127.0.0.1/%1").arg(relay.port());
        ASSERT_TRUE(db.open(location));

        Settings &s = terminal.settings;
        s.useAdvance = true;
        s.UseSale24 = false;
        s.CurPosNo = QStringLiteral("1");
        s.PG_PATH = dir.path();
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        terminal.db = &db;
        watch = std::make_unique<ConnectionWatch>(terminal);
        watch->setRetryInterval(100);
        terminal.connection = watch.get();
        ASSERT_TRUE(watch->claimTerminalNumber().valueOr(false));

        session = std::make_unique<OrderSession>(terminal);
        session->order().setEntryDialogs(&dialogs);
        flow = std::make_unique<PaymentFlow>(terminal, session->order(), session->table(), hooks);
        // As the till does it: once the action that found the connection
        // back has ended, the order is read back and unprinted receipts named.
        QObject::connect(watch.get(), &ConnectionWatch::reconnected, watch.get(), [this](bool readBack) {
            if (!readBack)
                return;
            ++readBacks;
            session->readBackAfterReconnect();
            watch->readBackDone();
            flow->offerUnprintedReceipts();
        }, Qt::QueuedConnection);
        ASSERT_TRUE(session->table().FormShow());
        // As at start-up: from now on the unsaved order is copied.
        session->restoreUnsavedOrder();
        session->order().form().oUserID = terminal.user.UserID;
    }

    void TearDown() override
    {
        flow.reset();
        session.reset();
        terminal.connection = nullptr;
        watch.reset();
    }

    // Coffee x2 and peach tea: 80.000.
    void ringUsualOrder()
    {
        OrderLines &order = session->order();
        order.sbM01Click(1, 1);
        order.sbM01Click(1, 1);
        order.sbM01Click(1, 2);
        ASSERT_EQ(order.totals().Accept, 80000);
    }

    qint64 count(const QString &sql) { return number(admin.handle(), sql); }

    // Processes events until the till is online again (or ten seconds pass).
    bool waitUntilOnline()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (watch->isOnline() && !watch->readBackDue())
                return true;
        }
        return false;
    }

    void dropTillAttachment()
    {
        const qint64 attachment = count(QStringLiteral("SELECT ATTACHMENT_ID FROM TERMINAL_LOCK WHERE POSNO = 1"));
        ASSERT_GT(attachment, 0);
        QSqlQuery query(admin.handle());
        ASSERT_TRUE(admin.handle().transaction());
        query.prepare(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"));
        query.addBindValue(attachment);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        query.clear();
        ASSERT_TRUE(admin.handle().commit());
    }

    QTemporaryDir dir;
    QString path;
    TcpRelay relay {3050};
    Database admin;
    Database db;
    std::unique_ptr<ConnectionWatch> watch;
    std::unique_ptr<OrderSession> session;
    FakePaymentHooks hooks;
    std::unique_ptr<PaymentFlow> flow;
    int readBacks = 0;
};

}

// A server restart: the till's attachment is gone. The next write opens the
// connection again, claims the terminal number for it and goes through.
TEST_F(ReconnectTest, AfterTheServerDroppedTheTillItReconnectsAndSettles)
{
    ringUsualOrder();
    dropTillAttachment();

    flow->SpeedButton30Click(Sender::SpeedButton30);
    EXPECT_EQ(flow->lastResult(), PaymentFlow::Result::Settled) << prompter.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(watch->isOnline());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT SUM(AMOUNT) FROM HSALE")), 80000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RECEIPTDUE")), 0);
    // The lock row names the new attachment, which the server lists.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TERMINAL_LOCK L JOIN MON$ATTACHMENTS A"
                                   " ON A.MON$ATTACHMENT_ID = L.ATTACHMENT_ID WHERE L.POSNO = 1")),
              1);
    EXPECT_EQ(readBacks, 0);
}

// The network is cut: the save is refused with the message, the order stays
// on the screen (and in the home folder's copy), the banner's state says
// offline; the till reconnects by itself once the network is back, and the
// save then stores every line once.
TEST_F(ReconnectTest, WhileTheNetworkIsCutTheOrderStaysAndIsSavedOnceItIsBack)
{
    ringUsualOrder();
    QSignalSpy states(watch.get(), &ConnectionWatch::stateChanged);
    relay.cut();

    flow->sbCalcClick(Sender::sbCalc);
    EXPECT_FALSE(flow->bTableSave());
    ASSERT_FALSE(prompter.texts.isEmpty());
    EXPECT_EQ(prompter.texts.last(), ConnectionWatch::msgUnreachable());
    EXPECT_EQ(watch->state(), ConnectionWatch::State::Offline);
    EXPECT_EQ(watch->stateText(), ConnectionWatch::bannerOffline());
    EXPECT_EQ(session->order().count(), 2);
    EXPECT_EQ(session->order().totals().Accept, 80000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);

    // A second touch while offline is refused the same way; nothing changes.
    flow->SpeedButton30Click(Sender::SpeedButton30);
    EXPECT_NE(flow->lastResult(), PaymentFlow::Result::Settled);
    EXPECT_EQ(session->order().count(), 2);
    // The retries go on and fail while the cable is out.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(watch->isOnline());
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/UnsavedOrder.json")));

    relay.restore();
    ASSERT_TRUE(waitUntilOnline());
    EXPECT_GE(states.count(), 2);
    EXPECT_EQ(session->order().count(), 2);

    flow->SpeedButton30Click(Sender::SpeedButton30);
    EXPECT_EQ(flow->lastResult(), PaymentFlow::Result::Settled);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT SUM(AMOUNT) FROM HSALE")), 80000);
}

// The commit of a sale reaches the server but its answer is lost: the till
// sees a failed sale. Once reconnected it reads the order back (sold: the
// screen shows the next order), names the bill stored without its receipt
// and prints it; the sale is never written twice.
TEST_F(ReconnectTest, ASaleWhoseCommitAnswerWasLostIsReadBackNotSoldAgain)
{
    ringUsualOrder();
    flow->setProbe([this](const QString &point) {
        if (point == QLatin1String("committing"))
            relay.loseNextAnswer();
    });
    flow->SpeedButton30Click(Sender::SpeedButton30);
    flow->setProbe({});
    EXPECT_EQ(flow->lastResult(), PaymentFlow::Result::SaleFailed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 1);
    EXPECT_TRUE(hooks.receipts.isEmpty());

    ASSERT_TRUE(waitUntilOnline());
    EXPECT_EQ(readBacks, 1);
    EXPECT_EQ(session->order().count(), 0);
    // The unprinted receipt is named and printed from the stored bill.
    EXPECT_TRUE(prompter.texts.contains(PaymentFlow::msgUnprintedReceipt(QStringLiteral("260302010001"), 80000)))
        << prompter.texts.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(hooks.receipts.size(), 1);
    EXPECT_EQ(hooks.receipts.first().lBillNo, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RECEIPTDUE")), 0);

    // A settlement of the old order is refused by the store itself.
    SaleRecord again = SaleRecord::ofSettlement(terminal, session->table().session(), 1, flow->panel(),
                                                clock.now(), QStringLiteral("bán"), QStringLiteral("tiền"));
    again.SaleTotal = 80000;
    EXPECT_EQ(SaleRecorder(terminal).WriteSale(again).status, SaleOutcome::TotalMismatch);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 2);
}
