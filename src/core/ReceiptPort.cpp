/*
 * Opens the receipt printer's serial port as the terminal settings say. It also builds the error
 * text shown when a port will not open.
 */
#include "core/ReceiptPort.h"

#include <QCoreApplication>

#include "core/Messages.h"
#include "core/Terminal.h"

namespace {
constexpr int ReceiptPrinterKind = 1;
}

QString ReceiptPort::openErrorText(int comNumber)
{
    return QCoreApplication::translate("ReceiptPort", "SERIAL COMPORT[%1] 를 Open ERROR").arg(comNumber)
        + QStringLiteral("\n\n\r") + QCoreApplication::translate("ReceiptPort", "Thiết lập đã được thay đổi.");
}

void ReceiptPort::select(Terminal &terminal)
{
    Settings &s = terminal.settings;
    if (m_port.isOpen())
        m_port.close();
    m_comNumber = 0;
    m_port.setBaudRate(QSerialPort::Baud9600);
    for (int n = 1; n <= 4; ++n) {
        // Ports 1 to 4 are scanned. Each port of the receipt-printer kind, with RecLPT off, sets
        // useRecPrn and reopens the one QSerialPort. If a later match fails to open, no port is
        // left open and comNumber is 0.
        if (s.port[n] != ReceiptPrinterKind || s.RecLPT)
            continue;
        s.useRecPrn = true;
        // Printer type 4 runs at 115200 and types 6 and 9 at 38400. Every other type keeps the
        // 9600 set before the loop.
        if (s.RecPrnType == 4)
            m_port.setBaudRate(QSerialPort::Baud115200);
        else if (s.RecPrnType == 6 || s.RecPrnType == 9)
            m_port.setBaudRate(QSerialPort::Baud38400);
        if (m_port.isOpen())
            m_port.close();
        m_port.setPortName(s.ComDevice[n]);
        if (m_port.open(QIODevice::ReadWrite)) {
            m_comNumber = n;
        } else {
            m_comNumber = 0;
            PcmsMsg(terminal, openErrorText(n), MsgKind::Ok);
        }
    }
}
