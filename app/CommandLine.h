#pragma once

#include <QString>
#include <QStringList>

// What the till was asked to do on its command line.
struct CommandLine
{
    enum class Mode { RunTill, InitDatabase, Backup, Restore, ShowUsage, Invalid };

    Mode mode = Mode::RunTill;
    QString databasePath; // --init-db PATH, --restore FILE PATH
    QString backupFolder; // --backup DIR
    QString backupFile;   // --restore FILE PATH
    bool withDemo = false; // --demo
    QString scriptFile;    // --script FILE
    QString problem;       // why the command line is invalid

    static CommandLine parse(const QStringList &arguments);
    static QString usage();
};
