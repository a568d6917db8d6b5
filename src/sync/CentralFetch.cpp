/*
 * Runs the central product query on a thread of its own. start() creates a QThread and a
 * FetchWorker moved onto it. The thread's start runs the worker, the worker's done signal quits
 * the thread, and the thread's end deletes both. The worker opens an ODBC connection under a name
 * no other worker uses, retries as the request says, and runs ProductDownloadStore::fetchChanged.
 * It reports connected, fetched or failed, and CentralFetch passes these on through queued
 * connections to its own thread.
 */
#include "sync/CentralFetch.h"

#include "sync/ProductDownloadStore.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

namespace {

// Shared by every worker, so each connection gets a distinct name even while a worker given up
// earlier still holds its own.
QAtomicInt connectionCount;

// An ODBC connection string as given, or a data source name made into one.
QString connectionString(const QString &dsn)
{
    // "Central" becomes "DSN=Central"; a text that already holds an '=', such as "DSN=x;UID=y", is
    // used as it stands.
    return dsn.contains(QLatin1Char('=')) ? dsn : QStringLiteral("DSN=%1").arg(dsn);
}

// Lives on the worker thread; opens, reads and closes its own connection.
class FetchWorker : public QObject
{
    Q_OBJECT
public:
    explicit FetchWorker(CentralFetch::Request request) : m_request(std::move(request)) {}

signals:
    void connected();
    void fetched(const CentralProducts &products);
    void failed(const QString &error, bool reached);
    void done();

public slots:
    void run()
    {
        const QString name = QStringLiteral("central-%1").arg(connectionCount.fetchAndAddRelaxed(1));
        {
            // The block ends db's life before removeDatabase, which needs every handle of the
            // named connection gone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
            db.setDatabaseName(connectionString(m_request.dsn));
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                                     .arg(m_request.loginTimeoutSeconds));
            bool open = false;
            QString error;
            // With the defaults (2 attempts, 1000 ms pause), the worker tries, sleeps one second
            // after a failure and tries once more. Only the last error is kept. Attempts below 1
            // make no try at all, and that is reported as "cannot connect".
            for (int attempt = 1; attempt <= m_request.attempts && !open; ++attempt) {
                if (attempt > 1)
                    QThread::msleep(m_request.pauseMs);
                open = db.open();
                if (!open)
                    error = db.lastError().text();
            }
            if (!open) {
                emit failed(error.isEmpty() ? QStringLiteral("cannot connect") : error, false);
            } else {
                emit connected();
                const StoreResult<CentralProducts> products = ProductDownloadStore::fetchChanged(
                    db, m_request.company, m_request.store, m_request.marker);
                if (products)
                    emit fetched(*products);
                else
                    emit failed(products.error(), true);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        emit done();
    }

private:
    CentralFetch::Request m_request;
};

} // namespace

void CentralFetch::start(const Request &request)
{
    auto *thread = new QThread;
    auto *worker = new FetchWorker(request);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &FetchWorker::run);
    connect(worker, &FetchWorker::done, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Queued to this object: once it is gone, the worker's news goes nowhere.
    connect(worker, &FetchWorker::connected, this, &CentralFetch::connected, Qt::QueuedConnection);
    connect(worker, &FetchWorker::fetched, this, &CentralFetch::fetched, Qt::QueuedConnection);
    connect(worker, &FetchWorker::failed, this, &CentralFetch::failed, Qt::QueuedConnection);
    thread->start();
}

#include "CentralFetch.moc"
