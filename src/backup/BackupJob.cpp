/*
 * Makes one verified database backup and manages the backup files in a folder. The `BackupTool`
 * writes the backup under a ".part" name, which becomes a dated `prefix_yyyyMMdd_HHmmss.fbk` name
 * only once the write is complete. The backup is then restored into a scratch folder, and its
 * sale-table row counts are compared with live counts taken before and after the write. A backup
 * that fails this check is renamed to ".FAILED.fbk". Finally, passed and failed backups are each
 * pruned to the newest `keep`. The static helpers only read names in the folder, so the scheduler
 * can also use them to ask whether today's backup exists.
 */
#include "backup/BackupJob.h"

#include "backup/BackupTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QString FailedSuffix = QStringLiteral(".FAILED.fbk");
const QString Suffix = QStringLiteral(".fbk");
const QString PartSuffix = QStringLiteral(".part");

QString prefixOf(const DatabaseLocation &location)
{
    const QString base = QFileInfo(location.filePath).completeBaseName();
    // The prefix is the database file name up to its last dot, so "/data/POS.FDB" gives "POS".
    // When the location gives no base name, "tav" is used.
    return base.isEmpty() ? QStringLiteral("tav") : base;
}

// Backups of the database in the folder, newest first; `failed` picks the
// ones that failed their check.
QStringList backupsIn(const QString &folder, const DatabaseLocation &location, bool failed)
{
    // The pattern is anchored at both ends and requires exactly 8 and then 6 digits. A
    // ".FAILED.fbk" name therefore never matches the plain ".fbk" pattern, ".part" files match
    // neither, and other databases' backups are excluded by the prefix.
    const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(prefixOf(location))
                                  + QStringLiteral("_([0-9]{8})_([0-9]{6})")
                                  + QRegularExpression::escape(failed ? FailedSuffix : Suffix) + QStringLiteral("$"));
    QStringList found;
    for (const QString &file : QDir(folder).entryList(QDir::Files)) {
        if (name.match(file).hasMatch())
            found << file;
    }
    // The date and time in the name sort as text.
    std::sort(found.begin(), found.end(), std::greater<QString>());
    return found;
}

}

QString BackupJob::fileName(const DatabaseLocation &location, const QDateTime &when)
{
    // The name has one-second resolution. Two runs within the same second give the same name,
    // which `run` then refuses.
    return prefixOf(location) + QLatin1Char('_') + when.toString(QStringLiteral("yyyyMMdd_HHmmss")) + Suffix;
}

QString BackupJob::failedName(const QString &backupFile)
{
    QString name = backupFile;
    // For example, "POS_20261213_093000.fbk" becomes "POS_20261213_093000.FAILED.fbk". A name
    // without ".fbk" just gets the suffix appended.
    if (name.endsWith(Suffix))
        name.chop(Suffix.size());
    return name + FailedSuffix;
}

bool BackupJob::madeOn(const QString &folder, const DatabaseLocation &location, const QDate &day)
{
    // For 2026-12-13 the stamp is "_20261213_", compared with the characters right after the
    // prefix. A failed backup also counts, so a day whose backup failed its check is not attempted
    // again.
    const QString stamp = QLatin1Char('_') + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_');
    for (bool failed : {false, true}) {
        for (const QString &file : backupsIn(folder, location, failed)) {
            if (file.mid(prefixOf(location).size(), stamp.size()) == stamp)
                return true;
        }
    }
    return false;
}

QStringList BackupJob::prune(const QString &folder, const DatabaseLocation &location, int keep)
{
    QStringList removed;
    const QDir dir(folder);
    for (bool failed : {false, true}) {
        const QStringList files = backupsIn(folder, location, failed);
        // Lists are newest first, so deletion starts at index `keep`. At least one is kept even
        // when `keep` is 0 or negative. Each list is pruned on its own, and a file that cannot be
        // removed is left out of `removed`.
        for (qsizetype i = qMax(keep, 1); i < files.size(); ++i) {
            if (QFile::remove(dir.filePath(files.at(i))))
                removed << files.at(i);
        }
    }
    return removed;
}

void BackupJob::removeStaleParts(const QString &folder, const QDateTime &now)
{
    // A day old: no backup takes that long, so no till is still writing it.
    const QDir dir(folder);
    // This matches ".fbk.part" files of any prefix in the folder, not only this database's.
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.fbk") + PartSuffix}, QDir::Files)) {
        // `secsTo` is positive when the file is older than `now`, so only parts untouched for more
        // than 86400 seconds are removed.
        if (file.lastModified().secsTo(now) > 24 * 60 * 60)
            QFile::remove(file.absoluteFilePath());
    }
}

StoreResult<TableCounts> BackupJob::countLive(const DatabaseLocation &location)
{
    // Each count opens its own connection, and it closes when `db` goes out of scope.
    Database db;
    if (const StoreResult<> opened = db.open(location); !opened)
        return StoreResult<TableCounts>::failure(opened.error());
    return BackupStore(db.handle()).countSaleTables();
}

