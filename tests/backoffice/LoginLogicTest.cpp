/*
 * Tests of LoginLogic without widgets. sbLoginClick checks the typed ID and password against
 * HSTAFF or the built-in master account, reports refusals through the fixture's prompter, and
 * loads the user and the codes their level grants. FormShow fixes the business date from the clock
 * and TimeOrigin, and asks before switching it. Each login() call builds a fresh LoginLogic on the
 * shared terminal, so anything carried between calls lives in the terminal or the database.
 */
#include "BackOfficeFixture.h"

#include "backoffice/LoginLogic.h"
#include "core/DayLog.h"
#include "core/PasswordCode.h"
#include "core/Privileges.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Result = LoginLogic::Result;

class LoginLogicTest : public BackOfficeTest
{
protected:
    // A tag of 0 is a working login. The last test uses 1 for confirmation mode, which leaves the
    // business date alone.
    Result login(const QString &id, const QString &password, int tag = 0)
    {
        LoginLogic logic(terminal, system, tag);
        return logic.sbLoginClick(id, password);
    }
};

}

TEST_F(LoginLogicTest, TypedIdAndPasswordDecideWhoLogsIn)
{
    // The stored password gets trailing spaces: typing "1111" still matches, while typing "1111 "
    // does not.
    t.exec(QStringLiteral("UPDATE HSTAFF SET PWD = '1111   ' WHERE USERID = '2000'"));
    // GetPW's code for "4711" is what MasterPW holds in the cases that set it. Once it is set,
    // "4711" logs in and the built-in password no longer does.
    const QString masterCode = *GetPW(QStringLiteral("4711"));
    const struct {
        const char *what;
        QString masterPW;
        QString id;
        QString password;
        QString message; // empty: no message
        QString userId;  // empty: nobody logged in
    } cases[] = {
        {"good", {}, "1000", "1234", {}, "1000"},
        {"wrong password", {}, "1000", "4321", LoginLogic::WrongPasswordText, {}},
        {"trailing spaces stored", {}, "2000", "1111", {}, "2000"},
        {"typed with spaces", {}, "2000", "1111 ", LoginLogic::WrongPasswordText, {}},
        {"deleted user", {}, "3000", "3333", LoginLogic::DeletedUserText, {}},
        {"unknown ID", {}, "4242", "1234", LoginLogic::UnknownUserText, {}},
        {"injection", {}, "' OR '1'='1", "' OR '1'='1", LoginLogic::UnknownUserText, {}},
        {"injection in password", {}, "1000", "' OR '1'='1", LoginLogic::WrongPasswordText, {}},
        {"master built in", {}, LoginLogic::MasterID, LoginLogic::MasterPassword, LoginLogic::MasterText, "admin"},
        {"master built in, wrong password", {}, LoginLogic::MasterID, "1234", LoginLogic::UnknownUserText, {}},
        {"master with MasterPW", masterCode, LoginLogic::MasterID, "4711", LoginLogic::MasterText, "admin"},
        {"built-in password no longer works", masterCode, LoginLogic::MasterID, LoginLogic::MasterPassword,
         LoginLogic::UnknownUserText, {}},
        {"password that has no code", masterCode, LoginLogic::MasterID, "x!", LoginLogic::UnknownUserText, {}},
    };
    // Every master login leaves a line in the day's log, and nothing else does.
    QTemporaryDir home;
    DayLog log(home.path(), clock);
    terminal.log = &log;
    int masterLogins = 0;
    // Each case starts with no user, its own MasterPW and an empty prompter.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        terminal.user = LoggedInUser {};
        terminal.settings.MasterPW = c.masterPW;
        prompter.texts.clear();
        const Result result = login(c.id, c.password);
        EXPECT_EQ(result, c.userId.isEmpty() ? Result::Refused : Result::LoggedIn);
        EXPECT_EQ(terminal.user.UserID, c.userId);
        EXPECT_EQ(prompter.texts, c.message.isEmpty() ? QStringList() : QStringList {c.message});
        if (c.userId == QLatin1String("admin"))
            ++masterLogins;
    }
    // HSTAFF still holds its 4 rows after the injection cases.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSTAFF")), 4);
    QFile written(log.filePath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(written.readAll());
    // The log counts one line per successful master login. Only the one case that logs in with the
    // built-in password mentions it.
    EXPECT_EQ(lines.count(QStringLiteral("Master login on terminal 1 (login)")), masterLogins);
    EXPECT_EQ(lines.count(QStringLiteral("built-in password")), 1);
    // The terminal is pointed away from a log whose folder is destroyed when the test ends.
    terminal.log = &DayLog::discarding();
}

