/*
 * Tests the opening float kept in READYAMT. It covers what a login does for each InputReadyAmt
 * setting, how the keypad builds and limits the amount, and how the OpeningFloat dialog logic
 * lists, saves and cancels entries. Every login goes through LoginLogic::sbLoginClick as user
 * 2000, and rows() reads the whole table back as text. Each row, empty columns included, can then
 * be compared as one string.
 */
#include "BackOfficeFixture.h"

#include "backoffice/LoginLogic.h"
#include "backoffice/OpeningFloat.h"

#include <QSqlQuery>

namespace {

using Result = LoginLogic::Result;

class OpeningFloatTest : public BackOfficeTest
{
protected:
    // Tag 0 is a normal login. Tag 1 is the confirmation mode, which in these tests neither
    // records nor asks for the float.
    Result login(int tag = 0)
    {
        return LoginLogic(terminal, system, tag).sbLoginClick(QStringLiteral("2000"), QStringLiteral("1111"));
    }

    // "iSeq InputDT InputTM PosNo UserID SMAN Amount SaleDT CanGB CanDT CMan" of every row.
    QStringList rows()
    {
        QStringList found;
        t.handle().transaction();
        QSqlQuery query(t.handle());
        query.exec(QStringLiteral("SELECT ISEQ, INPUTDT, INPUTTM, POSNO, USERID, SMAN, AMOUNT, SALEDT, CANGB,"
                                  " CANDT, CMAN FROM READYAMT ORDER BY ISEQ"));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < 11; ++i)
                values << query.value(i).toString();
            found << values.join(QLatin1Char(' '));
        }
        query.clear();
        t.handle().commit();
        return found;
    }
};

}

TEST_F(OpeningFloatTest, LoginRecordsAsksOrSkipsTheFloatAsSet)
{
    terminal.settings.StaticReadyAmt = QStringLiteral("500.000");
    // 01:05 on 3 March, while the business date stays 20260302.
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(1, 5)));

    // 3: never.
    terminal.settings.InputReadyAmt = 3;
    EXPECT_EQ(login(), Result::LoggedIn);
    EXPECT_TRUE(rows().isEmpty());

    // 2: asked while the day has no float; confirmation mode never asks.
    terminal.settings.InputReadyAmt = 2;
    EXPECT_EQ(login(), Result::LoggedInAskFloat);
    EXPECT_EQ(login(1), Result::LoggedIn);
    EXPECT_TRUE(rows().isEmpty());

    // 1: the fixed amount once per business date and terminal, stamped with
    // the calendar date and time, under the business date.
    terminal.settings.InputReadyAmt = 1;
    EXPECT_EQ(login(1), Result::LoggedIn);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(login(), Result::LoggedIn);
    EXPECT_EQ(login(), Result::LoggedIn);
    // Read as: ISEQ 1; INPUTDT 20260303 and INPUTTM 0105 from the clock; POSNO 1; USERID 2000; no
    // SMAN; AMOUNT 500000 from "500.000"; SALEDT 20260302; empty CANGB, CANDT and CMAN. The second
    // login added nothing.
    EXPECT_EQ(rows(), QStringList {QStringLiteral("1 20260303 0105 1 2000  500000 20260302   ")});

    // With a float for the day, 2 no longer asks; another terminal still has none.
    terminal.settings.InputReadyAmt = 2;
    EXPECT_EQ(login(), Result::LoggedIn);
    terminal.settings.CurPosNo = QStringLiteral("2");
    EXPECT_EQ(login(), Result::LoggedInAskFloat);
    // A cancelled float counts as none.
    terminal.settings.CurPosNo = QStringLiteral("1");
    // Marks every row cancelled. The check for a day's float skips rows with CANGB '1'.
    t.exec(QStringLiteral("UPDATE READYAMT SET CANGB = '1'"));
    EXPECT_EQ(login(), Result::LoggedInAskFloat);
    // The need for a float is reported through the result, never by a prompt.
    EXPECT_TRUE(prompter.texts.isEmpty());
}

