/*
 * Deletes files in homeFolder/log named ErrLog plus an eight-digit date older than the kept window
 * and returns their names; unmatched names, invalid dates and failed removals are skipped.
 */
#include "core/LogUpkeep.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

QStringList removeOldDayLogs(const QString &homeFolder, const QDate &today, int keepDays)
{
    static const QRegularExpression dayLogName(QStringLiteral("^ErrLog([0-9]{8})\\.txt$"));
    QStringList removed;
    if (keepDays < 1 || !today.isValid())
        return removed;
    // With keepDays 3, a log exactly three days old equals oldestKept and stays.
    const QDate oldestKept = today.addDays(-keepDays);
    const QDir folder(homeFolder + QStringLiteral("/log"));
    for (const QString &name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = dayLogName.match(name);
        if (!match.hasMatch())
            continue;
        const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
        if (date.isValid() && date < oldestKept && QFile::remove(folder.filePath(name)))
            removed << name;
    }
    return removed;
}
