#include "core/Database.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "core/Transaction.h"
#include "printing/KitchenDelivery.h"
#include "printing/PrintJob.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"
#include "tables/KitchenQueueStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

// A till process is killed (SIGKILL) while it prints the kitchen queue: before
// a ticket comes out, or after it came out and before it is marked printed.
// At the next start every line reaches the paper; a ticket that may have come
// out already comes out again under "<in lại>", and no other ticket twice.

namespace {

const QString ChildTest = QStringLiteral("KitchenChild.DISABLED_DeliversUntilKilled");
constexpr int Tickets = 4;

// The paper of kitchen printer 1: every ticket's text appended to a file and
// flushed, so what came out survives the kill.
class PaperFile : public PrintJobSink
{
public:
    explicit PaperFile(QString path) : m_path(std::move(path)) {}

    bool print(const QStringList &job, QString *) override
    {
        QString text;
        for (const QString &line : job)
            text += printableText(line) + QLatin1Char('\n');
        QFile file(m_path);
        if (!file.open(QIODevice::Append))
            return false;
        file.write(text.toUtf8() + "=====\n");
        file.flush();
        return true;
    }

private:
    QString m_path;
};

// The tickets on the paper, in the order they came out.
QStringList ticketsOn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList tickets = QString::fromUtf8(file.readAll()).split(QStringLiteral("=====\n"), Qt::SkipEmptyParts);
    return tickets;
}

[[noreturn]] void waitToBeKilled()
{
    QThread::sleep(120);
    std::_Exit(3);
}

} // namespace

TEST(KitchenCrashTest, AKilledTillPrintsWhatWasLeftAtItsNextStart)
{
    for (const char *point : {"before", "after"}) {
        SCOPED_TRACE(point);
        TestDatabase t;
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        {
            // One ticket per save: dish k of save k for printer 1.
            Transaction tx(t.handle());
            KitchenQueueStore queue(t.handle());
            for (int k = 1; k <= Tickets; ++k) {
                KitchenQueueStore::Entry e;
                e.batch = k;
                e.posNo = 1;
                e.StockName = QStringLiteral("Món-%1").arg(k);
                e.Qty = 1;
                ASSERT_TRUE(queue.add(e));
            }
            ASSERT_TRUE(tx.commit());
        }
        t.db().close();

        const QString paper = t.folder() + QStringLiteral("/paper.txt");
        const QString ready = t.folder() + QStringLiteral("/ready");
        QProcess till;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAV_KITCHEN_DB"), t.filePath());
        env.insert(QStringLiteral("TAV_KITCHEN_PAPER"), paper);
        env.insert(QStringLiteral("TAV_KITCHEN_READY"), ready);
        env.insert(QStringLiteral("TAV_KITCHEN_POINT"), QString::fromLatin1(point));
        till.setProcessEnvironment(env);
        till.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        till.setStandardOutputFile(QProcess::nullDevice());
        till.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + ChildTest});
        ASSERT_TRUE(till.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(ready) && till.state() != QProcess::NotRunning && timer.elapsed() < 30000)
            QThread::msleep(5);
        ASSERT_TRUE(QFile::exists(ready));
        till.kill();
        ASSERT_TRUE(till.waitForFinished(10000));
        ASSERT_EQ(till.exitStatus(), QProcess::CrashExit);
        // The killed till printed the first ticket, and the second too when
        // it died after printing it.
        const bool secondOut = qstrcmp(point, "after") == 0;
        ASSERT_EQ(ticketsOn(paper).size(), secondOut ? 2 : 1);

        // The till starts again on the same database and paper.
        DatabaseLocation location;
        location.filePath = t.filePath();
        ASSERT_TRUE(t.db().open(location));
        FakeClock clock;
        Terminal terminal(clock);
        terminal.settings.CurPosNo = QStringLiteral("1");
        terminal.settings.useAdvance = true; // as the till runs
        terminal.db = &t.db();
        PaperFile printer(paper);
        KitchenDelivery delivery(terminal, [&](int n) -> PrintJobSink * { return n == 1 ? &printer : nullptr; });
        delivery.start(60000);
        delivery.deliver();

        const QStringList tickets = ticketsOn(paper);
        ASSERT_EQ(tickets.size(), Tickets + (secondOut ? 1 : 0));
        for (int k = 1; k <= Tickets; ++k) {
            SCOPED_TRACE(k);
            const QString dish = QStringLiteral("Món-%1").arg(k);
            int plain = 0;
            int again = 0;
            for (const QString &ticket : tickets) {
                if (ticket.contains(dish))
                    ++(ticket.contains(QStringLiteral("<in lại>")) ? again : plain);
            }
            // Ticket 2 was claimed when the till died: it may have come out,
            // so it comes out again marked; every other ticket comes out once.
            EXPECT_EQ(again, k == 2 ? 1 : 0);
            EXPECT_EQ(plain, k == 2 && !secondOut ? 0 : 1);
        }
        EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM KITCHENQUEUE WHERE STATE <> 2")).toInt(), 0);
    }
}

// The child: delivers the kitchen queue onto the paper file, and at the
// second ticket tells the test (before or after printing it) and waits to be
// killed, the ticket claimed and not marked printed.
TEST(KitchenChild, DISABLED_DeliversUntilKilled)
{
    const QString path = qEnvironmentVariable("TAV_KITCHEN_DB");
    const QString ready = qEnvironmentVariable("TAV_KITCHEN_READY");
    const bool after = qEnvironmentVariable("TAV_KITCHEN_POINT") == QLatin1String("after");
    ASSERT_FALSE(path.isEmpty());
    Database db;
    DatabaseLocation location;
    location.filePath = path;
    ASSERT_TRUE(db.open(location));
    FakeClock clock;
    Terminal terminal(clock);
    terminal.settings.CurPosNo = QStringLiteral("1");
    terminal.settings.useAdvance = true; // as the till runs
    terminal.db = &db;

    class StoppingPaper : public PaperFile
    {
    public:
        StoppingPaper(const QString &paper, QString ready, bool after)
            : PaperFile(paper), m_ready(std::move(ready)), m_after(after)
        {
        }
        bool print(const QStringList &job, QString *error) override
        {
            if (++m_count == 2) {
                if (m_after)
                    PaperFile::print(job, error);
                QFile(m_ready).open(QIODevice::WriteOnly);
                waitToBeKilled();
            }
            return PaperFile::print(job, error);
        }

    private:
        QString m_ready;
        bool m_after;
        int m_count = 0;
    } printer(qEnvironmentVariable("TAV_KITCHEN_PAPER"), ready, after);

    KitchenDelivery delivery(terminal, [&](int n) -> PrintJobSink * { return n == 1 ? &printer : nullptr; });
    delivery.deliver();
    waitToBeKilled();
}
