#pragma once

#include <QString>
#include <QStringList>

class DayLog;

// The media files of the customer display shown in turn. A file that is
// missing, cannot be read as a picture or is a Flash movie is written to the
// day log once and skipped: the customer never sees an error.
class MediaRotation
{
public:
    MediaRotation(const QStringList &files, const DayLog &log);

    // The next picture file to show, or empty when none can be shown.
    QString next();
    bool isEmpty() const { return m_files.isEmpty(); }

private:
    bool showable(const QString &file);

    QStringList m_files;
    const DayLog &m_log;
    int m_position = -1;
};
