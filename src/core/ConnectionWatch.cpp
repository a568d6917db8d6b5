/*
 * Keeps the till's database usable. check() runs before each write and writeFailed() after a
 * failed one; both fall back to reconnect(). reconnect() probes the server port, reopens the
 * database and reclaims the terminal number. setState() keeps the retry timer running while the
 * till is not online, and retry() is its slot. A cut-off write sets m_writeInDoubt, which a
 * reconnection turns into m_readBackDue and announces through reconnected(true); check() then
 * refuses writes until readBackDone() clears it.
 */
#include "core/ConnectionWatch.h"

#include "core/CoreStore.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "core/TerminalLock.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
// A retry every 3 s while offline; the port probe gives up after 1.5 s; 3050 is used when the
// address names no port.
constexpr int DefaultRetryMs = 3000;
constexpr int ReachTimeoutMs = 1500;
constexpr quint16 FirebirdPort = 3050;
}

ConnectionWatch::ConnectionWatch(Terminal &terminal, QObject *parent)
    : QObject(parent), m_terminal(terminal), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("connectionWatch"));
    m_timer->setInterval(DefaultRetryMs);
    connect(m_timer, &QTimer::timeout, this, &ConnectionWatch::retry);
}

void ConnectionWatch::setRetryInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

QString ConnectionWatch::stateText() const
{
    switch (m_state) {
    case State::Online:
        return {};
    case State::Offline:
        return bannerOffline();
    case State::NumberTaken:
        return bannerNumberTaken(m_terminal.settings.CurPosNo.toInt());
    }
    return {};
}

void ConnectionWatch::log(const QString &text) const
{
    m_terminal.log->SetErrorLog(text);
}

StoreResult<bool> ConnectionWatch::claimTerminalNumber()
{
    const int posNo = m_terminal.settings.CurPosNo.toInt();
    TerminalLock lock(m_terminal.db->handle());
    // The attachment this till held before the connection dropped may still
    // be listed (a cut network the server has not noticed yet): it is ours.
    const StoreResult<bool> claimed = lock.claim(posNo, m_attachment);
    // Remembering the claim makes reconnect() reclaim the number later, and the stored attachment
    // is what the next claim passes as this till's own.
    if (claimed && *claimed) {
        m_claimed = true;
        m_attachment = lock.currentAttachment().valueOr(0);
    }
    return claimed;
}

bool ConnectionWatch::reachable() const
{
    // A server that is down refuses at once; a cut network would let the
    // database client wait for minutes, so the port is tried briefly first.
    const DatabaseLocation &location = m_terminal.db->location();
    // No address to probe: the database is treated as reachable and the open decides.
    if (location.address.isEmpty())
        return true;
    // "srv/3051" gives host "srv" and port 3051; "srv" alone gives port 3050.
    const QString host = location.address.section(QLatin1Char('/'), 0, 0);
    bool portGiven = false;
    const int port = location.address.section(QLatin1Char('/'), 1, 1).toInt(&portGiven);
    QTcpSocket socket;
    socket.connectToHost(host, portGiven ? quint16(port) : FirebirdPort);
    return socket.waitForConnected(ReachTimeoutMs);
}

ConnectionWatch::State ConnectionWatch::reconnect()
{
    Database &db = *m_terminal.db;
    // Under NumberTaken with the database still open, only the claim is retried.
    if (m_state != State::NumberTaken || !db.isOpen()) {
        if (!reachable())
            return State::Offline;
        const DatabaseLocation location = db.location();
        db.close();
        if (const StoreResult<> opened = db.open(location); !opened) {
            log(QStringLiteral("Database not reopened: ") + opened.error());
            return State::Offline;
        }
        log(QStringLiteral("Database connection opened again."));
    }
    // Without a start-up claim there is no number to take back.
    if (!m_claimed)
        return State::Online;
    const StoreResult<bool> claimed = claimTerminalNumber();
    if (!claimed) {
        log(QStringLiteral("Terminal number not claimed again: ") + claimed.error());
        return State::Offline;
    }
    if (!*claimed) {
        log(QStringLiteral("Terminal number %1 was taken by another till while the connection was lost.")
                .arg(m_terminal.settings.CurPosNo));
        return State::NumberTaken;
    }
    return State::Online;
}

void ConnectionWatch::setState(State state)
{
    // Captured before the change, so only leaving Online is logged.
    const bool wasOnline = m_state == State::Online;
    if (state == m_state)
        return;
    m_state = state;
    if (m_state == State::Online) {
        m_timer->stop();
    } else if (!m_timer->isActive()) {
        m_timer->start();
    }
    emit stateChanged();
    if (wasOnline)
        log(QStringLiteral("The till is offline."));
}

void ConnectionWatch::tellCashier()
{
    if (m_state == State::NumberTaken)
        PcmsMsg(m_terminal, msgNumberTaken(m_terminal.settings.CurPosNo.toInt()), MsgKind::Ok);
    else
        PcmsMsg(m_terminal, msgUnreachable(), MsgKind::Ok);
}

bool ConnectionWatch::check()
{
    if (!m_terminal.db)
        return false;
    // Online with no read-back pending: a cheap query decides, and only a failure goes on to
    // reconnect.
    if (m_state == State::Online && !m_readBackDue) {
        const StoreResult<> answered = CoreStore(m_terminal.db->handle()).checkConnection();
        if (answered)
            return true;
        log(QStringLiteral("Database connection lost: ") + answered.error());
    } else if (m_state == State::Online) {
        // The reconnection's read-back has not run yet.
        return false;
    }
    const State state = reconnect();
    if (state != State::Online) {
        setState(state);
        tellCashier();
        return false;
    }
    // The doubt becomes a pending read-back, and false refuses this write until readBackDone().
    const bool readBack = m_writeInDoubt;
    m_writeInDoubt = false;
    m_readBackDue = readBack;
    setState(State::Online);
    emit reconnected(readBack);
    return !readBack;
}

void ConnectionWatch::writeFailed()
{
    if (!m_terminal.db)
        return;
    if (m_state == State::Online && CoreStore(m_terminal.db->handle()).checkConnection())
        return; // an ordinary failure: the write was rolled back
    log(QStringLiteral("A write was cut off by the lost connection; the order is read back once it is there again."));
    m_writeInDoubt = true;
    // retry() does not return early while Online, because m_writeInDoubt is now set.
    retry();
    if (m_state != State::Online)
        setState(State::Offline);
}

void ConnectionWatch::retry()
{
    // A timer tick or button press while online with nothing in doubt does nothing.
    if (m_state == State::Online && !m_writeInDoubt)
        return;
    const State state = reconnect();
    if (state != State::Online) {
        setState(state);
        return;
    }
    // Same hand-over as in check(), but without a message; listeners learn of the read-back
    // through reconnected().
    const bool readBack = m_writeInDoubt;
    m_writeInDoubt = false;
    m_readBackDue = readBack;
    setState(State::Online);
    emit reconnected(readBack);
}
