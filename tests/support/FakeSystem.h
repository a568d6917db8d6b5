#pragma once

#include "core/SystemActions.h"

#include <QStringList>

// Records what the till asks of the machine; `running` lists the programs
// that count as running.
class FakeSystem : public SystemActions
{
public:
    bool powerOff() override { return false; }
    bool restart() override { return false; }
    bool startProgram(const QString &program, const QStringList & = {}) override
    {
        started << program;
        return true;
    }
    bool openUrl(const QString &) override { return false; }
    bool isProgramRunning(const QString &program) const override { return running.contains(program); }

    QStringList started;
    QStringList running;
};