TEST_F(LoginLogicTest, LoginLoadsTheUserAndThePrivilegesOfTheLevel)
{
    // User 2000 has level 2, whose 19 codes run from 40007 to 10001 in stored order.
    ASSERT_EQ(login(QStringLiteral("2000"), QStringLiteral("1111")), Result::LoggedIn);
    EXPECT_EQ(terminal.user.UserNO, 2);
    EXPECT_EQ(terminal.user.UserNM, QStringLiteral("Lê Văn Hùng"));
    EXPECT_EQ(terminal.user.Privil, 2);
    EXPECT_EQ(terminal.user.grantedCodes.size(), 19);
    EXPECT_EQ(terminal.user.grantedCodes.first(), QStringLiteral("40007"));
    EXPECT_EQ(terminal.user.grantedCodes.last(), QStringLiteral("10001"));

    // Spaces around the codes are dropped; a level without a row grants nothing.
    t.exec(QStringLiteral("UPDATE AUTHORITY SET AU_SCREENID = ' 40007 , 40010,' WHERE ISEQ = 3"));
    ASSERT_EQ(login(QStringLiteral("2001"), QStringLiteral("2222")), Result::LoggedIn);
    // The trailing comma yields no empty code, so only the two codes remain.
    EXPECT_EQ(terminal.user.grantedCodes, QStringList({QStringLiteral("40007"), QStringLiteral("40010")}));
    // Level 7 has no AUTHORITY row, so the login sets privilege 7 and grants no codes.
    t.exec(QStringLiteral("UPDATE HSTAFF SET LVL = 7 WHERE USERID = '2001'"));
    ASSERT_EQ(login(QStringLiteral("2001"), QStringLiteral("2222")), Result::LoggedIn);
    EXPECT_EQ(terminal.user.Privil, 7);
    EXPECT_TRUE(terminal.user.grantedCodes.isEmpty());
    // A right is what the level grants; an empty code needs none.
    EXPECT_FALSE(PrivilProc(terminal.user, Right::DayClose));
    EXPECT_TRUE(PrivilProc(terminal.user, QString()));
    EXPECT_TRUE(oPrivilProc({Right::Payment}, Right::Payment));
    EXPECT_FALSE(oPrivilProc({Right::Payment}, Right::OrderCancel));

    // The master login gets user number 9999, privilege 1 and all 81 function codes, and ends with
    // an OK-kind message.
    ASSERT_EQ(login(LoginLogic::MasterID, LoginLogic::MasterPassword), Result::LoggedIn);
    EXPECT_EQ(terminal.user.UserNO, 9999);
    EXPECT_EQ(terminal.user.Privil, 1);
    EXPECT_EQ(terminal.user.UserNM, QStringLiteral("Quản trị viên"));
    EXPECT_EQ(terminal.user.grantedCodes, allFunctionCodes());
    EXPECT_EQ(allFunctionCodes().size(), 81);
    EXPECT_EQ(prompter.kinds.last(), MsgKind::Ok);
}

