/*
 * Plays a whole scripted day on the demo shop and then checks the figures. The day has an opening
 * float, a cash sale, a card sale, a cash refund, a cash in and out, and a counted close. The test
 * compares the database tables and the text of the printed close paper. The database is opened
 * only between till runs, and its connection is scoped so it is released before the till runs
 * again for the close cancel. A second test writes an unclosed sale dated yesterday directly into
 * the tables. It then answers the prompt that appears before login and checks that only that date
 * was closed. The helpers read one value per query, the text of printed PDFs through pdftotext,
 * and the last number on a labelled line.
 */
#include "TillProcess.h"
#include "core/Database.h"
#include "core/TextFormat.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns an invalid QVariant when the query fails or has no row. That value becomes 0 through
// toInt or toLongLong, so a failed query reads the same as a count of zero.
QVariant scalar(Database &db, const QString &sql)
{
    QSqlQuery query(db.handle());
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}

// The text of the printed papers whose file name ends in `suffix`, oldest first.
QStringList printed(const QString &home, const QString &suffix)
{
    QStringList texts;
    const QDir folder(home + QStringLiteral("/print"));
    // The folder is listed with QDir::Name sorting. The -layout option keeps each label on the
    // same text line as its amount, and "-" sends the text to standard output.
    for (const QString &name : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name)) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), folder.filePath(name), QStringLiteral("-")});
        // The 30-second wait bounds each conversion. If pdftotext cannot run, the standard output
        // is empty and the paper's text is an empty string.
        pdftotext.waitForFinished(30000);
        texts << QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    return texts;
}

// The amount printed on the line of `label`: the last number of that line.
qint64 amountOn(const QString &paper, const QString &label)
{
    // The first line whose trimmed text starts with the label wins, compared without case. For
    // example, "  Tiền đếm được    600.000" becomes the words ending in "600.000", and that last
    // word goes through UnComma and toLongLong. A result that is not a number gives 0.
    for (const QString &line : paper.split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(label, Qt::CaseInsensitive))
            continue;
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        return UnComma(words.last()).toLongLong();
    }
    // Returns -1 when no line starts with the label, which no expectation below accepts.
    return -1;
}

// Every touch of the day, through the real till on the demo shop.
const char *const Day = R"(
# opening float 500.000
click sbKitPrnEx
click TfmManage/SpeedButton2
click TfrmSaleReady/btn5
click TfrmSaleReady/btn00
click TfrmSaleReady/btn00
click TfrmSaleReady/btn0
click TfrmSaleReady/SpeedButton2
expect TfrmSaleReady/lMsg Đã*
click TfrmSaleReady/SpeedButton3
click TfmManage/SpeedButton8
# a cash sale, a card sale and a refund (function 19) in cash
click sbM01
click sbM02
click SpeedButton30
expect lAccept 0
click sbM02
click SpeedButton31
expect lAccept 0
click sbM01
run func:19
expect lAccept 0
# cash in 100.000, cash out 30.000
click sbKitPrnEx
click TfmManage/SpeedButton6
key TfmInOut/ListBox1 Down
click TfmInOut/btn1
click TfmInOut/btn00
click TfmInOut/btn00
click TfmInOut/btn0
click TfmInOut/sbAdd
expect TfmInOut/lMsg Đã*
key TfmInOut/ListBox1 Down
key TfmInOut/ListBox1 Down
click TfmInOut/btn3
click TfmInOut/btn00
click TfmInOut/btn00
click TfmInOut/sbAdd
expect TfmInOut/lMsg Đã*
click TfmInOut/SpeedButton1
# the close: counted 600.000, look up, close
click TfmManage/SpeedButton3
nohangul
click TfmCloseSale/btn6
click TfmCloseSale/btn00
click TfmCloseSale/btn00
click TfmCloseSale/btn0
click TfmCloseSale/SpeedButton1
expect TfmCloseSale/lCounted 600.000
click TfmCloseSale/cbZ
expect TfmMessage/lMsg Được bán giải quyết
click TfmMessage/SpeedButton3
click TfmCloseSale/SpeedButton6
click TfmManage/SpeedButton8
)";

}

