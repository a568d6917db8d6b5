/*
 * Drives Attendance card swipes against a real test database and checks the HWORK rows they leave
 * behind. One TestDatabase is opened for the whole suite. Before each test, SetUp empties HWORK
 * and HSTAFF, inserts five staff rows, copies four of them into the catalog's order-screen lists,
 * and points the Terminal at the database, the fake prompter and the catalog. Each swipe sets the
 * fake clock and the business date, then builds a fresh Attendance; rows() reads back what was
 * written for one user. The static helpers cardNumber, scheduledEnd and workedTime are also
 * checked on their own.
 */
#include "catalog/Catalog.h"
#include "core/Terminal.h"
#include "order/Attendance.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Staff with cards in a fresh database: Mai works 09:00-18:00, Hùng the night
// 22:00-06:00, Lan 01:00-09:30 (an end hour before 10), Boss is of kind "A".
class AttendanceTest : public ::testing::Test
{
protected:
    // Every test in the suite shares this database, so SetUp clears its tables instead of opening
    // a new one.
    static void SetUpTestSuite() { s_db = new TestDatabase(); }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_db->ok()) << s_db->error().toStdString();
        // Both tables are emptied so that a record left by an earlier test cannot be taken as an
        // existing record for the same business day.
        s_db->exec(QStringLiteral("DELETE FROM HWORK"));
        s_db->exec(QStringLiteral("DELETE FROM HSTAFF"));
        staff(1, "mai", "Mai", "1111", "0", "09", "00", "18", "00");
        staff(2, "hung", "Hùng", "2222", "0", "22", "00", "06", "00");
        staff(3, "lan", "Lan", "3333", "0", "01", "00", "09", "30");
        staff(4, "boss", "Boss", "4444", "A", "09", "00", "18", "00");
        staff(5, "gone", "Gone", "5555", "A", "09", "00", "18", "00");
        // Swipes are expected to find cards in hordUser. Key 4 holds the Gone row, whose HSTAFF
        // kind is A. Boss appears only in AordUser, and UnknownCardsAndStaffOfKindA expects his
        // card to be unknown.
        catalog.hordUser[1] = {QStringLiteral("mai"), QStringLiteral("Mai"), QStringLiteral("1111"), 1, {}};
        catalog.hordUser[2] = {QStringLiteral("hung"), QStringLiteral("Hùng"), QStringLiteral("2222"), 1, {}};
        catalog.hordUser[3] = {QStringLiteral("lan"), QStringLiteral("Lan"), QStringLiteral("3333"), 1, {}};
        // Known to the order screen, but of kind "A" in the staff table.
        catalog.hordUser[4] = {QStringLiteral("gone"), QStringLiteral("Gone"), QStringLiteral("5555"), 1, {}};
        catalog.AordUser[1] = {QStringLiteral("boss"), QStringLiteral("Boss"), QStringLiteral("4444"), 9, {}};

        // Terminal keeps pointers, so the database, prompter and catalog must outlive every swipe.
        // Here they are fixture members or the suite database.
        terminal.db = &s_db->db();
        terminal.prompter = &prompter;
        terminal.catalog = &catalog;
    }

    void staff(int no, const char *id, const char *name, const char *card, const char *kind, const char *sh,
               const char *sm, const char *eh, const char *em)
    {
        // After .arg(no) fills %1, the single multi-string arg call fills %2 to %9 in order. Hours
        // and minutes are inserted as the two-digit text given.
        s_db->exec(QStringLiteral("INSERT INTO HSTAFF (USERNO, USERID, USERNAME, CARDNO, SIGUB, SHOUR, SMIN, EHOUR, EMIN)"
                                  " VALUES (%1, '%2', '%3', '%4', '%5', '%6', '%7', '%8', '%9')")
                       .arg(no)
                       .arg(QLatin1String(id), QString::fromUtf8(name), QLatin1String(card), QLatin1String(kind),
                            QLatin1String(sh), QLatin1String(sm), QLatin1String(eh), QLatin1String(em)));
    }

    // Swipes at `at`, the business date being that day's date unless given.
    Attendance::Result swipe(const QString &card, const QDateTime &at, const QString &saleOrigin = {})
    {
        clock.set(at);
        // With no saleOrigin, the business date is the swipe's own calendar date in yyyyMMdd form.
        // A later swipe on the next day therefore gets a new business day.
        terminal.day.SaleOrigin = saleOrigin.isEmpty() ? at.toString(QStringLiteral("yyyyMMdd")) : saleOrigin;
        // A new Attendance is built for every swipe, so only the database rows carry state from
        // one swipe to the next.
        return Attendance(terminal).SearchingCardNo(card);
    }

    struct Row
    {
        QString WDT, WSDT, WEDT, WGB;
        int WHOUR = -1, WMIN = -1;
    };
    QList<Row> rows(const char *user)
    {
        QList<Row> result;
        QSqlQuery q(s_db->handle());
        // Ordering by WSDT makes index 0 the earliest started record. A NULL WHOUR or WMIN reads
        // back as -1, the Row default, so an open record can be told apart from zero worked time.
        q.exec(QStringLiteral("SELECT WDT, WSDT, WEDT, WGB, WHOUR, WMIN FROM HWORK WHERE USERID = '%1' ORDER BY WSDT")
                   .arg(QLatin1String(user)));
        while (q.next()) {
            Row r{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                  q.value(4).isNull() ? -1 : q.value(4).toInt(), q.value(5).isNull() ? -1 : q.value(5).toInt()};
            result << r;
        }
        return result;
    }

    // All test times fall in one fixed month and only the day changes, so day + 1 crosses midnight
    // into the next business day.
    static QDateTime at(int day, int hour, int minute, int second = 0)
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
    }

    static TestDatabase *s_db;
    Catalog catalog;
    FakeClock clock;
    FakePrompter prompter;
    Terminal terminal{clock};
};

