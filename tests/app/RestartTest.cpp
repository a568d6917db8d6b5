#include "TillProcess.h"

#include <QDate>
#include <QDir>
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

// The till is killed after a sale is stored, while its receipt is printing
// (the print spooler hangs). The next start names the bill stored without
// its receipt and prints it when the cashier says so; the start after that
// names nothing. The order is not on the screen to be rung up again.
TEST(RestartTest, ASaleStoredBeforeACrashIsNamedWithItsReceiptAtTheNextStart)
{
    QTemporaryDir home;
    const QString problem = makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // The receipt goes to the system spooler as raw bytes; a stand-in for the
    // spooler hangs while the file "hang" is there, else takes the job.
    QFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ORBANA]\nPosNo=1\nReceiptPrn=0\nPrintOutput=escpos\nPrintDevice=cups\nPrintStatusCheck=0\n");
    ini.close();
    const QString bin = home.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile spooler(bin + QStringLiteral("/lp"));
    ASSERT_TRUE(spooler.open(QIODevice::WriteOnly));
    spooler.write("#!/bin/sh\n"
                  "if [ -e \"$POS_HOME/hang\" ]; then echo $$ > \"$POS_HOME/printing.tmp\";"
                  " mv \"$POS_HOME/printing.tmp\" \"$POS_HOME/printing\"; exec sleep 120; fi\n"
                  "cat > \"$POS_HOME/printed.bin\"\n");
    spooler.close();
    spooler.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    QFile(home.path() + QStringLiteral("/hang")).open(QIODevice::WriteOnly);

    QProcess till;
    ASSERT_TRUE(start(till, home.path(),
                      login + QStringLiteral("click sbM01\nexpect lAccept 25.000\nclick SpeedButton30\nwait 600000\n")));
    const QString printing = home.path() + QStringLiteral("/printing");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(printing) && waited.elapsed() < 30000 && till.state() == QProcess::Running)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(printing)) << till.readAll().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(till.processId()), SIGKILL), 0);
    till.waitForFinished();
    // The hanging spooler holds the database file it inherited: it goes too.
    QFile pidFile(printing);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t spoolerPid = pid_t(pidFile.readAll().trimmed().toInt());
    ASSERT_GT(spoolerPid, 0);
    ::kill(spoolerPid, SIGKILL);
    QThread::msleep(200);
    QFile::remove(home.path() + QStringLiteral("/hang"));

    QString output;
    const QString bill = QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral("010001");
    const int status = runTill(home.path(),
                               QStringLiteral("expect TfmMessage/lMsg Hóa đơn %1 (25.000) đã được lưu*\n"
                                              "click TfmMessage/SpeedButton1\nexpect lAccept 0\n")
                                   .arg(bill),
                               &output);
    qputenv("PATH", path);
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/printed.bin")));
    EXPECT_EQ(runTill(home.path(), QStringLiteral("expect lAccept 0\n"), &output), 0) << output.toStdString();
    // Named once only: the third start found nothing to name.
    QString log;
    for (const QFileInfo &file : QDir(home.path() + QStringLiteral("/log")).entryInfoList(QDir::Files)) {
        QFile f(file.filePath());
        if (f.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(f.readAll());
    }
    EXPECT_EQ(log.count(QStringLiteral("Bill stored without its receipt: ") + bill), 1) << log.toStdString();
}
