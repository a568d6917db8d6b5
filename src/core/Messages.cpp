/*
 * Writes each message to the terminal's day log first, then asks the terminal's prompter and
 * returns the button it reports.
 */
#include "core/Messages.h"

#include "core/DayLog.h"
#include "core/Terminal.h"

ModalResult PcmsMsg(Terminal &terminal, const QString &text, int kind)
{
    terminal.log->SetErrorLog(text);
    return terminal.prompter->ask(text, kind);
}
