/*
 * Writes timestamped UTF-8 lines into a log file chosen by today's date under the home folder. The
 * file is named from the clock each time a line is written, so a new date starts a new file. Error
 * lines create the log folder when it is missing; process lines are written only when enabled and
 * only into a folder that already exists. The discarding instance turns every write into a
 * successful no-op.
 */
#include "core/DayLog.h"

#include "core/Clock.h"

#include <QDir>
#include <QFile>

DayLog::DayLog(QString homeFolder, const Clock &clock)
    : m_homeFolder(std::move(homeFolder)), m_clock(clock)
{
}

DayLog &DayLog::discarding()
{
    // The clock is static because DayLog keeps only a reference, so the clock has to live as long
    // as the shared log.
    static const SystemClock clock;
    static DayLog log(QString(), clock);
    // Set on each call; the same instance is returned every time.
    log.m_discard = true;
    return log;
}

QString DayLog::filePath() const
{
    // Example: the date 2024-03-05 gives homeFolder + "/log/ErrLog20240305.txt".
    return m_homeFolder + QStringLiteral("/log/ErrLog")
        + m_clock.now().date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

bool DayLog::SetErrorLog(const QString &text) const
{
    return append(text, true);
}

void DayLog::SetProcessLog(const QString &flag, const QString &text) const
{
    // Any flag other than exactly "1" writes nothing.
    if (flag == QLatin1String("1"))
        append(text, false);
}

bool DayLog::append(const QString &text, bool createFolder) const
{
    // The discarding log reports every write as done.
    if (m_discard)
        return true;
    const QString folder = m_homeFolder + QStringLiteral("/log");
    if (createFolder) {
        if (!QDir().mkpath(folder))
            return false;
    } else if (!QDir(folder).exists()) {
        return false;
    }
    QFile file(filePath());
    // The file is opened for appending on every line and closed when file goes out of scope, so
    // nothing stays open between lines.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QString line = m_clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QLatin1Char(' ') + text + QLatin1Char('\n');
    const QByteArray bytes = line.toUtf8();
    // A short write counts as a failure.
    return file.write(bytes) == bytes.size();
}
