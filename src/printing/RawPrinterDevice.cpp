#include "printing/RawPrinterDevice.h"

#include <QCoreApplication>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int DefaultRawPort = 9100;

speed_t speedOf(int baud)
{
    // Rates not listed map to B9600, so an unsupported PrintBaud prints at 9600.
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
    }
}

// Bytes pass through a serial line untouched: no LF to CR LF, no flow control
// characters, 8 data bits.
void makeRaw(int fd, int baud)
{
    termios tio {};
    // If the attributes cannot be read, the line is left as it is and writing still goes on.
    if (tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    // CLOCAL ignores modem control lines and CREAD enables the receiver, which the status answer
    // needs.
    tio.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&tio, speedOf(baud));
    cfsetospeed(&tio, speedOf(baud));
    tcsetattr(fd, TCSANOW, &tio);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

int remaining(const QElapsedTimer &clock, int timeoutMs)
{
    // Clamped at zero, so 0 means the time is up.
    return int(qMax<qint64>(0, timeoutMs - clock.elapsed()));
}

// Writes everything to a non-blocking descriptor, waiting for room until the
// time-out.
bool writeAll(int fd, const QByteArray &bytes, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        // A full buffer (EAGAIN, EWOULDBLOCK), an interrupted call or a zero-byte write waits for
        // room; any other error fails at once.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const int left = remaining(clock, timeoutMs);
        if (left == 0)
            return false;
        // Each wait is capped at 100 ms, so the clock is checked again even when poll reports no
        // event.
        pollfd p {fd, POLLOUT, 0};
        ::poll(&p, 1, qMin(left, 100));
    }
    return true;
}

// Waits until a serial line has sent its output; on time-out the rest is
// thrown away, so that closing the line cannot hang.
bool drainTty(int fd, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int pending = 0;
        // TIOCOUTQ gives the bytes still queued for output; a failing ioctl counts as drained.
        if (::ioctl(fd, TIOCOUTQ, &pending) != 0 || pending <= 0)
            return true;
        if (remaining(clock, timeoutMs) == 0) {
            // Discards what was not sent, so the close that follows does not block on it.
            tcflush(fd, TCOFLUSH);
            return false;
        }
        QThread::msleep(10);
    }
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// DLE EOT n: real-time status transmission.
QByteArray statusQuery(int n)
{
    // Three bytes: DLE, EOT and n.
    return QByteArray("\x10\x04", 2) + char(n);
}

// One byte from a descriptor within `ms`; -1 when none came.
int readByte(int fd, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        unsigned char b = 0;
        const ssize_t n = ::read(fd, &b, 1);
        if (n == 1)
            return b;
        // The descriptor is non-blocking, so an empty read waits in poll for the rest of `ms`.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
        const int left = remaining(clock, ms);
        if (left == 0)
            return -1;
        pollfd p {fd, POLLIN, 0};
        ::poll(&p, 1, left);
    }
}

// Asks the printer behind `fd` its status; the problem, empty when it can
// print or does not answer.
QString askStatus(int fd, const QString &device, int answerMs, int timeoutMs)
{
    if (!writeAll(fd, statusQuery(1), timeoutMs))
        return {};
    const int status = readByte(fd, answerMs);
    // A failed write, no answer, or bit 3 (off-line) clear reports no problem, so printing
    // proceeds.
    if (status < 0 || !(status & 0x08))
        return {};
    int cause = -1;
    // The off-line cause is asked with n = 2. If that write fails, cause stays -1 and problem
    // reports plain off-line.
    if (writeAll(fd, statusQuery(2), timeoutMs))
        cause = readByte(fd, answerMs);
    return PrinterStatus::problem(device, status, cause);
}

// The same over a QIODevice (the receipt port, a network socket).
QString askStatus(QIODevice &io, const QString &device, int answerMs)
{
    // Each question is written and flushed within answerMs. A byte already buffered counts as the
    // answer without waiting.
    auto ask = [&](int n) -> int {
        io.write(statusQuery(n));
        io.waitForBytesWritten(answerMs);
        if (io.bytesAvailable() == 0 && !io.waitForReadyRead(answerMs))
            return -1;
        char b = 0;
        return io.getChar(&b) ? int(uchar(b)) : -1;
    };
    const int status = ask(1);
    if (status < 0 || !(status & 0x08))
        return {};
    return PrinterStatus::problem(device, status, ask(2));
}

} // namespace

