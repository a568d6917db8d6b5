/*
 * Serves the till's local-socket request protocol and provides the matching blocking client call.
 * start() probes the socket name derived from the home folder and only then listens. Each accepted
 * socket is wired to onReadyRead, which answers every complete line through answer() and writes
 * the reply back at once. answer() emits reloadRequested before it returns "ok". request() is the
 * client side: it connects, writes one line and waits for one answer line.
 */
#include "core/OutsideRequests.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

OutsideRequests::OutsideRequests(QString homeFolder, QObject *parent)
    : QObject(parent), m_homeFolder(std::move(homeFolder)), m_server(new QLocalServer(this))
{
    // The socket is limited to the user running the till. The option is set before listen() so
    // that it applies to the socket that listen() creates.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &OutsideRequests::onNewConnection);
}

OutsideRequests::~OutsideRequests() = default;

QString OutsideRequests::serverName(const QString &homeFolder)
{
    // A short name: the socket path must stay within the system's limit
    // however deep the home folder lies.
    const QByteArray path = QDir::cleanPath(QDir(homeFolder).absolutePath()).toUtf8();
    // The name is the first 16 hex characters of the SHA-1 of the cleaned absolute path. One
    // folder written differently, with a trailing slash or "..", therefore gives the same name.
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tav-till-") + QString::fromLatin1(hash);
}

bool OutsideRequests::start()
{
    const QString name = serverName(m_homeFolder);
    // Listening with access options replaces an existing socket file, so a
    // running till is detected by connecting to it first.
    QLocalSocket probe;
    probe.connectToServer(name);
    // A till of the same folder answers within 300 ms. A socket file left behind refuses the
    // connection, so the code goes on to listen.
    if (probe.waitForConnected(300)) {
        m_error = QStringLiteral("another till of this folder is listening on %1").arg(name);
        return false;
    }
    if (m_server->listen(name))
        return true;
    // Only an address-in-use failure is retried, once, after the old socket is removed. Any other
    // error, or a second failure, ends in errorString().
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a till that ended abnormally.
        QLocalServer::removeServer(name);
        if (m_server->listen(name))
            return true;
    }
    m_error = m_server->errorString();
    return false;
}

bool OutsideRequests::isListening() const
{
    return m_server->isListening();
}

void OutsideRequests::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // The socket is deleted after it disconnects. The readyRead connection ends with the
        // socket, since the socket is its sender, so the captured pointer is not used after
        // deletion.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Data that arrived before the signals were connected raises no new readyRead, so it is
        // read here.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void OutsideRequests::onReadyRead(QLocalSocket *socket)
{
    // A client that sends endless text without a line break is cut off.
    constexpr qint64 maxLine = 4096;
    while (socket->canReadLine()) {
        // canReadLine() ensures a whole line is buffered. Trimming removes the '\n' and any '\r'
        // or spaces, so "reload \r\n" still matches.
        const QString line = QString::fromUtf8(socket->readLine(maxLine)).trimmed();
        socket->write(answer(line).toUtf8() + '\n');
        socket->flush();
    }
    // Whatever is left after the complete lines is an unfinished line. More than 4096 bytes of it
    // is treated as a line without end, and the connection is dropped.
    if (socket->bytesAvailable() > maxLine)
        socket->abort();
}

QString OutsideRequests::answer(const QString &request)
{
    // Requests are matched exactly after trimming, and case counts, so "Reload" gets "ignored".
    if (request == QLatin1String("reload") || request == QLatin1String("4")) {
        emit reloadRequested();
        return QStringLiteral("ok");
    }
    if (request == QLatin1String("folder") || request == QLatin1String("5")) {
        QString folder = QDir::cleanPath(QDir(m_homeFolder).absolutePath());
        // cleanPath removes a trailing slash except on the root. The answer therefore ends in
        // exactly one '/', for example /opt/till/ or plain /.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    }
    return QStringLiteral("ignored");
}

QString OutsideRequests::request(const QString &homeFolder, const QString &line, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(homeFolder));
    // Every failure gives an empty string. No server answer is empty: it is "ok", "ignored" or a
    // folder ending in '/'.
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write(line.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return {};
    // Each wait gets the full timeout again, so a reply that arrives in pieces can take longer
    // than timeoutMs in total.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}