TEST_F(LoginLogicTest, LevelThatIsNoNumberRefusesAndWritesNothing)
{
    terminal.settings.InputReadyAmt = 1;
    terminal.settings.StaticReadyAmt = QStringLiteral("500.000");
    terminal.user.UserID = QStringLiteral("2000");
    // A NULL level refuses the login with a conversion error. The previous user stays, and no
    // float is recorded although InputReadyAmt 1 would record one.
    t.exec(QStringLiteral("UPDATE HSTAFF SET LVL = NULL WHERE USERID = '1000'"));

    EXPECT_EQ(login(QStringLiteral("1000"), QStringLiteral("1234")), Result::Refused);
    EXPECT_EQ(prompter.texts, QStringList {QStringLiteral("'' is not a valid integer value")});
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM READYAMT")), 0);
}

TEST_F(LoginLogicTest, UnreachableDatabaseRefusesWithTheErrorText)
{
    terminal.user.UserID = QStringLiteral("2000");
    // With the database closed, the lookup fails with a non-empty message. The master login still
    // succeeds because it reads no database.
    t.db().close();
    EXPECT_EQ(login(QStringLiteral("1000"), QStringLiteral("1234")), Result::Refused);
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_FALSE(prompter.texts[0].isEmpty());
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    // The master login needs no database.
    EXPECT_EQ(login(LoginLogic::MasterID, LoginLogic::MasterPassword), Result::LoggedIn);
}

TEST_F(LoginLogicTest, WorkingLoginFixesTheBusinessDateAndConfirmationModeLeavesItAlone)
{
    // With the day starting at 05:00, 04:59 on 03-02 belongs to business date 03-01.
    terminal.settings.TimeOrigin = QStringLiteral("05:00");
    terminal.day = BusinessDay {};
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(4, 59)));
    LoginLogic first(terminal, system, 0);
    QStringList progress;
    first.FormShow([&](const QString &text) { progress << text; });
    // The first login of a run asks nothing.
    EXPECT_TRUE(prompter.texts.isEmpty());
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260301"));
    EXPECT_EQ(terminal.day.oSaleOrigin, QStringLiteral("20260301"));
    EXPECT_TRUE(terminal.day.OriginStatus);
    EXPECT_EQ(first.Label1(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(progress.first(), QStringLiteral("Sale Moveing.."));
    EXPECT_EQ(first.Label5(), QStringLiteral("Sale Move Complete"));
    EXPECT_TRUE(first.buttonsEnabled());

    // Confirmation mode at 05:00: no date change, empty labels.
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(5, 0)));
    LoginLogic confirm(terminal, system, 1);
    confirm.FormShow();
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260301"));
    EXPECT_TRUE(confirm.Label1().isEmpty());
    EXPECT_TRUE(confirm.Label5().isEmpty());
    EXPECT_TRUE(confirm.buttonsEnabled());
    EXPECT_TRUE(prompter.texts.isEmpty());

    // A log-out login after the day start asks; Cancel keeps the old date and
    // the question comes again at the next login, where OK switches.
    prompter.answers = {ModalResult::mrCancel, ModalResult::mrOK};
    LoginLogic second(terminal, system, 0);
    second.FormShow();
    ASSERT_EQ(prompter.texts.size(), 1);
    EXPECT_TRUE(prompter.texts[0].startsWith(QStringLiteral("2026-03-02일로 매출일이 변경되었습니다.")));
    EXPECT_EQ(prompter.kinds[0], MsgKind::OkCancel);
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260301"));
    EXPECT_EQ(second.Label1(), QStringLiteral("2026-03-01"));
    LoginLogic third(terminal, system, 0);
    third.FormShow();
    EXPECT_EQ(prompter.texts.size(), 2);
    // After OK, both origins move to 20260302 and CloseDate records the day left behind, 20260301.
    EXPECT_EQ(terminal.day.SaleOrigin, QStringLiteral("20260302"));
    EXPECT_EQ(terminal.day.oSaleOrigin, QStringLiteral("20260302"));
    EXPECT_EQ(terminal.day.CloseDate, QStringLiteral("20260301"));
}
