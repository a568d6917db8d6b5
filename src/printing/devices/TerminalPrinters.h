#pragma once

#include "printing/devices/DriverPrintSink.h"
#include "printing/PrintSettings.h"
#include "printing/devices/PrinterOutput.h"

#include <array>
#include <memory>

class IniFile;
class QIODevice;
struct Terminal;

// The printers of a running terminal as its settings file names them: the
// receipt printer (receipts, bills, waiting tickets, the drawer kick) and the
// kitchen printers that have an output configured.
class TerminalPrinters
{
public:
    // Reads the print output keys; call after the receipt port keys are read.
    TerminalPrinters(Terminal &terminal, const IniFile &settingsFile);

    // The serial port start-up opened for the receipt printer and its COM number.
    void setReceiptPort(QIODevice *port, int comNumber);

    const PrintSettings &settings() const { return m_settings; }
    PrinterOutput &receipt() { return *m_receipt; }
    // Print jobs of the receipt printer go through here (DriverPrint); the
    // waiting ticket and the drawer kick use it.
    PrintJobSink &receiptJobs() { return *m_receiptJobs; }
    // The same for jobs whose PDF files should carry another name ("bill").
    DriverPrintSink receiptJobsNamed(const QString &documentName);
    // Kitchen printer n (1..12); null when none is configured for it.
    PrinterOutput *kitchen(int n);
    // Print jobs of kitchen printer n, always cut; null when none is configured.
    PrintJobSink *kitchenJobs(int n);

private:
    Terminal &m_terminal;
    PrintSettings m_settings;
    std::unique_ptr<PrinterOutput> m_receipt;
    std::unique_ptr<DriverPrintSink> m_receiptJobs;
    std::array<std::unique_ptr<PrinterOutput>, 13> m_kitchen;
    std::array<std::unique_ptr<DriverPrintSink>, 13> m_kitchenJobs;
};
