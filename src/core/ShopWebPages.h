#pragma once

#include <QString>

struct Settings;

// The shop's web pages: their base addresses are keys of the settings file
// (CrmWebAddr, OrderWebAddr, WebPosAddr, ...), read when a page is opened so
// a changed address needs no restart; the pages add the shop code and dates
// as query values.
namespace ShopWebPages {

// The address under `key` without trailing '/'; empty when not set.
QString base(const Settings &settings, const QString &key);
// A value made safe for a query string.
QString encoded(const QString &value);

}
