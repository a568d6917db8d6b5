/*
 * Tests the till's start-up in three ways: CommandLine parsing on its own, Startup run inside this
 * test process against a FakeSystem, and the built executable run on scripts through TillProcess.
 * In-process tests point Startup at a temporary home through POS_HOME and answer its modal message
 * box with a polling timer that records the text. They unset POS_HOME afterwards so later tests
 * are not steered to a removed folder. Database state is prepared with execOn before the till
 * starts and checked with readFrom after it ends, each opening its own connection.
 */
#include "CommandLine.h"
#include "DatabaseSetup.h"
#include "Startup.h"
#include "TillProcess.h"
#include "core/Database.h"
#include "core/SchemaFiles.h"
#include "support/FakeSystem.h"
#include "support/FirebirdServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Waits for the start-up's message box, keeps its text in *shown and touches OK.
void answerMessageBox(QString *shown)
{
    // The timer has no parent and polls every 20 ms until a modal widget is active, then stops and
    // deletes itself. It fires only while an event loop runs, so it can be set up before
    // Startup::run shows the box.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [shown, poll] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        *shown = box->findChild<QLabel *>(QStringLiteral("lMsg"))->text();
        // Clicking SpeedButton3, the box's OK, lets Startup::run continue to its return value.
        box->findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->click();
    });
    poll->start(20);
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // A failed open is reported as a test failure but returns from this helper only; Truncate
    // replaces an existing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Empty when the file cannot be opened, so a missing file compares like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the real executable with a home folder and a script that starts after
// the login; returns its exit code.
int runTill(const QString &home, const QString &script, QString *output = nullptr)
{
    return TillProcess::run(home, TillProcess::login + script, output);
}

// A home folder holding the demo shop on the embedded engine.
void makeDemoHome(const QString &home)
{
    const QString problem = TillProcess::makeDemoHome(home);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
}

}

TEST(CommandLineTest, ReadsTheTillsOptions)
{
    // Each argument list starts with the program name. A flag without its value, --demo without
    // --init-db, and a stray word all give Invalid, while -platform offscreen beside --script
    // still runs the till.
    const struct { QStringList args; CommandLine::Mode mode; } cases[] = {
        {{"tav"}, CommandLine::Mode::RunTill},
        {{"tav", "--init-db", "x.fdb"}, CommandLine::Mode::InitDatabase},
        {{"tav", "--init-db", "x.fdb", "--demo"}, CommandLine::Mode::InitDatabase},
        {{"tav", "--script", "s.txt", "-platform", "offscreen"}, CommandLine::Mode::RunTill},
        {{"tav", "--init-db"}, CommandLine::Mode::Invalid},
        {{"tav", "--demo"}, CommandLine::Mode::Invalid},
        {{"tav", "stray"}, CommandLine::Mode::Invalid},
        {{"tav", "--backup", "/media/usb"}, CommandLine::Mode::Backup},
        {{"tav", "--backup"}, CommandLine::Mode::Invalid},
        {{"tav", "--restore", "a.fbk", "new.fdb"}, CommandLine::Mode::Restore},
        {{"tav", "--restore", "a.fbk"}, CommandLine::Mode::Invalid},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommandLine::parse(c.args).mode, c.mode) << c.args.join(' ').toStdString();
    // Besides the mode, the parse keeps --demo as withDemo, the path after --init-db, and both
    // paths after --restore.
    const CommandLine line = CommandLine::parse({"tav", "--init-db", "x.fdb", "--demo"});
    EXPECT_TRUE(line.withDemo);
    EXPECT_EQ(line.databasePath, QStringLiteral("x.fdb"));
    const CommandLine restore = CommandLine::parse({"tav", "--restore", "a.fbk", "new.fdb"});
    EXPECT_EQ(restore.backupFile, QStringLiteral("a.fbk"));
    EXPECT_EQ(restore.databasePath, QStringLiteral("new.fdb"));
}

