#pragma once

#include <QString>

// Puts a verified upgrade package in place of the running program. The real
// one runs the machine's commands (PackageInstaller); tests give a fake.
class UpgradeInstaller
{
public:
    virtual ~UpgradeInstaller() = default;
    // True when the new version is in place; else `error` says why, and the
    // running version is back where it was.
    virtual bool install(const QString &packageFile, QString *error) = 0;
};
