#include "core/SettingsLoader.h"

#include "core/IniFile.h"
#include "core/Settings.h"

namespace {

// The printer model whose paper cut is ESC i A P.
constexpr int CutStr350PrinterType = 7;

// A key that is present but blank gives the default where a blank value could
// only break things (a database folder, a login name, a device path).
QString readNonBlank(const IniFile &ini, const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = ini.readString(section, key, defaultValue);
    return value.isEmpty() ? defaultValue : value;
}

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

} // namespace

QString settingsFilePath(const QString &pgPath)
{
    return pgPath + QStringLiteral("/ORBANA.ini");
}

QString serversFilePath(const QString &pgPath)
{
    return pgPath + QStringLiteral("/Servers.ini");
}

DatabaseLocation MakeAlias(Settings &settings, const IniFile &servers)
{
    const QString section = QString::fromLatin1(ServersSection);
    settings.DB_Path = withoutTrailingSlash(
        readNonBlank(servers, section, QStringLiteral("DBPATH"), settings.PG_PATH + QStringLiteral("/DATABASE")));
    // An empty address is kept: it selects the embedded engine.
    settings.address = servers.readString(section, QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    settings.DBUser = readNonBlank(servers, section, QStringLiteral("user"), QStringLiteral("SYSDBA"));
    settings.DBPassword = servers.readString(section, QStringLiteral("password"), QStringLiteral("plumtoast"));
    return databaseLocation(settings);
}

DatabaseLocation databaseLocation(const Settings &settings)
{
    DatabaseLocation location;
    location.address = settings.address;
    location.filePath = settings.DB_Path + QLatin1Char('/') + QString::fromLatin1(DatabaseFileName);
    location.user = settings.DBUser;
    location.password = settings.DBPassword;
    return location;
}

void GetiniInfo(Settings &s, const IniFile &ini)
{
    const QString sec = s.DB_Name;
    auto text = [&](const char *key) { return ini.readString(sec, QString::fromLatin1(key)); };

    // A blank terminal number would file sales under no terminal at all.
    s.CurPosNo = readNonBlank(ini, sec, QStringLiteral("PosNo"), QStringLiteral("1"));
    s.GMZ = text("gmzno");
    s.GmzName = text("GMZNM");
    s.TelNo = text("GTelNO");
    s.gsNo = text("GRegNo");
    s.gBoss = text("GBoss");
    s.gAddr = text("GAddr");
    s.useDriverPrint = true;
    s.ReceiptPrn = ini.readInteger(sec, QStringLiteral("ReceiptPrn"), 0);
    s.UseSale24 = true;
    s.useAdvance = true;
    s.useDualMonitor = ini.readBool(sec, QStringLiteral("useDualMonitor"), false);
    s.DualDisplayText = text("DualDisplayText");
    if (s.useDualMonitor) {
        for (int n = 1; n <= 5; ++n)
            s.DualDisplayFiles[n] = ini.readString(sec, QStringLiteral("DualDisplayFile%1").arg(n));
        if (s.DualDisplayFiles[1].isEmpty())
            s.DualDisplayFiles[1] = s.PG_PATH + QStringLiteral("/orbana.swf");
    }
    // Each footer line keeps its own number; iBigo counts the non-empty ones.
    s.iBigo = 0;
    for (int n = 1; n <= 10; ++n) {
        s.Bigo[n] = ini.readString(sec, QStringLiteral("r_Bigo%1").arg(n));
        if (!s.Bigo[n].isEmpty())
            ++s.iBigo;
    }
}

void readReceiptPortKeys(Settings &s, const IniFile &ini)
{
    const QString sec = s.DB_Name;
    s.RecLPT = ini.readBool(sec, QStringLiteral("RecLPT"), false);
    for (int n = 1; n <= 4; ++n) {
        s.port[n] = ini.readInteger(sec, QStringLiteral("port%1").arg(n), 0);
        s.ComDevice[n] = readNonBlank(ini, sec, QStringLiteral("ComDevice%1").arg(n),
                                      QStringLiteral("/dev/ttyS%1").arg(n - 1));
    }
    s.RecPrnType = ini.readInteger(sec, QStringLiteral("RecPrnType"), 0);
    if (s.RecLPT || s.useDriverPrint)
        s.useRecPrn = true;
    if (s.RecPrnType == CutStr350PrinterType)
        s.RecCutString = s.CutStr350;
}
