/*
 * Checks SaleRecorder::WriteSale against a test database, with the clock fixed at 2026-03-02
 * 14:05:09 and business day 20260302. Each test first writes an open order into HTABLE and
 * HTABLE_SUB with store(), builds a cash sale for the same lines with cashSale(), and then checks
 * the rows left in HSALETOTAL, HSALE, HTABLE, HTABLE_SUB, HDC and HORDNO, along with the
 * prompter's messages and the day log. Some tests use the recorder's probe to act through a second
 * connection at the named points "begun" and "deleted", which shows how bill and order numbers
 * behave when another terminal works at the same time. connectionIsFree() confirms after a sale,
 * successful or not, that no transaction is left open.
 */
#include "OpenOrderRows.h"

#include "core/CoreStore.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Terminal.h"
#include "core/VietnameseWords.h"
#include "payment/SaleRecorder.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace OpenOrderRows;

namespace {

class SaleRecorderTest : public ::testing::Test
{
protected:
    // The terminal must be wired to the test database, prompter and log before any WriteSale.
    // SaleOrigin is the business day that the tests expect to find in MJDT.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        terminal.db = &t.db();
        terminal.prompter = &prompter;
        terminal.log = &log;
        terminal.day.SaleOrigin = QStringLiteral("20260302");
    }

    // Writes table tableNo's open order for POS 1. Tests that hold several orders at once pass
    // their own firstIseq ranges, such as 1 and 100, or 10 and 20.
    void storeOrder(int tableNo, const QList<Line> &lines, const Header &header = {}, int firstIseq = 1)
    {
        QString error;
        ASSERT_TRUE(store(t.handle(), 1, tableNo, lines, firstIseq, header, &error)) << error.toStdString();
    }

    // The sale is dated at the fixed clock time and takes the terminal's business day.
    SaleRecord saleOf(int tableNo, const QList<Line> &lines)
    {
        return cashSale(1, tableNo, lines, clock.now(), terminal.day.SaleOrigin);
    }

    qint64 count(const QString &sql) { return number(t.handle(), sql); }

    // The connection holds no transaction: a new one can start.
    bool connectionIsFree()
    {
        // If a transaction is still open on this connection, transaction() fails and the result is
        // false. Otherwise the probe transaction is rolled back straight away.
        QSqlDatabase db = t.handle();
        if (!db.transaction())
            return false;
        db.rollback();
        return true;
    }

    // If the log file cannot be opened, this returns an empty string, so the contains() checks
    // that use it fail.
    QString logText()
    {
        QFile file(log.filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Members are initialised in declaration order, so t and clock exist before log uses
    // t.folder() and clock, and before terminal uses clock.
    TestDatabase t;
    FakeClock clock {QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9))};
    FakePrompter prompter;
    DayLog log {t.folder(), clock};
    Terminal terminal{clock};

    // Of these four lines, only C01 (2 × 25000) and T02 (30000 less a 3000 discount) reach HSALE.
    // B03 carries the cancel mark and B04 is also left out. All four stay in HTABLE until a sale
    // removes them.
    const QList<Line> order {
        {QStringLiteral("C01"), QStringLiteral("Cà phê sữa đá"), 25000, 2},
        {QStringLiteral("T02"), QStringLiteral("Trà đào"), 30000, 1, 3000, {}, QStringLiteral("2"), 1,
         QStringLiteral("miễn"), QStringLiteral("2002"), QStringLiteral("CARD9")},
        {QStringLiteral("B03"), QStringLiteral("Bánh mì"), 20000, 1, 0, GetVietnam().V_CANCEL},
        {QStringLiteral("B04"), QStringLiteral("Bánh flan"), 15000, 2, 0, QStringLiteral("1")},
    };
};

}

