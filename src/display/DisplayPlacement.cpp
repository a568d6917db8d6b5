/*
 * Only names and indices are compared; no Qt screen object is touched.
 */
#include "display/DisplayPlacement.h"

int DisplayPlacement::screenIndex(const QStringList &screenNames, int primary, const QString &wantedName)
{
    if (!wantedName.trimmed().isEmpty()) {
        const int named = int(screenNames.indexOf(wantedName.trimmed()));
        if (named >= 0)
            return named;
    }
    if (screenNames.size() < 2)
        return -1;
    // Example: three screens, till on 2, gives 0.
    return primary == 0 ? 1 : 0;
}
