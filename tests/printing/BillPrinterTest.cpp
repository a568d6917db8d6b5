/*
 * Checks how BillPrinter composes the pre-payment bill (gubun 0) and the order sheet (gubun 1) as
 * lists of text rows and printer commands, and how PrintReceipt sends copies to a
 * RecordingPrintSink. The fixture gives every test a Terminal tied to a FakeClock set to a fixed
 * time and to a FakePrompter, with GmzName, gsNo, gBoss and TelNo filled in so the header rows are
 * predictable. The items helper composes a job and cuts out only the item rows. Each test then
 * changes Settings fields or line flags and compares rows, totals, copies, cuts and error reports.
 */
#include "QtPrinters.h"
#include "core/DayLog.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "printing/BillPrinter.h"
#include "printing/PrintJob.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a PrintLine whose text fields hold plain numbers. Qty and UNIT both get qty, Danga gets
// the price, and Amount gets qty times danga, so 2 and 25000 give Amount "50000". Tests then
// change single fields of the result to set flags.
PrintLine item(const QString &caption, const QString &code, int qty, qint64 danga)
{
    PrintLine l;
    l.caption = caption;
    l.StockCode = code;
    l.Qty = QString::number(qty);
    l.UNIT = QString::number(qty);
    l.Danga = QString::number(danga);
    l.Amount = QString::number(qty * danga);
    return l;
}

class BillPrinterTest : public ::testing::Test
{
protected:
    // Points the terminal at the fixture's fake clock and prompter before any test composes, so
    // the sale time on the bill and any printer messages go to the fakes.
    BillPrinterTest()
    {
        m_terminal.clock = &m_clock;
        m_terminal.prompter = &m_prompter;
        Settings &s = m_terminal.settings;
        s.GmzName = QStringLiteral("Quán Cà Phê Sài Gòn");
        s.gsNo = QStringLiteral("0312345678");
        s.gBoss = QStringLiteral("Nguyễn Văn Ánh");
        s.TelNo = QStringLiteral("028-3822-1234");
    }

    // Composes a job from just these lines and returns the rows between the second and third
    // 20-dash rule. The first rule sits under the header and the second under the column titles,
    // so the slice holds only the item rows.
    QStringList items(int gubun, const QList<PrintLine> &lines)
    {
        BillOrder order;
        order.lines = lines;
        const QStringList job = BillPrinter(m_terminal, m_sink).compose(gubun, order);
        const QString rule = QString(20, QLatin1Char('-'));
        // The second search starts one past the first rule, and the final +1 puts from on the
        // first row after the second rule.
        const qsizetype from = job.indexOf(rule, job.indexOf(rule) + 1) + 1;
        return job.mid(from, job.indexOf(rule, from) - from);
    }

    // Declared before m_terminal, so the clock exists when the terminal is built from it; this
    // fixed time is the one printed after thời điểm bán.
    FakeClock m_clock {QDateTime(QDate(2024, 12, 8), QTime(9, 5))};
    FakePrompter m_prompter;
    Terminal m_terminal{m_clock};
    RecordingPrintSink m_sink;
};

} // namespace

// Two identical C001 lines at 25000 merge into one row of 2 for 50.000, with dots as thousands
// separators. With no discount, Giảm giá is 0, and Sub Total and tổng tiền both show 50.000, the
// value set in lAccept.
TEST_F(BillPrinterTest, PrePaymentBillMergesLinesOfTheSameProductAndPrice)
{
    BillOrder order;
    order.lines << item(QStringLiteral("Cà phê sữa đá"), QStringLiteral("C001"), 1, 25000)
                << item(QStringLiteral("Cà phê sữa đá"), QStringLiteral("C001"), 1, 25000);
    order.lAccept = 50000;
    const QStringList job = BillPrinter(m_terminal, m_sink).compose(0, order);
    // Only the Sub Total and tổng tiền rows sit between ModeDoubleHeight and ModeNormal, so only
    // they print double height.
    const QStringList expected {
        PrinterCommand::ModeNormal,
        QStringLiteral("               < hóa đơn >"),
        QStringLiteral(" Quán Cà Phê Sài Gòn"),
        QStringLiteral(" 0312345678       Nguyễn Văn Ánh"),
        QStringLiteral(" TEL.028-3822-1234"),
        QStringLiteral("--------------------"),
        QStringLiteral("Tên sản phẩm       Số    Giá     Số tiền"),
        QStringLiteral("--------------------"),
        QStringLiteral(" Cà phê sữa đá        2  25.000    50.000"),
        QStringLiteral("--------------------"),
        QStringLiteral("Giảm giá :           0"),
        PrinterCommand::ModeDoubleHeight,
        QStringLiteral("Sub Total:      50.000"),
        PrinterCommand::ModeNormal,
        QStringLiteral("--------------------"),
        PrinterCommand::ModeDoubleHeight,
        QStringLiteral("tổng tiền :      50.000"),
        PrinterCommand::ModeNormal,
        QStringLiteral("thời điểm bán : 2024-12-08 09:05"),
    };
    EXPECT_EQ(job, expected);
}

