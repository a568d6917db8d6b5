#include "TillProcess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cash check in the running till: a cash sale, then the management
// menu's cash check button, the summary shown and printed. The date field
// opens on the business day.
TEST(CashCheckScriptTest, MenuOpensTheCashCheckThatShowsAndPrints)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QString output;
    const int status = TillProcess::run(home.path(),
                                        TillProcess::login
                                            + QStringLiteral("click sbM01\nclick SpeedButton30\nexpect lAccept 0\n"
                                                             "run TfmManage\nclick SpeedButton20\n"
                                                             "expect Edit2 %1\n"
                                                             "click SpeedButton5\nclick SpeedButton1\n"
                                                             "click SpeedButton6\nclick SpeedButton8\n")
                                                  .arg(today.left(6) + QLatin1Char('*'))
                                            + TillProcess::leave,
                                        &output);
    ASSERT_EQ(status, 0) << output.toStdString();
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/print")).entryList({QStringLiteral("*-cashcheck.pdf")}).size(), 1);
}
