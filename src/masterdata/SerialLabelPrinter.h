#pragma once

#include "masterdata/PriceLabel.h"

#include <QSerialPort>

// The label printer on a serial line (115200 baud, 8 data bits, no parity,
// 1 stop bit, no flow control). The port is opened at the first label and
// stays open for the next ones; choosing another device closes it.
class SerialLabelPrinter : public LabelOutput
{
public:
    explicit SerialLabelPrinter(const QString &device = QString());

    void setDevice(const QString &device);
    QString device() const { return m_port.portName(); }

    QString print(const PriceLabel &label) override;

private:
    QSerialPort m_port;
};
