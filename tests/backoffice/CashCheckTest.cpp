/*
 * Tests the CashCheck back-office reports against a hand-built day on terminal 1 and a generated
 * day on two terminals. The fixture writes rows straight into HSALETOTAL, HSALE, READYAMT, INOUT
 * and CLOSESALE with SQL. Each test calls show with a report and a date, then compares the
 * resulting lines, flattened by shown into caption|label|count|amount strings. Other tests cover a
 * read error, a day moved to the history tables, the print forms, and the TfmCashCheck screen
 * reached through ManagementMenu. A test must call fillDay before show to see any figure other
 * than zero.
 */
#include "BackOfficeFixture.h"

#include "backoffice/BackOfficeStore.h"
#include "backoffice/CashCheck.h"
#include "core/JournalStore.h"
#include "backoffice/ManagementMenu.h"
#include "backoffice/screens/ManagementActions.h"
#include "backoffice/screens/TfmCashCheck.h"
#include "core/IniFile.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "printing/TfmQRtype1.h"
#include "printing/TfmQRtype2.h"
#include "printing/devices/TerminalPrinters.h"
#include "support/SalesDayGenerator.h"
#include "ui/ModalAnswer.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Every line of a report as "caption|label|count|amount".
QStringList shown(const CashCheck &check)
{
    // An empty line reads "|||" and a heading reads "PosNO : 1|||", which is how the expected
    // lists spell them.
    QStringList lines;
    for (const CashCheckLine &l : check.lines())
        lines << QStringList {l.caption, l.values[0], l.values[1], l.values[2]}.join(QLatin1Char('|'));
    return lines;
}

// The line whose label (or caption) is `label`; an empty line when none.
CashCheckLine lineOf(const CashCheck &check, const QString &label)
{
    // Matches the first value or the caption, because some reports put their text in the caption
    // ("Cà phê đen đá|3|75.000|0") and others in the first value; the first match wins.
    for (const CashCheckLine &l : check.lines())
        if (l.values[0] == label || l.caption == label)
            return l;
    // A default line has empty values, so a missing label fails the comparison instead of indexing
    // out of range.
    return {};
}

QString amount(qint64 value)
{
    // Formats a number the way the reports do, e.g. 500000 as "500.000", so generated figures can
    // be compared as text.
    return FormatAmount(value);
}

