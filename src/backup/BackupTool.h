#pragma once

#include "core/Database.h"
#include "core/StoreResult.h"

#include <QString>

// Makes a backup file of a database and restores one into a new database
// file. Tests put a tool in between that spoils what the real one made.
class BackupTool
{
public:
    virtual ~BackupTool() = default;

    // Writes a backup of the database at `location` into `backupFile`.
    virtual StoreResult<> backup(const DatabaseLocation &location, const QString &backupFile) = 0;
    // Restores `backupFile` into the new local database file `databaseFile`
    // (embedded engine).
    virtual StoreResult<> restore(const QString &backupFile, const QString &databaseFile) = 0;
};
