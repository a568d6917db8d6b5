/*
 * Drives StaffMaintenance against the demo database and checks each outcome in two places: the
 * HSTAFF row, and whether and how LoginLogic lets that user in. Before each test the fixture
 * points the terminal at the test database, fixes the till, the business day and the acting
 * manager, then loads the staff list. Helpers read one HSTAFF column, find a user's row in the
 * loaded list and fill the entry form. Prompts from either class collect in prompter.texts, and
 * queued prompter.answers decide confirmations.
 */
#include "backoffice/LoginLogic.h"
#include "core/Database.h"
#include "core/Privileges.h"
#include "core/StaffPassword.h"
#include "core/Terminal.h"
#include "masterdata/StaffMaintenance.h"
#include "support/FakeSystem.h"
#include "support/TestDatabase.h"
#include "support/TestTerminal.h"

#include <gtest/gtest.h>

namespace {

// The demo shop (1000 manager, 2000 cashier, 2001 waiter, 3000 deleted) at
// noon of 2 March 2026, the manager at the staff screen.
class StaffMaintenanceTest : public ::testing::Test, protected TestTerminal
{
protected:
    // Every setting below is made before staff.load(), so the list loads with the terminal already
    // on the test database and acting as manager 1000.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.settings.CurPosNo = QStringLiteral("1");
        terminal.settings.InputReadyAmt = 3;
        terminal.day.SaleOrigin = QStringLiteral("20260302");
        terminal.user.UserID = QStringLiteral("1000");
        staff.load();
    }

    // Logs in as a supervisor confirmation would (no archive, no float).
    bool login(const QString &id, const QString &password)
    {
        // A fresh LoginLogic per attempt shares the terminal and system; a LoggedIn result also
        // fills terminal.user, which the tests read afterwards.
        LoginLogic logic(terminal, system, 1);
        return logic.sbLoginClick(id, password) == LoginLogic::Result::LoggedIn;
    }

    QString column(const QString &column, const QString &id)
    {
        // The value comes back as text, so a NULL column reads as an empty string; the
        // deletion-flag checks use isNull on the raw scalar for that reason.
        return t.scalar(QStringLiteral("SELECT %1 FROM HSTAFF WHERE USERID = '%2'").arg(column, id)).toString();
    }

    // Scans the loaded list in order; -1 means the user is not shown, which is how a deleted user
    // is recognised.
    int rowOf(const QString &id)
    {
        for (int i = 0; i < staff.staff().size(); ++i)
            if (staff.staff().at(i).UserID == id)
                return i;
        return -1;
    }

    void enter(const QString &id, const QString &name, const QString &password, int levelIndex)
    {
        // Replaces the whole form, so the trailing {} empties userNo; a levelIndex of -1 stands
        // for no level chosen.
        staff.entry() = StaffEntry {id, name, password, levelIndex, {}};
    }

    // true loads the demo shop's rows.
    TestDatabase t {true};
    FakeSystem system;
    StaffMaintenance staff {terminal};
};

}

TEST_F(StaffMaintenanceTest, ARegisteredUserLogsInWithTheRightsOfItsLevel)
{
    // Level index 1 is stored as LVL 2, the index plus one.
    enter(QStringLiteral("5000"), QStringLiteral("Nguyễn Văn An"), QStringLiteral("5555"), 1);
    ASSERT_TRUE(staff.registerUser()) << staff.message().toStdString();
    EXPECT_EQ(staff.message(), StaffMaintenance::DoneText);
    // registerUser writes the assigned user number back into the form; the first user added to the
    // four demo rows is expected to get 5.
    EXPECT_EQ(staff.entry().userNo, QStringLiteral("5"));
    EXPECT_GE(rowOf(QStringLiteral("5000")), 0);
    EXPECT_EQ(column(QStringLiteral("LVL"), QStringLiteral("5000")), QStringLiteral("2"));
    // The update stamp is the fixture's business date and noon, written as yyyyMMddhhmmss.
    EXPECT_EQ(column(QStringLiteral("UPDT"), QStringLiteral("5000")), QStringLiteral("20260302120000"));
    // The password is kept only as its hash.
    const QString stored = column(QStringLiteral("PWD"), QStringLiteral("5000"));
    EXPECT_TRUE(StaffPassword::isHashed(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("5555")));

    // Clears the manager so the next login result comes only from the new user's row.
    terminal.user = LoggedInUser {};
    EXPECT_FALSE(login(QStringLiteral("5000"), QStringLiteral("5556")));
    EXPECT_EQ(prompter.texts.last(), LoginLogic::WrongPasswordText);
    ASSERT_TRUE(login(QStringLiteral("5000"), QStringLiteral("5555")));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("5000"));
    EXPECT_EQ(terminal.user.UserNM, QStringLiteral("Nguyễn Văn An"));
    EXPECT_EQ(terminal.user.Privil, 2);
    // Level 2 books cash in and out but keeps no staff.
    EXPECT_TRUE(PrivilProc(terminal.user, Right::CashInOut));
    EXPECT_FALSE(PrivilProc(terminal.user, Right::StaffScreen));
}

