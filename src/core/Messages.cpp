#include "core/Messages.h"

#include "core/DayLog.h"
#include "core/Terminal.h"

ModalResult PcmsMsg(Terminal &terminal, const QString &text, int kind)
{
    if (terminal.log)
        terminal.log->SetErrorLog(text);
    if (!terminal.prompter)
        return ModalResult::mrOK;
    return terminal.prompter->ask(text, kind);
}
