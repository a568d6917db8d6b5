/*
 * Checks that keys written to the demo home's settings file change how the real till behaves. Each
 * test gets a fresh demo home from the fixture and writes its settings. It then drives the till on
 * a script through TillProcess::run and, once the process has ended, checks the database and print
 * folder.
 */
#include "TillProcess.h"
#include "core/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens a new connection on each call and yields the first column of the first row. It yields an
// invalid QVariant when the database cannot be opened, the query fails or no row comes back.
QVariant scalar(const QString &home, const QString &sql)
{
    Database db;
    DatabaseLocation location;
    location.filePath = home + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB");
    if (!db.open(location))
        return {};
    QSqlQuery query(db.handle());
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}

bool writeSettings(const QString &home, const QByteArray &lines)
{
    QFile file(home + QStringLiteral("/ORBANA.ini"));
    // The section header is prepended here, so callers pass only key lines. WriteOnly replaces any
    // settings file already in the home, and false comes back if the open fails or nothing is
    // written.
    return file.open(QIODevice::WriteOnly) && file.write("[ORBANA]\n" + lines) > 0;
}

class SettingsInEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty string means the demo home was made; any other text names the problem and stops
        // the test here.
        const QString problem = TillProcess::makeDemoHome(home.path());
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    }

    int run(const QString &script)
    {
        QString output;
        const int status = TillProcess::run(home.path(), script, &output);
        // EXPECT rather than ASSERT, so a failed run still lets the test go on to its database
        // checks, with the till's output printed beside the failure.
        EXPECT_EQ(status, 0) << output.toStdString();
        return status;
    }

    // gtest builds a new fixture for each test, so every test starts from its own temporary home,
    // which is removed when the fixture goes.
    QTemporaryDir home;
};

}

// Keys of the settings file reach the running till: VAT added on top of the
// prices, the fixed opening float written at the first login, and a numbered
// function on the menu pad's bottom row printing the order sheet.
TEST_F(SettingsInEffectTest, SettingsFileKeysChangeWhatTheTillDoes)
{
    ASSERT_TRUE(writeSettings(home.path(), "vatGB=2\n"
                                           "InputReadyAmt=1\n"
                                           "StaticReadyAmt=500000\n"
                                           "LetsGoordID5=26\n"));
    run(TillProcess::login + QStringLiteral("click sbM01\n"
                                            "expect lAccept 27.500\n"
                                            "expect sbM21 In phiếu gọi món\n"
                                            "click sbM21\n")
        + TillProcess::leave);

    EXPECT_EQ(scalar(home.path(), QStringLiteral("SELECT COUNT(*) FROM READYAMT")).toInt(), 1);
    EXPECT_EQ(scalar(home.path(), QStringLiteral("SELECT AMOUNT FROM READYAMT")).toLongLong(), 500000);
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/print")).entryList({QStringLiteral("*bill*.pdf")}).size(), 1);
}

// The waiter's level grants orders but not payment nor the drawer: the till
// says so and nothing is sold; the manager may settle.
TEST_F(SettingsInEffectTest, RightsOfTheLevelDecideWhatAUserMayDo)
{
    ASSERT_TRUE(writeSettings(home.path(), "LetsGoordID5=17\n"));
    // Logs in as 2001 by typing the ID and password by hand instead of using TillProcess::login,
    // so the session carries that user's level.
    const QString waiter = QStringLiteral("click edID\ntype 2001\nkey Enter\ntype 2222\nkey Enter\n");
    run(waiter + QStringLiteral("click sbM01\n"
                                "click SpeedButton30\n"
                                "expect lMsg Không có quyền.\n"
                                "click SpeedButton3\n"
                                "click sbM21\n"
                                "expect lMsg Không có quyền.\n"
                                "click SpeedButton3\n"
                                "expect lAccept 25.000\n")
        + TillProcess::leave);
    EXPECT_EQ(scalar(home.path(), QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 0);

    // Same home and database as the first run, so the count below proves that only the manager's
    // session sold.
    run(TillProcess::login + QStringLiteral("click sbM01\nclick SpeedButton30\nexpect lAccept 0\n")
        + TillProcess::leave);
    EXPECT_EQ(scalar(home.path(), QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 1);
}
