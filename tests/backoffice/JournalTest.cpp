/*
 * Tests of the till's journal. Each act checked here (an opening float, its cancel, cash in and
 * out, opening the drawer without a sale, master login) must append one JOURNAL row stamped with
 * the clock, the terminal and the business date. An act and its row must be stored together or not
 * at all. Rows must refuse UPDATE and DELETE. The store, the summary and the printed report must
 * read rows back by business-date range. The fixture reads the table directly through t.handle(),
 * and book() drives CashInOut as keys would: CLEAR, the digits, then add() on an account.
 */
#include "BackOfficeFixture.h"

#include "backoffice/CashInOut.h"
#include "core/JournalStore.h"
#include "backoffice/JournalReport.h"
#include "backoffice/JournalSummary.h"
#include "backoffice/LoginLogic.h"
#include "backoffice/NoSaleDrawer.h"
#include "backoffice/OpeningFloat.h"
#include "core/PrintJobSink.h"
#include "core/Transaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// Adds helpers to the shared back-office fixture: one reads JOURNAL back as text, one finds an
// account by code, and one posts a cash movement.
class JournalTest : public BackOfficeTest
{
protected:
    // "KIND USERID AMOUNT POSNO SALEDT JDATE JTIME" of every journal row, in order.
    QStringList journal()
    {
        QStringList found;
        // The Transaction is held for the whole read. Columns are read by position, so the 7 in
        // the loop must match the length of the SELECT list.
        Transaction tx(t.handle());
        QSqlQuery query(t.handle());
        query.exec(QStringLiteral("SELECT KIND, USERID, AMOUNT, POSNO, SALEDT, JDATE, JTIME FROM JOURNAL ORDER BY ISEQ"));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < 7; ++i)
                values << query.value(i).toString();
            // Each row becomes one space-joined line, for example "CASH_IN 2000 100000 1 20260302
            // 20260302 091530".
            found << values.join(QLatin1Char(' '));
        }
        return found;
    }

    // Selects the account with that code in the cash in/out logic.
    static int accountIndex(const CashInOut &logic, const QString &code)
    {
        // This is a linear search over accounts(). When no account has the code, it returns -1,
        // and book() passes that -1 to add() unchanged.
        for (int i = 0; i < logic.accounts().size(); ++i)
            if (logic.accounts()[i].AccCode == code)
                return i;
        return -1;
    }

    // A booking is CLEAR, then the whole amount as one key press, then add() on the account found
    // by code. The result is add()'s success flag.
    bool book(CashInOut &logic, const QString &code, const QString &digits, const QString &remark = {})
    {
        logic.keyPress(QStringLiteral("CLEAR"));
        logic.keyPress(digits);
        return logic.add(accountIndex(logic, code), remark);
    }
};

}

