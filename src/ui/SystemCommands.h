#pragma once

#include "core/SystemActions.h"

// The machine's own commands behind the till's requests: systemctl (or the
// plain commands) for power off and restart, detached processes for other
// programs, the desktop's browser for web pages, /proc for running programs.
class SystemCommands : public SystemActions
{
public:
    bool powerOff() override;
    bool restart() override;
    // A program named with ".exe" is started by the same name without ".exe"
    // when that file exists.
    bool startProgram(const QString &program, const QStringList &arguments = {}) override;
    bool openUrl(const QString &url) override;
    // Compares the program's file name (without folder and ".exe", ignoring
    // case) with the names of the running processes.
    bool isProgramRunning(const QString &program) const override;

    // The file that startProgram would run for `program`.
    static QString resolveProgram(const QString &program);
};
