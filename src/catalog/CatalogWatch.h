#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Database;

// Keeps the till's catalog in step with the shared database. Every
// transaction that writes a table the catalog is loaded from leaves a change
// row (a trigger does it, so the screens that save need not know); the watch
// reads the mark of those rows every couple of seconds, and when it differs
// from the one of the last load it runs the reload it was given. While the
// reload may not run (a dialog or a payment is open, a transaction is under
// way) the change waits for a later check.
class CatalogWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMs = 2000;
    static QString changeEvent() { return QStringLiteral("TAV_CATALOG_CHANGE"); }

    // `reload` loads the catalog and shows it again; `mayReload` says whether
    // it may run now.
    CatalogWatch(Database &db, std::function<void()> reload, std::function<bool()> mayReload,
                 QObject *parent = nullptr);

    // Takes the present mark as the one the catalog is loaded at. Call it
    // right before a load that is not the watch's own.
    void noteLoaded();
    // Checks every `intervalMs` milliseconds from now on, and at once when
    // the database posts the change event (the triggers post it on commit;
    // the embedded engine and the server both deliver it). The timer stays
    // the safety net: an event is not heard while the connection is being
    // opened again.
    void start(int intervalMs = DefaultIntervalMs);
    void stop() { m_timer.stop(); }

    // Reloads when the tables changed since the last load (or a reload was
    // requested) and the reload may run; true when it reloaded.
    bool reloadIfChanged();
    // Asks for a reload whatever the mark says (an outside request); it runs
    // now or, when it may not, at a later check.
    void requestReload();

    // The last check's database error; empty when it worked.
    QString lastError() const { return m_lastError; }

signals:
    // The catalog was loaded again after a change.
    void reloaded();

private:
    Database &m_db;
    std::function<void()> m_reload;
    std::function<bool()> m_mayReload;
    QTimer m_timer;
    QString m_mark;
    bool m_requested = false;
    QString m_lastError;
};