// A small open day on terminal 1, 2 March 2026, whose figures are worked out
// by hand: four sales (one a cash refund) and one cancelled bill, a bill of
// terminal 2 and one of the day before that must not count, a float, cash
// movements (one cancelled), and the cash registered at a close.
class CashCheckTest : public BackOfficeTest
{
protected:
    void SetUp() override
    {
        BackOfficeTest::SetUp();
        Settings &s = terminal.settings;
        // SummaryOfTheOpenDay turns vatGB and DspTblinwon the other way later and then expects
        // some lines to be gone.
        s.vatGB = 1;
        s.DspTblinwon = true;
        // The business day starts at 06:00. So the hourly report's first row is 6~7, and a bill at
        // 01:15 on the next calendar date still falls in this day's 1~2 row.
        s.TimeOrigin = QStringLiteral("06:00");
        // The clock sits inside the business day 20260302, the day an empty date resolves to in
        // ChoiceDateAndKeypad.
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(15, 0)));
    }

    // Writes one bill total row. By column, SALEAMT takes discount, SALEAMT2 takes discount2,
    // ACCEPTAMT takes total minus discount, and PNDT takes the first eight characters of oTime.
    // Bill 2 thus stores 20000, 5000 and 180000. GAKSU holds the guest count.
    void bill(int posNo, int pSeq, const QString &mjdt, const QString &oTime, qint64 total, qint64 discount,
              qint64 discount2, qint64 vat, qint64 cash, qint64 credit, int guests, const QString &panmeGB,
              const QString &cashier)
    {
        t.exec(QStringLiteral("INSERT INTO HSALETOTAL (POSNO, PNDT, PSEQ, MJDT, TOTALAMT, CASH, CREDIT, GIFTAMT, DIVAMT,"
                              " SALEAMT, SALEAMT2, ACCEPTAMT, VATGB, VAT, SVCAMT, PANMEGB, GAKSU, GIFTCARD, INPUTID,"
                              " OTIME) VALUES (%1, '%2', %3, '%4', %5, %6, %7, 0, 0, %8, %9, %10, 1, %11, 0, '%12',"
                              " %13, '', '%14', '%15')")
                   .arg(posNo)
                   .arg(oTime.left(8))
                   .arg(pSeq)
                   .arg(mjdt)
                   .arg(total)
                   .arg(cash)
                   .arg(credit)
                   .arg(discount)
                   .arg(discount2)
                   .arg(total - discount)
                   .arg(vat)
                   .arg(panmeGB)
                   .arg(guests)
                   .arg(cashier, oTime));
    }

    // Writes one product line of terminal 1 on 20260302. The product reports show amount and dc in
    // separate columns, e.g. Bánh flan 2 for 36.000 with 4.000 off.
    void saleLine(int pSeq, const QString &code, const QString &name, int qty, qint64 amount, qint64 dc,
                  const QString &panmeGB)
    {
        t.exec(QStringLiteral("INSERT INTO HSALE (POSNO, PSEQ, MJDT, STOCKCODE, STOCKNAME, QTY, AMOUNT, DCAMT, PANMEGB)"
                              " VALUES (1, %1, '20260302', '%2', '%3', %4, %5, %6, '%7')")
                   .arg(pSeq)
                   .arg(code, name)
                   .arg(qty)
                   .arg(amount)
                   .arg(dc)
                   .arg(panmeGB));
    }

    void fillDay()
    {
        const QString sale = GetVietnam().V_PANME;
        const QString cancel = GetVietnam().V_CANCEL;
        const QString day = QStringLiteral("20260302");
        // Bill 1: 06:30, 2 guests, paid 100000 in cash; it is the 6~7 hour row.
        bill(1, 1, day, QStringLiteral("20260302063000"), 100000, 0, 0, 9090, 100000, 0, 2, sale, QStringLiteral("2000"));
        // Bill 2: 200000 with 20000 off (5000 of it in discount2), paid 180000 by card; its 3
        // guests and the net 180.000 form the 12~13 row.
        bill(1, 2, day, QStringLiteral("20260302121000"), 200000, 20000, 5000, 16363, 0, 180000, 3, sale,
             QStringLiteral("2000"));
        // Bill 3 has an 01:15 time on 3 March but MJDT 20260302, so it counts in this day. It is
        // split 20000 cash and 30000 card.
        bill(1, 3, day, QStringLiteral("20260303011500"), 50000, 0, 0, 4545, 20000, 30000, 1, sale,
             QStringLiteral("1000"));
        // A cash refund, with a negative total and VAT. It appears as "tiền mặt trở lại|1|-30.000"
        // and in the 13~14 row, but not in the averages.
        bill(1, 4, day, QStringLiteral("20260302130000"), -30000, 0, 0, -2727, -30000, 0, 1, sale,
             QStringLiteral("1000"));
        // Marked with the cancel word, so it is counted only on the cancel line (1 for 40.000) and
        // not in totals, VAT or payments.
        bill(1, 5, day, QStringLiteral("20260302140000"), 40000, 0, 0, 3636, 40000, 0, 1, cancel,
             QStringLiteral("2000"));
        // Terminal 2's bill: 999.000 would show up anywhere terminal 1's figures leaked into it.
        bill(2, 1, day, QStringLiteral("20260302100000"), 999000, 0, 0, 0, 999000, 0, 9, sale, QStringLiteral("1000"));
        // Dated the day before, so it must stay out of every 20260302 figure.
        bill(1, 9, QStringLiteral("20260301"), QStringLiteral("20260301100000"), 777000, 0, 0, 0, 777000, 0, 9, sale,
             QStringLiteral("1000"));

        // Coffee 2 for 50000 here plus 1 for 25000 on bill 2 gives the "Cà phê đen đá|3|75.000"
        // line.
        saleLine(1, QStringLiteral("1001"), QStringLiteral("Cà phê đen đá"), 2, 50000, 0, sale);
        saleLine(1, QStringLiteral("4001"), QStringLiteral("Bánh mì thịt"), 1, 30000, 0, sale);
        saleLine(2, QStringLiteral("1001"), QStringLiteral("Cà phê đen đá"), 1, 25000, 0, sale);
        saleLine(2, QStringLiteral("4003"), QStringLiteral("Bánh flan"), 2, 36000, 4000, sale);
        // The cancelled bill's line, left out of the product total 141.000, which is the sum of
        // the other four lines.
        saleLine(5, QStringLiteral("1002"), QStringLiteral("Cà phê sữa đá"), 1, 29000, 0, cancel);

        // The only float that counts for terminal 1: 500.000 at 06:00.
        t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTTM, POSNO, SMAN, AMOUNT, SALEDT) VALUES"
                              " (1, '0600', 1, '2000', 500000, '20260302')"));
        // CANGB '1' marks it cancelled, so its 300000 stays out of the drawer.
        t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTTM, POSNO, SMAN, AMOUNT, SALEDT, CANGB) VALUES"
                              " (2, '0610', 1, '2000', 300000, '20260302', '1')"));
        // Terminal 2's float, which terminal 1's summary must not include.
        t.exec(QStringLiteral("INSERT INTO READYAMT (ISEQ, INPUTTM, POSNO, SMAN, AMOUNT, SALEDT) VALUES"
                              " (3, '0600', 2, '1000', 700000, '20260302')"));
        // canGB is pasted into the SQL as text, hence "NULL" for a live row and "'1'" (quoted) for
        // a cancelled one. time is HHMMSS, and the report shows it as HH:MM.
        const auto movement = [this](int iSeq, const char *code, const char *name, const QString &word,
                                     qint64 amount, const char *time, const char *canGB) {
            t.exec(QStringLiteral("INSERT INTO INOUT (ISEQ, INOUTTM, POSNO, ACCCODE, ACCNAME, INOUTGB, AMOUNT, SMAN,"
                                  " SALEDT, CANGB) VALUES (%1, '%2', 1, '%3', '%4', '%5', %6, '2000', '20260302', %7)")
                       .arg(iSeq)
                       .arg(QLatin1String(time), QLatin1String(code), QString::fromUtf8(name), word)
                       .arg(amount)
                       .arg(QLatin1String(canGB)));
        };
        const VietnameseWords &words = GetVietnam();
        movement(1, "11", "Mua nguyên liệu", words.V_OUT_AMT, 20000, "100000", "NULL");
        movement(2, "01", "Tiền lẻ", words.V_IN_AMT, 100000, "070000", "NULL");
        movement(3, "11", "Mua nguyên liệu", words.V_OUT_AMT, 50000, "090000", "NULL");
        // Cancelled, so its 80000 is neither listed nor taken from the drawer.
        movement(4, "12", "Nộp ngân hàng", words.V_OUT_AMT, 80000, "110000", "'1'");
        // CURCASH 610000 is the cash counted at the close. Against the drawer's 620.000 it gives
        // the -10.000 over/short line.
        t.exec(QStringLiteral("INSERT INTO CLOSESALE (ISEQ, INPUTDT, POSNO, SALEGB, CURCASH, SALETOTAL2) VALUES"
                              " (1, '20260302', 1, '3', 610000, 620000)"));
    }

    // Settings changed after construction still change the next show, as the second half of
    // SummaryOfTheOpenDay relies on.
    CashCheck check {terminal};
};

} // namespace

