/*
 * Reads the command line and either prints the usage, creates a till database, runs a backup or a
 * restore, or starts the till. Each mode other than the till builds only a QCoreApplication inside
 * its own case and returns its status from there. Only RunTill leaves the switch; it gets a
 * QApplication and a Startup, which is given the signal handling and the script file before run()
 * and whose run() status is the process status.
 */
#include "BackupCommands.h"
#include "CommandLine.h"
#include "DatabaseSetup.h"
#include "QuitOnSignal.h"
#include "Startup.h"

#include "ui/SystemCommands.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = CommandLine::parse(arguments);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Exit statuses: 0 after the usage, 2 for a command line that does not parse, 1 when creating
    // the database fails.
    switch (line.mode) {
    case CommandLine::Mode::ShowUsage:
        out << CommandLine::usage();
        return 0;
    case CommandLine::Mode::Invalid:
        err << line.problem << "\n" << CommandLine::usage();
        return 2;
    case CommandLine::Mode::InitDatabase: {
        QCoreApplication app(argc, argv);
        QString message;
        const bool ok = createTillDatabase(line.databasePath, line.withDemo, &message);
        (ok ? out : err) << message << "\n";
        return ok ? 0 : 1;
    }
    case CommandLine::Mode::Backup: {
        QCoreApplication app(argc, argv);
        return runBackupCommand(Startup::homeFolder(), line.backupFolder, out, err);
    }
    case CommandLine::Mode::Restore: {
        QCoreApplication app(argc, argv);
        return runRestoreCommand(line.backupFile, line.databasePath, out, err);
    }
    case CommandLine::Mode::RunTill:
        break;
    }

    // quitOnSignal and system are declared before startup, so they are destroyed after it; Startup
    // keeps a pointer to the one and a reference to the other.
    QApplication app(argc, argv);
    QuitOnSignal quitOnSignal;
    SystemCommands system;
    Startup startup(app, system);
    startup.setQuitOnSignal(&quitOnSignal);
    startup.setScriptFile(line.scriptFile);
    return startup.run();
}