// A whole day through the real till: the printed settlement adds up
// (float + cash takings + cash in − cash out), the close moves the day into
// the history and its cancel brings every bill back.
TEST(DayCloseTest, AScriptedDayWhosePrintedFiguresAddUp)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    QString output;
    // The Day script starts after the shared login and ends with the shared leave steps. Its raw
    // string is read as UTF-8 so the Vietnamese expectations match.
    int status = TillProcess::run(home.path(), TillProcess::login + QString::fromUtf8(Day) + TillProcess::leave, &output);
    ASSERT_EQ(status, 0) << output.toStdString();

    const QString file = home.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB");
    qint64 cash = 0;
    int lines = 0;
    {
        // This connection lives only inside the braces, so its object is destroyed before the
        // second till run reopens the same file.
        Database db;
        DatabaseLocation location;
        location.filePath = file;
        ASSERT_TRUE(db.open(location));
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 0);
        // The closed day holds three bills: the cash sale, the card sale and the refund.
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM WHSALETOTAL")).toInt(), 3);
        // The closed lines are in the history only; the till removed them
        // from the open day's table after the close.
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HSALE")).toInt(), 0);
        // The line count is kept to check that the close cancel brings back exactly these lines.
        lines = scalar(db, QStringLiteral("SELECT COUNT(*) FROM WHSALE")).toInt();
        EXPECT_GT(lines, 0);
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLOSEDLINES")).toInt(), 0);
        // The sum nets the cash sale against the refund, whose CASH is negative.
        cash = scalar(db, QStringLiteral("SELECT SUM(CASH) FROM WHSALETOTAL")).toLongLong();
        EXPECT_LT(scalar(db, QStringLiteral("SELECT MIN(CASH) FROM WHSALETOTAL")).toLongLong(), 0); // the refund
        // The float is keyed as 5, 00, 00, 0, giving 500000. The cash in is 100000 and the cash
        // out is keyed as 3, 00, 00, giving 30000.
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT SUBTOTAL FROM CLOSESALE WHERE SALEGB = '1'")).toLongLong(),
                  500000 + cash + 100000 - 30000);
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'DAY_CLOSE'")).toInt(), 1);
    }
    // The close was backed up, and the backup passed its check, before the
    // till ended.
    const QStringList backups = QDir(home.path() + QStringLiteral("/backup"))
                                    .entryList({QStringLiteral("POS_STOCK_V3_*.fbk")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1) << backups.join(' ').toStdString() << output.toStdString();
    // A backup whose name contains FAILED would still match the pattern, so this check is separate
    // from the count.
    EXPECT_FALSE(backups.first().contains(QStringLiteral("FAILED"))) << backups.first().toStdString();

    const QStringList papers = printed(home.path(), QStringLiteral("-close.pdf"));
    ASSERT_EQ(papers.size(), 1);
    const QString &paper = papers.first();
    // The card sale must appear as a positive credit figure on the paper.
    const qint64 credit = amountOn(paper, QStringLiteral("Thẻ tín dụng"));
    EXPECT_GT(credit, 0);
    EXPECT_EQ(amountOn(paper, QStringLiteral("Chuẩn bị tiền")), 500000);
    EXPECT_EQ(amountOn(paper, QStringLiteral("tiền mặt")), cash);
    EXPECT_EQ(amountOn(paper, QStringLiteral("gửi")), 100000);
    EXPECT_EQ(amountOn(paper, QStringLiteral("rút")), 30000);
    EXPECT_EQ(amountOn(paper, QStringLiteral("tổng số tiền")), 500000 + cash + 100000 - 30000);
    EXPECT_EQ(amountOn(paper, QStringLiteral("Tiền đếm được")), 600000);
    // The difference is the counted amount minus the expected total. For example, if cash were
    // 29000, the expected total would be 599000 and the difference 600000 − 599000 = 1000.
    EXPECT_EQ(amountOn(paper, QStringLiteral("Chênh lệch")), 600000 - (500000 + cash + 100000 - 30000));

    // The close cancel from the management menu brings the day back.
    status = TillProcess::run(home.path(),
                              TillProcess::login
                                  + QStringLiteral("click sbKitPrnEx\n"
                                                   "click TfmManage/SpeedButton19\n"
                                                   "expect TfmMessage/lMsg Hạn chót hủy bỏ có chắc chắn?\n"
                                                   "click TfmMessage/SpeedButton1\n"
                                                   "expect TfmMessage/lMsg Hạn chót đã bị hủy.\n"
                                                   "click TfmMessage/SpeedButton3\n"
                                                   "click TfmManage/SpeedButton8\n")
                                  + TillProcess::leave,
                              &output);
    // The same status and output variables are reused. The output now holds only the cancel run.
    ASSERT_EQ(status, 0) << output.toStdString();
    Database db;
    DatabaseLocation location;
    location.filePath = file;
    ASSERT_TRUE(db.open(location));
    // After the cancel the three bills are back in the open day with the same cash sum, and the
    // history and close tables are empty.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 3);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT SUM(CASH) FROM HSALETOTAL")).toLongLong(), cash);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM WHSALETOTAL")).toInt(), 0);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HSALE")).toInt(), lines);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM WHSALE")).toInt(), 0);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLOSESALE")).toInt(), 0);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM JOURNAL WHERE KIND = 'CLOSE_CANCEL'")).toInt(), 1);
}

