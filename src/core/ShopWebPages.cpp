/*
 * Reads a page's base address from the settings file on every call, and percent-encodes query
 * values.
 */
#include "core/ShopWebPages.h"

#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SettingsLoader.h"

#include <QUrl>

QString ShopWebPages::base(const Settings &settings, const QString &key)
{
    const IniFile file(settingsFilePath(settings.PG_PATH));
    QString address = file.readString(settings.DB_Name, key).trimmed();
    // Every trailing slash is removed, so "shop//" becomes "shop" before a path is appended.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString ShopWebPages::encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