// The summary of the open day: every line, with the drawer's cash from the
// float, the movements that are not cancelled and the cash sales, and the
// journal summary of the terminal's day after it.
TEST_F(CashCheckTest, SummaryOfTheOpenDay)
{
    fillDay();
    JournalEntry opened;
    opened.PosNo = 1;
    opened.SaleDT = QStringLiteral("20260302");
    opened.UserID = QStringLiteral("2000");
    opened.Kind = JournalKind::DrawerOpened;
    // One drawer opening per terminal. Only terminal 1's should reach the journal lines after the
    // summary.
    ASSERT_TRUE(JournalStore(t.handle()).appendAlone(opened).ok());
    opened.PosNo = 2;
    ASSERT_TRUE(JournalStore(t.handle()).appendAlone(opened).ok());

    ASSERT_TRUE(check.show(CashCheck::Summary, QStringLiteral("20260302"))) << check.message().toStdString();
    // The date is the terminal's SaleOrigin, so the open tables are read rather than the history
    // tables.
    EXPECT_FALSE(check.readHistory());
    // From fillDay: the drawer is 500.000 float + 100.000 in − 50.000 − 20.000 out + 90.000 cash =
    // 620.000, and the repeated account name is left blank. The total is bills 1–4: 100.000 +
    // 200.000 + 50.000 − 30.000 = 320.000, less 20.000 discount = 300.000. The averages divide
    // 300.000 by the 3 sale bills and by their 6 guests. VAT is 9.090 + 16.363 + 4.545 − 2.727 =
    // 27.271. Cash is 100.000 + 20.000 − 30.000 over 3 bills, and card is 180.000 + 30.000 over 2.
    const QStringList expected = {
        QStringLiteral("PosNO : 1|||"),
        QStringLiteral("|Tiền chuẩn bị|06:00|500.000"),
        QStringLiteral("|Tiền lẻ|07:00|100.000"),
        QStringLiteral("|Mua nguyên liệu|09:00|50.000"),
        QStringLiteral("||10:00|20.000"),
        QStringLiteral("|||"),
        QStringLiteral("|trung bình|3|100.000"),
        QStringLiteral("|người Giá trung bình|6|50.000"),
        QStringLiteral("|||"),
        QStringLiteral("|tiền mặt Thay đổi||620.000"),
        QStringLiteral("|||"),
        QStringLiteral("|||"),
        QStringLiteral("|Tổng số tiền|4|320.000"),
        QStringLiteral("|||"),
        QStringLiteral("|-Giảm giá|1|5.000"),
        QStringLiteral("|-Giảm giá |0|15.000"),
        QStringLiteral("|Tổng giảm giá|1|20.000"),
        QStringLiteral("|||"),
        QStringLiteral("|Số tiền trước thuế ||272.729"),
        QStringLiteral("|Số tiền sau thuế|4|27.271"),
        QStringLiteral("|Tổng số đơn hàng||300.000"),
        QStringLiteral("|||"),
        QStringLiteral("|đăng ký thay đổi||610.000"),
        QStringLiteral("|POS Thay đổi||620.000"),
        QStringLiteral("|tiền dư thừa/ thiếu||-10.000"),
        QStringLiteral("|||"),
        QStringLiteral("|tiền mặt|3|90.000"),
        QStringLiteral("|Thẻ Card|2|210.000"),
        QStringLiteral("|||"),
        QStringLiteral("|") + GetVietnam().V_CANCEL + QStringLiteral("|1|40.000"),
        QStringLiteral("|tiền mặt trở lại|1|-30.000"),
        QStringLiteral("|||"),
    };
    const QStringList lines = shown(check);
    // The summary goes on past these lines with the journal, so only its start is compared
    // exactly.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    // The journal of this terminal's day follows: one drawer opening.
    const QStringList journal = lines.mid(expected.size());
    ASSERT_FALSE(journal.isEmpty());
    // A count of 1 even though two openings were stored: terminal 2's is excluded.
    EXPECT_EQ(journal.first(), QStringLiteral("|Nhật ký|1|"));
    EXPECT_TRUE(journal.contains(QStringLiteral("|Nhân viên 2000|1|")));

    // Settings take lines away or add them.
    Settings &s = terminal.settings;
    // Each switch flips a setting from SetUp or adds a gift or division option, and the checks
    // below look only for lines gone or added.
    s.NoAllSale = true;
    s.DspTblinwon = false;
    s.vatGB = 0;
    s.CalcGift = true;
    s.CalcDiv = true;
    s.useGiftGB = true;
    t.exec(QStringLiteral("INSERT INTO HGIFT (CPOS, QTY, SALEDT) VALUES (1, 3, '20260302')"));
    // The cancelled gift row (5) must not count, so the voucher quantity line shows 3.
    t.exec(QStringLiteral("INSERT INTO HGIFT (CPOS, QTY, SALEDT, CANGB) VALUES (1, 5, '20260302', '1')"));
    ASSERT_TRUE(check.show(CashCheck::Summary, QStringLiteral("20260302")));
    const QStringList changed = shown(check);
    for (const char *gone : {"|người Giá trung bình|", "|-Giảm giá|", "|Tổng giảm giá|", "|Số tiền sau thuế|"})
        EXPECT_FALSE(changed.join(QLatin1Char('\n')).contains(QString::fromUtf8(gone))) << gone;
    EXPECT_TRUE(changed.contains(QStringLiteral("|Phiếu Số lượng||3")));
    // The gift and division lines show zeros, since every bill stored GIFTAMT and DIVAMT as 0.
    EXPECT_TRUE(changed.contains(QStringLiteral("|Phiếu quà tặng|0|0")));
    EXPECT_TRUE(changed.contains(QStringLiteral("|Chấn thương|0|0")));
}