TEST_F(BillPrinterTest, SkipsAndMarksOfThePrePaymentBill)
{
    // With vatGB 1 the V_NOVAT line gets @ in its first column.
    m_terminal.settings.vatGB = 1;
    PrintLine changed = item(QStringLiteral("Bánh mì thịt"), QStringLiteral("B002"), 1, 30000);
    changed.ChangeFlag = QStringLiteral("1");
    PrintLine cancelled = item(QStringLiteral("Trà đào"), QStringLiteral("T003"), 1, 30000);
    cancelled.stateIndex = 0;
    PrintLine component = item(QStringLiteral("(S)Khoai tây"), QStringLiteral("K004"), 1, 10000);
    component.SVCgb = QStringLiteral("9");
    PrintLine free = item(QStringLiteral("Nước lọc"), QStringLiteral("N005"), 1, 0);
    PrintLine discounted = item(QStringLiteral("Sinh tố bơ"), QStringLiteral("S006"), 1, 40000);
    discounted.DCgb = QStringLiteral("1");
    PrintLine setMain = item(QStringLiteral("Combo sáng"), QStringLiteral("M007"), 1, 50000);
    setMain.SVCgb = QStringLiteral("8");
    setMain.DCgb = QStringLiteral("1");
    PrintLine exempt = item(QStringLiteral("Bánh ngọt"), QStringLiteral("B008"), 2, 15000);
    exempt.VatGB = GetVietnam().V_NOVAT;

    // Only four of the seven lines print. The stateIndex 0 line, the SVCgb 9 component and the
    // zero-price line are left out under default settings. ChangeFlag 1 adds a star before the
    // name. DCgb 1 puts D in the first column, but not on the SVCgb 8 line, which has DCgb 1 as
    // well.
    const QStringList lines = items(0, {changed, cancelled, component, free, discounted, setMain, exempt});
    EXPECT_EQ(lines, (QStringList {
                         QStringLiteral(" *Bánh mì thịt        1  30.000    30.000"),
                         QStringLiteral("DSinh tố bơ           1  40.000    40.000"),
                         QStringLiteral(" Combo sáng           1  50.000    50.000"),
                         QStringLiteral("@Bánh ngọt            2  15.000    30.000"),
                     }));

    // With both SetMenuRec and ZeroMenuRec set, the component and the zero-price line that were
    // dropped above both print.
    m_terminal.settings.SetMenuRec = true;
    m_terminal.settings.ZeroMenuRec = true;
    EXPECT_EQ(items(0, {component, free}).size(), 2);
}

TEST_F(BillPrinterTest, OrderSheetPrintsEveryLineWithItsChangeMark)
{
    m_terminal.settings.PrnTitle2 = QStringLiteral("PHIẾU GỌI MÓN");
    // ChangeFlag 1 with stateIndex 2 prints a minus mark, and ChangeFlag 2 with stateIndex 1
    // prints a star. ORDNO 1 puts Mang về before the name, and the padding after it shrinks so the
    // quantity column stays aligned.
    PrintLine reduced = item(QStringLiteral("Cà phê đen"), QStringLiteral("C010"), 1, 20000);
    reduced.ChangeFlag = QStringLiteral("1");
    reduced.stateIndex = 2;
    PrintLine added = item(QStringLiteral("Cà phê đen"), QStringLiteral("C010"), 1, 20000);
    added.ChangeFlag = QStringLiteral("2");
    added.stateIndex = 1;
    PrintLine takeaway = item(QStringLiteral("Cà phê đen"), QStringLiteral("C010"), 1, 20000);
    takeaway.ORDNO = QStringLiteral("1");

    EXPECT_EQ(items(1, {reduced, added, takeaway}),
              (QStringList {QStringLiteral(" -Cà phê đen          1  20.000    20.000"),
                            QStringLiteral(" *Cà phê đen          1  20.000    20.000"),
                            QStringLiteral(" Mang về Cà phê đen   1  20.000    20.000")}));

    // With sums, only unchanged lines merge.
    m_terminal.settings.useGGPrnSum = true;
    // The two unmarked takeaway lines merge into one row of 2 for 40.000, listed first and without
    // the Mang về prefix. The starred line stays on its own row.
    EXPECT_EQ(items(1, {takeaway, added, takeaway}),
              (QStringList {QStringLiteral(" Cà phê đen           2  20.000    40.000"),
                            QStringLiteral(" *Cà phê đen          1  20.000    20.000")}));

    // An empty order still composes a whole sheet, with the PrnTitle2 text indented as its title.
    BillOrder order;
    const QStringList job = BillPrinter(m_terminal, m_sink).compose(1, order);
    EXPECT_TRUE(job.contains(QStringLiteral("              PHIẾU GỌI MÓN")));
    // The order sheet has no grand total unless tax is added on top.
    EXPECT_FALSE(job.contains(QStringLiteral("tổng tiền :           0")));
    // vatGB 2 makes the order sheet print the tổng tiền row, here 0 for an empty order.
    m_terminal.settings.vatGB = 2;
    EXPECT_TRUE(BillPrinter(m_terminal, m_sink).compose(1, order).contains(QStringLiteral("tổng tiền :           0")));
}