// Every wired act leaves its row: who, how much, on which terminal and day,
// stamped with the clock.
TEST_F(JournalTest, EachWiredActWritesItsRow)
{
    // The fixed clock supplies the JDATE and JTIME of every row below, 20260302 and 091530.
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30)));
    terminal.user.UserID = QStringLiteral("2000");

    // Opening float: at login (fixed amount), from the dialog, and its cancel.
    terminal.settings.InputReadyAmt = 1;
    // With InputReadyAmt 1, atLogin() records the fixed amount. "300.000" is stored as 300000, as
    // the first expected row shows.
    terminal.settings.StaticReadyAmt = QStringLiteral("300.000");
    OpeningFloat floats(terminal);
    ASSERT_EQ(floats.atLogin(), OpeningFloat::AtLogin::Recorded);
    floats.keyPress(QStringLiteral("200000"));
    ASSERT_TRUE(floats.save(QDate(2026, 3, 2), QTime(9, 15)));
    // The last entry is the 200000 float just saved, and its iSeq picks it for the cancel.
    const int saved = floats.entries().last().iSeq;
    // The approval callback switches the user to 1000, so FLOAT_CANCEL names 1000. The later rows
    // name 2000 again, which shows that the user is 2000 once more after the cancel.
    ASSERT_TRUE(floats.cancelEntry(saved, [this] {
        terminal.user.UserID = QStringLiteral("1000");
        return true;
    }));

    // Cash in and cash out.
    CashInOut cash(terminal);
    cash.load();
    // Account "01" yields the CASH_IN row. Its WHAT column is checked at the end: code, account
    // name, " / ", remark.
    ASSERT_TRUE(book(cash, QStringLiteral("01"), QStringLiteral("100000"), QStringLiteral("tiền lẻ")));
    // Account "11" yields the CASH_OUT row, with no remark.
    ASSERT_TRUE(book(cash, QStringLiteral("11"), QStringLiteral("50000")));

    // Drawer opened without a sale; refused without the right: no row.
    RecordingPrintSink printer;
    auto granted = [](const QString &) { return true; };
    auto refused = [](const QString &) { return false; };
    // The refused attempt must write nothing, so exactly one DRAWER_OPEN row, with amount 0, is
    // expected.
    EXPECT_FALSE(openDrawerWithoutSale(terminal, printer, refused));
    EXPECT_TRUE(openDrawerWithoutSale(terminal, printer, granted));

    // Master login.
    terminal.settings.MasterPW.clear();
    EXPECT_EQ(LoginLogic(terminal, system, 0).sbLoginClick(LoginLogic::MasterID, LoginLogic::MasterPassword),
              LoginLogic::Result::LoggedIn);

    // The shared tail of every row: POSNO 1, SALEDT, JDATE and JTIME.
    const QString stamp = QStringLiteral(" 1 20260302 20260302 091530");
    EXPECT_EQ(journal(), (QStringList {
                             QStringLiteral("FLOAT 2000 300000") + stamp,
                             QStringLiteral("FLOAT 2000 200000") + stamp,
                             QStringLiteral("FLOAT_CANCEL 1000 200000") + stamp,
                             QStringLiteral("CASH_IN 2000 100000") + stamp,
                             QStringLiteral("CASH_OUT 2000 50000") + stamp,
                             QStringLiteral("DRAWER_OPEN 2000 0") + stamp,
                             QStringLiteral("MASTER_LOGIN admin 0") + stamp,
                         }));
    // The row of a movement names its number, account and remark.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT WHAT FROM JOURNAL WHERE KIND = 'CASH_IN'")).toString(),
              QStringLiteral("01 Tiền lẻ / tiền lẻ"));
    // The cash-in row's AFTERVAL holds the ISEQ of the INOUT row it booked, which links the
    // journal to the movement.
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT AFTERVAL FROM JOURNAL WHERE KIND = 'CASH_IN'")).toString(),
              t.scalar(QStringLiteral("SELECT ISEQ FROM INOUT WHERE AMOUNT = 100000")).toString());
}

// The journal row and its act are one write: when the row cannot be written,
// neither the movement nor the float is stored.
TEST_F(JournalTest, ActIsUndoneWhenItsJournalRowFails)
{
    // The trigger raises JOURNAL_APPEND_ONLY before every insert, so every journal append fails
    // from here on.
    t.exec(QStringLiteral("CREATE TRIGGER JOURNAL_TEST_FAIL FOR JOURNAL BEFORE INSERT AS"
                          " BEGIN EXCEPTION JOURNAL_APPEND_ONLY; END"));
    const int floatsBefore = count(QStringLiteral("SELECT COUNT(*) FROM READYAMT"));
    CashInOut cash(terminal);
    cash.load();
    // The booking must fail with the rolled-back message. Neither the INOUT table nor the logic's
    // own list (count() is 0) keeps the movement.
    EXPECT_FALSE(book(cash, QStringLiteral("01"), QStringLiteral("100000")));
    EXPECT_TRUE(cash.message().startsWith(QStringLiteral("Có bất kỳ lỗi, thực hiện đã bị hủy. : ")))
        << cash.message().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM INOUT")), 0);
    EXPECT_EQ(cash.count(), 0);

    // The same failure must also undo the float: READYAMT keeps its earlier row count.
    OpeningFloat floats(terminal);
    floats.keyPress(QStringLiteral("200000"));
    EXPECT_FALSE(floats.save(QDate(2026, 3, 2), QTime(9, 15)));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM READYAMT")), floatsBefore);
}

