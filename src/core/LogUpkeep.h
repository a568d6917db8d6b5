#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Removes the day logs (log/ErrLogYYYYMMDD.txt under the home folder) whose
// date lies more than `keepDays` days before `today`. Other files of the log
// folder, and logs whose name carries no valid date, are left alone.
// Returns the names of the removed files.
QStringList removeOldDayLogs(const QString &homeFolder, const QDate &today, int keepDays);
