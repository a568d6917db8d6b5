#include "display/MediaRotation.h"

#include "core/DayLog.h"

#include <QFileInfo>
#include <QImageReader>

MediaRotation::MediaRotation(const QStringList &files, const DayLog &log) : m_log(log)
{
    for (const QString &file : files) {
        if (file.trimmed().isEmpty())
            continue;
        if (showable(file.trimmed()))
            m_files.append(file.trimmed());
    }
}

bool MediaRotation::showable(const QString &file)
{
    QString reason;
    if (file.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive))
        reason = QStringLiteral("Flash movies are not played");
    else if (!QFileInfo::exists(file))
        reason = QStringLiteral("file not found");
    else if (!QImageReader(file).canRead())
        reason = QStringLiteral("not a readable picture");
    if (reason.isEmpty())
        return true;
    m_log.SetErrorLog(QStringLiteral("Customer display: media file %1 skipped (%2).").arg(file, reason));
    return false;
}

QString MediaRotation::next()
{
    if (m_files.isEmpty())
        return {};
    m_position = (m_position + 1) % int(m_files.size());
    return m_files.at(m_position);
}