TEST_F(BillPrinterTest, EveryLineFormatEndsItsPrintedRow)
{
    Settings &s = m_terminal.settings;
    PrintLine longName = item(QStringLiteral("Cà phê muối kem phô mai đặc biệt size L"), QStringLiteral("C999"), 12,
                              1250000);
    // ScaleMark 2 makes the quantity column show UNIT, so 1250 prints as 1,250 with a comma rather
    // than the dotted money format.
    PrintLine weighed = item(QStringLiteral("Thịt bò Úc nhập khẩu"), QStringLiteral("W001"), 1, 450000);
    weighed.ScaleMark = QStringLiteral("2");
    weighed.UNIT = QStringLiteral("1250");
    s.BarLen31 = 3;
    s.CasBarcode = true;

    // An ASSERT inside the lambda only returns from the lambda, so a failed layout still lets the
    // test go on to the next one; the label tells which layout broke.
    const auto check = [&](const char *what) {
        const QStringList lines = items(0, {longName, weighed});
        ASSERT_FALSE(lines.isEmpty()) << what;
        for (const QString &l : lines)
            EXPECT_LT(l.size(), s.RecColCnt) << what << ": " << l.toStdString();
    };
    // The default name width from iStockLen is 19. Turning off RecDangaPrn widens it to 21, and
    // optRecType 1 narrows it to 16. Every item row must stay shorter than RecColCnt.
    EXPECT_EQ(BillPrinter::iStockLen(s), 19);
    check("default");
    EXPECT_EQ(items(0, {weighed}).first(), QStringLiteral(" Thịt bò Úc nhập  1,250 450.000   450.000"));
    s.RecDangaPrn = false;
    EXPECT_EQ(BillPrinter::iStockLen(s), 21);
    check("no unit price");
    s.RecDangaPrn = true;
    s.optRecType = 1;
    EXPECT_EQ(BillPrinter::iStockLen(s), 16);
    check("unit price times quantity");
    s.optRecType = 0;
    // RecMenu2Line prints the full name on its own row and the code, quantity, Danga and Amount on
    // the next, so a long name is not cut; 12 × 1.250.000 gives 15.000.000.
    s.RecMenu2Line = true;
    check("name on its own line");
    EXPECT_EQ(items(0, {longName}), (QStringList {QStringLiteral(" Cà phê muối kem phô mai đặc biệt size L"),
                                                  QStringLiteral(" C999             12 1.250.000 15.000.000")}));
}

TEST_F(BillPrinterTest, CopiesAndTheCutFollowTheSettings)
{
    Settings &s = m_terminal.settings;
    // RecpCnt 2 sends two identical jobs. Without NoCut neither job carries Cut, and BillPrinting
    // is false again once PrintReceipt returns.
    s.RecpCnt = 2;
    BillOrder order;
    order.lines << item(QStringLiteral("Cà phê"), QStringLiteral("C001"), 1, 20000);
    BillPrinter printer(m_terminal, m_sink);
    EXPECT_TRUE(printer.PrintReceipt(0, order));
    ASSERT_EQ(m_sink.jobs.size(), 2);
    EXPECT_EQ(m_sink.jobs.at(0), m_sink.jobs.at(1));
    EXPECT_FALSE(m_sink.jobs.at(0).contains(PrinterCommand::Cut));
    EXPECT_FALSE(printer.BillPrinting());

    // With NoCut set, RecTopCnt 1 puts one line feed before the bill and RecBotCnt 2 puts two
    // feeds before its final Cut. The order sheet still starts with ModeNormal and ends with one
    // feed, following hggBotCnt 1.
    s.NoCut = true;
    s.RecBotCnt = 2;
    s.hggBotCnt = 1;
    s.RecTopCnt = 1;
    const QStringList bill = printer.compose(0, order);
    EXPECT_EQ(bill.first(), QStringLiteral("\n"));
    EXPECT_EQ(bill.mid(bill.size() - 3), (QStringList {QStringLiteral("\n"), QStringLiteral("\n"), PrinterCommand::Cut}));
    const QStringList sheet = printer.compose(1, order);
    EXPECT_EQ(sheet.first(), PrinterCommand::ModeNormal);
    EXPECT_EQ(sheet.mid(sheet.size() - 2), (QStringList {QStringLiteral("\n"), PrinterCommand::Cut}));
}

