#pragma once

#include "sync/CentralProduct.h"

#include <QObject>
#include <QString>

// Connects to the central service through ODBC and reads the changed
// products, on a thread of its own: a driver that does not keep to its login
// timeout then holds that thread, never the till's screen. The object itself
// lives on the caller's thread and hears the worker through queued signals;
// deleting it (giving up) leaves the worker to end alone.
class CentralFetch : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString dsn;     // an ODBC data source name or a whole connection string
        QString company; // compcode of this shop on the service
        QString store;   // gmzno of this shop on the service
        QString marker;  // fetch the products changed after this stamp
        int loginTimeoutSeconds = 3;
        int attempts = 2;      // connection attempts before giving up
        int pauseMs = 1000;    // between two attempts
    };

    explicit CentralFetch(QObject *parent = nullptr) : QObject(parent) {}

    // Starts the worker; the signals below follow.
    void start(const Request &request);

signals:
    void connected();
    void fetched(const CentralProducts &products);
    // `reached`: the service answered, and the query failed.
    void failed(const QString &error, bool reached);
};
