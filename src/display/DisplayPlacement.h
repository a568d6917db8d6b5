#pragma once

#include <QStringList>

// Which of the screens Qt reports the customer display takes: the screen
// named in the settings when it is there, otherwise the first screen that is
// not the till's own (`primary`); with a single screen none (-1), and
// the display opens as an ordinary window. Qt lists the screens in no fixed
// order, so the till's screen is passed by its index in the list.
class DisplayPlacement
{
public:
    static int screenIndex(const QStringList &screenNames, int primary, const QString &wantedName);
};
