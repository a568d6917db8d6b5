/*
 * Prints a job by running DriverPrint on a new surface from the printer output, with options drawn
 * from the settings at each call.
 */
#include "printing/devices/DriverPrintSink.h"

#include "printing/DriverPrint.h"
#include "printing/PrintSurface.h"
#include "printing/devices/PrinterOutput.h"

DriverPrintSink::DriverPrintSink(PrinterOutput &output, const Settings &settings, QString documentName)
    : m_output(output), m_settings(settings), m_documentName(std::move(documentName))
{
}

bool DriverPrintSink::print(const QStringList &job, QString *error)
{
    // A new surface per call makes each job its own document, and reading the options here means a
    // settings change applies from the next job on.
    const auto surface = m_output.createSurface(m_documentName);
    DriverPrintOptions options = DriverPrintOptions::from(m_settings);
    if (m_alwaysCut)
        options.NoCut = true;
    return DriverPrint(job, *surface, options, error);
}
