/*
 * Translates stored setting texts; empty text skips the lookup and is returned as it is.
 */
#include "core/ShownSetting.h"

#include <QCoreApplication>

QString shownSetting(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    return QCoreApplication::translate("SettingDefaults", stored.toUtf8().constData());
}