TEST_F(SaleRecorderTest, StoresTheBillAndTheValidLinesAndRemovesTheOpenOrder)
{
    storeOrder(1, order, {0, QStringLiteral("091500"), {}, 0});
    storeOrder(2, {{QStringLiteral("X"), QStringLiteral("Held"), 1000, 1}}, {}, 100);
    SaleRecord sale = saleOf(1, order);
    sale.checkIn = QStringLiteral("091500");
    sale.RecvAmt = 100000;
    // sale.Accept is 77000 here (80000 less the 3000 discount), so the change is 23000, which is
    // stored as SENDAMT.
    sale.SendAmt = 100000 - sale.Accept;
    sale.Vat = 7000;
    sale.Svc = 500;
    sale.vatGB = 1;

    const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(sale);
    ASSERT_TRUE(outcome.stored()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.billNo, 1);
    EXPECT_EQ(outcome.lineCount, 2);
    EXPECT_TRUE(outcome.tableCleared);
    EXPECT_TRUE(prompter.texts.isEmpty());

    const QList<QVariantList> bill = rows(
        t.handle(), QStringLiteral("SELECT POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, ADVAMT, GIFTAMT, DIVAMT,"
                                   " SALEAMT, ACCEPTAMT, RECVAMT, SENDAMT, VATGB, VAT, SVCAMT, PANMEGB, GJGB, GAKCH,"
                                   " GAKSU, CHECKIN, CHECKOUT, GIFTCARD, INPUTID, INPUTDT, ITIME, OTIME, ASEQ,"
                                   " CARDNO FROM HSALETOTAL"));
    ASSERT_EQ(bill.size(), 1);
    const QVariantList &b = bill.first();
    // Worked through: TOTALAMT 80000 = 50000 + 30000, SALEAMT 3000 is T02's discount, and CASH =
    // ACCEPTAMT = 77000. GAKSU is 1 although the header gave 0 guests. ITIME is the business day
    // plus check-in; CHECKOUT, INPUTDT and OTIME come from the clock.
    const QVariantList expected {1, QStringLiteral("20260302"), 1, QStringLiteral("20260302"), 80000, 77000, 0, 0,
                                 0, 0, 3000, 77000, 100000, 23000, 1, 7000, 500, QStringLiteral("bán"),
                                 QStringLiteral("tiền"), 0, 1, QStringLiteral("091500"), QStringLiteral("140509"),
                                 QString(), QStringLiteral("2000"), QStringLiteral("20260302140509"),
                                 QStringLiteral("20260302091500"), QStringLiteral("20260302140509"), 0, QVariant()};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(b.at(i).toString(), expected.at(i).toString()) << "column " << i;
    EXPECT_TRUE(b.at(29).isNull());

    // Ordering by STOCKCODE fixes the row order as C01 first, then T02.
    const QList<QVariantList> lines = rows(
        t.handle(), QStringLiteral("SELECT ISEQ, POSNO, PNDT, PSEQ, MJDT, PNTM, STOCKCODE, QTY, DANGA, AMOUNT, SVCGB,"
                                   " DCGB, DCAMT, VAT, PANMEGB, GJGB, JRAMT, JRUSEAMT, SMAN, TABLENO, CHECKIN, NAM,"
                                   " YU, GRSNO, SNO, SENDGB, STOCKNAME, OTIME, UNIT, ASEQ FROM HSALE ORDER BY STOCKCODE"));
    ASSERT_EQ(lines.size(), 2);
    const QStringList first {"0", "1", "20260302", "1", "20260302", "20260302093001", "C01", "2", "25000",
                             "50000", "0", "0", "0", "", "bán", "tiền", "0", "0", "2000", "1001", "091500", "0",
                             "2", "", "2001", "1", "Cà phê sữa đá", "20260302140509", "2", "0"};
    // AMOUNT 27000 = 30000 − DCAMT 3000, while DANGA keeps the list price.
    const QStringList second {"0", "1", "20260302", "1", "20260302", "20260302093002", "T02", "1", "30000",
                              "27000", "0", "2", "3000", "miễn", "bán", "tiền", "0", "0", "2000", "1001", "091500",
                              "1", "1", "CARD9", "2002", "2", "Trà đào", "20260302140509", "1", "0"};
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_EQ(lines.at(0).at(i).toString(), first.at(i)) << "first line, column " << i;
        EXPECT_EQ(lines.at(1).at(i).toString(), second.at(i)) << "second line, column " << i;
    }

    // The open order is gone, cancelled rows included; the held table stays.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE WHERE TABLENO = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB WHERE TABLENO = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE WHERE TABLENO = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB WHERE TABLENO = 2")), 1);
    // The recorder must have committed and released its transaction.
    EXPECT_TRUE(connectionIsFree());
}

