/*
 * Filters the configured files once into the items shown, then cycles through them; drop() later
 * removes one while the cycle continues with its follower.
 */
#include "display/MediaRotation.h"

#include "core/DayLog.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
bool hasPictureSuffix(const QString &file)
{
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix);
}
}

MediaRotation::MediaRotation(const QStringList &files, const DayLog &log) : m_log(log)
{
    for (const QString &entry : files) {
        const QString file = entry.trimmed();
        Kind kind = Kind::Picture;
        // Blank entries are skipped without a log line.
        if (!file.isEmpty() && showable(file, &kind))
            m_items.append({file, kind});
    }
}

bool MediaRotation::showable(const QString &file, Kind *kind) const
{
    QString reason;
    // Order matters: a .swf is refused even when missing, readable content makes a picture, and
    // only an unreadable file with a picture suffix is refused instead of going to the player.
    if (file.endsWith(QLatin1String(".swf"), Qt::CaseInsensitive))
        reason = QStringLiteral("Flash movies are not played");
    else if (!QFileInfo::exists(file))
        reason = QStringLiteral("file not found");
    else if (QImageReader(file).canRead())
        *kind = Kind::Picture;
    else if (hasPictureSuffix(file))
        reason = QStringLiteral("not a readable picture");
    else
        *kind = Kind::Movie; // the player says whether it can play it
    if (reason.isEmpty())
        return true;
    m_log.SetErrorLog(QStringLiteral("Customer display: media file %1 skipped (%2).").arg(file, reason));
    return false;
}

MediaRotation::Item MediaRotation::next()
{
    if (m_items.isEmpty())
        return {};
    // m_position starts at -1, so the first call gives item 0; with three items, position 2 wraps
    // to 0.
    m_position = (m_position + 1) % int(m_items.size());
    return m_items.at(m_position);
}

void MediaRotation::drop(const QString &file, const QString &reason)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).file != file)
            continue;
        m_items.removeAt(i);
        // The next file is the one that followed the dropped one.
        if (i <= m_position)
            --m_position;
        m_log.SetErrorLog(QStringLiteral("Customer display: media file %1 skipped (%2).").arg(file, reason));
        return;
    }
}