TestDatabase *AttendanceTest::s_db = nullptr;

TEST_F(AttendanceTest, CardNumberRules)
{
    // A leading ';' or '%' is stripped and everything from '=' on is dropped. A bare number passes
    // unchanged, and input that starts with '=' yields an empty card number.
    EXPECT_EQ(Attendance::cardNumber(QStringLiteral(";1111=4912")), QStringLiteral("1111"));
    EXPECT_EQ(Attendance::cardNumber(QStringLiteral("%1111")), QStringLiteral("1111"));
    EXPECT_EQ(Attendance::cardNumber(QStringLiteral("1111")), QStringLiteral("1111"));
    EXPECT_EQ(Attendance::cardNumber(QStringLiteral("=99")), QString());
}

TEST_F(AttendanceTest, ADayInOutAndAgain)
{
    // 08:55 is before Mai's 09:00 start. One record opens with WGB 1, WSDT kept to the second, and
    // no beep.
    const Attendance::Result in = swipe(QStringLiteral(";1111=00"), at(2, 8, 55));
    EXPECT_EQ(in.message, QStringLiteral("Mai\n2026-03-02 08:55 làm việc Ghi Danh Được."));
    EXPECT_FALSE(in.beep);
    ASSERT_EQ(rows("mai").size(), 1);
    EXPECT_EQ(rows("mai")[0].WDT, QStringLiteral("20260302"));
    EXPECT_EQ(rows("mai")[0].WSDT, QStringLiteral("20260302085500"));
    EXPECT_EQ(rows("mai")[0].WGB, QStringLiteral("1"));

    // Leaving before 18:00 is an early end; the started minute counts.
    const Attendance::Result out = swipe(QStringLiteral(";1111=00"), at(2, 17, 30, 20));
    EXPECT_EQ(out.message, QStringLiteral("Mai\n2026-03-02 17:30 đăng ký Lam viec xong"));
    Row r = rows("mai").value(0);
    EXPECT_EQ(r.WEDT, QStringLiteral("20260302173020"));
    EXPECT_EQ(r.WGB, QStringLiteral("5"));
    // 08:55:00 to 17:30:20 is 8 h 35 min 20 s. The started minute rounds it up to 8 h 36, and
    // leaving before the 18:00 end sets WGB 5.
    EXPECT_EQ(r.WHOUR, 8);
    EXPECT_EQ(r.WMIN, 36);

    // A third swipe moves the end; after the shift it is no early end.
    swipe(QStringLiteral(";1111=00"), at(2, 18, 10));
    // 08:55 to 18:10 is exactly 9 h 15. The same record is updated in place, so there is still one
    // row, and WGB goes back to 1.
    r = rows("mai").value(0);
    EXPECT_EQ(rows("mai").size(), 1);
    EXPECT_EQ(r.WEDT, QStringLiteral("20260302181000"));
    EXPECT_EQ(r.WGB, QStringLiteral("1"));
    EXPECT_EQ(r.WHOUR, 9);
    EXPECT_EQ(r.WMIN, 15);

    // The next business day starts a new record, late this time.
    swipe(QStringLiteral(";1111=00"), at(3, 9, 5));
    // Starting at 09:05, after the 09:00 start, gives WGB 4. The 18:00 out keeps the 4 rather than
    // resetting it to 1, and 09:05 to 18:00 is 8 h 55.
    ASSERT_EQ(rows("mai").size(), 2);
    EXPECT_EQ(rows("mai")[1].WDT, QStringLiteral("20260303"));
    EXPECT_EQ(rows("mai")[1].WGB, QStringLiteral("4"));
    swipe(QStringLiteral(";1111=00"), at(3, 18, 0));
    EXPECT_EQ(rows("mai")[1].WGB, QStringLiteral("4"));
    EXPECT_EQ(rows("mai")[1].WHOUR, 8);
    EXPECT_EQ(rows("mai")[1].WMIN, 55);
    // None of these swipes goes through the prompter.
    EXPECT_TRUE(prompter.texts.isEmpty());
}