TEST_F(SaleRecorderTest, GuestsCheckInAndDatesFollowTheTableAndTheBusinessDay)
{
    // Each case gives the guests and check-in as entered and the moment of sale, and lists what
    // should be stored.
    struct Case
    {
        int guests;
        QString checkIn;
        QDateTime now;
        int storedGuests;
        QString storedCheckIn;
        QString pndt;
    };
    // Guests 0 are stored as 1. A blank check-in takes the clock time (23:40 becomes 234000).
    // After midnight PNDT follows the calendar day (20260303) while MJDT stays 20260302.
    const QList<Case> cases {
        {0, QStringLiteral("101500"), QDateTime(QDate(2026, 3, 2), QTime(11, 0)), 1, QStringLiteral("101500"),
         QStringLiteral("20260302")},
        {4, QStringLiteral("  "), QDateTime(QDate(2026, 3, 2), QTime(23, 40)), 4, QStringLiteral("234000"),
         QStringLiteral("20260302")},
        // Past midnight, still the business day of the 2nd.
        {2, QStringLiteral("233000"), QDateTime(QDate(2026, 3, 3), QTime(0, 30, 5)), 2, QStringLiteral("233000"),
         QStringLiteral("20260303")},
    };
    const QList<Line> lines {{QStringLiteral("C01"), QStringLiteral("Cà phê"), 20000, 1}};
    int bill = 0;
    for (const Case &c : cases) {
        // The previous sale removed table 1's order, so each round stores a new one with ISEQ 10,
        // 20 and then 30.
        storeOrder(1, lines, {}, 10 * (bill + 1));
        SaleRecord sale = cashSale(1, 1, lines, c.now, QStringLiteral("20260302"));
        sale.guests = c.guests;
        sale.checkIn = c.checkIn;
        const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(sale);
        ASSERT_TRUE(outcome.stored()) << outcome.error.toStdString();
        // Each round is a new bill for POS 1, numbered 1, 2 and then 3.
        EXPECT_EQ(outcome.billNo, ++bill);
        const QList<QVariantList> r = rows(t.handle(),
                                           QStringLiteral("SELECT GAKSU, CHECKIN, PNDT, MJDT, ITIME FROM HSALETOTAL"
                                                          " WHERE PSEQ = ?"),
                                           {bill});
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][0].toInt(), c.storedGuests);
        EXPECT_EQ(r[0][1].toString(), c.storedCheckIn);
        EXPECT_EQ(r[0][2].toString(), c.pndt);
        EXPECT_EQ(r[0][3].toString(), QStringLiteral("20260302"));
        // ITIME is PNDT joined to the stored check-in, for example 20260303 + 233000.
        EXPECT_EQ(r[0][4].toString(), c.pndt + c.storedCheckIn);
        EXPECT_EQ(number(t.handle(), QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE PSEQ = ? AND CHECKIN = ?"),
                         {bill, c.storedCheckIn}),
                  1);
    }
}

