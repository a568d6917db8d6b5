#pragma once

#include "backup/BackupTool.h"

#include <QStringList>

// Firebird's own backup tool. Through a server, gbak runs the backup in the
// server's service manager and streams it back into the local file. On the
// embedded engine the service manager of this process's own engine makes it:
// the engine lets only one process hold the database file, and while the
// till runs that process is the till. Restores run gbak on the local
// embedded engine into the new file.
class FirebirdBackupTool : public BackupTool
{
public:
    StoreResult<> backup(const DatabaseLocation &location, const QString &backupFile) override;
    StoreResult<> restore(const QString &backupFile, const QString &databaseFile) override;

    // The gbak program: $TAV_GBAK, else gbak on the PATH, else /usr/bin/gbak.
    static QString gbakProgram();

private:
    StoreResult<> backupEmbedded(const DatabaseLocation &location, const QString &backupFile);
    StoreResult<> backupThroughServer(const DatabaseLocation &location, const QString &backupFile);
    // Runs gbak with the login in its environment (never on the command
    // line, where every user of the machine could read it).
    StoreResult<> runGbak(const QStringList &arguments, const DatabaseLocation &login, const QString &outputFile = {});
};
