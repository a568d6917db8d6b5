#pragma once

#include <QString>
#include <QStringList>

// What the till was asked to do on its command line.
struct CommandLine
{
    enum class Mode { RunTill, InitDatabase, ShowUsage, Invalid };

    Mode mode = Mode::RunTill;
    QString databasePath; // --init-db PATH
    bool withDemo = false; // --demo
    QString scriptFile;    // --script FILE
    QString problem;       // why the command line is invalid

    static CommandLine parse(const QStringList &arguments);
    static QString usage();
};