StoreResult<TableCounts> BackupJob::check(const QString &backupFile, const TableCounts &before,
                                          const TableCounts &after)
{
    // The scratch folder and the restored copy in it are deleted when `scratch` goes out of scope,
    // on every return path.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/tav-backup-check-XXXXXX"));
    if (!scratch.isValid())
        return StoreResult<TableCounts>::failure(QStringLiteral("no temporary folder for the check: %1")
                                                     .arg(scratch.errorString()));
    const QString restoredFile = scratch.filePath(QStringLiteral("check.fdb"));
    if (const StoreResult<> restored = m_tool.restore(backupFile, restoredFile); !restored)
        return StoreResult<TableCounts>::failure(QStringLiteral("the backup does not restore: %1").arg(restored.error()));

    // `counted` starts as a failure and holds counts only after `countSaleTables` ran inside the
    // block. The block closes the restored database before the comparison.
    StoreResult<TableCounts> counted = StoreResult<TableCounts>::failure(QString());
    {
        Database db;
        DatabaseLocation location;
        location.filePath = restoredFile;
        const StoreResult<> opened = db.open(location);
        if (!opened)
            return StoreResult<TableCounts>::failure(QStringLiteral("the restored copy does not open: %1")
                                                         .arg(opened.error()));
        counted = BackupStore(db.handle()).countSaleTables();
    }
    if (!counted)
        return StoreResult<TableCounts>::failure(QStringLiteral("the restored copy cannot be read: %1")
                                                     .arg(counted.error()));
    QStringList differences;
    for (const QString &table : BackupStore::saleTables()) {
        // Each restored count must lie between the before and after counts, in either order. With
        // 100 before and 102 after, 100 to 102 passes, while 99 gives "HSALE has 99 rows in the
        // restored copy, 100 to 102 in the database".
        const qint64 low = qMin(before.value(table), after.value(table));
        const qint64 high = qMax(before.value(table), after.value(table));
        const qint64 rows = counted->value(table);
        if (rows < low || rows > high)
            differences << QStringLiteral("%1 has %2 rows in the restored copy, %3 in the database")
                               .arg(table)
                               .arg(rows)
                               .arg(low == high ? QString::number(low) : QStringLiteral("%1 to %2").arg(low).arg(high));
    }
    if (!differences.isEmpty())
        return StoreResult<TableCounts>::failure(differences.join(QStringLiteral("; ")));
    return counted;
}

BackupOutcome BackupJob::run(const BackupRequest &request)
{
    BackupOutcome outcome;
    // Early returns leave `result` at its default of `BackupFailed` with an empty `file`. The
    // scheduler reads an empty `file` as "no backup made".
    if (!QDir().mkpath(request.folder)) {
        outcome.problem = QStringLiteral("cannot create the backup folder %1").arg(request.folder);
        return outcome;
    }
    const QString file = QDir(request.folder).absoluteFilePath(fileName(request.location, request.now));
    if (QFileInfo::exists(file)) {
        outcome.problem = QStringLiteral("%1 exists already").arg(file);
        return outcome;
    }

    // Stale parts are cleared before the live count and before the new part is written.
    removeStaleParts(request.folder, request.now);
    const StoreResult<TableCounts> before = countLive(request.location);
    if (!before) {
        outcome.problem = QStringLiteral("cannot read the database: %1").arg(before.error());
        return outcome;
    }
    // Written under a passing name only once whole: a till ended in the
    // middle leaves a ".part" file, never a backup that looks good.
    const QString part = file + PartSuffix;
    const StoreResult<> made = m_tool.backup(request.location, part);
    if (!made || !QFile::rename(part, file)) {
        // What a failed run left behind is no backup.
        QFile::remove(part);
        // If the tool succeeded, only the rename failed, so that is the problem reported.
        // Otherwise the tool's error is reported.
        outcome.problem = made ? QStringLiteral("cannot name the backup %1").arg(file) : made.error();
        return outcome;
    }
    const StoreResult<TableCounts> after = countLive(request.location);
    // If the second live count fails, there is no range to check against, and the backup is
    // treated as having failed its check.
    const StoreResult<TableCounts> checked =
        after ? check(file, *before, *after)
              : StoreResult<TableCounts>::failure(QStringLiteral("cannot read the database: %1").arg(after.error()));
    if (checked) {
        outcome.result = BackupOutcome::Result::Passed;
        outcome.file = file;
        outcome.restored = *checked;
    } else {
        outcome.result = BackupOutcome::Result::CheckFailed;
        outcome.file = failedName(file);
        // If the renaming fails, the outcome points to the file under its passing name, but the
        // result stays `CheckFailed`.
        if (!QFile::rename(file, outcome.file))
            outcome.file = file;
        outcome.problem = checked.error();
    }
    // Pruning runs after both a passed and a failed check, but not after the early returns above.
    outcome.removed = prune(request.folder, request.location, request.keep);
    return outcome;
}