TEST_F(AttendanceTest, NightShift)
{
    // At 21:58 on day 2 the record opens under day 2's business date.
    swipe(QStringLiteral("2222"), at(2, 21, 58));
    // 05:30 of the next day is before the 06:00 end, though on a new date
    // and a new business day.
    swipe(QStringLiteral("2222"), at(3, 5, 30));
    // The 05:30 out closes the record opened the evening before, and WDT keeps the start's date.
    // 21:58 to 05:30 is 7 h 32, and leaving before 06:00 sets WGB 5.
    Row r = rows("hung").value(0);
    EXPECT_EQ(r.WDT, QStringLiteral("20260302"));
    EXPECT_EQ(r.WGB, QStringLiteral("5"));
    EXPECT_EQ(r.WHOUR, 7);
    EXPECT_EQ(r.WMIN, 32);

    // The next night: out after the end.
    swipe(QStringLiteral("2222"), at(3, 22, 0));
    // 22:00 to 06:10 is 8 h 10, past the 06:00 end. The second record therefore gets WGB 1.
    swipe(QStringLiteral("2222"), at(4, 6, 10));
    ASSERT_EQ(rows("hung").size(), 2);
    r = rows("hung")[1];
    EXPECT_EQ(r.WGB, QStringLiteral("1"));
    EXPECT_EQ(r.WHOUR, 8);
    EXPECT_EQ(r.WMIN, 10);
}

TEST_F(AttendanceTest, EndHourBeforeTenComparesAsATime)
{
    swipe(QStringLiteral("3333"), at(2, 0, 55));
    // Lan's 09:30 end is stored as hour "09". A 10:00 out counts as after it, so the record keeps
    // WGB 1.
    swipe(QStringLiteral("3333"), at(2, 10, 0)); // after 09:30: not early
    EXPECT_EQ(rows("lan").value(0).WGB, QStringLiteral("1"));

    // The last four values match Lan's 01:00 start and 09:30 end. From 00:55 the end falls at
    // 09:30 on the same day.
    EXPECT_EQ(Attendance::scheduledEnd(at(2, 0, 55), {QString(), QString(), 1, 0, 9, 30}), at(2, 9, 30));
    // A shift past midnight: from the evening, or from a late start after midnight.
    const StaffSchedule night{QString(), QString(), 22, 0, 6, 0};
    // For 22:00 to 06:00, a start at 21:50 puts the end at 06:00 the next day. A start at 00:40,
    // already past midnight, puts it at 06:00 the same day.
    EXPECT_EQ(Attendance::scheduledEnd(at(2, 21, 50), night), at(3, 6, 0));
    EXPECT_EQ(Attendance::scheduledEnd(at(3, 0, 40), night), at(3, 6, 0));
}

TEST_F(AttendanceTest, UnknownCardsAndStaffOfKindA)
{
    // An unknown card sets beep and gets the not-registered message.
    const Attendance::Result unknown = swipe(QStringLiteral(";9999=1"), at(2, 9, 0));
    EXPECT_EQ(unknown.message, QStringLiteral("Không được đăng ký người dùng"));
    EXPECT_TRUE(unknown.beep);

    // Kind "A" staff are not on the order screen's list at all.
    EXPECT_EQ(swipe(QStringLiteral("4444"), at(2, 9, 0)).message, QStringLiteral("Không được đăng ký người dùng"));
    // A listed card whose staff row is of kind "A".
    const Attendance::Result a = swipe(QStringLiteral("5555"), at(2, 9, 0));
    // A listed card whose HSTAFF kind is A gets the message with a trailing full stop and no beep.
    // The count below shows that none of the three swipes wrote a row.
    EXPECT_EQ(a.message, QStringLiteral("Không được đăng ký người dùng."));
    EXPECT_FALSE(a.beep);
    EXPECT_EQ(s_db->scalar(QStringLiteral("SELECT COUNT(*) FROM HWORK")).toInt(), 0);
}

TEST_F(AttendanceTest, DatabaseErrorsAreShown)
{
    // A Database that was never opened makes the swipe return an empty message. The error text
    // goes to the prompter exactly once, with the prefix checked below.
    Database closed;
    terminal.db = &closed;
    const Attendance::Result r = swipe(QStringLiteral("1111"), at(2, 9, 0));
    EXPECT_TRUE(r.message.isEmpty());
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts.first().startsWith(QStringLiteral("Không được đăng ký - ")));
}

TEST(AttendanceWorkedTime, StartedMinutesCountWhole)
{
    int h = 0;
    int m = 0;
    const QDateTime start(QDate(2026, 3, 2), QTime(8, 0));
    // Exactly 8 h 30 gives 8:30. At 8:59:30 the started minute rounds up to 60 and carries into
    // the hour, giving 9:00. An end before the start gives 0:0.
    Attendance::workedTime(start, start.addSecs(8 * 3600 + 30 * 60), &h, &m);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(m, 30);
    Attendance::workedTime(start, start.addSecs(8 * 3600 + 59 * 60 + 30), &h, &m);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(m, 0);
    Attendance::workedTime(start, start.addSecs(-60), &h, &m);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 0);
}

} // namespace
