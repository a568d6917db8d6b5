/*
 * Installs a downloaded upgrade by running outside programs through QProcess: dpkg, directly or
 * through sudo, for a .deb, and tar for an archive. installCommand() picks the program from the
 * file ending, and install() refuses any other ending. installArchive() checks the listing, keeps
 * the files to be replaced in rollbackFile(), unpacks, and restores them on failure. Every program
 * goes through run(), which bounds its time and turns a non-zero exit into an error text.
 */
#include "sync/PackageInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

bool isArchive(const QString &file)
{
    return file.endsWith(QLatin1String(".tar.gz"), Qt::CaseInsensitive)
        || file.endsWith(QLatin1String(".tgz"), Qt::CaseInsensitive);
}

// An archive entry that would land outside the program folder.
bool escapes(const QString &entry)
{
    // "/etc/x", "../x" and "a/../b" count as escaping; "a..b/c" does not, since only a whole ".."
    // part is matched.
    return entry.startsWith(QLatin1Char('/')) || entry.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

} // namespace

PackageInstaller::PackageInstaller(QString programFolder, QString upgradeFolder, QString runningVersion)
    : m_programFolder(std::move(programFolder)),
      m_upgradeFolder(std::move(upgradeFolder)),
      m_runningVersion(std::move(runningVersion))
{
}

QString PackageInstaller::rollbackFile() const
{
    // Named after the running version, so an upgrade away from version V writes rollback-V.tar.gz
    // in the upgrade folder, over any earlier one of that name.
    return m_upgradeFolder + QStringLiteral("/rollback-%1.tar.gz").arg(m_runningVersion);
}

PackageInstaller::Command PackageInstaller::installCommand(const QString &packageFile) const
{
    if (packageFile.endsWith(QLatin1String(".deb"), Qt::CaseInsensitive)) {
        if (geteuid() == 0)
            return {QStringLiteral("dpkg"), {QStringLiteral("-i"), packageFile}};
        // sudo without a prompt: a till has no terminal to type a password in.
        return {QStringLiteral("sudo"), {QStringLiteral("-n"), QStringLiteral("dpkg"), QStringLiteral("-i"), packageFile}};
    }
    if (isArchive(packageFile))
        return {QStringLiteral("tar"), {QStringLiteral("-xzf"), packageFile, QStringLiteral("-C"), m_programFolder}};
    return {};
}

bool PackageInstaller::install(const QString &packageFile, QString *error)
{
    const Command command = installCommand(packageFile);
    if (command.program.isEmpty()) {
        *error = QStringLiteral("not a package: %1").arg(packageFile);
        return false;
    }
    // The archive path needs the listing and the kept copy first, so it does not run the command
    // found above directly.
    if (isArchive(packageFile))
        return installArchive(packageFile, error);
    // dpkg itself leaves the installed version when the new one fails.
    QString output;
    return run(command, &output, error);
}

bool PackageInstaller::installArchive(const QString &packageFile, QString *error)
{
    QString listing;
    // The listing is read before anything is written, so one escaping entry refuses the whole
    // archive with nothing changed.
    if (!run({QStringLiteral("tar"), {QStringLiteral("-tzf"), packageFile}}, &listing, error))
        return false;
    QStringList replaced;
    for (const QString &entry : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (escapes(entry)) {
            *error = QStringLiteral("the archive writes outside the program folder: %1").arg(entry);
            return false;
        }
        const QFileInfo existing(m_programFolder + QLatin1Char('/') + entry);
        // Directory entries, which end in '/', and files not yet present are left out. Only files
        // a restore can put back are kept, and files the archive adds are not touched by a
        // restore.
        if (!entry.endsWith(QLatin1Char('/')) && existing.isFile())
            replaced << entry;
    }
    // Keep the running version's files that the archive replaces.
    QTemporaryFile list;
    if (!list.open()) {
        *error = list.errorString();
        return false;
    }
    if (!replaced.isEmpty())
        list.write(replaced.join(QLatin1Char('\n')).toUtf8() + '\n');
    // Flushed so that tar, which reads the list by file name, sees every line while the temporary
    // file is still open.
    list.flush();
    QString output;
    if (!run({QStringLiteral("tar"),
              {QStringLiteral("-czf"), rollbackFile(), QStringLiteral("-C"), m_programFolder, QStringLiteral("-T"),
               list.fileName()}},
             &output, error))
        return false;
    // If the kept copy cannot be written, nothing is unpacked. After a failed unpack, the kept
    // files are unpacked back, and the unpack's error stays the one reported.
    if (run(installCommand(packageFile), &output, error))
        return true;
    QString restoreError;
    rollBack(&restoreError);
    return false;
}

bool PackageInstaller::rollBack(QString *error)
{
    if (!QFileInfo::exists(rollbackFile())) {
        *error = QStringLiteral("no kept version: %1").arg(rollbackFile());
        return false;
    }
    QString output;
    return run({QStringLiteral("tar"), {QStringLiteral("-xzf"), rollbackFile(), QStringLiteral("-C"), m_programFolder}},
               &output, error);
}

bool PackageInstaller::run(const Command &command, QString *output, QString *error) const
{
    QProcess process;
    process.start(command.program, command.arguments);
    if (!process.waitForStarted()) {
        *error = QStringLiteral("%1: %2").arg(command.program, process.errorString());
        return false;
    }
    // The limit is 300 s, i.e. 300000 ms. A command still running then is killed and waited for,
    // so no process outlives this call.
    if (!process.waitForFinished(CommandTimeoutSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("%1 did not end").arg(command.program);
        return false;
    }
    *output = QString::fromUtf8(process.readAllStandardOutput());
    // A crash counts as a failure just as a non-zero exit does; the error carries the exit code
    // and the trimmed standard error.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed (%2): %3")
                     .arg(command.program)
                     .arg(process.exitCode())
                     .arg(QString::fromUtf8(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}
