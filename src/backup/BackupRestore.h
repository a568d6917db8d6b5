#pragma once

#include "backup/BackupStore.h"

#include <QString>

class BackupTool;

// Restores a backup into a new database file and tells what it holds.
// An existing file is never overwritten; a failed restore leaves no file.
StoreResult<RestoredSales> restoreBackup(BackupTool &tool, const QString &backupFile, const QString &databaseFile);

// "Restored 1.234 bills of 2026-01-02 to 2026-12-13 into FILE." and the like.
QString restoredText(const RestoredSales &sales, const QString &databaseFile);
