/*
 * Builds the terminal's receipt output from the print settings it reads, plus one output for each
 * configured kitchen slot from 1 to 12. Each output gets a DriverPrintSink that turns print jobs
 * into surfaces on it. setReceiptPort passes the open serial port to every output that exists.
 */
#include "printing/devices/TerminalPrinters.h"

#include "core/Terminal.h"

TerminalPrinters::TerminalPrinters(Terminal &terminal, const IniFile &settingsFile)
    : m_terminal(terminal), m_settings(readPrintSettings(terminal.settings, settingsFile))
{
    // The job builders lay their lines out for the paper's width.
    terminal.settings.RecColCnt = m_settings.columns;
    m_receipt = std::make_unique<PrinterOutput>(m_settings.receipt, m_settings, *terminal.clock);
    m_receiptJobs = std::make_unique<DriverPrintSink>(*m_receipt, terminal.settings);
    // The arrays hold 13 slots and index 0 is never filled. Slots without a target stay null,
    // which kitchen() and kitchenJobs() return.
    for (int n = 1; n <= 12; ++n) {
        const PrintTarget &target = m_settings.kitchen[size_t(n)];
        if (!target.isSet())
            continue;
        m_kitchen[size_t(n)] = std::make_unique<PrinterOutput>(target, m_settings, *terminal.clock);
        m_kitchenJobs[size_t(n)] = std::make_unique<DriverPrintSink>(*m_kitchen[size_t(n)], terminal.settings,
                                                                     QStringLiteral("kitchen%1").arg(n));
        m_kitchenJobs[size_t(n)]->setAlwaysCut(true);
    }
}

void TerminalPrinters::setReceiptPort(QIODevice *port, int comNumber)
{
    m_receipt->setReceiptPort(port, comNumber);
    for (auto &kitchen : m_kitchen) {
        if (kitchen)
            kitchen->setReceiptPort(port, comNumber);
    }
}

PrinterOutput *TerminalPrinters::kitchen(int n)
{
    return n >= 1 && n <= 12 ? m_kitchen[size_t(n)].get() : nullptr;
}

PrintJobSink *TerminalPrinters::kitchenJobs(int n)
{
    return n >= 1 && n <= 12 ? m_kitchenJobs[size_t(n)].get() : nullptr;
}

DriverPrintSink TerminalPrinters::receiptJobsNamed(const QString &documentName)
{
    // The sink is returned by value but refers to m_receipt and the settings, so it must not
    // outlive this object.
    return DriverPrintSink(*m_receipt, m_terminal.settings, documentName);
}