TEST(StartupTest, InitDbCreatesTheDemoShopAndNeverOverwrites)
{
    QTemporaryDir dir;
    // The sub folder does not exist yet, so createTillDatabase has to make the parent folder as
    // well.
    const QString path = dir.path() + QStringLiteral("/sub/POS_STOCK_V3.FDB");
    QString message;
    // true asks for the demo shop; the message is printed if creation fails.
    ASSERT_TRUE(createTillDatabase(path, true, &message)) << message.toStdString();
    {
        Database db;
        DatabaseLocation location;
        location.filePath = path;
        ASSERT_TRUE(db.open(location));
        QSqlQuery query(db.handle());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM HSTAFF")) && query.next());
        EXPECT_GT(query.value(0).toInt(), 0);
    }
    // A byte snapshot proves the refused call left the file untouched, not merely that it returned
    // false.
    const QByteArray before = readFile(path);
    EXPECT_FALSE(createTillDatabase(path, false, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("exists already")));
    EXPECT_EQ(readFile(path), before);

    QProcess process;
    // TAV_BINARY names the built executable. Its --init-db on the same path must end non-zero and
    // say why on standard error.
    process.start(QStringLiteral(TAV_BINARY), {QStringLiteral("--init-db"), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("exists already"));
}

TEST(StartupTest, UnreachableDatabaseShowsTheMessageAndEndsWithAnError)
{
    QTemporaryDir home;
    // POS_HOME makes Startup use this folder as its home. DBPATH points at a folder that does not
    // exist, so the connection fails.
    qputenv("POS_HOME", home.path().toUtf8());
    writeFile(home.path() + QStringLiteral("/Servers.ini"), "[POS]\nDBPATH=/nonexistent\naddress=\n");

    QString shown;
    // The message box is the modal window; read it and touch OK.
    QTimer::singleShot(0, [&shown] { answerMessageBox(&shown); });
    FakeSystem system;
    Startup startup(*qApp, system);
    // run returns 1 once the message is answered, instead of going on to the till.
    EXPECT_EQ(startup.run(), 1);
    qunsetenv("POS_HOME");

    EXPECT_TRUE(shown.startsWith(QStringLiteral("Không thể kết nối với cơ sở dữ liệu..")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Hãy chạy kiểm tra một lần nữa.")));
    // The failure is also written to exactly one file in the home's log folder, holding the
    // message's last sentence.
    const QDir logs(home.path() + QStringLiteral("/log"));
    const QStringList files = logs.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QString::fromUtf8(readFile(logs.filePath(files[0])))
                    .contains(QStringLiteral("Hãy chạy kiểm tra một lần nữa.")));
}

TEST(StartupTest, TillStartsOnTheDemoShopAndEndsFromTheExitDialog)
{
    QTemporaryDir home;
    makeDemoHome(home.path());
    const QString shot = home.path() + QStringLiteral("/main.png");
    QString output;
    const int status = runTill(home.path(),
                               QStringLiteral("# start, look, leave\n"
                                              "click SpeedButton28\n"
                                              "click SpeedButton5\n"
                                              "screenshot %1\n"
                                              "click SpeedButton28\n"
                                              "click SpeedButton4\n").arg(shot),
                               &output);
    EXPECT_EQ(status, 0) << output.toStdString();
    // A non-empty file at the given path shows the screenshot command wrote an image.
    EXPECT_GT(QFileInfo(shot).size(), 0);
}

// A failing line ends the till wherever it fails, the login screen included
// (its failure closes the login as if cancelled), and names the line.
TEST(StartupTest, ScriptFailureEndsTheTillWithTheLine)
{
    const struct
    {
        const char *screen;
        QString script;
        const char *failingLine; // the script's last
    } cases[] = {
        {"main screen", TillProcess::login + QStringLiteral("expect lUserNm Nobody\n"),
         "expect lUserNm Nobody"},
        {"login screen", QStringLiteral("expect edID 1000\n"), "expect edID 1000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        // A new home for each case keeps one run's database and settings away from the next.
        QTemporaryDir home;
        makeDemoHome(home.path());
        QString output;
        EXPECT_NE(TillProcess::run(home.path(), c.script, &output), 0) << output.toStdString();
        const qsizetype lineNumber = c.script.count(QLatin1Char('\n'));
        EXPECT_TRUE(output.contains(QStringLiteral("script line %1: %2").arg(lineNumber).arg(QLatin1String(c.failingLine))))
            << output.toStdString();
    }
}

namespace {

// Runs one statement on the demo home's database in its own transaction.
void execOn(const QString &home, const QString &sql)
{
    Database db;
    DatabaseLocation location;
    location.filePath = home + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB");
    ASSERT_TRUE(db.open(location));
    QSqlDatabase h = db.handle();
    // The statement runs in an explicit transaction committed here, so a till started later sees
    // it. A failing assert returns from this helper only.
    ASSERT_TRUE(h.transaction());
    QSqlQuery query(h);
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    // Cleared so no statement stays open on the connection when the transaction commits.
    query.clear();
    ASSERT_TRUE(h.commit());
}

// The rows of the first column of a query on the demo home's database, joined by ' '.
QString readFrom(const QString &home, const QString &sql)
{
    Database db;
    DatabaseLocation location;
    location.filePath = home + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB");
    // Marker texts instead of a failure let the calling EXPECT_EQ show why no values came back.
    if (!db.open(location))
        return QStringLiteral("(cannot open)");
    QSqlQuery query(db.handle());
    if (!query.exec(sql))
        return QStringLiteral("(query failed)");
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    // A query with no rows gives an empty string.
    return values.join(QLatin1Char(' '));
}

}

// A database from before the version table is upgraded when the till starts
// and keeps its rows.
TEST(StartupTest, TillUpgradesAVersion1DatabaseAtStartUp)
{
    QTemporaryDir home;
    makeDemoHome(home.path());
    // Each statement is committed on its own. The triggers go before the procedure and tables they
    // are named after, and the unique index on READYAMT.ISEQ is swapped for a non-unique one so
    // two rows can share ISEQ 1.
    for (const char *sql : {"DROP TABLE SCHEMA_VERSION", "DROP TABLE TERMINAL_LOCK", "DROP TABLE KITCHENQUEUE", "DROP TABLE RECEIPTDUE",
                            "DROP SEQUENCE GEN_KITCHENQUEUE_ISEQ", "DROP SEQUENCE GEN_KITCHENQUEUE_BATCH",
                            "DROP TRIGGER JOURNAL_NO_CHANGE", "DROP TABLE JOURNAL", "DROP SEQUENCE GEN_JOURNAL_ISEQ",
                            "DROP EXCEPTION JOURNAL_APPEND_ONLY",
                            "DROP TRIGGER HMENUGUBUN_CATALOG_CHANGE",
                            "DROP TRIGGER HMENU_CATALOG_CHANGE",
                            "DROP TRIGGER HSTOCKGOO_CATALOG_CHANGE",
                            "DROP TRIGGER HSET_CATALOG_CHANGE",
                            "DROP TRIGGER HSTOCK_CATALOG_CHANGE",
                            "DROP TRIGGER HSETMENU_CATALOG_CHANGE",
                            "DROP TRIGGER CHIP_CATALOG_CHANGE",
                            "DROP TRIGGER CHIPSTOCK_CATALOG_CHANGE",
                            "DROP TRIGGER OPENDANGA_CATALOG_CHANGE",
                            "DROP TRIGGER CANCELCODE_CATALOG_CHANGE",
                            "DROP TRIGGER HGIFTCODE_CATALOG_CHANGE",
                            "DROP TRIGGER PAYGUBUN_CATALOG_CHANGE",
                            "DROP TRIGGER HSTAFF_CATALOG_CHANGE",
                            "DROP PROCEDURE NOTE_CATALOG_CHANGE", "DROP TABLE CATALOG_CHANGE",
                            "DROP SEQUENCE GEN_CATALOG_CHANGE", "DROP TABLE CLOSEDLINES",
                            "DROP INDEX UQ_READYAMT_ISEQ",
                            "CREATE DESCENDING INDEX IX_READYAMT_ISEQ ON READYAMT (ISEQ)",
                            "INSERT INTO READYAMT (ISEQ, POSNO, SALEDT, AMOUNT) VALUES (1, 1, '20200101', 100)",
                            "INSERT INTO READYAMT (ISEQ, POSNO, SALEDT, AMOUNT) VALUES (1, 1, '20200101', 200)",
                            "INSERT INTO HSALE (ISEQ, POSNO, MJDT, PSEQ, AMOUNT) VALUES (1, 1, '20200101', 1, 300)"})
        execOn(home.path(), QString::fromLatin1(sql));

    QString output;
    const int status = runTill(home.path(),
                               QStringLiteral("click SpeedButton28\nclick SpeedButton5\n") + TillProcess::leave,
                               &output);
    EXPECT_EQ(status, 0) << output.toStdString();
    // The start-up must have brought back the version table at SchemaFiles::newestVersion.
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT VERSION FROM SCHEMA_VERSION")),
              QString::number(SchemaFiles::newestVersion));
    // The two rows that shared ISEQ 1 come out as 1 and 2 ordered by amount: the 100 row keeps 1
    // and the 200 row gets 2.
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT ISEQ FROM READYAMT WHERE SALEDT = '20200101' ORDER BY AMOUNT")),
              QStringLiteral("1 2"));
    // The login moves sales of earlier dates into the history table; either way the row is kept.
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT AMOUNT FROM HSALE WHERE MJDT = '20200101' UNION ALL"
                                                   " SELECT AMOUNT FROM WHSALE WHERE MJDT = '20200101'")),
              QStringLiteral("300"));
}

