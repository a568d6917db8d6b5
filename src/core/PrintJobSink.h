#pragma once

#include <QString>
#include <QStringList>

// Where a finished print job goes: a list of Unicode lines in which printer
// command sequences stand on lines of their own. The printer renderer is one
// sink; tests record the jobs.
class PrintJobSink
{
public:
    virtual ~PrintJobSink() = default;
    // Returns false with a message in *error when the job could not be printed.
    virtual bool print(const QStringList &job, QString *error) = 0;
};

// Keeps every job it is given, for tests and for terminals without a printer.
class RecordingPrintSink : public PrintJobSink
{
public:
    bool print(const QStringList &job, QString *error) override
    {
        if (!failWith.isEmpty()) {
            if (error)
                *error = failWith;
            return false;
        }
        jobs << job;
        return true;
    }
    QList<QStringList> jobs;
    QString failWith;
};