TEST_F(OpeningFloatTest, FixedFloatThatIsNoAmountIsNotRecorded)
{
    terminal.settings.InputReadyAmt = 1;
    // An empty, zero or non-numeric fixed amount is not recorded, and the login still succeeds.
    for (const char *amount : {"", "0", "abc"}) {
        terminal.settings.StaticReadyAmt = QLatin1String(amount);
        EXPECT_EQ(login(), Result::LoggedIn) << amount;
    }
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(OpeningFloatTest, KeypadBuildsTheAmountWithSeparatorsWithinFifteenCharacters)
{
    OpeningFloat logic(terminal);
    // "00" adds two zeros: 1, 5, 0, 00 gives 15000. It is shown with a dot per thousand and padded
    // on the left to 15 characters.
    for (const char *key : {"1", "5", "0", "00"})
        logic.keyPress(QLatin1String(key));
    EXPECT_EQ(logic.amountText(), QStringLiteral("         15.000"));
    EXPECT_EQ(logic.amount(), 15000);

    logic.keyPress(QStringLiteral("CLEAR"));
    EXPECT_EQ(logic.amountText(), QString());
    // The amount stops at 12 digits, which with three separators fill the 15 characters. Any
    // further key, "00" included, is ignored.
    for (int i = 0; i < 20; ++i)
        logic.keyPress(QStringLiteral("9"));
    EXPECT_EQ(logic.amountText(), QStringLiteral("999.999.999.999"));
    logic.keyPress(QStringLiteral("00"));
    EXPECT_EQ(logic.amount(), 999999999999);
}

TEST_F(OpeningFloatTest, DialogSavesListsAndCancelsEntries)
{
    terminal.user.UserID = QStringLiteral("2000");
    terminal.user.UserNM = QStringLiteral("Lê Văn Hùng");
    // An entry of another terminal, another date and a cancelled one stay out of the list.
    t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, POSNO, SALEDT, SMAN, AMOUNT) VALUES (1, 2, '20260302', '2000', 1)"));
    t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, POSNO, SALEDT, SMAN, AMOUNT) VALUES (2, 1, '20260301', '2000', 1)"));
    t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, POSNO, SALEDT, SMAN, AMOUNT, CANGB) VALUES (3, 1, '20260302', '2000', 1, '1')"));
    t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTDT, INPUTTM, POSNO, SALEDT, SMAN, AMOUNT)"
                          " VALUES (4, '20260302', '0800', 1, '20260302', '1000', 200000)"));

    OpeningFloat logic(terminal);
    logic.FormShow();
    ASSERT_EQ(logic.entries().size(), 1);
    EXPECT_EQ(logic.entries()[0].iSeq, 4);
    // The name is looked up in the staff list by the row's SMAN, 1000.
    EXPECT_EQ(logic.entries()[0].staffName, QStringLiteral("Trần Thị Mai"));
    ASSERT_EQ(logic.staff().size(), 3); // the deleted member is not listed
    // The staff choice starts on the logged-in user.
    EXPECT_EQ(logic.staff()[logic.currentStaffIndex()].UserID, QStringLiteral("2000"));
    EXPECT_EQ(logic.message(), OpeningFloat::PromptText);

    // Amount 0: nothing saved.
    logic.keyPress(QStringLiteral("0"));
    // save refuses a zero amount and keeps the prompt message; the table still has its four rows.
    EXPECT_FALSE(logic.save(QDate(2026, 3, 2), QTime(9, 41)));
    EXPECT_EQ(logic.message(), OpeningFloat::PromptText);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM READYAMT")), 4);

    logic.keyPress(QStringLiteral("CLEAR"));
    // 3, 00, 00 gives 30000. The saved row takes ISEQ 5 after the four rows, the passed date and
    // time, and the current user as SMAN, and the entry box is emptied.
    for (const char *key : {"3", "00", "00"})
        logic.keyPress(QLatin1String(key));
    ASSERT_TRUE(logic.save(QDate(2026, 3, 2), QTime(9, 41)));
    EXPECT_EQ(logic.message(), OpeningFloat::SavedText);
    EXPECT_EQ(logic.amountText(), QString());
    ASSERT_EQ(logic.entries().size(), 2);
    EXPECT_EQ(logic.entries()[1].iSeq, 5);
    EXPECT_EQ(rows().last(), QStringLiteral("5 20260302 0941 1  2000 30000 20260302   "));

    // Only the user's own entries with optUserInOut.
    terminal.settings.optUserInOut = true;
    OpeningFloat own(terminal);
    own.FormShow();
    ASSERT_EQ(own.entries().size(), 1);
    EXPECT_EQ(own.entries()[0].iSeq, 5);

    // Cancel: a login that is closed changes nothing.
    const auto loginAs = [this](const char *id) {
        return [this, id] {
            terminal.user = LoggedInUser {};
            if (!id)
                return false;
            terminal.user.UserID = QLatin1String(id);
            return true;
        };
    };
    // A login that fails leaves the row and the list unchanged, and cancelEntry puts back the user
    // the callback cleared.
    EXPECT_FALSE(logic.cancelEntry(4, loginAs(nullptr)));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(logic.entries().size(), 2);

    // The user who logs in is recorded; the previous user comes back whole.
    ASSERT_TRUE(logic.cancelEntry(4, loginAs("1000")));
    EXPECT_EQ(logic.message(), OpeningFloat::CancelledText);
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(terminal.user.UserNM, QStringLiteral("Lê Văn Hùng"));
    ASSERT_EQ(logic.entries().size(), 1);
    EXPECT_EQ(logic.entries()[0].iSeq, 5);
    EXPECT_EQ(rows()[3], QStringLiteral("4 20260302 0800 1  1000 200000 20260302 1 20260302 1000"));
    EXPECT_TRUE(prompter.texts.isEmpty());
}
