#pragma once

#include "sync/UpgradeInstaller.h"

#include <QString>
#include <QStringList>

// Installs the till's Debian package (.deb, through dpkg, with sudo when not
// root) or unpacks its archive (.tar.gz, .tgz) into the program folder.
// Before an archive is unpacked, the files it would replace are kept in the
// upgrade folder as rollback-<version>.tar.gz; a failed unpack puts them back,
// and rollBack() does so later. A .deb is kept in the upgrade folder, where
// the earlier package stays for dpkg to install again.
class PackageInstaller : public UpgradeInstaller
{
public:
    // A command the installer runs: a program and its arguments.
    struct Command
    {
        QString program;
        QStringList arguments;
    };

    PackageInstaller(QString programFolder, QString upgradeFolder, QString runningVersion);

    bool install(const QString &packageFile, QString *error) override;

    // Puts back the files kept before the last archive install.
    bool rollBack(QString *error);

    // The archive of the running version's files.
    QString rollbackFile() const;

    // How a package is installed; empty program: not a package this till knows.
    Command installCommand(const QString &packageFile) const;

    // Seconds a command may run.
    static constexpr int CommandTimeoutSeconds = 300;

private:
    bool installArchive(const QString &packageFile, QString *error);
    bool run(const Command &command, QString *output, QString *error) const;

    QString m_programFolder;
    QString m_upgradeFolder;
    QString m_runningVersion;
};