TEST_F(SaleRecorderTest, AReservedTableKeepsItsHeaderAndTheDiscountIsCheckedOut)
{
    // Only the HDC row whose ISEQ matches sale.discountSeq (7) gets the clock time as CHECKOUT.
    // Row 8 keeps a null CHECKOUT.
    t.exec(QStringLiteral("INSERT INTO HDC (CPOSNO, ISEQ, PSEQ, DNAME, AMOUNT) VALUES (1, 7, 1, 'Giảm 10%', 5000)"));
    t.exec(QStringLiteral("INSERT INTO HDC (CPOSNO, ISEQ, PSEQ, DNAME, AMOUNT) VALUES (1, 8, 1, 'other', 1000)"));
    // The RESV mark on the header makes this a reserved table. HTABLE is emptied, but the
    // HTABLE_SUB header stays and tableCleared is false.
    storeOrder(1, order, {2, QStringLiteral("090000"), QStringLiteral("Resv"), 7});
    SaleRecord sale = saleOf(1, order);
    sale.discountSeq = 7;
    const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(sale);
    ASSERT_TRUE(outcome.stored());
    EXPECT_FALSE(outcome.tableCleared);

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB WHERE TABLENO = 1 AND RESV = 'Resv'")), 1);
    EXPECT_EQ(number(t.handle(), QStringLiteral("SELECT COUNT(*) FROM HDC WHERE ISEQ = 7 AND CHECKOUT = '140509'")), 1);
    EXPECT_EQ(number(t.handle(), QStringLiteral("SELECT COUNT(*) FROM HDC WHERE CHECKOUT IS NULL")), 1);
}

TEST_F(SaleRecorderTest, ATotalThatDiffersFromTheStoredLinesWritesNothing)
{
    storeOrder(1, order);
    SaleRecord sale = saleOf(1, order);
    // The sale now claims 81000 against the 80000 worked out from the stored lines.
    sale.SaleTotal += 1000;

    const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(sale);
    EXPECT_EQ(outcome.status, SaleOutcome::TotalMismatch);
    // storedTotal reports the database's figure, so a caller can show both amounts.
    EXPECT_EQ(outcome.storedTotal, 80000);
    ASSERT_EQ(prompter.texts, QStringList {QStringLiteral("Khác với số tiền tính toán..\rkiểm tra lai")});
    EXPECT_EQ(prompter.kinds.first(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 0);
    // All four open rows, the cancelled and excluded lines included, are left as they were.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 4);
    // Unlike a check that stops half-way, no transaction is left behind.
    EXPECT_TRUE(connectionIsFree());
}

TEST_F(SaleRecorderTest, AnOrderAlreadySoldIsNotSoldTwice)
{
    storeOrder(1, order);
    const SaleRecord sale = saleOf(1, order);
    ASSERT_TRUE(SaleRecorder(terminal).WriteSale(sale).stored());
    // A second touch on the same screen finds no open order left.
    EXPECT_EQ(SaleRecorder(terminal).WriteSale(sale).status, SaleOutcome::TotalMismatch);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 2);
}

