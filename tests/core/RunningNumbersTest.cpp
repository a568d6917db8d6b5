/*
 * Tests the running-number helpers NextSeq, MaxBillNo and GetOrdNo, and the connection check
 * DBConnChk, against a test database. Each test starts from a fixture whose Terminal uses the test
 * database, a fake prompter that records each text it shows and replays queued answers, and a fake
 * clock set to ten in the morning of the business date held in SaleOrigin. Between calls the tests
 * move the clock, change settings or write rows, then check the number or flag each call returns.
 * One test opens two separate connections on threads to check that order numbers taken through
 * CoreStore never collide.
 */
#include "core/CoreStore.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

#include <thread>

namespace {

class RunningNumbersTest : public ::testing::Test
{
protected:
    // The ASSERT stops SetUp before the terminal is wired when the database could not be built,
    // and gtest then skips the test body, so no test runs against a half-made fixture.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.prompter = &prompter;
        // SaleOrigin is written in the same yyyyMMdd form that later checks compare against, and
        // it names the clock's own day, so GetOrdNo sees no day change until a test moves the
        // clock.
        terminal.day.SaleOrigin = QStringLiteral("20260302");
    }

    TestDatabase t;
    FakeClock clock {QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    FakePrompter prompter;
    // Terminal takes the clock when it is constructed, so clock must stay declared above terminal,
    // because members are built in declaration order.
    Terminal terminal{clock};
};

// The number a call gave, or -1 (with the reason reported) when it failed.
int number(const StoreResult<int> &result)
{
    // gtest's ASSERT macros cannot be used in a function that returns a value, so EXPECT records
    // the failure and the -1 also makes the caller's EXPECT_EQ fail.
    EXPECT_TRUE(result.ok()) << result.error().toStdString();
    return result.valueOr(-1);
}

}

TEST_F(RunningNumbersTest, NextSeqStartsAtOneAndFollowsTheMaximum)
{
    // With an empty table the result is 1. A row with iSeq 0 still gives 0 + 1 = 1, and adding 41
    // gives 42, so the next number is the column's maximum plus one, not the row count plus one.
    EXPECT_EQ(number(NextSeq(terminal, QStringLiteral("ReadyAmt"), QStringLiteral("iSeq"))), 1);
    t.exec(QStringLiteral("INSERT INTO ReadyAmt (iSeq, Amount) VALUES (0, 5)"));
    EXPECT_EQ(number(NextSeq(terminal, QStringLiteral("ReadyAmt"), QStringLiteral("iSeq"))), 1);
    t.exec(QStringLiteral("INSERT INTO ReadyAmt (iSeq, Amount) VALUES (41, 5)"));
    EXPECT_EQ(number(NextSeq(terminal, QStringLiteral("ReadyAmt"), QStringLiteral("iSeq"))), 42);

    // An unknown table reaches the database, and its error has to name the table; the match
    // ignores case.
    const StoreResult<int> unknown = NextSeq(terminal, QStringLiteral("NoSuchTable"), QStringLiteral("iSeq"));
    EXPECT_FALSE(unknown);
    EXPECT_TRUE(unknown.error().contains(QStringLiteral("NOSUCHTABLE"), Qt::CaseInsensitive))
        << unknown.error().toStdString();
    // A name holding a semicolon and a second statement is refused before any SQL runs, with an
    // error that shows table.column. The count of 2 afterwards proves the DELETE never ran.
    const StoreResult<int> spliced =
        NextSeq(terminal, QStringLiteral("ReadyAmt; DELETE FROM ReadyAmt"), QStringLiteral("iSeq"));
    EXPECT_FALSE(spliced);
    EXPECT_EQ(spliced.error(), QStringLiteral("not a table or column name: ReadyAmt; DELETE FROM ReadyAmt.iSeq"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM ReadyAmt")).toInt(), 2);
}

TEST_F(RunningNumbersTest, BillNumbersContinueAfterArchivedBillsOfTheDate)
{
    // With no bills the result is 1. Of the three archived rows only the one with POSNO 1 and MJDT
    // equal to SaleOrigin counts: POSNO 2's 30 and the other date's 90 are ignored, so the result
    // is 7 + 1 = 8.
    EXPECT_EQ(number(MaxBillNo(terminal)), 1);
    t.exec(QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, POSNO, MJDT, PSEQ) VALUES ('20260303', 1, '20260302', 7)"));
    t.exec(QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, POSNO, MJDT, PSEQ) VALUES ('20260303', 2, '20260302', 30)"));
    t.exec(QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, POSNO, MJDT, PSEQ) VALUES ('20260303', 1, '20260301', 90)"));
    EXPECT_EQ(number(MaxBillNo(terminal)), 8);
    // A live bill 8 in HSALETOTAL lifts the result to 9, so both the live table and the archive
    // are read.
    t.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, MJDT, PSEQ) VALUES (1, '20260302', 8)"));
    EXPECT_EQ(number(MaxBillNo(terminal)), 9);
}

TEST_F(RunningNumbersTest, OrderNumbersRestartEachBusinessDateAndRotate)
{
    // A counter row of an earlier date holding 57 does not carry over. The first number of the day
    // is INITORDNO (5, not 58), and the earlier date's rows are deleted.
    t.exec(QStringLiteral("INSERT INTO HORDNO (SALEDT, ISEQ) VALUES ('20260301', 57)"));
    terminal.settings.INITORDNO = 5;
    EXPECT_EQ(number(GetOrdNo(terminal)), 5);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HORDNO WHERE SALEDT < '20260302'")).toInt(), 0);
    EXPECT_EQ(number(GetOrdNo(terminal)), 6);

    // With rotation on and a ceiling of 7, the number after 6 is 7 and the next wraps to
    // INITORDNO, 5, which is also what the counter row then stores.
    terminal.settings.useOrdnoRotate = true;
    terminal.settings.ordNoRotateMax = 7;
    EXPECT_EQ(number(GetOrdNo(terminal)), 7);
    EXPECT_EQ(number(GetOrdNo(terminal)), 5);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT ISEQ FROM HORDNO WHERE SALEDT = '20260302'")).toInt(), 5);

    // A counter left at 0 counts as no number given yet.
    t.exec(QStringLiteral("UPDATE HORDNO SET ISEQ = 0"));
    EXPECT_EQ(number(GetOrdNo(terminal)), 5);
}

TEST_F(RunningNumbersTest, OrderNumberAfterMidnightAsksBeforeSwitchingTheDate)
{
    // With oSaleOrigin equal to SaleOrigin and OriginStatus set, GetOrdNo compares the clock with
    // the business date on each call. Until the clock moves it counts 1, 2 as usual.
    terminal.day.oSaleOrigin = terminal.day.SaleOrigin;
    terminal.day.OriginStatus = true;
    EXPECT_EQ(number(GetOrdNo(terminal)), 1);
    EXPECT_EQ(number(GetOrdNo(terminal)), 2);

    // At five past midnight of the next day a prompt is shown. Cancel keeps the old date and the
    // counter goes on to 3, and the single prompt text starts with the new date in yyyy-MM-dd
    // form.
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(0, 5)));
    prompter.answers = {ModalResult::mrCancel};
    EXPECT_EQ(number(GetOrdNo(terminal)), 3);
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260302"));
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts[0].startsWith(QStringLiteral("2026-03-03")));

    // Answering OK switches SaleOrigin to the new date and restarts the counter at 1. The next
    // call shows no further prompt, because the texts count stays at 2.
    prompter.answers = {ModalResult::mrOK};
    EXPECT_EQ(number(GetOrdNo(terminal)), 1);
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260303"));
    EXPECT_EQ(prompter.texts.size(), 2);
    EXPECT_EQ(number(GetOrdNo(terminal)), 2);
    EXPECT_EQ(prompter.texts.size(), 2);
}