// The product, category, short and quantity reports of the same day.
TEST_F(CashCheckTest, ProductAndCategoryReports)
{
    fillDay();
    struct Case
    {
        CashCheck::Report report;
        QStringList lines;
    };
    // SalesDetail groups by category: drinks are 3 for 75.000, food is 1 + 2 items for 30.000 +
    // 36.000 with 4.000 off, and the grand total is 6 for 141.000. It ends with a blank line.
    const Case cases[] = {
        {CashCheck::SalesDetail,
         {QStringLiteral("PosNO : 1|||"), QStringLiteral("[Đồ uống]|||"), QStringLiteral("Cà phê đen đá|3|75.000|0"),
          QStringLiteral("==Tổng Phân loại==|3|75.000|0"), QStringLiteral("|||"), QStringLiteral("[Đồ ăn]|||"),
          QStringLiteral("Bánh mì thịt|1|30.000|0"), QStringLiteral("Bánh flan|2|36.000|4.000"),
          QStringLiteral("==Tổng Phân loại==|3|66.000|4.000"), QStringLiteral("|||"),
          QStringLiteral("T o t a l|6|141.000|4.000"), QStringLiteral("|||")}},
        {CashCheck::ShortSummary, {QStringLiteral("PosNO : 1|||"), QStringLiteral("|tổng Bán hàng||270.002")}},
        {CashCheck::ProductQuantities,
         {QStringLiteral("PosNO : 1|||"), QStringLiteral("|Cà phê đen đá|3|"), QStringLiteral("|Bánh mì thịt|1|"),
          QStringLiteral("|Bánh flan|2|"), QStringLiteral("|||"), QStringLiteral("|T o t a l|6|")}},
        {CashCheck::PerCategory,
         {QStringLiteral("PosNO : 1|||"), QStringLiteral("Đồ uống|3|75.000|0"), QStringLiteral("Đồ ăn|3|66.000|4.000"),
          QStringLiteral("|||"), QStringLiteral("T o t a l|6|141.000|4.000")}},
    };
    for (const Case &c : cases) {
        // c.report streams as its enum number, which tells the failing case apart.
        ASSERT_TRUE(check.show(c.report, QStringLiteral("20260302"))) << c.report;
        EXPECT_EQ(shown(check), c.lines) << c.report;
    }
    // Checked after the loop, so these are the widths of the last report shown, PerCategory.
    EXPECT_EQ(check.columnWidths(), (std::array<int, 4> {140, 40, 90, 90}));

    // Per cashier, over every terminal: cashier 2000 took bills 1, 2 and the
    // cancelled one, and entered the float.
    ASSERT_TRUE(check.show(CashCheck::PerCashier, QStringLiteral("20260302")));
    const QStringList lines = shown(check);
    // The cashier's name heads the cashier's block, and the checked lines follow it directly.
    const int at = int(lines.indexOf(QStringLiteral("Lê Văn Hùng|||")));
    ASSERT_GE(at, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // The cashier's averages take bills 1 and 2 only: (100.000 + 180.000) / 2 = 140.000, and over
    // 2 + 3 = 5 guests that is 56.000. The cancelled bill 5 stays out.
    EXPECT_EQ(lines.mid(at + 1, 6),
              (QStringList {QStringLiteral("|tiền Chuẩn bị|06:00|500.000"), QStringLiteral("|Tiền lẻ|07:00|100.000"),
                            QStringLiteral("|Mua nguyên liệu|09:00|50.000"), QStringLiteral("||10:00|20.000"),
                            QStringLiteral("|Trung bình |2|140.000"), QStringLiteral("|người trung bình|5|56.000")}))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// The hourly report runs from the hour the business day starts, round the
// clock; a bill after midnight counts in its own hour.
TEST_F(CashCheckTest, HoursStartAtTheBusinessDayStart)
{
    fillDay();
    ASSERT_TRUE(check.show(CashCheck::PerHour, QStringLiteral("20260302")));
    const QStringList lines = shown(check);
    // Rows: the terminal heading, the column titles, one row per hour and the total. Hour h sits
    // at index 2 + (h − 6) mod 24.
    ASSERT_EQ(lines.size(), 1 + 1 + 24 + 1);
    EXPECT_EQ(lines[1], QStringLiteral("|Thời gian|Số người|Số tiền"));
    // Bill 1's two guests at 06:30.
    EXPECT_EQ(lines[2], QStringLiteral("|6~7|2|100.000"));
    EXPECT_EQ(lines[8], QStringLiteral("|12~13|3|180.000"));
    EXPECT_EQ(lines[9], QStringLiteral("|13~14|1|-30.000"));
    EXPECT_EQ(lines[19], QStringLiteral("|23~24|0|0"));
    EXPECT_EQ(lines[20], QStringLiteral("|0~1|0|0"));
    // The 01:15 bill falls in its own clock hour, near the end of the list rather than at its
    // start.
    EXPECT_EQ(lines[21], QStringLiteral("|1~2|1|50.000"));
    EXPECT_EQ(lines[25], QStringLiteral("|5~6|0|0"));
    // Guests 2 + 3 + 1 + 1 and amounts 100.000 + 180.000 − 30.000 + 50.000. The cancelled bill is
    // absent.
    EXPECT_EQ(lines[26], QStringLiteral("|T o t a l|7|300.000"));
}

// A closed day is read from the history tables the archive moved it to; a
// day without bills shows zeros and averages of 0.
TEST_F(CashCheckTest, ClosedDayReadsTheHistoryTables)
{
    fillDay();
    ASSERT_TRUE(check.show(CashCheck::Summary, QStringLiteral("20260302")));
    const QStringList open = shown(check);
    // Moves everything dated before 20260303 into the history tables, including the other
    // terminal's bills and the earlier day's.
    ASSERT_TRUE(BackOfficeStore(t.handle())
                    .moveOlderSales(QStringLiteral("20260303"), std::nullopt, QStringLiteral("20260303"),
                                    QStringLiteral("060000"), {})
                    .ok());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALETOTAL")), 0);
    // With the terminal's day moved on, 20260302 is now a past day.
    terminal.day.SaleOrigin = QStringLiteral("20260303");
    ASSERT_TRUE(check.show(CashCheck::Summary, QStringLiteral("20260302")));
    EXPECT_TRUE(check.readHistory());
    // The history tables must give the very same lines as the open tables did.
    EXPECT_EQ(shown(check), open);

    // The open day now has no bills.
    ASSERT_TRUE(check.show(CashCheck::Summary, QStringLiteral("20260303")));
    EXPECT_FALSE(check.readHistory());
    // No bills means averages of 0 and no division by a zero bill count.
    EXPECT_EQ(lineOf(check, QStringLiteral("trung bình")).values[1], QStringLiteral("0"));
    EXPECT_EQ(lineOf(check, QStringLiteral("trung bình")).values[2], QStringLiteral("0"));
    EXPECT_EQ(lineOf(check, QStringLiteral("người Giá trung bình")).values[2], QStringLiteral("0"));
    EXPECT_EQ(lineOf(check, QStringLiteral("Tổng số tiền")).values[2], QStringLiteral("0"));
    ASSERT_TRUE(check.show(CashCheck::PerCashier, QStringLiteral("20260303")));
    // With no bills or floats, the cashier report holds only its heading and the closing blank
    // line.
    EXPECT_EQ(shown(check), (QStringList {QStringLiteral("PosNO : 1|||"), QStringLiteral("|||")}));
}

// No report chosen; an empty date is today's; the keypad types the date.
TEST_F(CashCheckTest, ChoiceDateAndKeypad)
{
    // A report index below zero is refused and the message asks for a choice.
    EXPECT_FALSE(check.show(-1, QStringLiteral("20260302")));
    EXPECT_EQ(check.message(), QStringLiteral("lựa chọn."));
    // An empty date falls back to the terminal's day, which is 20260302 here.
    EXPECT_TRUE(check.show(CashCheck::ShortSummary, QString()));
    EXPECT_EQ(check.date(), QStringLiteral("20260302"));

    QString date;
    // Keys are appended until the text is eight characters long; later keys ("1", "9") are
    // dropped, and CLEAR empties it. Here "2" "0" "26" "00" "3" "0" reach "20260030", and after
    // CLEAR "2" "0" "00" give "2000".
    for (const char *key : {"2", "0", "26", "00", "3", "0", "1", "9", "CLEAR", "2", "0", "00"})
        date = CashCheck::typeKey(date, QLatin1String(key));
    EXPECT_EQ(date, QStringLiteral("2000"));
    // "2000" plus "2603" fills eight characters, so the last "00" is ignored.
    for (const char *key : {"2", "6", "0", "3", "00"})
        date = CashCheck::typeKey(date, QLatin1String(key));
    EXPECT_EQ(date, QStringLiteral("20002603"));
}

// A float that cannot be read stops the report where it is, with the
// database's reason on the message line.
TEST_F(CashCheckTest, AReadErrorStopsTheReportWithItsReason)
{
    fillDay();
    t.exec(QStringLiteral("DROP TABLE READYAMT"));
    EXPECT_FALSE(check.show(CashCheck::Summary, QStringLiteral("20260302")));
    EXPECT_TRUE(check.message().startsWith(QStringLiteral("Có bất kỳ lỗi : "))) << check.message().toStdString();
    EXPECT_TRUE(check.message().contains(QStringLiteral("READYAMT"))) << check.message().toStdString();
    // Only the terminal heading was written before the float read failed: the report does not go
    // on past the error.
    EXPECT_EQ(shown(check), QStringList {QStringLiteral("PosNO : 1|||")});
}

// A generated busy day on two terminals: each terminal's report holds the
// figures the generator wrote for it.
TEST_F(CashCheckTest, GeneratedDayAddsUp)
{
    SalesDayPlan plan;
    plan.date = QStringLiteral("20260302");
    plan.bills = 700;
    plan.lines = 7000;
    QMap<int, SalesDayTally> tally;
    // The generator reports problems as text; empty means the day was written. tally holds each
    // terminal's expected figures.
    ASSERT_EQ(fillSalesDay(t.handle(), plan, &tally), QString());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 7000);
    for (const int posNo : {1, 2}) {
        SCOPED_TRACE(posNo);
        const SalesDayTally &f = tally[posNo];
        // The day must contain cancelled and refunded bills, or the cancel and refund lines would
        // not be tested.
        ASSERT_GT(f.cancelledCount, 0);
        ASSERT_GT(f.refundCount, 0);
        // The report follows the current terminal setting, so each pass reads one terminal's
        // figures.
        terminal.settings.CurPosNo = QString::number(posNo);
        ASSERT_TRUE(check.show(CashCheck::Summary, plan.date));
        const auto figures = [this](const QString &label) {
            const CashCheckLine l = lineOf(check, label);
            return l.values[1] + QLatin1Char('/') + l.values[2];
        };
        const auto pair = [](qint64 n, qint64 a) { return amount(n) + QLatin1Char('/') + amount(a); };
        const qint64 net = f.salesTotal - f.discount;
        // Integer division, as with the hand-built day's 300.000 / 3.
        EXPECT_EQ(figures(QStringLiteral("trung bình")), pair(f.saleBills, net / f.saleBills));
        EXPECT_EQ(figures(QStringLiteral("Tổng số tiền")), pair(f.salesCount, f.salesTotal));
        EXPECT_EQ(figures(QStringLiteral("Tổng giảm giá")), pair(f.discountCount, f.discount));
        EXPECT_EQ(figures(QStringLiteral("tiền mặt")), pair(f.cashCount, f.cash));
        EXPECT_EQ(figures(QStringLiteral("Thẻ Card")), pair(f.cardCount, f.card));
        EXPECT_EQ(figures(QStringLiteral("tiền mặt trở lại")), pair(f.refundCount, f.refund));
        EXPECT_EQ(figures(GetVietnam().V_CANCEL), pair(f.cancelledCount, f.cancelled));
        // Same drawer rule as the open day: floats plus money in, less money out, plus cash sales.
        EXPECT_EQ(lineOf(check, QStringLiteral("tiền mặt Thay đổi")).values[2],
                  amount(f.floats + f.moneyIn - f.moneyOut + f.cash));

        ASSERT_TRUE(check.show(CashCheck::SalesDetail, plan.date));
        // The product total is second to last, since SalesDetail ends with a blank line.
        const CashCheckLine total = check.lines().at(check.lines().size() - 2);
        EXPECT_EQ(total.values, (std::array<QString, 3> {amount(f.lineQty), amount(f.lineAmount), amount(f.lineDiscount)}));

        ASSERT_TRUE(check.show(CashCheck::PerHour, plan.date));
        qint64 hours = 0;
        for (qint64 a : f.hourAmount)
            hours += a;
        // The last hourly row is the total, and it must equal the sum of all 24 hours.
        EXPECT_EQ(check.lines().last().values[2], amount(hours));
        // QMap::value gives 0 for an hour with no bills.
        EXPECT_EQ(lineOf(check, QStringLiteral("7~8")).values[2], amount(f.hourAmount.value(7)));
    }
}

// The printout: the three-column form for the summary, the four-column form
// for the product list, titled with the report's name and the date.
TEST_F(CashCheckTest, PrintFormsFollowTheReport)
{
    fillDay();
    ASSERT_TRUE(check.show(CashCheck::Summary, QStringLiteral("20260302")));
    // The form type follows the report: the summary takes the three-column TfmQRtype1.
    std::unique_ptr<ListReportForm> form = check.printForm();
    ASSERT_NE(dynamic_cast<TfmQRtype1 *>(form.get()), nullptr);
    EXPECT_EQ(form->Title, QStringLiteral(" Lịch sử bán hàng "));
    // The date is printed with dashes, from the date given to show.
    EXPECT_EQ(form->sDT, QStringLiteral("2026-03-02"));
    EXPECT_EQ((QStringList {form->T1, form->T2, form->T3}),
              (QStringList {QStringLiteral("tên phân biệt"), QStringLiteral("Số"), QStringLiteral("Số tiền")}));
    EXPECT_EQ(form->LV.size(), check.lines().size());
    // 18 per report line plus 130, the same height rule as the cash in/out slip.
    EXPECT_EQ(form->reportHeight, 18 * int(check.lines().size()) + 130);

    ASSERT_TRUE(check.show(CashCheck::SalesDetail, QStringLiteral("20260302")));
    form = check.printForm();
    // The product list needs a fourth column for discounts, so it gets TfmQRtype2.
    auto *four = dynamic_cast<TfmQRtype2 *>(form.get());
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->T4, QStringLiteral("Giảm"));
    EXPECT_EQ(form->Title, QStringLiteral("Chi tiết bán hàng "));
}

