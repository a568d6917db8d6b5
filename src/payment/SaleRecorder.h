#pragma once

#include "payment/SaleStore.h"

#include <QCoreApplication>

struct Terminal;

// Turns the open order of a table into a sale for the settlement: writes it
// through the sale store over the terminal's database and, when that fails,
// writes the error log line and tells the cashier what went wrong. A failure
// leaves the open order as it was.
class SaleRecorder
{
public:
    explicit SaleRecorder(Terminal &terminal);

    void setProbe(SaleStore::Probe probe) { m_probe = std::move(probe); }

    // Writes the sale; the outcome says whether it is stored and under which
    // bill number.
    SaleOutcome WriteSale(const SaleRecord &sale);

    // Messages and log lines of the failures.
    static QString msgTotalMismatch() { return QCoreApplication::translate("SaleRecorder", "Khác với số tiền tính toán..") + QLatin1Char('\r')
            + QCoreApplication::translate("SaleRecorder", "kiểm tra lai");
    }
    static QString msgStoreError(SaleStep step);
    static QString logLine(SaleStep step, int billNo, const QString &ordNo);

private:
    Terminal &m_terminal;
    SaleStore::Probe m_probe;
};
