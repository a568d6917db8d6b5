/*
 * Reads the central DSN and upgrade address from Servers.ini in the program folder and trims
 * surrounding blanks from each.
 */
#include "core/CentralSettings.h"

#include "core/IniFile.h"
#include "core/SettingsLoader.h"

CentralSettings CentralSettings::read(const QString &pgPath)
{
    const IniFile servers(serversFilePath(pgPath));
    CentralSettings central;
    central.dsn = servers.readString(Section, QStringLiteral("DSN")).trimmed();
    central.upgradeUrl = servers.readString(Section, QStringLiteral("UpgradeURL")).trimmed();
    return central;
}