TEST_F(BillPrinterTest, APrintErrorIsLoggedShownAndStopsTheCopies)
{
    // The DayLog writes into a temporary directory that is removed when the test ends.
    QTemporaryDir home;
    DayLog log(home.path(), m_clock);
    m_terminal.log = &log;
    m_terminal.settings.RecpCnt = 3;
    // failWith makes every print on the sink fail with this text. PrintReceipt returns false,
    // shows one kind-2 message prefixed Lỗi nhận In., and writes the English error line to the
    // DayLog file.
    m_sink.failWith = QStringLiteral("Không tìm thấy máy in.");
    BillPrinter printer(m_terminal, m_sink);
    EXPECT_FALSE(printer.PrintReceipt(0, BillOrder()));
    // Only one message is recorded although RecpCnt is 3, so the first failure ends the copies.
    EXPECT_EQ(m_prompter.texts, QStringList {QStringLiteral("Lỗi nhận In.Không tìm thấy máy in.")});
    EXPECT_EQ(m_prompter.kinds, QList<int> {2});
    QFile file(log.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Receipt Print Error.Không tìm thấy máy in.")));
    EXPECT_FALSE(printer.BillPrinting());
}

// The pre-payment bill lists discounted and free lines at their full price,
// the coupon under the lines, and a discount total that takes the lines to
// the total printed at the bottom.
TEST_F(BillPrinterTest, ThePrePaymentBillsLinesAddUpToItsTotal)
{
    PrintLine coffee = item(QStringLiteral("Cà phê sữa đá"), QStringLiteral("C001"), 2, 25000);
    PrintLine tea = item(QStringLiteral("Trà đào"), QStringLiteral("T003"), 1, 35000);
    tea.Amount = QStringLiteral("28.000"); // a coupon took 7.000 off
    tea.DCAmt = QStringLiteral("7.000");
    tea.DCgb = QStringLiteral("11");
    PrintLine flan = item(QStringLiteral("Bánh flan"), QStringLiteral("F001"), 1, 20000);
    flan.Amount = QStringLiteral("0"); // on the house
    flan.DCAmt = QStringLiteral("20.000");
    flan.SVCgb = QStringLiteral("1");
    BillOrder order;
    order.lines = {coffee, tea, flan};
    // The discounts entry prints as its own row under the lines. lSaleAmt 27000 is the discount
    // total: the 7.000 coupon plus the 20.000 free flan.
    order.discounts = {{QStringLiteral("Thứ Hai"), QStringLiteral("7.000")}};
    order.lSaleAmt = 27000;
    order.lAccept = 78000;

    const QStringList job = BillPrinter(m_terminal, m_sink).compose(0, order);
    const QStringList lines = items(0, order.lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("Bánh flan"))) << lines.at(2).toStdString();
    // Adding the last field of each row gives 50.000 + 35.000 + 20.000 = 105.000. Subtracting Giảm
    // giá 27.000 leaves 78.000, the tổng tiền.
    qint64 sum = 0;
    for (const QString &line : lines)
        sum += qint64(NoComma(line.section(QLatin1Char(' '), -1)));
    // Reads the number after the colon on the first job row whose trimmed text starts with lead.
    // It returns -1 when no row matches, which makes the comparisons below fail.
    auto valueAfter = [&](const QString &lead) {
        for (const QString &line : job) {
            if (line.trimmed().startsWith(lead))
                return qint64(NoComma(line.section(QLatin1Char(':'), 1).trimmed()));
        }
        return qint64(-1);
    };
    EXPECT_TRUE(job.contains(QStringLiteral(" Thứ Hai :       7.000"))) << job.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valueAfter(QStringLiteral("Giảm giá")), 27000);
    EXPECT_EQ(sum - valueAfter(QStringLiteral("Giảm giá")), valueAfter(QStringLiteral("tổng tiền")));
    EXPECT_EQ(valueAfter(QStringLiteral("tổng tiền")), 78000);
}