namespace PrinterMessage {

QString cannotOpen(const QString &device, const QString &reason)
{
    return QCoreApplication::translate("RawPrinterDevice", "Không mở được máy in %1: %2").arg(device, reason);
}

QString notAccepting(const QString &device)
{
    return QCoreApplication::translate("RawPrinterDevice", "Máy in %1 không nhận dữ liệu.").arg(device);
}

QString cannotConnect(const QString &device)
{
    return QCoreApplication::translate("RawPrinterDevice", "Không kết nối được máy in %1.").arg(device);
}

QString noPrinter(const QString &name)
{
    return name.isEmpty() ? QCoreApplication::translate("RawPrinterDevice", "Không tìm thấy máy in.")
                          : QCoreApplication::translate("RawPrinterDevice", "Không tìm thấy máy in %1.").arg(name);
}

QString cannotWriteFile(const QString &path)
{
    return QCoreApplication::translate("RawPrinterDevice", "Không ghi được tệp %1.").arg(path);
}

QString paperOut(const QString &device)
{
    return QCoreApplication::translate("RawPrinterDevice", "Máy in %1 hết giấy.").arg(device);
}

QString coverOpen(const QString &device)
{
    return QCoreApplication::translate("RawPrinterDevice", "Máy in %1 đang mở nắp.").arg(device);
}

QString offline(const QString &device)
{
    return QCoreApplication::translate("RawPrinterDevice", "Máy in %1 không sẵn sàng (offline).").arg(device);
}

} // namespace PrinterMessage

namespace PrinterStatus {

QString problem(const QString &device, int status, int cause)
{
    // Every status byte has bit 1 and bit 4 set and bits 0 and 7 clear.
    auto valid = [](int b) { return b >= 0 && (b & 0x93) == 0x12; };
    if (!valid(status) || !(status & 0x08))
        return {};
    // Worked: status 0x1A & 0x93 = 0x12 is valid with bit 3 set, so the printer is off-line. A
    // cause of 0x32 is valid with 0x20 set, so paper out. A cause of 0x16 has only 0x04, so cover
    // open. An invalid cause falls to plain off-line.
    if (valid(cause)) {
        if (cause & 0x20)
            return PrinterMessage::paperOut(device);
        if (cause & 0x04)
            return PrinterMessage::coverOpen(device);
    }
    return PrinterMessage::offline(device);
}

} // namespace PrinterStatus

// The address is trimmed, so surrounding spaces from the settings do not change the route.
RawPrinterDevice::RawPrinterDevice(QString address) : m_address(std::move(address).trimmed()) {}

void RawPrinterDevice::setReceiptPort(QIODevice *port, int comNumber)
{
    m_receiptPort = port;
    m_receiptCom = comNumber;
}

bool RawPrinterDevice::write(const QByteArray &bytes, QString *error) const
{
    if (m_address.isEmpty()) {
        setError(error, PrinterMessage::noPrinter(QString()));
        return false;
    }
    if (m_address.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive))
        return writeTcp(m_address.mid(6), bytes, error);
    if (m_address.compare(QLatin1String("cups"), Qt::CaseInsensitive) == 0)
        return writeQueue(QString(), bytes, error);
    if (m_address.startsWith(QLatin1String("cups:"), Qt::CaseInsensitive))
        return writeQueue(m_address.mid(5), bytes, error);
    // Only a four-character COMn with n from 1 to 4 counts as a COM name; COM5 or COMX fall
    // through and are opened as a path.
    if (m_address.size() == 4 && m_address.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        const int n = m_address.at(3).digitValue();
        if (n >= 1 && n <= 4) {
            // The receipt port is used only when it was registered for this same number; otherwise
            // the device path in m_comDevices is opened.
            if (m_receiptPort && m_receiptCom == n)
                return writePort(bytes, error);
            return writePath(m_comDevices[size_t(n)], bytes, error);
        }
    }
    return writePath(m_address, bytes, error);
}

bool RawPrinterDevice::writeTcp(const QString &hostPort, const QByteArray &bytes, QString *error) const
{
    const QUrl url(QStringLiteral("tcp://") + hostPort);
    const QString host = url.host();
    const int port = url.port(DefaultRawPort);
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    // An empty host is reported as a failed connection as well.
    if (host.isEmpty() || !socket.waitForConnected(m_timeoutMs)) {
        setError(error, PrinterMessage::cannotConnect(m_address));
        return false;
    }
    if (m_statusCheck) {
        if (const QString problem = askStatus(socket, m_address, m_answerMs); !problem.isEmpty()) {
            socket.abort();
            setError(error, problem);
            return false;
        }
    }
    QElapsedTimer clock;
    clock.start();
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        // Waits until the socket has handed over every byte, each wait bounded by the time left;
        // on time-out the connection is aborted.
        if (remaining(clock, m_timeoutMs) == 0 || !socket.waitForBytesWritten(remaining(clock, m_timeoutMs))) {
            socket.abort();
            setError(error, PrinterMessage::notAccepting(m_address));
            return false;
        }
    }
    // After an orderly disconnect, the close gets up to one more second.
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}