TEST_F(StaffMaintenanceTest, APlainPasswordIsReplacedByItsHashAtTheFirstGoodLogin)
{
    // Demo rows hold plain passwords, one with trailing blanks.
    t.exec(QStringLiteral("UPDATE HSTAFF SET PWD = '1111   ' WHERE USERID = '2000'"));
    // The manager and the cashier each go through a refused login, a first good login that
    // rewrites the plain value as a hash, and later logins against that hash.
    for (const auto &[id, password] : {std::pair {QStringLiteral("1000"), QStringLiteral("1234")},
                                       std::pair {QStringLiteral("2000"), QStringLiteral("1111")}}) {
        SCOPED_TRACE(id.toStdString());
        const QString plain = column(QStringLiteral("PWD"), id);
        EXPECT_FALSE(login(id, QStringLiteral("9999")));
        // A wrong password must leave the plain value untouched.
        EXPECT_EQ(column(QStringLiteral("PWD"), id), plain);

        ASSERT_TRUE(login(id, password));
        const QString stored = column(QStringLiteral("PWD"), id);
        EXPECT_TRUE(StaffPassword::isHashed(stored)) << stored.toStdString();
        // Trimmed because the cashier's row was padded with blanks, which the plain comparison
        // ignores.
        EXPECT_NE(stored.trimmed(), password);

        // The hash logs in from now on and refuses a wrong password; it stays.
        EXPECT_TRUE(login(id, password));
        EXPECT_FALSE(login(id, QStringLiteral("9999")));
        EXPECT_EQ(prompter.texts.last(), LoginLogic::WrongPasswordText);
        EXPECT_EQ(column(QStringLiteral("PWD"), id), stored);
    }
    // A deleted user's plain password is not touched by a refused login.
    EXPECT_FALSE(login(QStringLiteral("3000"), QStringLiteral("3333")));
    // 3333 is that row's own plain value, so the refusal comes from the deletion and not from the
    // password.
    EXPECT_EQ(column(QStringLiteral("PWD"), QStringLiteral("3000")), QStringLiteral("3333"));
}

