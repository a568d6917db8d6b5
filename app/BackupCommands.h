#pragma once

#include <QString>

class QTextStream;

// `tav --backup DIR`: backs up the database that the home folder's
// Servers.ini names into DIR, checks the backup by a restore, and keeps the
// newest `BackupKeep` there. Returns the process exit status.
int runBackupCommand(const QString &homeFolder, const QString &folder, QTextStream &out, QTextStream &err);

// `tav --restore FILE PATH`: restores a backup into a new database file and
// says what it holds. Returns the process exit status.
int runRestoreCommand(const QString &backupFile, const QString &databaseFile, QTextStream &out, QTextStream &err);
