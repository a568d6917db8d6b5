#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A small HTTP/1.0 server on a loopback port for download tests: each path
// answers with a body, a redirection or a 404, one answer a connection. A
// slow path sends its body in small pieces over time, so a test can cancel
// part way.
class TinyHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit TinyHttpServer(QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const;

    void serve(const QString &path, const QByteArray &body);
    // Sent in pieces of `chunk` bytes, one every `intervalMs`.
    void serveSlowly(const QString &path, const QByteArray &body, int chunk = 16384, int intervalMs = 20);
    void redirect(const QString &path, const QString &toPath);

    // The paths asked for, in order.
    QStringList requests() const { return m_requests; }

private:
    struct Route
    {
        QByteArray body;
        QString location;
        int chunk = 0;
        int intervalMs = 0;
    };
    void answer(class QTcpSocket *socket, const QString &path);

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QStringList m_requests;
};
