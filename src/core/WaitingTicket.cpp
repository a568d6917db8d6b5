/*
 * Numbers, composes and prints waiting tickets: SequencePrint reads the last date and number from
 * the settings file under the DB_Name section, writes the new pair back, optionally asks for a
 * head count, then sends the lines from compose to the printer once per copy.
 */
#include "core/WaitingTicket.h"

#include <QCoreApplication>

#include "core/Clock.h"
#include "core/CountAsker.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

WaitingTicket::WaitingTicket(Terminal &terminal, IniFile &settingsFile, PrintJobSink &printer,
                             CountAsker *asker)
    : m_terminal(terminal), m_settingsFile(settingsFile), m_printer(printer), m_asker(asker)
{
}

int WaitingTicket::SequencePrint()
{
    const QString section = m_terminal.settings.DB_Name;
    const QString today = m_terminal.clock->now().toString(QStringLiteral("yyMMdd"));
    const QString lastDate = m_settingsFile.readString(section, QStringLiteral("SEQDT"), today);
    const int lastNumber =
        m_settingsFile.readString(section, QStringLiteral("SEQNO"), QStringLiteral("1")).toInt();
    // A stored date other than today's yyMMdd restarts at 1; the same day gives SEQNO plus one,
    // e.g. 7 becomes 8, and a non-numeric SEQNO reads as 0, giving 1.
    const int number = lastDate != today ? 1 : lastNumber + 1;
    // Stored before printing, so a number is used up even when the printer fails or WaitSheetCnt
    // is 0.
    m_settingsFile.writeString(section, QStringLiteral("SEQDT"), today);
    m_settingsFile.writeString(section, QStringLiteral("SEQNO"), QString::number(number));

    QString people;
    if (m_terminal.settings.WaitSheetGaksu && m_asker)
        people = m_asker->askCount();

    const QStringList job = compose(number, people);
    for (int copy = 0; copy < m_terminal.settings.WaitSheetCnt; ++copy) {
        QString error;
        // Stops at the first failed copy: one message, not one per copy.
        if (!m_printer.print(job, &error)) {
            PcmsMsg(m_terminal, error, MsgKind::Ok);
            break;
        }
    }
    return number;
}

QStringList WaitingTicket::compose(int number, const QString &people) const
{
    const Settings &s = m_terminal.settings;
    QStringList lines;
    lines << GetCenterTitle(QCoreApplication::translate("WaitingTicket", "<<대기표>>"), QStringLiteral("ftNormal"), s.RecColCnt);
    if (!people.isEmpty())
        lines << GetCenterTitle(QCoreApplication::translate("WaitingTicket", "대기인원 : ") + people, QStringLiteral("ftNormal"),
                                s.RecColCnt);
    lines << QString();
    lines << QStringLiteral("\x1b!0");
    lines << GetCenterTitle(QCoreApplication::translate("WaitingTicket", "대기번호 : ") + QString::number(number),
                            QStringLiteral("ftBold"), s.RecColCnt);
    lines << QStringLiteral("\x1b!\x08");
    lines << GetCenterTitle(QCoreApplication::translate("WaitingTicket", "출력시간:")
                                + m_terminal.clock->now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            QStringLiteral("ftNormal"), s.RecColCnt);
    // With NoCut set, RecBotCnt blank lines and then RecCutString end the job as ordinary lines.
    if (s.NoCut) {
        for (int i = 0; i < s.RecBotCnt; ++i)
            lines << QString();
        lines << QString::fromLatin1(s.RecCutString);
    }
    return lines;
}