TEST_F(SaleRecorderTest, AFailingStepRollsEverythingBackWithItsMessage)
{
    struct Case
    {
        QString breakIt;  // DDL that makes one step fail
        QString message;
        QString logLead;
    };
    // Each case makes one step fail. A PSEQ < 0 check rejects every bill number, since numbering
    // starts at 1, and the triggers raise E_TEST when rows are deleted. The step's message must
    // start the prompt, and its log line names bill 1.
    const QList<Case> cases {
        {QStringLiteral("ALTER TABLE HSALETOTAL ADD CONSTRAINT CK_TEST CHECK (PSEQ < 0)"),
         QStringLiteral("Lưu trữ dữ liệu lỗi ( HSALETOTAL ) "), QStringLiteral("HSALETOTAL Error Bill:1 O:5 ")},
        {QStringLiteral("ALTER TABLE HSALE ADD CONSTRAINT CK_TEST CHECK (PSEQ < 0)"),
         QStringLiteral("Lưu trữ dữ liệu lỗi ( HSALE )"), QStringLiteral("HSALE Error Bill:1 O:5 ")},
        {QStringLiteral("CREATE TRIGGER TR_TEST FOR HTABLE BEFORE DELETE AS BEGIN EXCEPTION E_TEST; END"),
         QStringLiteral("Lưu trữ dữ liệu lỗi HTable )"), QStringLiteral("HTable Delete Error Bill:1 O:5 ")},
        {QStringLiteral("CREATE TRIGGER TR_TEST FOR HTABLE_SUB BEFORE DELETE AS BEGIN EXCEPTION E_TEST; END"),
         QStringLiteral("Lưu trữ dữ liệu lỗi ( Table_sub )"), QStringLiteral("Table_sub Delete Error Bill:1 O:5 ")},
    };
    // The exception is created once, because the trigger cases raise it.
    t.exec(QStringLiteral("CREATE EXCEPTION E_TEST 'refused by the test'"));
    storeOrder(1, order);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.logLead.toStdString());
        // Messages are cleared each round so that the size check counts only this case's prompt.
        prompter.texts.clear();
        t.exec(c.breakIt);

        const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(saleOf(1, order));
        EXPECT_EQ(outcome.status, SaleOutcome::Failed);
        ASSERT_EQ(prompter.texts.size(), 1);
        EXPECT_TRUE(prompter.texts.first().startsWith(c.message)) << prompter.texts.first().toStdString();
        EXPECT_GT(prompter.texts.first().size(), c.message.size()); // the database's text follows
        EXPECT_TRUE(logText().contains(c.logLead)) << logText().toStdString();
        // The whole sale is rolled back: no bill and no lines, the four HTABLE rows and one
        // HTABLE_SUB row remain, and so bill 1 is attempted again in the next round.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 4);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE_SUB")), 1);
        EXPECT_TRUE(connectionIsFree());

        // Undoes this round's breakage. For example, section(' ', 0, 2) of "ALTER TABLE HSALE ADD
        // …" gives "ALTER TABLE HSALE", and "DROP CONSTRAINT CK_TEST" is added to it.
        t.exec(c.breakIt.startsWith(QLatin1String("ALTER"))
                   ? c.breakIt.section(QLatin1Char(' '), 0, 2) + QStringLiteral(" DROP CONSTRAINT CK_TEST")
                   : QStringLiteral("DROP TRIGGER TR_TEST"));
    }
    // Once every breakage is removed, the same open order still sells, because none of the failed
    // attempts consumed it.
    EXPECT_TRUE(SaleRecorder(terminal).WriteSale(saleOf(1, order)).stored());
}

TEST_F(SaleRecorderTest, AFailingDiscountCheckOutIsLoggedAndTheSaleGoesOn)
{
    t.exec(QStringLiteral("CREATE EXCEPTION E_TEST 'refused by the test'"));
    t.exec(QStringLiteral("INSERT INTO HDC (CPOSNO, ISEQ, PSEQ, DNAME, AMOUNT) VALUES (1, 7, 1, 'Giảm', 5000)"));
    // Every update to HDC now fails. Checking out the discount is that update, yet the sale is
    // still stored, with no prompt and only an "HDC " line in the log.
    t.exec(QStringLiteral("CREATE TRIGGER TR_TEST FOR HDC BEFORE UPDATE AS BEGIN EXCEPTION E_TEST; END"));
    storeOrder(1, order);
    SaleRecord sale = saleOf(1, order);
    sale.discountSeq = 7;
    EXPECT_TRUE(SaleRecorder(terminal).WriteSale(sale).stored());
    EXPECT_TRUE(prompter.texts.isEmpty());
    EXPECT_TRUE(logText().contains(QStringLiteral("HDC "))) << logText().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 0);
}

