#pragma once

#include <QString>

// Where the central service is, from the section [CENTRAL] of Servers.ini:
// the product download's ODBC data source (a DSN or a whole connection
// string; empty: no download) and the address of the upgrade package.
struct CentralSettings
{
    static inline const QString Section = QStringLiteral("CENTRAL");

    QString dsn;        // key DSN
    QString upgradeUrl; // key UpgradeURL; its checksum is published as URL + ".sha256"

    // Reads PG_PATH + "/Servers.ini"; a missing file or key leaves it empty.
    static CentralSettings read(const QString &pgPath);
};
