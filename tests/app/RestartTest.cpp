#include "DatabaseSetup.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo manager's login, typed on the login screen.
const QString login = QStringLiteral("type 1000\nkey Enter\ntype 1234\nkey Enter\n");
// Leaves the till through the exit dialog.
const QString leave = QStringLiteral("click SpeedButton28\nclick SpeedButton4\n");

// Runs the real executable on `home` with a script run after the login;
// returns its exit code and its output.
int runTill(const QString &home, const QString &script, QString *output)
{
    const QString path = home + QStringLiteral("/script.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    file.write((login + script + leave).toUtf8());
    file.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("POS_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TAV_BINARY), {QStringLiteral("--script"), path});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

// An order saved as the current order, and one on hold, are there again when
// the till starts the next time.
TEST(RestartTest, TheTillShowsTheSavedOrderAgainAfterARestart)
{
    QTemporaryDir home;
    QString message;
    ASSERT_TRUE(createTillDatabase(home.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB"), true, &message))
        << message.toStdString();
    QFile servers(home.path() + QStringLiteral("/Servers.ini"));
    ASSERT_TRUE(servers.open(QIODevice::WriteOnly));
    servers.write(QStringLiteral("[POS]\nDBPATH=%1/DATABASE\naddress=\n").arg(home.path()).toUtf8());
    servers.close();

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
