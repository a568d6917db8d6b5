#pragma once

#include "DatabaseSetup.h"
#include "core/Database.h"

#include <QFile>
#include <QProcess>
#include <QString>

// Runs the real till executable on a home folder, taking its touches from a
// script, for tests of whole runs: start-up, sales, restarts.
namespace TillProcess {

// The demo manager's login, typed on the login screen. The ID box is touched
// first: it can be touched (and typed into) only once the login screen has
// done what it does when it appears, which clears the boxes.
inline const QString login = QStringLiteral("click edID\ntype 1000\nkey Enter\ntype 1234\nkey Enter\n");
// Leaves the till through the exit dialog.
inline const QString leave = QStringLiteral("click SpeedButton28\nclick SpeedButton4\n");

// Opens the database of `home` (as makeDemoHome lays it out) on `db`, to
// check what a run wrote.
inline StoreResult<> openHomeDatabase(Database &db, const QString &home)
{
    DatabaseLocation location;
    location.filePath = home + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB");
    return db.open(location);
}

// Creates the demo shop on the embedded engine in `home`; empty on success,
// else the reason.
inline QString makeDemoHome(const QString &home)
{
    QString message;
    if (!createTillDatabase(home + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB"), true, &message))
        return message;
    QFile servers(home + QStringLiteral("/Servers.ini"));
    if (!servers.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write Servers.ini");
    servers.write(QStringLiteral("[POS]\nDBPATH=%1/DATABASE\naddress=\n").arg(home).toUtf8());
    return {};
}

// Writes `script` into the home folder and starts the till on it, on the
// offscreen platform, with its output merged into one channel.
inline bool start(QProcess &process, const QString &home, const QString &script)
{
    const QString path = home + QStringLiteral("/script.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(script.toUtf8());
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("POS_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TAV_BINARY), {QStringLiteral("--script"), path});
    return process.waitForStarted();
}

// Runs the till with `script`; returns its exit code (-1 when it did not end
// by itself within a minute) and what it printed.
inline int run(const QString &home, const QString &script, QString *output = nullptr)
{
    QProcess process;
    if (!start(process, home, script))
        return -1;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace TillProcess
