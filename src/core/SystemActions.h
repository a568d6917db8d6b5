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

    // Does nothing and reports every request as failed: for whoever has not
    // been given the machine's commands. Never the real power-off.
    static SystemActions &none()
    {
        class None : public SystemActions
        {
        public:
            bool powerOff() override { return false; }
            bool restart() override { return false; }
            bool startProgram(const QString &, const QStringList &) override { return false; }
            bool openUrl(const QString &) override { return false; }
            bool isProgramRunning(const QString &) const override { return false; }
        };
        static None system;
        return system;
    }
};
