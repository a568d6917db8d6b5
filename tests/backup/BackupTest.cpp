/*
 * Checks the Firebird backup path end to end. BackupJob makes a backup through a BackupTool and
 * checks it by restoring a scratch copy, whose sale-table row counts must equal the live ones; a
 * backup that fails is named .FAILED.fbk. restoreBackup turns a backup into a new database file
 * and reports its bills and business dates, while BackupJob::prune and madeOn read the backup
 * folder by file name. BackupScheduler runs jobs for a terminal and publishes running and problem
 * on BackupState. The ShopWithSales fixture builds a real database with an open and an archived
 * day, and SpoilingTool damages the real tool's output to provoke check failures.
 */
#include "backup/BackupJob.h"
#include "backup/BackupRestore.h"
#include "backup/BackupScheduler.h"
#include "backup/FirebirdBackupTool.h"
#include "core/BackupState.h"
#include "support/FirebirdServer.h"
#include "support/SalesDayGenerator.h"
#include "support/TestTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A shop with sales: an archived day and an open one, on the demo catalogue.
class ShopWithSales : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Creates the DATABASE folder that will hold the file; section(…, 0, -2) drops the file
        // name from the path.
        QDir().mkpath(databaseFile().section(QLatin1Char('/'), 0, -2));
        // createDemoShopFile and fillSalesDayFile report failure as non-empty text, which the
        // assertion prints.
        const QString made = createDemoShopFile(databaseFile());
        ASSERT_TRUE(made.isEmpty()) << made.toStdString();
        // The open day, 20261212, gets 40 bills with 200 lines in the live tables.
        SalesDayPlan open;
        open.date = QStringLiteral("20261212");
        open.bills = 40;
        open.lines = 200;
        const QString filled = fillSalesDayFile(databaseFile(), open);
        ASSERT_TRUE(filled.isEmpty()) << filled.toStdString();
        location.filePath = databaseFile();
        // And a bill of an earlier, closed day in the history tables.
        Database db;
        ASSERT_TRUE(db.open(location));
        QSqlDatabase h = db.handle();
        // One archived bill and line dated 20261211 make that the earliest business date a restore
        // must report.
        ASSERT_TRUE(h.transaction());
        QSqlQuery q(h);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, POSNO, PNDT, PSEQ, MJDT, TOTALAMT)"
                                          " VALUES ('20261211', 1, '20261211', 1, '20261211', 45000)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO WHSALE (INPUTDT, ISEQ, POSNO, PSEQ, MJDT, STOCKCODE, QTY, AMOUNT)"
                                          " VALUES ('20261211', 1, 1, 1, '20261211', '1001', 1, 45000)")));
        q.clear();
        ASSERT_TRUE(h.commit());
    }

    QString databaseFile() const { return m_dir.filePath(QStringLiteral("DATABASE/POS_STOCK_V3.FDB")); }
    QString backupFolder() const { return m_dir.filePath(QStringLiteral("backup")); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Counts rows per sale table in the live database. On failure the test is marked failed and
    // empty counts are returned.
    TableCounts liveCounts()
    {
        Database db;
        EXPECT_TRUE(db.open(location));
        const StoreResult<TableCounts> counts = BackupStore(db.handle()).countSaleTables();
        EXPECT_TRUE(counts) << counts.error().toStdString();
        return counts.valueOr({});
    }

    // The default time of 2026-12-13 09:30 gives backups the suffix _20261213_093000, and 14
    // backups are kept.
    BackupRequest request(const QDateTime &now = QDateTime(QDate(2026, 12, 13), QTime(9, 30)))
    {
        BackupRequest r;
        r.location = location;
        r.folder = backupFolder();
        r.keep = 14;
        r.now = now;
        return r;
    }

    QTemporaryDir m_dir;
    DatabaseLocation location;
};

// Spoils what the real tool made, the way a failing disk or a cut cable would.
class SpoilingTool : public BackupTool
{
public:
    // Wraps the real Firebird tool. backup runs it and hands the made file to spoil only when it
    // succeeded; restore passes straight through, so the job's own check sees the damage.
    explicit SpoilingTool(std::function<void(const QString &)> spoil) : m_spoil(std::move(spoil)) {}
    StoreResult<> backup(const DatabaseLocation &location, const QString &file) override
    {
        const StoreResult<> made = m_real.backup(location, file);
        if (made)
            m_spoil(file);
        return made;
    }
    StoreResult<> restore(const QString &file, const QString &database) override
    {
        return m_real.restore(file, database);
    }

private:
    FirebirdBackupTool m_real;
    std::function<void(const QString &)> m_spoil;
};

