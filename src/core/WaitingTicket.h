#pragma once

#include <QStringList>

class CountAsker;
class IniFile;
class PrintJobSink;
struct Terminal;

// The waiting ticket handed to a guest in the queue: numbers restart at 1 each
// calendar day and are kept in the settings file.
class WaitingTicket
{
public:
    WaitingTicket(Terminal &terminal, IniFile &settingsFile, PrintJobSink &printer, CountAsker *asker);

    // Takes the next number, composes the ticket and prints it WaitSheetCnt
    // times. Returns the ticket number.
    int SequencePrint();

    // The ticket lines for a number and an optional count of people.
    QStringList compose(int number, const QString &people) const;

private:
    Terminal &m_terminal;
    IniFile &m_settingsFile;
    PrintJobSink &m_printer;
    CountAsker *m_asker;
};
