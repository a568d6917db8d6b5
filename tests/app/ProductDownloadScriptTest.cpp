/*
 * Checks that a till started with a [CENTRAL] section in its Servers.ini downloads a changed
 * product from a CentralStandIn service into its own database. The test builds a demo home, copies
 * the demo shop's settings, seeds one product in CentralStandIn, and appends that service's
 * connection string to Servers.ini. It then runs the till through the login, the upgrade screen
 * and the exit. Last, it reads the product's row from the home database.
 */
#include "TillProcess.h"
#include "core/Database.h"
#include "sync/CentralStandIn.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A till whose Servers.ini names a central service takes its changed products
// before the login; the manager then finds the upgrade dialog behind
// management function 13.
TEST(ProductDownloadScriptTest, ProductsArriveBeforeTheLoginAndTheUpgradeDialogOpens)
{
    QTemporaryDir home;
    // makeDemoHome returns an empty string on success and a description of what went wrong
    // otherwise; the assertion prints that description.
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // The demo shop's settings: company 0001, store 0001 on the service.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAV_SOURCE_DB_DIR "/demo-ORBANA.ini"), home.path() + QStringLiteral("/ORBANA.ini")));
    CentralStandIn central;
    // The first two codes are the same company and store that the copied settings name, so C001
    // belongs to the store the till asks about.
    central.addProduct(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("C001"),
                       QStringLiteral("20991231000000"), 42000, QStringLiteral("Trà sen vàng"));
    {
        QFile servers(home.path() + QStringLiteral("/Servers.ini"));
        // Append rather than overwrite, so the sections makeDemoHome wrote stay in place; the
        // leading newline keeps [CENTRAL] off the file's last existing line.
        ASSERT_TRUE(servers.open(QIODevice::Append));
        servers.write(QStringLiteral("\n[CENTRAL]\nDSN=%1\n").arg(central.connectionString()).toUtf8());
    }

    QString output;
    const int status = TillProcess::run(home.path(),
                                        TillProcess::login
                                            + QStringLiteral("run TfmUpgrade\n"
                                                             "expect TfmUpgrade/SpeedButton2 Bắt đầu\n"
                                                             "click TfmUpgrade/SpeedButton1\n")
                                            + TillProcess::leave,
                                        &output);
    // Status 0 means every script line succeeded, including the expect on TfmUpgrade; on failure
    // the till's output is printed.
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlQuery query(db.handle());
    // Finding C001 with the name and price seeded in CentralStandIn shows that the download
    // reached the store's HSTOCK table.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT STOCKNAME, SALEAMT FROM HSTOCK WHERE STOCKCODE = 'C001'")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Trà sen vàng"));
    EXPECT_EQ(query.value(1).toLongLong(), 42000);
}
