/*
 * Runs the command-line backup and restore and turns their results into text on `out` or `err`
 * plus an exit status. The backup builds a BackupRequest from the home folder's server and
 * settings files, hands it to a BackupJob driven by a FirebirdBackupTool, then reports the removed
 * old backups and the outcome. The restore passes its two paths to restoreBackup with the same
 * tool and prints restoredText on success.
 */
#include "BackupCommands.h"

#include "backup/BackupJob.h"
#include "backup/BackupRestore.h"
#include "backup/FirebirdBackupTool.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsLoader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>

int runBackupCommand(const QString &homeFolder, const QString &folder, QTextStream &out, QTextStream &err)
{
    Settings settings;
    settings.PG_PATH = homeFolder;
    BackupRequest request;
    request.location = MakeAlias(settings, IniFile(serversFilePath(homeFolder)));
    request.folder = QFileInfo(folder).absoluteFilePath();
    // The keep count comes from the settings file under the database name, defaulting to Settings'
    // own BackupKeep, and is clamped to 1..999: a stored 0 becomes 1 and 5000 becomes 999.
    request.keep = qBound(1, IniFile(settingsFilePath(homeFolder)).readInteger(settings.DB_Name, QStringLiteral("BackupKeep"),
                                                                              settings.BackupKeep),
                          999);
    request.now = QDateTime::currentDateTime();
    // Only a local database (empty address) is checked for its file here; a server database is
    // left for the job to report on.
    if (request.location.address.isEmpty() && !QFileInfo::exists(request.location.filePath)) {
        err << "No database at " << request.location.filePath << " (home folder " << homeFolder << ").\n";
        return 1;
    }

    FirebirdBackupTool tool;
    const BackupOutcome outcome = BackupJob(tool).run(request);
    for (const QString &removed : outcome.removed)
        out << "Removed the old backup " << removed << "\n";
    // Passed alone returns 0; BackupFailed falls through to the generic message after the switch.
    switch (outcome.result) {
    case BackupOutcome::Result::Passed:
        out << "Backed up " << request.location.displayName() << " into " << outcome.file << "; the check restored";
        for (auto it = outcome.restored.cbegin(); it != outcome.restored.cend(); ++it)
            out << " " << it.key() << "=" << it.value();
        out << ".\n";
        return 0;
    case BackupOutcome::Result::CheckFailed:
        err << "The backup " << outcome.file << " FAILED its check: " << outcome.problem << "\n";
        return 1;
    case BackupOutcome::Result::BackupFailed:
        break;
    }
    err << "No backup of " << request.location.displayName() << " was made: " << outcome.problem << "\n";
    // A problem text containing "lock" in any case adds the hint about a running till.
    if (outcome.problem.contains(QLatin1String("lock"), Qt::CaseInsensitive))
        err << "A till running on this database holds it; the till makes its own backups into BackupDir.\n";
    return 1;
}

int runRestoreCommand(const QString &backupFile, const QString &databaseFile, QTextStream &out, QTextStream &err)
{
    FirebirdBackupTool tool;
    // A failed restore carries its reason in error(), which is printed with exit status 1.
    const StoreResult<RestoredSales> restored = restoreBackup(tool, backupFile, databaseFile);
    if (!restored) {
        err << "Cannot restore " << backupFile << ": " << restored.error() << "\n";
        return 1;
    }
    out << restoredText(*restored, databaseFile) << "\n";
    return 0;
}