// Writes a one-byte file; only its name matters to prune and madeOn.
void touch(const QString &file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

}

TEST(BackupToolTest, GbakIsInstalled)
{
    // The tool's gbak path must name an executable file; the path is printed on failure.
    EXPECT_TRUE(QFileInfo(FirebirdBackupTool::gbakProgram()).isExecutable())
        << FirebirdBackupTool::gbakProgram().toStdString();
}

// The till holds the embedded database the whole day: the backup is made
// while it is open, checked, and restores every sale.
TEST_F(ShopWithSales, EmbeddedBackupWhileTheTillHoldsTheDatabaseRestoresEverySale)
{
    const TableCounts live = liveCounts();
    ASSERT_GT(live.value(QStringLiteral("HSALE")), 0);
    ASSERT_GT(live.value(QStringLiteral("WHSALETOTAL")), 0);
    // A second connection stays open during the whole backup, the way the till's would.
    Database till;
    ASSERT_TRUE(till.open(location));

    FirebirdBackupTool tool;
    const BackupOutcome outcome = BackupJob(tool).run(request());
    ASSERT_TRUE(outcome.passed()) << outcome.problem.toStdString();
    // The name is the database's base name followed by the request time as yyyyMMdd_HHmmss.
    EXPECT_EQ(QFileInfo(outcome.file).fileName(), QStringLiteral("POS_STOCK_V3_20261213_093000.fbk"));
    EXPECT_TRUE(QFileInfo(outcome.file).isFile());
    // outcome.restored holds the row counts of the check's restored copy, and they must equal the
    // live counts table by table.
    EXPECT_EQ(outcome.restored, live);
    // The check's scratch copy is gone.
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList {QFileInfo(outcome.file).fileName()});

    const QString restoredFile = path(QStringLiteral("restored/POS_STOCK_V3.FDB"));
    const StoreResult<RestoredSales> sales = restoreBackup(tool, outcome.file, restoredFile);
    ASSERT_TRUE(sales) << sales.error().toStdString();
    // The bill count adds the open day's HSALETOTAL rows to the archived WHSALETOTAL row.
    // firstDate comes from the archived bill and lastDate from the open day.
    EXPECT_EQ(sales->bills, live.value(QStringLiteral("HSALETOTAL")) + live.value(QStringLiteral("WHSALETOTAL")));
    EXPECT_EQ(sales->firstDate, QStringLiteral("20261211"));
    EXPECT_EQ(sales->lastDate, QStringLiteral("20261212"));
    EXPECT_EQ(restoredText(*sales, restoredFile),
              QStringLiteral("Restored %1: %2 bills of the business dates 2026-12-11 to 2026-12-12.")
                  .arg(QFileInfo(restoredFile).absoluteFilePath())
                  .arg(sales->bills));

    // A second restore onto the same file is refused and changes nothing.
    const qint64 size = QFileInfo(restoredFile).size();
    const StoreResult<RestoredSales> again = restoreBackup(tool, outcome.file, restoredFile);
    ASSERT_FALSE(again);
    EXPECT_TRUE(again.error().contains(QStringLiteral("exists already"))) << again.error().toStdString();
    EXPECT_EQ(QFileInfo(restoredFile).size(), size);
}