TEST_F(SaleRecorderTest, WorkLeftOpenByAnotherScreenIsNeitherCommittedNorSold)
{
    storeOrder(1, order);
    QSqlDatabase db = t.handle();
    // This opens a transaction on the same connection the recorder uses and leaves it uncommitted
    // with a READYAMT row.
    ASSERT_TRUE(db.transaction());
    {
        QSqlQuery pending(db);
        ASSERT_TRUE(pending.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, AMOUNT) VALUES (1, 500)")));
    }
    const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(saleOf(1, order));
    EXPECT_EQ(outcome.status, SaleOutcome::Failed);
    // The recorder stops at its Begin step instead of joining or committing the pending work.
    // After rollback the READYAMT row is gone, so it was never committed.
    EXPECT_EQ(outcome.step, SaleStep::Begin);
    EXPECT_EQ(prompter.texts.size(), 1);
    db.rollback();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM READYAMT")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HTABLE")), 4);
}

TEST_F(SaleRecorderTest, BillNumbersContinueAfterArchivedBillsAndNeverRepeat)
{
    // POS 1's archived bill 7 counts toward the next number, but POS 2's bill 30 does not, so the
    // first sale gets bill 8.
    t.exec(QStringLiteral("INSERT INTO WHSALETOTAL (SALEDT, POSNO, MJDT, PSEQ) VALUES ('20260302', 1, '20260302', 7)"));
    t.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, MJDT, PSEQ) VALUES (2, '20260302', 30)"));
    const QList<Line> lines {{QStringLiteral("C01"), QStringLiteral("Cà phê"), 20000, 1}};
    storeOrder(1, lines, {}, 1);
    EXPECT_EQ(SaleRecorder(terminal).WriteSale(cashSale(1, 1, lines, clock.now(), QStringLiteral("20260302"))).billNo,
              8);

    // A second terminal with the same number settles while this one is
    // between starting its transaction and taking its number: this one
    // loses the number to it and takes the next.
    storeOrder(1, lines, {}, 10);
    storeOrder(2, lines, {}, 20);
    TestDatabase *shared = &t;
    bool otherDone = false;
    int otherBill = 0;
    SaleRecorder recorder(terminal);
    // This runs the other terminal's sale only once, at the first "begun". otherDone stops it from
    // running again if the point is reached a second time.
    recorder.setProbe([&](const QString &point) {
        if (point != QLatin1String("begun") || otherDone)
            return;
        otherDone = true;
        // This is a separate connection on the same database file, opened and closed within the
        // probe. It writes the sale through SaleStore directly.
        Database other;
        DatabaseLocation location;
        location.filePath = shared->filePath();
        const StoreResult<> opened = other.open(location);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        SaleStore store(other.handle());
        const SaleOutcome o = store.record(cashSale(1, 2, lines, clock.now(), QStringLiteral("20260302")));
        ASSERT_TRUE(o.stored()) << o.error.toStdString();
        otherBill = o.billNo;
    });
    const SaleOutcome outcome = recorder.WriteSale(cashSale(1, 1, lines, clock.now(), QStringLiteral("20260302")));
    ASSERT_TRUE(outcome.stored()) << outcome.error.toStdString();
    // The other terminal took 9 while this sale was under way, so this one skips to 10. POS 1 ends
    // up with three distinct bills: 8, 9 and 10.
    EXPECT_EQ(otherBill, 9);
    EXPECT_EQ(outcome.billNo, 10);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT PSEQ) FROM HSALETOTAL WHERE POSNO = 1")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE WHERE POSNO = 1 AND PSEQ = 10")), 1);
}