// Nothing changes or removes a journal row, of any kind: the database
// refuses it, and no SQL of the till updates or deletes the table.
TEST_F(JournalTest, RowsOfEveryKindCannotBeChangedOrRemoved)
{
    JournalStore store(t.handle());
    // One row is written per kind, with WHAT set to the kind itself. The later filter can then
    // recognise each row as untouched.
    for (const QString &kind : JournalKind::all()) {
        JournalEntry entry;
        entry.SaleDT = QStringLiteral("20260302");
        entry.Kind = kind;
        entry.UserID = QStringLiteral("2000");
        entry.What = kind;
        entry.Amount = 100000;
        ASSERT_TRUE(store.appendAlone(entry)) << kind.toStdString();
        // Every kind has its own shown name.
        EXPECT_NE(JournalKind::text(kind), kind) << kind.toStdString();
    }
    // Four changes are tried: the amount, the user and description, the kind, and removal.
    const QStringList attempts = {
        QStringLiteral("UPDATE JOURNAL SET AMOUNT = 1 WHERE KIND = :kind"),
        QStringLiteral("UPDATE JOURNAL SET USERID = 'x', WHAT = 'x' WHERE KIND = :kind"),
        QStringLiteral("UPDATE JOURNAL SET KIND = 'CASH_IN' WHERE KIND = :kind"),
        QStringLiteral("DELETE FROM JOURNAL WHERE KIND = :kind"),
    };
    for (const QString &kind : JournalKind::all()) {
        for (const QString &sql : attempts) {
            // Each attempt runs in its own Transaction scope. All kinds times four statements must
            // fail.
            Transaction tx(t.handle());
            QSqlQuery query(t.handle());
            ASSERT_TRUE(query.prepare(sql));
            query.bindValue(QStringLiteral(":kind"), kind);
            EXPECT_FALSE(query.exec()) << kind.toStdString() << ": " << sql.toStdString();
        }
    }
    const StoreResult<QList<JournalEntry>> rows = store.between(QStringLiteral("20260302"), QStringLiteral("20260302"));
    ASSERT_TRUE(rows) << rows.error().toStdString();
    QStringList kept;
    // A row counts as kept only if amount, WHAT and user are all unchanged. Comparing against
    // all() in order also proves that no row was lost.
    for (const JournalEntry &row : *rows)
        if (row.Amount == 100000 && row.What == row.Kind && row.UserID == QLatin1String("2000"))
            kept << row.Kind;
    EXPECT_EQ(kept, JournalKind::all());

    // The pattern catches statements that change JOURNAL, in any letter case. The \b stops at the
    // table name, so a name such as JOURNAL_X does not match. UPDATE OR INSERT INTO needs its own
    // alternative because plain UPDATE must be followed directly by JOURNAL.
    const QRegularExpression change(QStringLiteral("(UPDATE|DELETE\\s+FROM|MERGE\\s+INTO|UPDATE\\s+OR\\s+INSERT\\s+INTO)\\s+JOURNAL\\b"),
                                    QRegularExpression::CaseInsensitiveOption);
    int scanned = 0;
    // Only src and app under TAV_SOURCE_DIR are scanned, recursively, for .cpp and .h files. The
    // UPDATE strings in this test file therefore do not trip the check.
    for (const QString &folder : {QStringLiteral("/src"), QStringLiteral("/app")}) {
        QDirIterator it(QStringLiteral(TAV_SOURCE_DIR) + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(change.match(QString::fromUtf8(file.readAll())).hasMatch()) << file.fileName().toStdString();
            ++scanned;
        }
    }
    // At least one file must have been read, so a wrong source path cannot pass by scanning
    // nothing.
    EXPECT_GT(scanned, 0);
}

// The journal screen's reading: the business dates in the range, oldest first.
TEST_F(JournalTest, RowsAreReadByBusinessDateRange)
{
    JournalStore store(t.handle());
    // Three business dates are written. The range 20260302 to 20260303 includes both ends, so two
    // rows come back, oldest first.
    for (const char *day : {"20260301", "20260302", "20260303"}) {
        JournalEntry entry;
        entry.SaleDT = QLatin1String(day);
        entry.Kind = JournalKind::DrawerOpened;
        ASSERT_TRUE(store.appendAlone(entry));
    }
    const StoreResult<QList<JournalEntry>> rows = store.between(QStringLiteral("20260302"), QStringLiteral("20260303"));
    ASSERT_TRUE(rows) << rows.error().toStdString();
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ((*rows)[0].SaleDT, QStringLiteral("20260302"));
    EXPECT_EQ((*rows)[1].SaleDT, QStringLiteral("20260303"));
}

