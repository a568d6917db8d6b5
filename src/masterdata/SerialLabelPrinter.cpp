/*
 * Writes each price label's command bytes to a serial port. The port is opened with fixed line
 * settings at the first label and kept open between labels. A failed write closes it, so the next
 * label opens it again. print returns the port name followed by the error text, or an empty string
 * on success.
 */
#include "masterdata/SerialLabelPrinter.h"

namespace {
// A label printer that does not take the bytes within this time is taken as
// missing or switched off: the till must not hang on it.
constexpr int WriteTimeoutMs = 3000;
}

SerialLabelPrinter::SerialLabelPrinter(const QString &device)
{
    m_port.setPortName(device);
}

void SerialLabelPrinter::setDevice(const QString &device)
{
    if (m_port.isOpen())
        m_port.close();
    m_port.setPortName(device);
}

QString SerialLabelPrinter::print(const PriceLabel &label)
{
    if (!m_port.isOpen()) {
        // The line settings are applied only while the port is closed, right before it is opened.
        m_port.setBaudRate(QSerialPort::Baud115200);
        m_port.setDataBits(QSerialPort::Data8);
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        if (!m_port.open(QIODevice::ReadWrite))
            return m_port.portName() + QStringLiteral(": ") + m_port.errorString();
    }
    const QByteArray bytes = label.command();
    // A short write counts as a failure, the same as an error.
    if (m_port.write(bytes) != bytes.size()) {
        const QString error = m_port.errorString();
        m_port.close();
        return m_port.portName() + QStringLiteral(": ") + error;
    }
    // Waits until the output buffer is empty, so the label has really gone out before print
    // reports success.
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(WriteTimeoutMs)) {
            const QString error = m_port.errorString();
            m_port.close();
            return m_port.portName() + QStringLiteral(": ") + error;
        }
    }
    return QString();
}
