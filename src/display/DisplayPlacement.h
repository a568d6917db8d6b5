#pragma once

#include <QStringList>

// Which of the screens Qt reports the customer display takes: the screen
// named in the settings when it is there, otherwise the second screen; with
// a single screen none (-1), and the display opens as an ordinary window.
class DisplayPlacement
{
public:
    static int screenIndex(const QStringList &screenNames, const QString &wantedName);
};
