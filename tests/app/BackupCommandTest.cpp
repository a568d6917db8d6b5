/*
 * Runs the tav binary as a child process against a throw-away demo home, to check its backup and
 * restore commands end to end. The tav helper sets POS_HOME to that home, waits for the process
 * and returns its exit code and both output streams. The first test fills a sales day, backs it
 * up, and restores it twice. The second holds the database open in this process and expects the
 * backup to be refused.
 */
#include "TillProcess.h"
#include "core/Database.h"
#include "support/SalesDayGenerator.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TavRun
{
    int status = -1;
    QString out;
    QString err;
};

TavRun tav(const QString &home, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("POS_HOME"), home);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAV_BINARY), arguments);
    TavRun run;
    // Waits at most 180 s; a hung child is killed, and the run keeps status -1 with empty output.
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash also gives -1, so it cannot pass for a real exit code.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}

// The shop's sales through `tav --backup` and back through `tav --restore`.
TEST(BackupCommandTest, BacksUpTheHomesDatabaseAndRestoresItIntoANewFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(TillProcess::makeDemoHome(home.path()).isEmpty());
    const QString database = home.filePath(QStringLiteral("DATABASE/POS_STOCK_V3.FDB"));
    SalesDayPlan day;
    day.date = QStringLiteral("20261212");
    day.bills = 25;
    day.lines = 100;
    // Twenty-five bills on a single date; both the backup report and the restore message count
    // them back.
    ASSERT_TRUE(fillSalesDayFile(database, day).isEmpty());

    const QString folder = home.filePath(QStringLiteral("usb"));
    const TavRun backup = tav(home.path(), {QStringLiteral("--backup"), folder});
    ASSERT_EQ(backup.status, 0) << backup.out.toStdString() << backup.err.toStdString();
    // Exactly one match shows that a single backup file was made, named after the database with a
    // suffix.
    const QStringList made = QDir(folder).entryList({QStringLiteral("POS_STOCK_V3_*.fbk")}, QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(backup.out.contains(made.first())) << backup.out.toStdString();
    EXPECT_TRUE(backup.out.contains(QStringLiteral("HSALETOTAL=25"))) << backup.out.toStdString();

    const QString restored = home.filePath(QStringLiteral("restored/POS_STOCK_V3.FDB"));
    const QStringList restore {QStringLiteral("--restore"), folder + QLatin1Char('/') + made.first(), restored};
    const TavRun first = tav(home.path(), restore);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.out.trimmed(),
              QStringLiteral("Restored %1: 25 bills of the business dates 2026-12-12 to 2026-12-12.").arg(restored));

    // Restoring to the same target a second time is refused because the file already exists, and
    // the run exits with 1.
    const TavRun again = tav(home.path(), restore);
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("exists already"))) << again.err.toStdString();
}

// On the embedded engine the process holding the database is the only one
// that can back it up: `tav --backup` says so and makes no file.
TEST(BackupCommandTest, RefusesWhileATillHoldsTheEmbeddedDatabase)
{
    QTemporaryDir home;
    ASSERT_TRUE(TillProcess::makeDemoHome(home.path()).isEmpty());
    Database till;
    DatabaseLocation location;
    location.filePath = home.filePath(QStringLiteral("DATABASE/POS_STOCK_V3.FDB"));
    // This process now holds the embedded database open for the rest of the test.
    ASSERT_TRUE(till.open(location));

    const QString folder = home.filePath(QStringLiteral("usb"));
    const TavRun backup = tav(home.path(), {QStringLiteral("--backup"), folder});
    EXPECT_EQ(backup.status, 1);
    EXPECT_TRUE(backup.err.contains(QStringLiteral("A till running on this database holds it")))
        << backup.err.toStdString();
    // The refusal happens before anything is written, so the target folder holds no files.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}