// Two threads each open their own connection to the same file and take 40 numbers for the same
// date. All 80 must be positive and distinct, and the largest must be 80, so no number was handed
// out twice or skipped.
TEST_F(RunningNumbersTest, TwoConnectionsNeverReceiveTheSameOrderNumber)
{
    constexpr int perConnection = 40;
    // Each thread appends only to its own list, so the lists need no lock.
    QList<int> taken[2];
    auto worker = [&](int index) {
        Database db;
        DatabaseLocation location;
        location.filePath = t.filePath();
        // An ASSERT inside the lambda returns only from the lambda, which ends that thread's work;
        // the test then fails through the missing numbers.
        ASSERT_TRUE(db.open(location));
        CoreStore store(db.handle());
        for (int i = 0; i < perConnection; ++i)
            taken[index] << store.takeOrderNumber(QStringLiteral("20260302"), 1, false, 99).valueOr(-1);
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    QSet<int> all;
    for (const auto &list : taken)
        for (int n : list) {
            EXPECT_GT(n, 0);
            all.insert(n);
        }
    EXPECT_EQ(all.size(), 2 * perConnection);
    EXPECT_EQ(*std::max_element(all.begin(), all.end()), 2 * perConnection);
}

TEST_F(RunningNumbersTest, ConnectionCheckReconnectsAndReportsWhenItCannot)
{
    // An open connection passes the check.
    EXPECT_TRUE(DBConnChk(terminal));

    // A lost connection is opened again, but the check still says it was lost.
    t.db().close();
    // After a close, the check opens the connection again but still returns false for that call.
    // It shows no prompt, and the following check returns true.
    EXPECT_FALSE(DBConnChk(terminal));
    EXPECT_TRUE(t.db().isOpen());
    EXPECT_TRUE(prompter.texts.isEmpty());
    EXPECT_TRUE(DBConnChk(terminal));

    // A database at a path with no file fails to open. Pointing the terminal at it makes the check
    // fail and show exactly one message, whose full text is compared.
    Database elsewhere;
    DatabaseLocation missing;
    missing.filePath = t.folder() + QStringLiteral("/gone.fdb");
    EXPECT_FALSE(elsewhere.open(missing));
    terminal.db = &elsewhere;
    EXPECT_FALSE(DBConnChk(terminal));
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_EQ(prompter.texts[0], QStringLiteral("Không kết nối được với cơ sở dữ liệu.\r"
                                                 "Đơn hàng vẫn được giữ trên màn hình. Máy sẽ tự kết nối lại khi cơ "
                                                 "sở dữ liệu hoạt động trở lại."));
}