// Lines a day close left in HSALE, because the till stopped before it
// removed them, go at the next start; a line whose bill is open stays.
TEST(StartupTest, LinesACloseLeftBehindGoAtTheNextStart)
{
    QTemporaryDir home;
    makeDemoHome(home.path());
    // The rows are dated today, so the login's move of earlier dates into the history table leaves
    // them where they are.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The PSEQ 1 line has no HSALETOTAL row while the PSEQ 2 line has one. The CLOSEDLINES row for
    // today and POSNO 0 records the unfinished close.
    for (const QString &sql :
         {QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, MJDT, PSEQ, AMOUNT) VALUES (1, 1, '%1', 1, 300)"),
          QStringLiteral("INSERT INTO HSALETOTAL (POSNO, MJDT, PSEQ, TOTALAMT) VALUES (1, '%1', 2, 500)"),
          QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, MJDT, PSEQ, AMOUNT) VALUES (1, 1, '%1', 2, 500)"),
          QStringLiteral("INSERT INTO CLOSEDLINES (MJDT, POSNO) VALUES ('%1', 0)")})
        execOn(home.path(), sql.arg(today));

    QString output;
    // Only the login and the leave run, so any removal happens during start-up.
    const int status = runTill(home.path(), TillProcess::leave, &output);
    EXPECT_EQ(status, 0) << output.toStdString();
    // Only the 500 line, whose bill has a total, is left, and the close's marker row is gone.
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT AMOUNT FROM HSALE")), QStringLiteral("500"));
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT COUNT(*) FROM CLOSEDLINES")), QStringLiteral("0"));
}

