#include "catalog/CatalogWatch.h"

#include "catalog/CatalogStore.h"
#include "core/Database.h"

#include <QSqlDriver>

CatalogWatch::CatalogWatch(Database &db, std::function<void()> reload, std::function<bool()> mayReload,
                           QObject *parent)
    : QObject(parent), m_db(db), m_reload(std::move(reload)), m_mayReload(std::move(mayReload))
{
    connect(&m_timer, &QTimer::timeout, this, [this] { reloadIfChanged(); });
}

void CatalogWatch::noteLoaded()
{
    const StoreResult<QString> mark = CatalogStore(m_db.handle()).changeMark();
    if (mark)
        m_mark = *mark;
    m_lastError = mark ? QString() : mark.error();
}

void CatalogWatch::start(int intervalMs)
{
    m_timer.start(intervalMs);
    QSqlDriver *driver = m_db.handle().driver();
    if (driver && driver->subscribeToNotification(changeEvent())) {
        // Queued: the reload runs from the event loop, never inside the
        // driver's delivery.
        connect(driver, &QSqlDriver::notification, this, [this](const QString &name) {
            if (name == changeEvent())
                reloadIfChanged();
        }, Qt::QueuedConnection);
    }
}

bool CatalogWatch::reloadIfChanged()
{
    if (m_mayReload && !m_mayReload())
        return false;
    const StoreResult<QString> mark = CatalogStore(m_db.handle()).changeMark();
    if (!mark) {
        m_lastError = mark.error();
        return false;
    }
    m_lastError.clear();
    if (*mark == m_mark && !m_requested)
        return false;
    m_requested = false;
    // The mark is read before the load, in a transaction of its own: a change
    // committed while the load runs gives a newer mark and one more reload.
    m_mark = *mark;
    if (m_reload)
        m_reload();
    emit reloaded();
    return true;
}

void CatalogWatch::requestReload()
{
    m_requested = true;
    reloadIfChanged();
}
