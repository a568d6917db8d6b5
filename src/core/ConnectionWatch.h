#pragma once

#include "core/StoreResult.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class QTimer;
struct Terminal;

// Keeps the till's connection to its database usable. A connection that has
// dropped (a server restart, a cut network) is opened again; while that
// fails the till is offline: writes are refused with a message, the order
// stays on the screen, and a timer tries again every few seconds. Once the
// database is back the till claims its terminal number again (TerminalLock);
// while another till holds it, writes stay refused.
//
// A write cut off by the lost connection may or may not have been committed
// (its acknowledgement was lost). Such a write puts the watch "in doubt":
// the reconnection then reports that the order has to be read back from the
// store before anything is written again, and the first check after it
// refuses the write, so nothing is stored twice.
class ConnectionWatch : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Online,
        Offline,     // the database cannot be reached
        NumberTaken, // reached, but another till holds this terminal number
    };

    explicit ConnectionWatch(Terminal &terminal, QObject *parent = nullptr);

    State state() const { return m_state; }
    bool isOnline() const { return m_state == State::Online; }
    // The text of the state for the main screen's banner; empty when online.
    QString stateText() const;

    // How often the timer tries again while the till is offline.
    void setRetryInterval(int milliseconds);

    // Claims the terminal number for this connection (start-up): true when it
    // is this till's now, false when another running till holds it.
    StoreResult<bool> claimTerminalNumber();

    // Before a write: true when the database answers. A dropped connection is
    // opened again at once; when that fails, the till goes offline and the
    // cashier is told. False as well right after a reconnection that left a
    // write in doubt (the order is read back first).
    bool check();
    // A write failed: when the connection went with it, the write is in doubt
    // and the connection is opened again (or the till goes offline).
    void writeFailed();
    // Tries to reach the database again now (the timer and the banner's button).
    void retry();
    // The order was read back after a reconnection in doubt: writes may go on.
    void readBackDone() { m_readBackDue = false; }
    bool readBackDue() const { return m_readBackDue; }

    static QString msgUnreachable()
    {
        return QCoreApplication::translate("ConnectionWatch", "Không kết nối được với cơ sở dữ liệu.") + QLatin1Char('\r')
            + QCoreApplication::translate("ConnectionWatch", "Đơn hàng vẫn được giữ trên màn hình. "
                                                             "Máy sẽ tự kết nối lại khi cơ sở dữ liệu hoạt động trở lại.");
    }
    static QString msgNumberTaken(int posNo)
    {
        return QCoreApplication::translate("ConnectionWatch", "Trong lúc mất kết nối, một máy khác đã dùng số máy %1.")
                   .arg(posNo)
            + QLatin1Char('\r')
            + QCoreApplication::translate("ConnectionWatch", "Máy này không lưu được gì cho đến khi số máy được trả lại.");
    }
    static QString bannerOffline()
    {
        return QCoreApplication::translate("ConnectionWatch", "Mất kết nối cơ sở dữ liệu – đang thử kết nối lại…");
    }
    static QString bannerNumberTaken(int posNo)
    {
        return QCoreApplication::translate("ConnectionWatch", "Số máy %1 đang được máy khác dùng – chưa lưu được.").arg(posNo);
    }

signals:
    // Online, offline or number taken.
    void stateChanged();
    // The connection is there again. `readBack`: a write was cut off and may
    // or may not have landed; the order must be read back from the store.
    void reconnected(bool readBack);

private:
    // Opens the connection again (unless only the number is missing) and
    // claims the terminal number; the state it ends in.
    State reconnect();
    bool reachable() const;
    void setState(State state);
    void tellCashier();
    void log(const QString &text) const;

    Terminal &m_terminal;
    QTimer *m_timer;
    State m_state = State::Online;
    bool m_claimed = false;       // the terminal number was claimed at start-up
    qint64 m_attachment = 0;      // the attachment that holds it
    bool m_writeInDoubt = false;  // a write was cut off by the lost connection
    bool m_readBackDue = false;   // reconnected after a write in doubt: refuse the next check
};