// A database written by a newer till stops the start with a message and is
// left as it is.
TEST(StartupTest, DatabaseNewerThanTheProgramIsRefused)
{
    QTemporaryDir home;
    makeDemoHome(home.path());
    // One above the newest version this build knows, for example 6 when newestVersion is 5.
    const int newer = SchemaFiles::newestVersion + 1;
    execOn(home.path(), QStringLiteral("UPDATE SCHEMA_VERSION SET VERSION = %1").arg(newer));
    qputenv("POS_HOME", home.path().toUtf8());

    QString shown;
    // Called directly: the timer exists now but fires only once run enters an event loop.
    answerMessageBox(&shown);
    FakeSystem system;
    int status = 0;
    {
        Startup startup(*qApp, system);
        status = startup.run();
    }
    qunsetenv("POS_HOME");

    EXPECT_EQ(status, 1);
    // The message names the database's version first and then the program's.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Chương trình cũ hơn cơ sở dữ liệu (phiên bản %1, chương trình: %2).")
                                     .arg(newer)
                                     .arg(SchemaFiles::newestVersion)))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Hãy cài đặt chương trình mới hơn."))) << shown.toStdString();
    // The version row is unchanged, so the refusal came before any upgrade step.
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT VERSION FROM SCHEMA_VERSION")), QString::number(newer));
}

