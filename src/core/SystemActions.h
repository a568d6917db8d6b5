#pragma once

#include <QString>
#include <QStringList>

// What the till asks of the machine: power off, restart, start another program,
// open a web page. The real implementation runs the machine's own commands;
// tests record the requests.
class SystemActions
{
public:
    virtual ~SystemActions() = default;
    virtual bool powerOff() = 0;
    virtual bool restart() = 0;
    virtual bool startProgram(const QString &program, const QStringList &arguments = {}) = 0;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool isProgramRunning(const QString &program) const = 0;
};
