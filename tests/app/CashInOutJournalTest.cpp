/*
 * Builds a demo till home in a temporary folder, replaces its settings file so the function panel
 * offers a return and a free line, and drives the till process through a single script of clicks,
 * keys, logins and expectations. Only after that process has ended with status 0 does the test
 * open the home database. It then checks the journal rows, the cancelled cash movement and the
 * printed journal file. The helper rows reads the first column of a query as text so whole result
 * sets can be compared in one expectation.
 */
#include "TillProcess.h"
#include "core/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Returns the first column of every row as text. If the query fails, it returns a one-element list
// holding the database error, so the failing comparison prints that error instead of an empty
// list.
QStringList rows(Database &db, const QString &sql)
{
    QSqlQuery query(db.handle());
    QStringList found;
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next())
        found << query.value(0).toString();
    return found;
}
}

// The day's acts as a manager works them through the till's own buttons: a
// line given free and a return on the main screen, money in and out, a
// movement cancelled with a cashier's confirming login, and the journal
// shown and printed from the cash in/out screen and the management menu.
TEST(CashInOutJournalTest, TheDaysActsReachTheJournalThroughTheScreens)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // The demo shop's function panel: return (19) and free line (25).
    QFile settings(home.path() + QStringLiteral("/ORBANA.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // Opening a QFile write-only truncates it, so the till starts with only these four keys in its
    // settings.
    settings.write("[ORBANA]\nordFuncAll=1\nLetsGoordID1=19\nLetsGoordID8=25\n");
    settings.close();

    QString output;
    // The cash-in amount is keyed as 1, 00, 00 and 0, which gives 100000. The cancel asks for a
    // second login as 2000, so the cancel row carries that user while the earlier rows carry 1000.
    // The journal is opened from two screens, each expecting four lines.
    const int status = TillProcess::run(home.path(),
                                        TillProcess::login
                                            + QStringLiteral(
                                                "click sbM01\nclick sbM02\n"
                                                "click SpeedButton14\nclick sbD9\n"
                                                "click SpeedButton30\nexpect lAccept 0\n"
                                                "click sbM01\nclick SpeedButton14\nclick sbD2\nexpect lAccept 0\n"
                                                "run TfmManage\nclick TfmManage/SpeedButton6\n"
                                                "key ListBox1 Down\nclick btn1\nclick btn00\nclick btn00\nclick btn0\n"
                                                "click sbAdd\nexpect lCnt 1\n"
                                                "key LV Down\nclick SpeedButton4\npress Đồng ý\n"
                                                "click TfmLogin/edID\ntype 2000\nkey Enter\ntype 1111\nkey Enter\n"
                                                "expect TfmInOut/lMsg Đã bị xóa.\nexpect TfmInOut/lCnt 0\n"
                                                "click sbJournal\nexpect TfmJournal/lMsg Số dòng: 4\n"
                                                "click TfmJournal/SpeedButton3\nclick TfmJournal/SpeedButton1\n"
                                                "click TfmInOut/SpeedButton1\n"
                                                "click TfmManage/sbJournal\nexpect TfmJournal/lMsg Số dòng: 4\n"
                                                "click TfmJournal/SpeedButton1\nclick TfmManage/SpeedButton8\n")
                                            + TillProcess::leave,
                                        &output);
    // A non-zero status shows the till's merged output, which holds the failing script step.
    ASSERT_EQ(status, 0) << output.toStdString();

    Database db;
    const StoreResult<> opened = TillProcess::openHomeDatabase(db, home.path());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    // Ordering by ISEQ checks the sequence of acts. The cancel row carries the cancelled
    // movement's 100000, not zero.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT KIND || ' ' || USERID || ' ' || AMOUNT FROM JOURNAL ORDER BY ISEQ")),
              (QStringList {QStringLiteral("FREE_LINE 1000 29000"), QStringLiteral("REFUND 1000 25000"),
                            QStringLiteral("CASH_IN 1000 100000"), QStringLiteral("INOUT_CANCEL 2000 100000")}));
    // The cancelled movement stays in INOUT, marked with CANGB 1 and the confirming user 2000,
    // even though the screen's count went back to 0.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT CANGB || ' ' || CMAN FROM INOUT")), QStringList {QStringLiteral("1 2000")});
    // The journal is visited twice, yet exactly one journal PDF must be in the print folder.
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/print")).entryList({QStringLiteral("*-journal.pdf")}).size(), 1);
}
