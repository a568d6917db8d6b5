/*
 * Checks that WaitingTicket numbers tickets per day and prints WaitSheetCnt copies of each ticket
 * to the print sink. It keeps the date in the ini file under ORBANA/SEQDT. The second test adds
 * the people count taken from a CountAsker and the cut line at the end of the job. It also covers
 * a failing printer, whose message goes to the terminal's prompter instead of a job.
 */
#include "core/CountAsker.h"
#include "core/IniFile.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "core/WaitingTicket.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Answers every people-count question with 4, so the printed count is known in advance.
struct FixedCount : CountAsker
{
    QString askCount() override { return QStringLiteral("4"); }
};
}

TEST(WaitingTicketTest, NumbersRestartEachDayAndTicketsCarryTheNumber)
{
    QTemporaryDir home;
    IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(11, 30, 0)));
    FakePrompter prompter;
    RecordingPrintSink printer;
    Terminal terminal{clock};
    terminal.prompter = &prompter;
    terminal.settings.WaitSheetCnt = 2;
    WaitingTicket tickets(terminal, ini, printer, nullptr);

    // With no keys in the file the first ticket is number 2.
    EXPECT_EQ(tickets.SequencePrint(), 2);
    EXPECT_EQ(tickets.SequencePrint(), 3);
    // Two calls with WaitSheetCnt 2 give four jobs, two copies per ticket.
    ASSERT_EQ(printer.jobs.size(), 4);
    const QStringList job = printer.jobs.last();
    EXPECT_EQ(job.first().trimmed(), QStringLiteral("<<대기표>>"));
    EXPECT_TRUE(job.contains(QStringLiteral("\x1b!0")));
    EXPECT_EQ(job.at(job.indexOf(QStringLiteral("\x1b!0")) + 1).trimmed(), QStringLiteral("대기번호 : 3"));
    EXPECT_EQ(job.last().trimmed(), QStringLiteral("출력시간:2026-03-02 11:30:00"));

    // The next calendar day restarts the count at 1 and stores the new date in yymmdd form.
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(8, 0)));
    EXPECT_EQ(tickets.SequencePrint(), 1);
    EXPECT_EQ(ini.readString(QStringLiteral("ORBANA"), QStringLiteral("SEQDT")), QStringLiteral("260303"));
}

TEST(WaitingTicketTest, PeopleCountAndCutAndPrinterFailure)
{
    QTemporaryDir home;
    IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    FakeClock clock;
    FakePrompter prompter;
    RecordingPrintSink printer;
    FixedCount asker;
    Terminal terminal{clock};
    terminal.prompter = &prompter;
    terminal.settings.WaitSheetGaksu = true;
    terminal.settings.NoCut = true;
    terminal.settings.RecBotCnt = 2;
    terminal.settings.WaitSheetCnt = 3;
    WaitingTicket tickets(terminal, ini, printer, &asker);

    tickets.SequencePrint();
    const QStringList job = printer.jobs.first();
    EXPECT_EQ(job.at(1).trimmed(), QStringLiteral("대기인원 : 4"));
    EXPECT_EQ(job.last(), QString::fromLatin1(terminal.settings.RecCutString));
    EXPECT_EQ(job.at(job.size() - 2), QString());

    printer.jobs.clear();
    // The sink refuses the job, so nothing is recorded and its error text goes to the prompter
    // alone.
    printer.failWith = QStringLiteral("Máy in không phản hồi");
    tickets.SequencePrint();
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("Máy in không phản hồi")});
}
