#include "display/DisplayPlacement.h"

int DisplayPlacement::screenIndex(const QStringList &screenNames, const QString &wantedName)
{
    if (!wantedName.trimmed().isEmpty()) {
        const int named = int(screenNames.indexOf(wantedName.trimmed()));
        if (named >= 0)
            return named;
    }
    return screenNames.size() >= 2 ? 1 : -1;
}
