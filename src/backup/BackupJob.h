#pragma once

#include "backup/BackupStore.h"
#include "core/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class BackupTool;

// One backup to make: of which database, into which folder, how many to keep.
struct BackupRequest
{
    DatabaseLocation location;
    QString folder;
    int keep = 14;
    QDateTime now; // names the file
};

// How a backup went.
struct BackupOutcome
{
    enum class Result {
        Passed,       // made, restored into a temporary file, every sale table whole
        CheckFailed,  // made, but its restore failed or lost rows: kept as *.FAILED.fbk
        BackupFailed, // no backup was made
    };
    Result result = Result::BackupFailed;
    QString file;          // the backup kept (under its failed name after a failed check)
    QString problem;       // what went wrong, empty when passed
    TableCounts restored;  // rows per sale table in the restored copy
    QStringList removed;   // older backups removed to keep the newest

    bool passed() const { return result == Result::Passed; }
};

// Makes a backup, checks it by restoring it into a temporary database and
// comparing the rows of the sale tables with the live database, and keeps
// the newest backups. Blocking: the till runs it away from its screen.
//
// The live database is counted just before and just after the backup; a
// sale that another terminal stores meanwhile may or may not be in the
// backup, so each restored count must lie between the two.
class BackupJob
{
public:
    explicit BackupJob(BackupTool &tool) : m_tool(tool) {}

    BackupOutcome run(const BackupRequest &request);

    // Restores `backupFile` into a temporary database and compares its sale
    // tables with the counts read before and after the backup. Gives the
    // restored counts, or the reason the check failed.
    StoreResult<TableCounts> check(const QString &backupFile, const TableCounts &before, const TableCounts &after);

    // "POS_STOCK_V3_20261213_093000.fbk" for the database file
    // ".../POS_STOCK_V3.FDB" at 2026-12-13 09:30:00.
    static QString fileName(const DatabaseLocation &location, const QDateTime &when);
    // The name a backup that failed its check is kept under.
    static QString failedName(const QString &backupFile);
    // Whether the folder holds a backup of the database (passed or failed)
    // made on `day`.
    static bool madeOn(const QString &folder, const DatabaseLocation &location, const QDate &day);
    // Removes all but the newest `keep` backups of the database, and all but
    // the newest `keep` failed ones; returns the removed names.
    static QStringList prune(const QString &folder, const DatabaseLocation &location, int keep);

private:
    static StoreResult<TableCounts> countLive(const DatabaseLocation &location);
    // Removes what backups ended in the middle left in the folder.
    static void removeStaleParts(const QString &folder, const QDateTime &now);

    BackupTool &m_tool;
};
