/*
 * Tests removeOldDayLogs, which deletes the ErrLogYYYYMMDD.txt files in the home's log folder
 * dated more than the given number of days before today. It returns the names it removed. A name
 * that is not a valid date, has another suffix or follows another pattern is left alone.
 */
#include "core/LogUpkeep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LogUpkeepTest, RemovesOnlyDayLogsOlderThanTheDaysKept)
{
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("log")));
    // 90 days before 2026-12-13 is 2026-09-14, so that log stays and the one from 09-13 goes.
    const QDate today(2026, 12, 13);
    const struct
    {
        QString name;
        bool removed;
    } files[] = {
        {QStringLiteral("ErrLog20261213.txt"), false},
        {QStringLiteral("ErrLog20260914.txt"), false}, // 90 days ago: kept
        {QStringLiteral("ErrLog20260913.txt"), true},  // 91 days ago
        {QStringLiteral("ErrLog20250101.txt"), true},
        {QStringLiteral("ErrLog20261399.txt"), false}, // no date: not a day log
        {QStringLiteral("ErrLog20250101.txt.bak"), false},
        {QStringLiteral("printer.log"), false},
    };
    for (const auto &f : files) {
        QFile file(home.filePath(QStringLiteral("log/") + f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QStringList removed = removeOldDayLogs(home.path(), today, 90);
    // Sorted, so the comparison does not depend on the order of removal.
    removed.sort();
    EXPECT_EQ(removed, QStringList({QStringLiteral("ErrLog20250101.txt"), QStringLiteral("ErrLog20260913.txt")}));
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(home.filePath(QStringLiteral("log/") + f.name)), !f.removed) << f.name.toStdString();

    // No log folder, or a nonsensical number of days, removes nothing.
    QTemporaryDir empty;
    EXPECT_TRUE(removeOldDayLogs(empty.path(), today, 90).isEmpty());
    // Zero days removes nothing, rather than every log including today's.
    EXPECT_TRUE(removeOldDayLogs(home.path(), today, 0).isEmpty());
}
