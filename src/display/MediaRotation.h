#pragma once

#include <QString>
#include <QStringList>

class DayLog;

// The media files of the customer display shown in turn: pictures, and
// movies for the player. A file that is missing, a picture that cannot be
// read, or a Flash movie (no player for it) is written to the day log once
// and skipped; a movie the player then fails on is dropped the same way. The
// customer never sees an error.
class MediaRotation
{
public:
    enum class Kind { Picture, Movie };
    struct Item
    {
        QString file; // empty: nothing to show
        Kind kind = Kind::Picture;
    };

    MediaRotation(const QStringList &files, const DayLog &log);

    // The next file to show; an empty file when none can be shown.
    Item next();
    // Takes a file out of the rotation for good, writing why to the day log.
    void drop(const QString &file, const QString &reason);
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return int(m_items.size()); }

private:
    bool showable(const QString &file, Kind *kind) const;

    QList<Item> m_items;
    const DayLog &m_log;
    int m_position = -1;
};
