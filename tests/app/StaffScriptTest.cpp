/*
 * Registers a staff member through the management menu's staff screen and then logs in as that
 * member, all in one script on the real till. Afterwards it opens the home's database to check the
 * stored level and that the password is kept as a pbkdf2$ value, not as typed.
 */
#include "TillProcess.h"
#include "core/Database.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The manager registers a waiter on the staff screen of the management menu,
// logs out, and the new waiter logs in with the password just given, which
// the database holds only as a hash.
TEST(StaffScriptTest, ANewStaffMemberLogsInAfterTheManagerRegisteredIt)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    QString output;
    // Names prefixed by a form, such as TfmUser/edID, address that dialog's widgets. The last line
    // passes only if logging in with 5000 and 5555 shows the name just entered.
    const int status = TillProcess::run(
        home.path(),
        TillProcess::login
            + QStringLiteral("click sbKitPrnEx\n"
                             "click TfmManage/SpeedButton12\n"
                             "type TfmUser/edID 5000\n"
                             "key Enter\n"
                             "type TfmUser/edName Nguyễn Văn An\n"
                             "type TfmUser/edPWD 5555\n"
                             "type TfmUser/cbLevel 3\n"
                             "click TfmUser/sbAdd\n"
                             "expect TfmUser/lMsg Đã xử lý xong.\n"
                             "click TfmUser/sbClose\n"
                             "click TfmManage/SpeedButton7\n"
                             "click Tfrexit/SpeedButton1\n"
                             "press Đồng ý\n"
                             "click edID\ntype 5000\nkey Enter\ntype 5555\nkey Enter\n"
                             "expect lUserNm Nguyễn Văn An\n")
            + TillProcess::leave,
        &output);
    // ASSERT, so a failed run stops before the database is opened.
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlQuery query(db.handle());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT LVL, PWD FROM HSTAFF WHERE USERID = '5000'")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 3);
    // The stored password must start with the pbkdf2$ prefix, so the typed 5555 is not what the
    // column holds.
    EXPECT_TRUE(query.value(1).toString().startsWith(QStringLiteral("pbkdf2$")));
}
