#pragma once

#include "core/PrintJobSink.h"

class PrinterOutput;
struct Settings;

// Prints each job it is given with DriverPrint on a fresh surface of the
// printer output, one document per job.
class DriverPrintSink : public PrintJobSink
{
public:
    DriverPrintSink(PrinterOutput &output, const Settings &settings, QString documentName = QStringLiteral("ticket"));

    bool print(const QStringList &job, QString *error) override;

    // Cut lines cut whatever NoCut says: kitchen tickets always end with a cut.
    void setAlwaysCut(bool on) { m_alwaysCut = on; }

private:
    PrinterOutput &m_output;
    const Settings &m_settings;
    QString m_documentName;
    bool m_alwaysCut = false;
};