TEST_F(StaffMaintenanceTest, RegisteringNeedsEveryFieldAndANewId)
{
    // idEmptied is true only for taken IDs: the form then clears the ID so another must be typed,
    // while a missing field leaves the ID as entered.
    const struct {
        const char *what;
        QString id, name, password;
        int level;
        QString message;
        bool idEmptied;
    } cases[] = {
        {"no ID", {}, "An", "5555", 0, StaffMaintenance::EnterText, false},
        {"no name", "5000", " ", "5555", 0, StaffMaintenance::EnterText, false},
        {"no password", "5000", "An", {}, 0, StaffMaintenance::EnterText, false},
        {"no level", "5000", "An", "5555", -1, StaffMaintenance::EnterText, false},
        {"an active ID", "2000", "An", "5555", 0, StaffMaintenance::TakenText, true},
        {"a deleted ID", "3000", "An", "5555", 0, StaffMaintenance::TakenText, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so exactly one message is expected from each refused registration.
        prompter.texts.clear();
        enter(c.id, c.name, c.password, c.level);
        EXPECT_FALSE(staff.registerUser());
        EXPECT_EQ(prompter.texts, QStringList {c.message});
        // The ID is empty when the form cleared it or when the case began without one.
        EXPECT_EQ(staff.entry().id.isEmpty(), c.idEmptied || c.id.isEmpty());
    }
    // Still the four demo rows: no case added a row, and registering over 2000 did not overwrite
    // its name.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM HSTAFF")).toInt(), 4);
    EXPECT_EQ(column(QStringLiteral("USERNAME"), QStringLiteral("2000")), QStringLiteral("Lê Văn Hùng"));
}

TEST_F(StaffMaintenanceTest, ANameIsStoredCutToWholeCharactersOf29Bytes)
{
    const struct {
        QString id, name, stored;
    } cases[] = {
        {"5001", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        // ễ, ị and ả take three bytes, ư and ơ two: 29 bytes end before the o.
        {"5002", "Nguyễn Thị Phương Thảo", "Nguyễn Thị Phương Thả"},
    };
    for (const auto &c : cases) {
        // Password "1" and level index 0 are the smallest valid entries, so only the name decides
        // the stored value.
        enter(c.id, c.name, QStringLiteral("1"), 0);
        ASSERT_TRUE(staff.registerUser());
        const QString stored = column(QStringLiteral("USERNAME"), c.id);
        EXPECT_EQ(stored, c.stored);
        // The cut keeps whole characters, so the stored text stays within MaxNameBytes.
        EXPECT_LE(stored.toUtf8().size(), StaffMaintenance::MaxNameBytes);
    }
}

TEST_F(StaffMaintenanceTest, ADeletedUserLeavesTheListAndIsTakenBackUnderItsNumber)
{
    // -1 means no row is chosen, so nothing is deleted and ChooseText is shown.
    ASSERT_FALSE(staff.deleteRow(-1));
    EXPECT_EQ(staff.message(), StaffMaintenance::ChooseText);

    ASSERT_TRUE(staff.deleteRow(rowOf(QStringLiteral("2001"))));
    EXPECT_EQ(rowOf(QStringLiteral("2001")), -1);
    // Deletion only marks the row: the flag 1, the business day and the ID of the acting manager
    // from terminal.user.
    EXPECT_EQ(column(QStringLiteral("CANGB"), QStringLiteral("2001")), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("CANDT"), QStringLiteral("2001")), QStringLiteral("20260302"));
    EXPECT_EQ(column(QStringLiteral("CANMAN"), QStringLiteral("2001")), QStringLiteral("1000"));
    EXPECT_FALSE(login(QStringLiteral("2001"), QStringLiteral("2222")));
    EXPECT_EQ(prompter.texts.last(), LoginLogic::DeletedUserText);
    // Restores the manager so the later screen actions run as 1000, whatever the refused login
    // left in terminal.user.
    terminal.user.UserID = QStringLiteral("1000");

    // Typing the ID asks whether to take it back; Cancel empties the ID.
    prompter.texts.clear();
    // The queued Cancel answers the take-back question.
    prompter.answers = {ModalResult::mrCancel};
    staff.entry().id = QStringLiteral("2001");
    EXPECT_FALSE(staff.lookUpId());
    EXPECT_EQ(prompter.texts, QStringList {StaffMaintenance::ReuseText});
    EXPECT_TRUE(staff.entry().id.isEmpty());
    EXPECT_FALSE(staff.isEditing());

    staff.entry().id = QStringLiteral("2001");
    // The same ID typed again, this time with no Cancel queued, is taken back into edit mode.
    ASSERT_TRUE(staff.lookUpId());
    EXPECT_TRUE(staff.isEditing());
    EXPECT_EQ(staff.entry().name, QStringLiteral("Nguyễn Thu Hà"));
    EXPECT_EQ(staff.entry().levelIndex, 2);
    // The user keeps its old number 3, and the stored password is not loaded back into the form.
    EXPECT_EQ(staff.entry().userNo, QStringLiteral("3"));
    EXPECT_TRUE(staff.entry().password.isEmpty());

    // Saved with a new level and without a password: the old one stays.
    staff.entry().levelIndex = 1;
    // Saving clears the three deletion columns and keeps the old password, because the password
    // field is empty.
    ASSERT_TRUE(staff.save()) << staff.message().toStdString();
    EXPECT_FALSE(staff.isEditing());
    EXPECT_GE(rowOf(QStringLiteral("2001")), 0);
    for (const char *cancel : {"CANGB", "CANDT", "CANMAN"})
        EXPECT_TRUE(t.scalar(QStringLiteral("SELECT %1 FROM HSTAFF WHERE USERID = '2001'").arg(QLatin1String(cancel))).isNull())
            << cancel;
    EXPECT_EQ(column(QStringLiteral("USERNO"), QStringLiteral("2001")), QStringLiteral("3"));
    ASSERT_TRUE(login(QStringLiteral("2001"), QStringLiteral("2222")));
    // Privilege 2 is the saved level index 1 plus one.
    EXPECT_EQ(terminal.user.Privil, 2);

    // An active user typed in is offered for editing too; a new password
    // replaces the old one.
    prompter.texts.clear();
    staff.entry().id = QStringLiteral("2001");
    // An active ID gets EditActiveText rather than ReuseText, but it opens for editing the same
    // way.
    ASSERT_TRUE(staff.lookUpId());
    EXPECT_EQ(prompter.texts, QStringList {StaffMaintenance::EditActiveText});
    staff.entry().password = QStringLiteral("4321");
    ASSERT_TRUE(staff.save());
    EXPECT_FALSE(login(QStringLiteral("2001"), QStringLiteral("2222")));
    EXPECT_TRUE(login(QStringLiteral("2001"), QStringLiteral("4321")));
}

// A stored level n opens at index n-1, and a missing or non-numeric level opens at the last index,
// 4. An out-of-range level such as 9 gives -1, so no level is chosen.
TEST(StaffLevelTest, AStoredLevelOpensAtItsPlace)
{
    EXPECT_EQ(StaffMaintenance::levelIndexOf(QVariant(1)), 0);
    EXPECT_EQ(StaffMaintenance::levelIndexOf(QVariant(5)), 4);
    EXPECT_EQ(StaffMaintenance::levelIndexOf(QVariant()), 4);
    EXPECT_EQ(StaffMaintenance::levelIndexOf(QVariant(QStringLiteral("x"))), 4);
    EXPECT_EQ(StaffMaintenance::levelIndexOf(QVariant(9)), -1);
}
