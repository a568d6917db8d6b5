#pragma once

#include <QString>

#include <functional>

class SystemActions;
struct Terminal;

// Moves the sales of earlier business dates from the working tables to the
// archive tables when someone is about to log in, and starts the companion
// transfer program that uploads the sales.
class SaleArchive
{
public:
    // `system` may be null: then the transfer program is never started.
    SaleArchive(Terminal &terminal, SystemActions &system);

    enum class Outcome {
        NothingToMove, // no sales of earlier dates
        Moved,         // all of them moved
        CheckFailed,   // the look for older sales failed; nothing changed
        MoveFailed,    // the move failed and was rolled back; nothing changed
    };

    // Runs the archive step for the terminal's business date. `progress`
    // receives each text for the progress label as the step goes on (an empty
    // text clears the label). Failures are told to the user; either way the
    // login may go on.
    Outcome SaleMove(const std::function<void(const QString &)> &progress = {});

    // The companion program, in the terminal's home folder.
    static QString transferProgramName() { return QStringLiteral("Quillar"); }

private:
    void startTransferProgram();

    Terminal &m_terminal;
    SystemActions *m_system;
};