// A database file without the till's tables (an empty or foreign file, or a
// wrong DBPATH) stops the start with a message instead of an empty till.
TEST(StartupTest, DatabaseWithoutTheTillsTablesIsRefused)
{
    QTemporaryDir home;
    QDir().mkpath(home.path() + QStringLiteral("/DATABASE"));
    // createFile makes a database file that has none of the till's tables.
    ASSERT_TRUE(Database::createFile(home.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB")));
    QFile servers(home.path() + QStringLiteral("/Servers.ini"));
    ASSERT_TRUE(servers.open(QIODevice::WriteOnly));
    // DBPATH names the folder holding POS_STOCK_V3.FDB, so Startup reaches the tableless file
    // rather than a missing one.
    servers.write(QStringLiteral("[POS]\nDBPATH=%1/DATABASE\naddress=\n").arg(home.path()).toUtf8());
    servers.close();
    qputenv("POS_HOME", home.path().toUtf8());

    QString shown;
    answerMessageBox(&shown);
    FakeSystem system;
    int status = 0;
    {
        Startup startup(*qApp, system);
        status = startup.run();
    }
    qunsetenv("POS_HOME");

    EXPECT_EQ(status, 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Cơ sở dữ liệu không có các bảng của chương trình bán hàng.")))
        << shown.toStdString();
}

TEST(StartupTest, DatabaseOpensThroughAServerAddress)
{
    TAV_NEED_FIREBIRD_SERVER();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/POS_STOCK_V3.FDB");
    QString message;
    ASSERT_TRUE(createTillDatabase(path, true, &message)) << message.toStdString();
    FirebirdServer::handOverToServer(path);

    Database db;
    const StoreResult<> opened = db.open(FirebirdServer::location(path));
    ASSERT_TRUE(opened) << opened.error().toStdString();
    QSqlQuery query(db.handle());
    // MON$ATTACHMENTS lists the engine's current connections, and MON$REMOTE_PROTOCOL is filled
    // only for network ones. A count of at least one shows the connection went through the server.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$REMOTE_PROTOCOL IS NOT NULL")));
    ASSERT_TRUE(query.next());
    EXPECT_GE(query.value(0).toInt(), 1);
}

// A terminal number that is not a whole number from 1 to 9999 stops the
// till before the login with a message naming the key; a good one starts it.
TEST(StartupTest, BadPosNoStopsTheStartUpWithAMessageNamingTheKey)
{
    QTemporaryDir home;
    makeDemoHome(home.path());
    const struct
    {
        const char *posNo;
        int status;
    } cases[] = {{"abc", 1}, {"0", 1}, {"99999999", 1}, {"-3", 1}, {"2", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.posNo);
        // The settings file is rewritten for each case, holding only the PosNo key.
        writeFile(home.path() + QStringLiteral("/ORBANA.ini"), QByteArray("[ORBANA]\nPosNo=") + c.posNo + "\n");
        const QString message =
            QStringLiteral("PosNo=%1 trong ORBANA.ini không phải số máy từ 1 đến 9999.").arg(QLatin1String(c.posNo));
        // A refused start shows its message before any login, so the script only checks it and
        // touches SpeedButton3. The good value goes through the login and the usual leave.
        const QString script = c.status != 0
            ? QStringLiteral("expect lMsg %1\nclick SpeedButton3\n").arg(message)
            : TillProcess::login + TillProcess::leave;
        QString output;
        EXPECT_EQ(TillProcess::run(home.path(), script, &output), c.status) << output.toStdString();
    }
}

// The management menu behind the main screen's management button: without
// 24-hour selling a closed day is opened there; a waiter logged in through
// the menu's exit dialog is refused the menu.
TEST(StartupTest, ManagementMenuOpensTheClosedDayAndRefusesAWaiter)
{
    QTemporaryDir home;
    makeDemoHome(home.path());
    // 24-hour selling is off, so the closed day has to be opened from the menu; PosNo=1 ties this
    // till to the first TIMEORIGIN row.
    writeFile(home.path() + QStringLiteral("/ORBANA.ini"), "[ORBANA]\nPosNo=1\nUseSale24=0\noptCloseSale=1\n");
    execOn(home.path(), QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY, CLOSEDAY)"
                                       " VALUES (1, '0', '20260228', '20260301')"));
    // The row for terminal 2 is the control: only the till's own row may change.
    execOn(home.path(), QStringLiteral("INSERT INTO TIMEORIGIN (POSNO, GMZ, OPENDAY, CLOSEDAY)"
                                       " VALUES (2, '0', '20260228', '20260301')"));
    const QDate today = QDate::currentDate();
    QString output;
    // Before the day is opened, Label1 shows the row's closing day, and afterwards it shows today.
    // After leaving through the exit dialog, 2001 logs in by hand and is refused the menu.
    const int status = runTill(
        home.path(),
        QStringLiteral("click sbKitPrnEx\n"
                       "expect TfmManage/Label1 Hạn chót bán hàng : 2026-03-01\n"
                       "click TfmManage/SpeedButton1\n"
                       "expect TfmMessage/lMsg %1 đã được mở ngày bán hàng.\n"
                       "press Đồng ý\n"
                       "expect TfmManage/Label1 Ngày kinh doanh : %1\n"
                       "click TfmManage/SpeedButton7\n"
                       "click Tfrexit/SpeedButton1\n"
                       "press Đồng ý\n"
                       "click edID\ntype 2001\nkey Enter\ntype 2222\nkey Enter\n"
                       "click sbKitPrnEx\n"
                       "expect TfmMessage/lMsg Không có quyền.\n"
                       "press Đồng ý\n")
                .arg(today.toString(QStringLiteral("yyyy-MM-dd")))
            + TillProcess::leave,
        &output);
    EXPECT_EQ(status, 0) << output.toStdString();
    // GMZ and OPENDAY are joined by a space in each row and the rows joined again. Terminal 1 ends
    // with GMZ 1 and today's date, while terminal 2 stays at 0 20260228.
    EXPECT_EQ(readFrom(home.path(), QStringLiteral("SELECT GMZ || ' ' || OPENDAY FROM TIMEORIGIN ORDER BY POSNO")),
              QStringLiteral("1 %1 0 20260228").arg(today.toString(QStringLiteral("yyyyMMdd"))));
}