TEST_F(SaleRecorderTest, TheNextOrdersNumberIsTakenWithASaleThatFreesTheTable)
{
    // The cases run in order against one HORDNO table, so each expected counter depends on the
    // cases before it.
    struct Case
    {
        const char *name;
        bool asked;
        QString resv;     // a reserved table keeps its header: its next order is loaded
        qint64 totalOff;  // a sale that is refused takes nothing
        int nextOrderNo;
        QString counter;  // hOrdNo afterwards
    };
    // With {7, false, 99}, the first sale of the day gets 7 and the next gets 8. When no number is
    // asked for, the table is reserved, or the sale is refused, nextOrderNo is 0 and the counter
    // stays at 8.
    const QList<Case> cases {
        {"first number of the day", true, {}, 0, 7, QStringLiteral("20260302|7")},
        {"the next number", true, {}, 0, 8, QStringLiteral("20260302|8")},
        {"not asked for", false, {}, 0, 0, QStringLiteral("20260302|8")},
        {"reserved table", true, QStringLiteral("Resv"), 0, 0, QStringLiteral("20260302|8")},
        {"refused sale", true, {}, 1000, 0, QStringLiteral("20260302|8")},
    };
    // An earlier day's counter goes with the first number of the day.
    t.exec(QStringLiteral("INSERT INTO HORDNO (SALEDT, ISEQ) VALUES ('20260301', 41)"));
    const QList<Line> lines {{QStringLiteral("C01"), QStringLiteral("Cà phê"), 20000, 1}};
    int firstIseq = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied so that a reserved header left by an earlier case does not carry
        // into the next one.
        t.exec(QStringLiteral("DELETE FROM HTABLE"));
        t.exec(QStringLiteral("DELETE FROM HTABLE_SUB"));
        storeOrder(1, lines, {0, QStringLiteral("093000"), c.resv}, firstIseq);
        firstIseq += 10;
        SaleRecord sale = saleOf(1, lines);
        sale.SaleTotal += c.totalOff;
        if (c.asked)
            sale.nextOrder = SaleRecord::OrderNumbering {7, false, 99};
        const SaleOutcome outcome = SaleRecorder(terminal).WriteSale(sale);
        EXPECT_EQ(outcome.stored(), c.totalOff == 0);
        EXPECT_EQ(outcome.nextOrderNo, c.nextOrderNo);
        QStringList counter;
        for (const QVariantList &row : rows(t.handle(), QStringLiteral("SELECT SALEDT, ISEQ FROM HORDNO ORDER BY SALEDT")))
            counter << row.at(0).toString() + QLatin1Char('|') + row.at(1).toString();
        // HORDNO must hold exactly one row, in the form business day|last number.
        EXPECT_EQ(counter, QStringList {c.counter});
    }
}

TEST_F(SaleRecorderTest, AnOrderNumberTakenElsewhereMeanwhileMakesTheSaleStartAgain)
{
    // The day's counter starts at 20, so the numbers handed out here are 21 and 22.
    t.exec(QStringLiteral("INSERT INTO HORDNO (SALEDT, ISEQ) VALUES ('20260302', 20)"));
    const QList<Line> lines {{QStringLiteral("C01"), QStringLiteral("Cà phê"), 20000, 1}};
    storeOrder(1, lines);
    TestDatabase *shared = &t;
    int otherNumber = 0;
    int attempts = 0;
    SaleRecorder recorder(terminal);
    // attempts counts how many times the sale reaches "begun". The other terminal takes a number
    // only once, at the first "deleted" point, after this sale has removed the open order.
    recorder.setProbe([&](const QString &point) {
        if (point == QLatin1String("begun"))
            ++attempts;
        if (point != QLatin1String("deleted") || otherNumber != 0)
            return;
        // Another terminal takes an order number after this sale began.
        Database other;
        DatabaseLocation location;
        location.filePath = shared->filePath();
        const StoreResult<> opened = other.open(location);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        // valueOr(-1) turns a failed take into -1, which then fails the check for 21.
        otherNumber = CoreStore(other.handle()).takeOrderNumber(QStringLiteral("20260302"), 1, false, 99).valueOr(-1);
    });
    SaleRecord sale = saleOf(1, lines);
    sale.nextOrder = SaleRecord::OrderNumbering {1, false, 99};
    const SaleOutcome outcome = recorder.WriteSale(sale);
    ASSERT_TRUE(outcome.stored()) << outcome.error.toStdString();
    EXPECT_EQ(otherNumber, 21);
    EXPECT_EQ(outcome.nextOrderNo, 22);
    // The clash makes the whole sale start again (two attempts), yet only one bill with one line
    // is stored, and it gets the next free number, 22.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 1);
}
