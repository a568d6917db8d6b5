/*
 * Restores a backup file into a new database file and summarises the till sales it holds, for
 * display. `restoreBackup` checks that the target is new and the source is a file, creates the
 * target's folder, lets the `BackupTool` restore, and then opens the result to read its bill count
 * and date range. `restoredText` turns that summary into one sentence.
 */
#include "backup/BackupRestore.h"

#include "backup/BackupTool.h"
#include "core/Database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// "20261213" becomes "2026-12-13". Text that is not a valid `yyyyMMdd` date is shown unchanged.
QString shownDate(const QString &yyyymmdd)
{
    const QDate date = QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(Qt::ISODate) : yyyymmdd;
}
}

StoreResult<RestoredSales> restoreBackup(BackupTool &tool, const QString &backupFile, const QString &databaseFile)
{
    const QString target = QFileInfo(databaseFile).absoluteFilePath();
    // This refusal comes before any work, so an existing database is never touched.
    if (QFileInfo::exists(target))
        return StoreResult<RestoredSales>::failure(
            QStringLiteral("%1 exists already; it is left as it is. Name a new file to restore into.").arg(target));
    if (!QFileInfo(backupFile).isFile())
        return StoreResult<RestoredSales>::failure(QStringLiteral("%1 is not a backup file").arg(backupFile));
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return StoreResult<RestoredSales>::failure(QStringLiteral("cannot create the folder of %1").arg(target));

    if (const StoreResult<> restored = tool.restore(QFileInfo(backupFile).absoluteFilePath(), target); !restored) {
        // The file did not exist before: what the failed restore left is removed.
        QFile::remove(target);
        return StoreResult<RestoredSales>::failure(QStringLiteral("the restore failed: %1").arg(restored.error()));
    }
    Database db;
    DatabaseLocation location;
    location.filePath = target;
    if (const StoreResult<> opened = db.open(location); !opened)
        return StoreResult<RestoredSales>::failure(QStringLiteral("the restored file does not open: %1").arg(opened.error()));
    const StoreResult<RestoredSales> sales = BackupStore(db.handle()).restoredSales();
    if (!sales)
        return StoreResult<RestoredSales>::failure(
            QStringLiteral("%1 was restored but holds no till sales: %2").arg(target, sales.error()));
    return sales;
}

QString restoredText(const RestoredSales &sales, const QString &databaseFile)
{
    const QString target = QFileInfo(databaseFile).absoluteFilePath();
    // With no bills, the minimum and maximum dates carry nothing to show, so the dates are left
    // out.
    if (sales.bills == 0)
        return QStringLiteral("Restored %1: no bills.").arg(target);
    return QStringLiteral("Restored %1: %2 bills of the business dates %3 to %4.")
        .arg(target)
        .arg(sales.bills)
        .arg(shownDate(sales.firstDate), shownDate(sales.lastDate));
}