bool RawPrinterDevice::writeQueue(const QString &queue, const QByteArray &bytes, QString *error) const
{
    // -o raw passes the bytes to the queue unfiltered; -d names the queue and is left out for the
    // default one.
    QStringList arguments {QStringLiteral("-o"), QStringLiteral("raw")};
    if (!queue.isEmpty())
        arguments << QStringLiteral("-d") << queue;
    QProcess lp;
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted(m_timeoutMs)) {
        setError(error, PrinterMessage::noPrinter(queue));
        return false;
    }
    lp.write(bytes);
    // lp reads the job from standard input, so closing the channel ends the job. A run past the
    // time-out is killed and reported as not accepting.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(m_timeoutMs)) {
        lp.kill();
        lp.waitForFinished(1000);
        setError(error, PrinterMessage::notAccepting(queue));
        return false;
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        // A failed lp run reports its own error text when it wrote any.
        setError(error, reason.isEmpty() ? PrinterMessage::noPrinter(queue) : reason);
        return false;
    }
    return true;
}

bool RawPrinterDevice::writePort(const QByteArray &bytes, QString *error) const
{
    // Only reached from write, which checks first that a receipt port was registered.
    if (!m_receiptPort->isOpen()) {
        setError(error, PrinterMessage::cannotOpen(m_address, QCoreApplication::translate("RawPrinterDevice", "cổng chưa mở")));
        return false;
    }
    if (m_statusCheck) {
        m_receiptPort->readAll(); // an answer that came too late before
        if (const QString problem = askStatus(*m_receiptPort, m_address, m_answerMs); !problem.isEmpty()) {
            setError(error, problem);
            return false;
        }
    }
    QElapsedTimer clock;
    clock.start();
    // The whole job must fit into the port in one write; the loop then waits until it has been
    // sent.
    if (m_receiptPort->write(bytes) != bytes.size()) {
        setError(error, PrinterMessage::notAccepting(m_address));
        return false;
    }
    while (m_receiptPort->bytesToWrite() > 0) {
        if (remaining(clock, m_timeoutMs) == 0
            || !m_receiptPort->waitForBytesWritten(remaining(clock, m_timeoutMs))) {
            setError(error, PrinterMessage::notAccepting(m_address));
            return false;
        }
    }
    return true;
}

bool RawPrinterDevice::writePath(const QString &path, const QByteArray &bytes, QString *error) const
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    const bool exists = ::stat(native.constData(), &info) == 0;
    // A missing /dev path is reported instead of being created as a plain file.
    if (!exists && path.startsWith(QLatin1String("/dev/"))) {
        setError(error, PrinterMessage::cannotOpen(path, QCoreApplication::translate("RawPrinterDevice", "không có thiết bị")));
        return false;
    }
    // A device (serial line, USB printer) is opened both ways, so it can be
    // asked its status; a plain file only takes the bytes.
    const bool device = exists && S_ISCHR(info.st_mode);
    int flags = (device ? O_RDWR : O_WRONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A missing path or a regular file is created if needed, along with its folder, and appended
    // to; mode 0644 applies only on creation.
    if (!exists || S_ISREG(info.st_mode)) {
        flags |= O_CREAT | O_APPEND;
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    int fd = ::open(native.constData(), flags, 0644);
    // A device that refuses read-write access is opened write-only. The status read then gets no
    // byte, so askStatus reports nothing and printing goes ahead.
    if (fd < 0 && device)
        fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, PrinterMessage::cannotOpen(path, systemError()));
        return false;
    }
    // Serial lines are switched to raw mode at m_baud before any byte is sent.
    const bool tty = ::isatty(fd);
    if (tty) {
        makeRaw(fd, m_baud);
        tcflush(fd, TCIFLUSH); // an answer that came too late before
    }
    if (device && m_statusCheck) {
        if (const QString problem = askStatus(fd, path, m_answerMs, m_timeoutMs); !problem.isEmpty()) {
            ::close(fd);
            setError(error, problem);
            return false;
        }
    }
    // On success a serial line is drained; on failure its unsent output is flushed, so close does
    // not hang.
    bool ok = writeAll(fd, bytes, m_timeoutMs);
    if (ok && tty)
        ok = drainTty(fd, m_timeoutMs);
    else if (!ok && tty)
        tcflush(fd, TCOFLUSH);
    ::close(fd);
    if (!ok)
        setError(error, PrinterMessage::notAccepting(path));
    return ok;
}
