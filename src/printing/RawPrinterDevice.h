#pragma once

#include <QByteArray>
#include <QString>

#include <array>

class QIODevice;

// A printer that takes raw bytes, named the way the settings file names it:
//   "tcp://HOST[:PORT]"  a network printer (port 9100 when none is given);
//   "COM1".."COM4"       a serial port: the receipt port the till holds open
//                        when it is that COM port, else the device ComDeviceN;
//   "cups[:QUEUE]"       a raw job to a system print queue (the default one
//                        when no queue is named);
//   any other text       a device file (/dev/usb/lp0, /dev/ttyUSB0, a
//                        pseudo-terminal) or a plain file, which gets the
//                        bytes appended. Paths under /dev must exist.
// Every write gives up after the time-out instead of hanging on a printer
// that is off, out of paper or unplugged.
class RawPrinterDevice
{
public:
    explicit RawPrinterDevice(QString address);

    // The serial port the till keeps open for the receipt printer, and its COM
    // number; writes to that COM port go through it.
    void setReceiptPort(QIODevice *port, int comNumber);
    // Device paths of COM1..COM4 (index 0 unused).
    void setComDevices(const std::array<QString, 5> &devices) { m_comDevices = devices; }
    void setBaudRate(int baud) { m_baud = baud; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // Before the bytes go out, a printer on a serial line, a USB printer
    // device or a network port is asked its status (DLE EOT); a printer
    // that is out of paper, has its cover open or is offline gets nothing
    // and the error says why. One that does not answer within
    // `answerMs` is printed on as before.
    void setStatusCheck(bool on, int answerMs = 300)
    {
        m_statusCheck = on;
        m_answerMs = answerMs;
    }

    const QString &address() const { return m_address; }

    // Sends the bytes; false with a message in *error when they could not all
    // be delivered.
    bool write(const QByteArray &bytes, QString *error) const;

private:
    bool writeTcp(const QString &hostPort, const QByteArray &bytes, QString *error) const;
    bool writeQueue(const QString &queue, const QByteArray &bytes, QString *error) const;
    bool writePort(const QByteArray &bytes, QString *error) const;
    bool writePath(const QString &path, const QByteArray &bytes, QString *error) const;

    QString m_address;
    QIODevice *m_receiptPort = nullptr;
    int m_receiptCom = 0;
    std::array<QString, 5> m_comDevices = {QString(), QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1"),
                                           QStringLiteral("/dev/ttyS2"), QStringLiteral("/dev/ttyS3")};
    int m_baud = 9600;
    int m_timeoutMs = 5000;
    bool m_statusCheck = false;
    int m_answerMs = 300;
};

// What the printer said when asked its status.
namespace PrinterStatus {
// The problem the answers to DLE EOT 1 (printer status) and, when offline,
// DLE EOT 2 (offline cause) describe for `device`; empty when the printer
// can print. `cause` < 0: the printer did not answer the second question.
QString problem(const QString &device, int status, int cause);
}

// The messages of the printer outputs, shown to the cashier.
namespace PrinterMessage {
QString cannotOpen(const QString &device, const QString &reason);
QString notAccepting(const QString &device);
QString cannotConnect(const QString &device);
QString noPrinter(const QString &name);
QString cannotWriteFile(const QString &path);
QString paperOut(const QString &device);
QString coverOpen(const QString &device);
QString offline(const QString &device);
} // namespace PrinterMessage