TEST_F(ShopWithSales, BackupThroughTheServerIsCheckedAndRestores)
{
    TAV_NEED_FIREBIRD_SERVER();
    const TableCounts live = liveCounts();
    // The server's user reaches the database through the test's folder.
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFileDevice::ExeOther | QFileDevice::ExeGroup);
    FirebirdServer::handOverToServer(databaseFile());
    DatabaseLocation server = location;
    // With an address and the server's SYSDBA password, the job reaches the database through the
    // local server instead of opening the file itself.
    server.address = QStringLiteral("127.0.0.1");
    server.password = FirebirdServer::sysdbaPassword();
    Database till;
    ASSERT_TRUE(till.open(server));

    FirebirdBackupTool tool;
    BackupRequest r = request();
    r.location = server;
    const BackupOutcome outcome = BackupJob(tool).run(r);
    ASSERT_TRUE(outcome.passed()) << outcome.problem.toStdString();
    EXPECT_EQ(outcome.restored, live);
    // The backup came back to this machine's folder.
    EXPECT_TRUE(outcome.file.startsWith(backupFolder())) << outcome.file.toStdString();

    const StoreResult<RestoredSales> sales = restoreBackup(tool, outcome.file, path(QStringLiteral("copy.fdb")));
    ASSERT_TRUE(sales) << sales.error().toStdString();
    EXPECT_EQ(sales->bills, live.value(QStringLiteral("HSALETOTAL")) + live.value(QStringLiteral("WHSALETOTAL")));
}

// A backup that does not restore, or restores without all its rows, fails
// its check and is kept under a name that says so.
TEST_F(ShopWithSales, SpoiltBackupFailsItsCheckAndKeepsAFailedName)
{
    // An empty demo shop: its backup has the tables but none of the live sale rows.
    const QString emptyShop = path(QStringLiteral("empty.fdb"));
    ASSERT_TRUE(createDemoShopFile(emptyShop).isEmpty());
    const struct
    {
        const char *what;
        std::function<void(const QString &)> spoil;
        const char *problem;
    } cases[] = {
        {"cut short",
         [](const QString &file) {
             QFile f(file);
             // Halving the file makes the check's restore fail, reported as 'does not restore'.
             ASSERT_TRUE(f.resize(f.size() / 2));
         },
         "does not restore"},
        {"rows missing",
         [emptyShop](const QString &file) {
             // The backup of a shop without sales in its place.
             QFile::remove(file);
             DatabaseLocation other;
             other.filePath = emptyShop;
             ASSERT_TRUE(FirebirdBackupTool().backup(other, file));
         },
         "rows in the restored copy"},
    };
    // Each case gets its own minute, 10:00 and then 10:01, so the two backups get distinct file
    // names.
    int minute = 0;
    for (const auto &c : cases) {
        SpoilingTool tool(c.spoil);
        const BackupOutcome outcome =
            BackupJob(tool).run(request(QDateTime(QDate(2026, 12, 13), QTime(10, minute++))));
        EXPECT_EQ(outcome.result, BackupOutcome::Result::CheckFailed) << c.what;
        EXPECT_TRUE(outcome.file.endsWith(QStringLiteral(".FAILED.fbk"))) << c.what << outcome.file.toStdString();
        EXPECT_TRUE(QFileInfo(outcome.file).isFile()) << c.what;
        // The failed backup exists only under its .FAILED.fbk name; no plain .fbk of the same time
        // is left.
        EXPECT_FALSE(QFileInfo::exists(QString(outcome.file).replace(QStringLiteral(".FAILED.fbk"), QStringLiteral(".fbk"))))
            << c.what;
        EXPECT_TRUE(outcome.problem.contains(QString::fromUtf8(c.problem))) << c.what << ": " << outcome.problem.toStdString();
    }
    // Only failed backups in the folder.
    for (const QString &name : QDir(backupFolder()).entryList(QDir::Files))
        EXPECT_TRUE(name.endsWith(QStringLiteral(".FAILED.fbk"))) << name.toStdString();
}

TEST_F(ShopWithSales, FailedRestoreLeavesNoFileBehind)
{
    // First a one-byte file that is not a backup, then a file that does not exist. Either way the
    // restore fails and no target file is created.
    const QString garbage = path(QStringLiteral("garbage.fbk"));
    touch(garbage);
    FirebirdBackupTool tool;
    const QString target = path(QStringLiteral("new.fdb"));
    for (const QString &backup : {garbage, path(QStringLiteral("missing.fbk"))}) {
        const StoreResult<RestoredSales> restored = restoreBackup(tool, backup, target);
        EXPECT_FALSE(restored) << backup.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << backup.toStdString();
    }
}