// Sales of an earlier business date that was never closed: the next login
// names the date before its archive and, on "yes", closes that date alone.
TEST(DayCloseTest, AForgottenDayIsClosedAtTheNextLogin)
{
    QTemporaryDir home;
    const QString problem = TillProcess::makeDemoHome(home.path());
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QString file = home.path() + QStringLiteral("/DATABASE/POS_STOCK_V3.FDB");
    const QDate yesterday = QDate::currentDate().addDays(-1);
    // The tables store dates as yyyyMMdd, while the prompt and the close screen show yyyy-MM-dd,
    // so both forms are built from the same day.
    const QString date = yesterday.toString(QStringLiteral("yyyyMMdd"));
    {
        Database db;
        DatabaseLocation location;
        location.filePath = file;
        ASSERT_TRUE(db.open(location));
        QSqlQuery query(db.handle());
        // Both inserts are committed together, so the till never sees a bill total without its
        // line.
        db.handle().transaction();
        // The bill total is 45000, all in cash, which the close screen must show as 45.000.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT,"
                                              " PANMEGB, INPUTID) VALUES (1, '%1', 1, '%1', 45000, 45000, 0, 'bán', '2000')")
                                   .arg(date)));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, PNDT, PSEQ, MJDT, STOCKCODE, QTY, AMOUNT,"
                                              " PANMEGB) VALUES (0, 1, '%1', 1, '%1', 'C01', 1, 45000, 'bán')")
                                   .arg(date)));
        query.clear();
        db.handle().commit();
    }

    QString output;
    // The first two lines run before the login: the prompt naming yesterday appears at startup,
    // and SpeedButton1 answers yes. The close screen then opens on that date.
    const int status = TillProcess::run(
        home.path(),
        QStringLiteral("expect TfmMessage/lMsg Ngày bán hàng %1 chưa được kết thúc.*\n"
                       "click TfmMessage/SpeedButton1\n")
                .arg(yesterday.toString(QStringLiteral("yyyy-MM-dd")))
            + TillProcess::login
            + QStringLiteral("expect TfmCloseSale/DT1 %1\n"
                             "expect TfmCloseSale/lCash 45.000\n"
                             "click TfmCloseSale/cbZ\n"
                             "expect TfmMessage/lMsg Được bán giải quyết\n"
                             "click TfmMessage/SpeedButton3\n"
                             "click TfmCloseSale/SpeedButton6\n")
                  .arg(yesterday.toString(QStringLiteral("yyyy-MM-dd")))
            + TillProcess::leave,
        &output);
    ASSERT_EQ(status, 0) << output.toStdString();
    Database db;
    DatabaseLocation location;
    location.filePath = file;
    ASSERT_TRUE(db.open(location));
    // The close row is dated yesterday and holds the 45000 cash, so only the forgotten date was
    // closed.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLOSESALE WHERE SALEGB = '1' AND CASH = 45000 AND INPUTDT = '%1'")
                             .arg(date)).toInt(), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM WHSALETOTAL WHERE MJDT = '%1'").arg(date)).toInt(), 1);
    // No open bill is left after the forgotten date is closed.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")).toInt(), 0);
}
