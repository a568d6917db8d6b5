#include "TillProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

namespace {
using namespace TillProcess;
// A run that logs in first and leaves through the exit dialog at the end.
int runTill(const QString &home, const QString &script, QString *output)
{
    return TillProcess::run(home, login + script + leave, output);
}
} // namespace

// An order saved as the current order, and one on hold, are there again when
// the till starts the next time.
TEST(RestartTest, TheTillShowsTheSavedOrderAgainAfterARestart)
{
    QTemporaryDir home;
    const QString problem = makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    // Two coffees are held, one coffee is held after them, and the first
    // order is recalled: it is now stored as the current order.
    QString output;
    ASSERT_EQ(runTill(home.path(),
                      QStringLiteral("click sbM01\nclick sbM01\nexpect lAccept 50.000\n"
                                     "expect lOrdNo Số đơn 1\n"
                                     "click SpeedButton26\nexpect sbDelay1 50.000 #2*\nexpect lAccept 0\n"
                                     "click sbM01\nclick SpeedButton26\nexpect sbDelay2 25.000 #3*\n"
                                     "click sbDelay1\nexpect lAccept 50.000\nexpect sbDelay1 25.000 #3*\n"),
                      &output),
              0)
        << output.toStdString();

    // The next start shows it, with its order number, and the held order's slot.
    EXPECT_EQ(runTill(home.path(),
                      QStringLiteral("expect lAccept 50.000\nexpect lCount 2\nexpect lOrdNo Số đơn 1\n"
                                     "expect sbDelay1 25.000 #3*\n"),
                      &output),
              0)
        << output.toStdString();
}

// Lines rung up but not yet stored survive a kill -9: the next start puts
// them back and says so. A copy that a later save made stale is not used.
TEST(RestartTest, UnsavedLinesAreBackAfterTheTillIsKilled)
{
    QTemporaryDir home;
    const QString problem = makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QString marker = home.path() + QStringLiteral("/rung.png");

    QProcess till;
    ASSERT_TRUE(start(till, home.path(),
                      login
                          + QStringLiteral("click sbM01\nclick sbM02\nclick sbM02\nexpect lAccept 83.000\n"
                                           "screenshot %1\nwait 600000\n")
                                .arg(marker)));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && waited.elapsed() < 30000 && till.state() == QProcess::Running)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(marker)) << till.readAll().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(till.processId()), SIGKILL), 0);
    till.waitForFinished();

    QString output;
    EXPECT_EQ(runTill(home.path(),
                      QStringLiteral("expect lMsg Đơn hàng chưa lưu khi chương trình bị tắt đột ngột đã được khôi phục.\n"
                                     "click SpeedButton3\nexpect lAccept 83.000\nexpect lCount 3\n"
                                     "click SpeedButton30\nexpect lAccept 0\n"),
                      &output),
              0)
        << output.toStdString();
    // Settled: nothing comes back at the next start.
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/UnsavedOrder.json")));
    EXPECT_EQ(runTill(home.path(), QStringLiteral("expect lAccept 0\n"), &output), 0) << output.toStdString();
}
