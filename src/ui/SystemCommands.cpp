#include "ui/SystemCommands.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
// Runs a short command and reports whether it ran and exited with 0.
bool runCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return false;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString stripExe(const QString &name)
{
    return name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// The kernel keeps at most 15 characters of a process name in /proc/<pid>/comm.
constexpr int CommLength = 15;

QString readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readLine()).trimmed();
}

// The file name of the program a process was started from, from its command line.
QString commandName(const QString &pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    const QByteArray argv0 = all.left(all.indexOf('\0'));
    return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
}
}

bool SystemCommands::powerOff()
{
    return runCommand(QStringLiteral("systemctl"), {QStringLiteral("poweroff")})
           || runCommand(QStringLiteral("poweroff"), {});
}

bool SystemCommands::restart()
{
    return runCommand(QStringLiteral("systemctl"), {QStringLiteral("reboot")})
           || runCommand(QStringLiteral("reboot"), {});
}

QString SystemCommands::resolveProgram(const QString &program)
{
    const QString stripped = stripExe(program);
    if (stripped != program && QFileInfo::exists(stripped))
        return stripped;
    return program;
}

bool SystemCommands::startProgram(const QString &program, const QStringList &arguments)
{
    const QString file = resolveProgram(program);
    const QFileInfo info(file);
    // A program given with its folder runs in that folder, as companion
    // programs expect to find their own files beside them.
    const QString workingFolder = file.contains(QLatin1Char('/')) ? info.absolutePath() : QString();
    return QProcess::startDetached(file, arguments, workingFolder);
}

bool SystemCommands::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

bool SystemCommands::isProgramRunning(const QString &program) const
{
    const QString name = stripExe(QFileInfo(program).fileName());
    if (name.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        bool numeric = false;
        pid.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString comm = readFirstLine(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.compare(name.left(CommLength), Qt::CaseInsensitive) != 0)
            continue;
        if (name.size() <= CommLength)
            return true;
        // The short name matches; a longer name must match the command line.
        if (stripExe(commandName(pid)).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
