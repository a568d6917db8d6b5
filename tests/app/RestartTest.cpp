#include "TillProcess.h"

#include <QTemporaryDir>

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
                                     "click SpeedButton26\nexpect sbDelay1 2\nexpect lAccept 0\n"
                                     "click sbM01\nclick SpeedButton26\nexpect sbDelay2 3\n"
                                     "click sbDelay1\nexpect lAccept 50.000\nexpect sbDelay1 3\n"),
                      &output),
              0)
        << output.toStdString();

    // The next start shows it, with its order number, and the held order's slot.
    EXPECT_EQ(runTill(home.path(),
                      QStringLiteral("expect lAccept 50.000\nexpect lCount 2\nexpect lOrdNo Số đơn 1\n"
                                     "expect sbDelay1 3\n"),
                      &output),
              0)
        << output.toStdString();
}