TEST(BackupFolderTest, KeepsTheNewestBackupsAndTellsWhetherTodaysWasMade)
{
    QTemporaryDir dir;
    DatabaseLocation location;
    // The base name POS_STOCK_V3 is what ties backups in the folder to this database.
    location.filePath = QStringLiteral("/somewhere/POS_STOCK_V3.FDB");
    const QStringList good {"POS_STOCK_V3_20261209_220000.fbk", "POS_STOCK_V3_20261210_220000.fbk",
                            "POS_STOCK_V3_20261211_093000.fbk", "POS_STOCK_V3_20261211_220000.fbk",
                            "POS_STOCK_V3_20261212_220000.fbk"};
    const QStringList failed {"POS_STOCK_V3_20261208_220000.FAILED.fbk", "POS_STOCK_V3_20261210_093000.FAILED.fbk"};
    const QStringList others {"OTHER_20261201_220000.fbk", "notes.txt"};
    for (const QString &name : good + failed + others)
        touch(dir.filePath(name));

    // With keep 3, the three newest good backups by timestamp stay: 20261211_093000,
    // 20261211_220000 and 20261212_220000. The older two are removed and returned newest first.
    // Failed backups and other databases' files are neither counted nor removed.
    const QStringList removed = BackupJob::prune(dir.path(), location, 3);
    EXPECT_EQ(removed, QStringList({"POS_STOCK_V3_20261210_220000.fbk", "POS_STOCK_V3_20261209_220000.fbk"}));
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    QStringList expected = good.mid(2) + failed + others;
    expected.sort();
    EXPECT_EQ(left, expected);

    const struct { QDate day; bool made; } days[] = {
        {QDate(2026, 12, 12), true},
        {QDate(2026, 12, 10), true}, // a failed backup counts as the day's attempt
        {QDate(2026, 12, 13), false},
        {QDate(2026, 12, 1), false},  // another database's backup
    };
    for (const auto &d : days)
        EXPECT_EQ(BackupJob::madeOn(dir.path(), location, d.day), d.made) << d.day.toString().toStdString();
}

// The till's scheduler reports a failed backup on the terminal's state until
// a later one passes, and makes the day's backup once.
TEST_F(ShopWithSales, SchedulerShowsAFailedBackupUntilALaterOnePasses)
{
    // The terminal gets the live database, the state object and a backup folder. BackupDir 'saved'
    // is relative and resolves under PG_PATH.
    TestTerminal t;
    Database db;
    ASSERT_TRUE(db.open(location));
    BackupState state;
    t.terminal.db = &db;
    t.terminal.backup = &state;
    t.terminal.settings.PG_PATH = m_dir.path();
    t.terminal.settings.BackupDir = QStringLiteral("saved");
    // 22:00 on 2026-12-13 gives the first backup the suffix _20261213_220000.
    t.clock.set(QDateTime(QDate(2026, 12, 13), QTime(22, 0)));

    bool spoil = true;
    // While spoil is true, each backup made is cut to 100 bytes, so its check fails.
    SpoilingTool tool([&spoil](const QString &file) {
        if (spoil) {
            QFile f(file);
            f.resize(100);
        }
    });
    BackupScheduler scheduler(t.terminal, tool);
    EXPECT_EQ(scheduler.folder(), m_dir.filePath(QStringLiteral("saved")));
    QList<bool> runningSeen;
    // Records running() at every change signal; each of the two runs must report running exactly
    // once.
    QObject::connect(&state, &BackupState::changed, [&] { runningSeen << state.running(); });

    scheduler.startNow();
    // running is already set when startNow returns and is cleared once the job has finished.
    EXPECT_TRUE(state.running());
    scheduler.waitForFinished();
    EXPECT_FALSE(state.running());
    // The problem text names the failed backup file.
    EXPECT_TRUE(state.problem().contains(QStringLiteral("POS_STOCK_V3_20261213_220000.FAILED.fbk")))
        << state.problem().toStdString();

    // Today's attempt was made: the daily look does not make another.
    scheduler.startIfDue();
    EXPECT_FALSE(scheduler.isRunning());

    spoil = false;
    // The next day at 09:00 a backup is due again, and because it passes, the problem is cleared.
    t.clock.set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    scheduler.startIfDue();
    EXPECT_TRUE(scheduler.isRunning());
    scheduler.waitForFinished();
    EXPECT_TRUE(state.problem().isEmpty()) << state.problem().toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("saved/POS_STOCK_V3_20261214_090000.fbk"))));
    EXPECT_EQ(runningSeen.count(true), 2);
}
