#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Listens for requests from other programs on this computer (the ordering
// program, the product download, the kitchen monitor) on a local socket, so
// they can make the running till reload its catalog or tell them where it is
// installed.
//
// The socket's name is serverName(home folder): two tills installed in
// different folders of one machine do not clash. Only the user running the
// till may connect.
//
// Protocol: UTF-8 text lines ending with "\n", one request per line, one
// answer line per request; a client may send several requests on one
// connection.
//   "reload" (or "4")  reload the catalog and rebuild the menu pad;
//                      answers "ok" once the reload has run.
//   "folder" (or "5")  answers the program folder with a trailing '/'.
//   anything else      does nothing and answers "ignored".
class OutsideRequests : public QObject
{
    Q_OBJECT

public:
    explicit OutsideRequests(QString homeFolder, QObject *parent = nullptr);
    ~OutsideRequests() override;

    // Starts listening. A socket left behind by a till that ended abnormally
    // is removed; a socket in use by a running till makes this fail.
    bool start();
    bool isListening() const;
    QString errorString() const { return m_error; }

    // The socket name of the till installed in `homeFolder`.
    static QString serverName(const QString &homeFolder);

    // The answer to one request line, as a client sees it; used by tests and
    // by the sending side. Blocks up to timeoutMs; empty on failure. Must not
    // run on the thread of the OutsideRequests it talks to.
    static QString request(const QString &homeFolder, const QString &line, int timeoutMs = 3000);

signals:
    // Another program asked for a catalog reload. Handlers run before the
    // request is answered.
    void reloadRequested();

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    QString answer(const QString &request);

    QString m_homeFolder;
    QLocalServer *m_server;
    QString m_error;
};
