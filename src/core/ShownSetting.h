#pragma once

#include <QString>

// A settings text as shown or printed. The built-in defaults that the settings
// file may hold (titles such as "<주방주문서>") are shown in the till's
// language; whatever the shop typed itself is shown as it is. The stored value
// never changes.
QString shownSetting(const QString &stored);