// The summary counts and adds up each kind, then the same per staff member.
TEST(JournalSummaryTest, CountsPerKindAndPerStaffMember)
{
    // Only user, kind and amount are set, since the summary reads nothing else here.
    auto row = [](const QString &user, const QString &kind, qint64 amount) {
        JournalEntry entry;
        entry.UserID = user;
        entry.Kind = kind;
        entry.Amount = amount;
        return entry;
    };
    const QList<JournalEntry> rows = {row("1000", JournalKind::CashOut, 50000), row("2000", JournalKind::Refund, 30000),
                                      row("2000", JournalKind::CashOut, 20000), row("2000", JournalKind::Refund, 15000)};
    QStringList shown;
    // First comes a total line with count 4 and amount 0, then one indented line per kind: cash
    // out 50000 + 20000 = 70000 over 2, refund 30000 + 15000 = 45000 over 2. After that, each user
    // gets a header line with their row count (1000: 1, 2000: 3) and their own per-kind lines.
    for (const JournalSummaryLine &line : journalSummary(rows))
        shown << QStringLiteral("%1|%2|%3").arg(line.label).arg(line.count).arg(line.amount);
    EXPECT_EQ(shown, QStringList({"Nhật ký|4|0", "  Tiền rút|2|70000", "  Trả lại hàng|2|45000", "Nhân viên 1000|1|0",
                                  "  Tiền rút|1|50000", "Nhân viên 2000|3|0", "  Tiền rút|1|20000",
                                  "  Trả lại hàng|2|45000"}));
}

// The journal screen's printed list: the range, the summary, then each row
// with what it was about beneath it.
TEST_F(JournalTest, PrintedListHoldsTheSummaryAndEveryRow)
{
    JournalStore store(t.handle());
    // JDate equals the business date and the time is 10:15:00. Only price changes get Before and
    // After values.
    auto add = [&](const char *day, const QString &kind, qint64 amount, const QString &what) {
        JournalEntry entry;
        entry.SaleDT = QLatin1String(day);
        entry.JDate = QLatin1String(day);
        entry.JTime = QStringLiteral("101500");
        entry.UserID = QStringLiteral("2000");
        entry.Kind = kind;
        entry.Amount = amount;
        entry.What = what;
        if (kind == JournalKind::PriceChanged) {
            entry.Before = QStringLiteral("30000");
            entry.After = QStringLiteral("28000");
        }
        ASSERT_TRUE(store.appendAlone(entry));
    };
    add("20260301", JournalKind::Refund, 52000, QStringLiteral("Cà phê sữa x1"));
    add("20260302", JournalKind::PriceChanged, 2000, QStringLiteral("Trà đào x1"));
    // This date lies outside the range loaded below and must not appear.
    add("20260304", JournalKind::DrawerOpened, 0, QStringLiteral("no sale"));

    JournalReport report(terminal);
    // The dates given the wrong way round are read as the range they name.
    ASSERT_TRUE(report.load(QStringLiteral("20260303"), QStringLiteral("20260301")));
    // Only the rows of 03-01 and 03-02 are loaded.
    EXPECT_EQ(report.rows().size(), 2);
    QStringList printed;
    const TfmQRtype1 form = report.report();
    for (const ListReportItem &item : form.LV)
        printed << (item.caption.isEmpty() ? item.texts.join(QLatin1Char('|')) : QLatin1Char('[') + item.caption + QLatin1Char(']'));
    // The range is shown oldest first, with dashes, even though it was given reversed.
    EXPECT_EQ(form.sDT, QStringLiteral("2026-03-01 ~ 2026-03-03"));
    // Amounts are printed with dot thousands separators (52000 as "52.000"), and header lines
    // leave the amount empty. A detail line reads "MM-DD HH:MM user", with the WHAT text indented
    // beneath it. A price change adds "(before > after)".
    EXPECT_EQ(printed, (QStringList {
                           QStringLiteral("[Tổng hợp]"),
                           QStringLiteral("Nhật ký|2|"),
                           QStringLiteral("  Trả lại hàng|1|52.000"),
                           QStringLiteral("  Đổi giá|1|2.000"),
                           QStringLiteral("Nhân viên 2000|2|"),
                           QStringLiteral("  Trả lại hàng|1|52.000"),
                           QStringLiteral("  Đổi giá|1|2.000"),
                           QStringLiteral("[Chi tiết]"),
                           QStringLiteral("03-01 10:15 2000|Trả lại hàng|52.000"),
                           QStringLiteral("  Cà phê sữa x1||"),
                           QStringLiteral("03-02 10:15 2000|Đổi giá|2.000"),
                           QStringLiteral("  Trà đào x1 (30000 > 28000)||"),
                       }));
    // This matches the 12 items listed above at 18 each, plus 130.
    EXPECT_EQ(form.reportHeight, 18 * 12 + 130);
}