// The screen: opened from the management menu's button (which asks for no
// right) and from function 33, shows the chosen report and prints it.
TEST_F(CashCheckTest, ScreenShowsAndPrintsFromTheMenu)
{
    fillDay();
    QTemporaryDir home;
    terminal.settings.PG_PATH = home.path();
    terminal.settings.DB_Name = QStringLiteral("ORBANA");
    IniFile ini(home.path() + QStringLiteral("/ORBANA.ini"));
    // With PrintOutput set to pdf, printing writes a file under home/print, which the check at the
    // end counts.
    ini.writeString(QStringLiteral("ORBANA"), QStringLiteral("PrintOutput"), QStringLiteral("pdf"));
    TerminalPrinters printers(terminal, ini);
    terminal.printers = &printers;
    // With no rights granted, menu button 20 must still be enabled and open the screen.
    terminal.user.grantedCodes.clear();

    registerManagementActions(terminal, system, nullptr, nullptr, {});
    ManagementMenu menu(terminal, system);
    ASSERT_TRUE(menu.isEnabled(20));
    int opened = 0;
    QStringList pdfs;
    const auto drive = [&](QWidget *modal) {
        ++opened;
        auto *screen = qobject_cast<TfmCashCheck *>(modal);
        ASSERT_NE(screen, nullptr);
        // One list entry per report, so a row index equals a CashCheck::Report value.
        EXPECT_EQ(screen->ListBox1->count(), CashCheck::ReportCount);
        EXPECT_EQ(screen->Edit2->text(), QStringLiteral("20260302"));
        QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("btnClear")), Qt::LeftButton);
        EXPECT_TRUE(screen->Edit2->text().isEmpty());
        for (const char *key : {"btn2", "btn0", "btn2", "btn6", "btn0", "btn3", "btn0", "btn2"})
            QTest::mouseClick(screen->findChild<QPushButton *>(QLatin1String(key)), Qt::LeftButton);
        EXPECT_EQ(screen->Edit2->text(), QStringLiteral("20260302"));
        screen->ListBox1->setCurrentRow(CashCheck::SalesDetail);
        QTest::mouseClick(screen->SpeedButton5, Qt::LeftButton);
        // The 12 lines of the SalesDetail case above; row 2 is the first product, after the
        // heading and the category.
        EXPECT_EQ(screen->LV->topLevelItemCount(), 12);
        EXPECT_EQ(screen->LV->topLevelItem(2)->text(0), QStringLiteral("Cà phê đen đá"));
        QTest::mouseClick(screen->SpeedButton1, Qt::LeftButton);
        // An empty message line means the print went through.
        EXPECT_TRUE(screen->lMsg->text().isEmpty()) << screen->lMsg->text().toStdString();
        pdfs = QDir(home.path() + QStringLiteral("/print")).entryList(QDir::Files);
        // Closing the screen ends the modal, so menu.click returns.
        QTest::mouseClick(screen->SpeedButton6, Qt::LeftButton);
    };
    whenModal(drive);
    menu.click(20);
    // Function 33 asks for the catalogue's right of the cash check.
    terminal.user.grantedCodes << QStringLiteral("40048");
    // The second opening only needs to be seen and closed.
    whenModal([&opened](QWidget *modal) {
        ++opened;
        modal->close();
    });
    menu.runFunction(33);
    // Both routes, the button and function 33, opened the screen.
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().contains(QStringLiteral("cashcheck"))) << pdfs.first().toStdString();
    // printers is a local of this test; the terminal must not keep pointing at it once it is
    // destroyed.
    terminal.printers = nullptr;
}
