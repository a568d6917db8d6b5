/*
 * Tests PcmsMsg and GetSaleDayByOrigin. PcmsMsg writes a message as a timestamped line to the
 * day's error log, shows it through the terminal's prompter and returns the prompter's answer.
 * GetSaleDayByOrigin maps a moment to a business date using the day start in TimeOrigin. The fake
 * clock fixes the log's date and time, and the fake prompter records texts and kinds and gives
 * queued answers.
 */
#include "core/BusinessDay.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MessagesTest, MessageIsLoggedAsADatedLineAndShown)
{
    QTemporaryDir home;
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 5, 7)));
    DayLog log(home.path(), clock);
    FakePrompter prompter;
    // The queued answer is what PcmsMsg must return.
    prompter.answers = {ModalResult::mrCancel};
    Terminal terminal{clock};
    terminal.log = &log;
    terminal.prompter = &prompter;

    EXPECT_EQ(PcmsMsg(terminal, QStringLiteral("Không tìm thấy"), MsgKind::OkCancel), ModalResult::mrCancel);
    EXPECT_EQ(prompter.kinds, QList<int> {MsgKind::OkCancel});

    // The log's name and line come from the fake clock's date and time.
    QFile file(home.path() + QStringLiteral("/log/ErrLog20260302.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("2026-03-02 09:05:07 Không tìm thấy\n"));

    // The process log writes only with flag "1".
    log.SetProcessLog(QStringLiteral("0"), QStringLiteral("skipped"));
    log.SetProcessLog(QStringLiteral("1"), QStringLiteral("kept"));
    file.seek(0);
    // Two lines: the message and "kept". Flag "0" wrote nothing.
    EXPECT_EQ(file.readAll().count('\n'), 2);
}

TEST(MessagesTest, MessageIsShownEvenWhenTheLogCannotBeWritten)
{
    QTemporaryDir home;
    QFile blocker(home.path() + QStringLiteral("/log"));
    // A plain file named log stops the log folder from being made, so SetErrorLog fails.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    FakeClock clock;
    DayLog log(home.path(), clock);
    FakePrompter prompter;
    Terminal terminal{clock};
    terminal.log = &log;
    terminal.prompter = &prompter;

    EXPECT_FALSE(log.SetErrorLog(QStringLiteral("x")));
    // The failed log write does not keep the message from being shown.
    EXPECT_EQ(PcmsMsg(terminal, QStringLiteral("Máy in lỗi"), MsgKind::Ok), ModalResult::mrOK);
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("Máy in lỗi")});
}

TEST(BusinessDayTest, DayStartMovesEarlyHoursToThePreviousDate)
{
    // Each case gives an origin, a time on 2026-03-02, the expected sale date and the CloseDate
    // one day before it. For example, 04:59 with origin 05:00 belongs to 20260301 and closes
    // 20260228.
    const struct { const char *origin; QTime at; const char *date; const char *closeDate; } cases[] = {
        {"05:00", QTime(4, 59), "20260301", "20260228"},
        {"05:00", QTime(5, 0), "20260302", "20260301"},
        {"00:00", QTime(0, 0), "20260302", "20260301"},
        {"00:00", QTime(23, 59), "20260302", "20260301"},
    };
    for (const auto &c : cases) {
        FakeClock clock;
        Terminal terminal{clock};
        terminal.settings.TimeOrigin = QString::fromLatin1(c.origin);
        const QString date = GetSaleDayByOrigin(terminal, QDateTime(QDate(2026, 3, 2), c.at));
        EXPECT_EQ(date, QString::fromLatin1(c.date)) << c.origin << " " << c.at.toString().toStdString();
        // GetSaleDayByOrigin also stores the close date in terminal.day.
        EXPECT_EQ(terminal.day.CloseDate, QString::fromLatin1(c.closeDate));
    }
}
