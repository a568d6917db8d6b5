/*
 * Serves canned HTTP/1.0 answers on a loopback port. Each connection gathers its bytes in a socket
 * property until the blank line that ends the headers arrives. answer then records the request
 * path and looks it up in the routes set by serve, serveSlowly or redirect. It writes a 404, a 302
 * to an absolute URL on this server, or a 200 whose body goes out at once or in timed pieces, and
 * then closes the connection.
 */
#include "support/TinyHttpServer.h"

#include <QPointer>
#include <memory>
#include <QTcpSocket>
#include <QTimer>

TinyHttpServer::TinyHttpServer(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port, which port() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray seen = socket->property("seen").toByteArray() + socket->readAll();
                socket->setProperty("seen", seen);
                // The answered flag stops later bytes on the same connection from producing a
                // second answer.
                if (!seen.contains("\r\n\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                // The request line is "METHOD PATH VERSION", so element 1 is the path; value(1)
                // yields an empty path if the line has no second word.
                const QList<QByteArray> line = seen.left(seen.indexOf("\r\n")).split(' ');
                answer(socket, QString::fromLatin1(line.value(1)));
            });
        }
    });
}

QString TinyHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void TinyHttpServer::serve(const QString &path, const QByteArray &body)
{
    m_routes[path] = Route {body, {}, 0, 0};
}

void TinyHttpServer::serveSlowly(const QString &path, const QByteArray &body, int chunk, int intervalMs)
{
    m_routes[path] = Route {body, {}, chunk, intervalMs};
}

void TinyHttpServer::redirect(const QString &path, const QString &toPath)
{
    m_routes[path] = Route {{}, toPath, 0, 0};
}

void TinyHttpServer::answer(QTcpSocket *socket, const QString &path)
{
    m_requests << path;
    const auto found = m_routes.constFind(path);
    if (found == m_routes.constEnd()) {
        socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const Route route = *found;
    if (!route.location.isEmpty()) {
        socket->write("HTTP/1.0 302 Found\r\nLocation: " + url(route.location).toLatin1()
                      + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                  + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n");
    if (route.chunk <= 0) {
        socket->write(route.body);
        socket->disconnectFromHost();
        return;
    }
    auto *timer = new QTimer(socket);
    // The shared counter lets each tick continue where the last one stopped. With a 300000-byte
    // body and chunk 65536, the fifth tick reaches 327680 and ends it.
    auto sent = std::make_shared<qsizetype>(0);
    QPointer<QTcpSocket> guard(socket);
    connect(timer, &QTimer::timeout, socket, [guard, timer, sent, route] {
        // The timer stops once the socket is gone or no longer connected, for example after the
        // client has closed it part way.
        if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        guard->write(route.body.mid(*sent, route.chunk));
        *sent += route.chunk;
        if (*sent >= route.body.size()) {
            timer->stop();
            guard->disconnectFromHost();
        }
    });
    timer->start(route.intervalMs);
}
