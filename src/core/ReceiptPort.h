#pragma once

#include <QSerialPort>

struct Terminal;

// The serial port of the receipt printer. At start-up each COM port whose
// device kind is the receipt printer is opened in turn on this one port
// object; the last one opened stays in use.
class ReceiptPort
{
public:
    // Opens the receipt printer's COM ports as the settings say, telling the
    // user about each port that cannot be opened. Does nothing for a printer
    // on the parallel port.
    void select(Terminal &terminal);

    QSerialPort &port() { return m_port; }
    bool isOpen() const { return m_port.isOpen(); }
    // The COM number in use, 0 when none.
    int comNumber() const { return m_comNumber; }

    static QString openErrorText(int comNumber);

private:
    QSerialPort m_port;
    int m_comNumber = 0;
};
