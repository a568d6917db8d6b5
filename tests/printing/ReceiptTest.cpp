/*
 * Checks the receipt that QRreceiptForm builds from a Terminal, a list of PrintLine rows and a
 * ReceiptPayment: its bill number and Code 39 barcode, the texts of its named labels, its page
 * height and its PDF output. The fixture pins the terminal to a fake clock, a fixed sale day, till
 * and bill number, so every expected string is fixed. Labels are read back through
 * ReportDocument::find, which returns null for a label that was not laid out. decodeCode39 turns
 * barcode modules back into characters, so the barcode is checked apart from how it is drawn.
 */
#include "QtPrinters.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/Code39.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/ReceiptPrinting.h"
#include "printing/devices/ReportPreviewDialog.h"
#include "printing/TfmReceipt.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads Code 39 modules back into characters.
QString decodeCode39(const QList<bool> &modules)
{
    // Collapses the modules into run lengths: a run starts at index 0 and wherever the colour
    // changes, so modules 1,1,0,1 give runs 2,1,1.
    QList<int> runs;
    for (int i = 0; i < modules.size(); ++i) {
        if (i == 0 || modules.at(i) != modules.at(i - 1))
            runs << 0;
        ++runs.last();
    }
    // The 43 Code 39 data characters plus the '*' start and stop character; each is tried against
    // the nine-element pattern.
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
    QString text;
    // A character is nine elements and then one narrow gap, so characters start every ten runs;
    // the last has no trailing gap, hence the bound at + 9.
    for (int at = 0; at + 9 <= runs.size(); at += 10) {
        QList<bool> wide;
        for (int e = 0; e < 9; ++e)
            wide << (runs.at(at + e) > 1);
        // Stays '?' when no alphabet character has this pattern.
        QChar found = QLatin1Char('?');
        for (const QChar c : alphabet) {
            if (Code39::pattern(c) == wide)
                found = c;
        }
        text += found;
    }
    return text;
}

PrintLine line(const QString &caption, const QString &code, const QString &qty, const QString &danga,
               const QString &amount)
{
    PrintLine l;
    l.caption = caption;
    l.StockCode = code;
    l.Qty = qty;
    l.Danga = danga;
    l.Amount = amount;
    return l;
}

class ReceiptTest : public ::testing::Test
{
protected:
    // Two lines, 2 × 25000 = 50.000 and 1 × 25000, total 75.000 in cash from 100.000 with 25.000
    // change; the second amount has no separator and is later expected to print as 25.000.
    ReceiptTest()
    {
        m_terminal.clock = &m_clock;
        m_terminal.day.SaleOrigin = QStringLiteral("20241208");
        m_terminal.settings.CurPosNo = QStringLiteral("1");
        m_terminal.settings.GmzName = QStringLiteral("Quán Cà Phê Sài Gòn");
        m_terminal.user.UserNM = QStringLiteral("  Nguyễn Thị Hương ");
        m_payment.lBillNo = 7;
        m_payment.lAccept = QStringLiteral("75.000");
        m_payment.lRecvAmt = QStringLiteral("100.000");
        m_payment.lSendAmt = QStringLiteral("25.000");
        m_payment.lCash = 75000;
        m_lines << line(QStringLiteral("Cà phê sữa đá"), QStringLiteral("C001"), QStringLiteral("2"),
                        QStringLiteral("25000"), QStringLiteral("50.000"))
                << line(QStringLiteral("Bánh mì thịt"), QStringLiteral("B002"), QStringLiteral("1"),
                        QStringLiteral("25000"), QStringLiteral("25000"));
    }

    // m_clock is declared before m_terminal, so it is already constructed when m_terminal's
    // initializer takes it; swapping the two declarations would hand Terminal a clock not yet
    // built.
    FakeClock m_clock {QDateTime(QDate(2024, 12, 8), QTime(9, 5, 7))};
    Terminal m_terminal{m_clock};
    ReceiptPayment m_payment;
    QList<PrintLine> m_lines;
};

} // namespace

TEST_F(ReceiptTest, BillNumberAndItsBarcode)
{
    const TfmReceipt form = QRreceiptForm(m_terminal, m_lines, m_payment);
    // Sale day 20241208 loses its century (241208), till 1 pads to 01 and bill 7 to 0007; the
    // billNumber check below shows the same layout with 20260302, 12 and 1234.
    EXPECT_EQ(form.BillNO, QStringLiteral("241208010007"));
    const ReportDocument doc = form.document();
    EXPECT_EQ(doc.find(QStringLiteral("qlBill"))->text, QStringLiteral("(HBL : 241208010007)"));
    EXPECT_EQ(doc.find(QStringLiteral("qlBillBar"))->text, QStringLiteral("241208010007"));
    const ReportDocument::Element *barcode = doc.find(QStringLiteral("qlBarcode"));
    ASSERT_NE(barcode, nullptr);
    EXPECT_EQ(barcode->text, QStringLiteral("*241208010007*"));
    EXPECT_EQ(decodeCode39(Code39::modules(barcode->text)), QStringLiteral("*241208010007*"));
    EXPECT_EQ(TfmReceipt::billNumber(QStringLiteral("20260302"), QStringLiteral("12"), 1234),
              QStringLiteral("260302121234"));
}

TEST_F(ReceiptTest, FieldsComeFromThePaymentAndTheOrder)
{
    TfmReceipt form = QRreceiptForm(m_terminal, m_lines, m_payment);
    // The fake clock's 09:05:07 on 8 December 2024 prints day/month/year with an unpadded hour,
    // and the user name loses its surrounding spaces.
    EXPECT_EQ(form.sDate, QStringLiteral("08/12/2024 9:05:07"));
    EXPECT_EQ(form.qUserNM, QStringLiteral("Nguyễn Thị Hương"));
    EXPECT_EQ(form.sPay, QStringLiteral("tiền mặt"));
    const ReportDocument doc = form.document();
    EXPECT_EQ(doc.find(QStringLiteral("QRLabel1"))->text, QStringLiteral("< hóa đơn BÁN LẺ >"));
    EXPECT_EQ(doc.find(QStringLiteral("qlTen2"))->text, QStringLiteral("Bánh mì thịt"));
    EXPECT_EQ(doc.find(QStringLiteral("qlma1"))->text, QStringLiteral("C001"));
    EXPECT_EQ(doc.find(QStringLiteral("qlAmt2"))->text, QStringLiteral("25.000"));
    EXPECT_EQ(doc.find(QStringLiteral("qlPay"))->text, QStringLiteral("(tiền mặt)"));
    // Unit prices carry thousands separators like the amounts.
    EXPECT_EQ(doc.find(QStringLiteral("qlDanga1"))->text, QStringLiteral("25.000"));
    // Nothing was discounted: no discount rows, no discount total.
    EXPECT_EQ(doc.find(QStringLiteral("qlDc1")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("qlSaleAmt")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("qlTotal"))->text, QStringLiteral("75.000"));

    // The payment word follows whichever total is non-zero: cash first, then credit alone, and an
    // empty string when both are zero.
    m_payment.lCash = 0;
    m_payment.lCredit = 75000;
    EXPECT_EQ(QRreceiptForm(m_terminal, m_lines, m_payment).sPay, QStringLiteral("thẻ"));
    m_payment.lCredit = 0;
    EXPECT_EQ(QRreceiptForm(m_terminal, m_lines, m_payment).sPay, QString());
}

TEST_F(ReceiptTest, HeightGrowsWithLinesAndFooterLines)
{
    const TfmReceipt plain = QRreceiptForm(m_terminal, m_lines, m_payment);
    // 31 per order line plus 340, here with two lines.
    EXPECT_EQ(plain.reportHeight, 31 * 2 + 340);
    EXPECT_EQ(plain.summaryHeight, 70);

    m_terminal.settings.Bigo[1] = QStringLiteral("Cảm ơn quý khách!");
    m_terminal.settings.Bigo[2] = QStringLiteral("Hẹn gặp lại");
    m_terminal.settings.Bigo[4] = QStringLiteral("Wifi: caphe123");
    // Three footer lines while slot 3 is empty; each adds 15 to both heights (3 × 15 = 45, 70 + 45
    // = 115), and Bigo[4] is expected under qlBigo3.
    m_terminal.settings.iBigo = 3;
    const TfmReceipt footed = QRreceiptForm(m_terminal, m_lines, m_payment);
    EXPECT_EQ(footed.reportHeight - plain.reportHeight, 45);
    EXPECT_EQ(footed.summaryHeight, 115);
    const ReportDocument doc = footed.document();
    EXPECT_EQ(doc.find(QStringLiteral("qlBigo3"))->text, QStringLiteral("Wifi: caphe123"));
    // Every label lies inside the page.
    for (const ReportDocument::Element &e : doc.elements)
        EXPECT_LE(e.rect.bottom(), doc.height) << e.name.toStdString();
}

// A discounted line prints its full price with the discount under it, a free
// line prints as free, the discount total stands before the total: the
// amounts on the paper add up to the total.
TEST_F(ReceiptTest, DiscountsAndFreeLinesAddUpToTheTotal)
{
    // Printed at its full price 2 × 35000 = 70.000 rather than the 63.000 given, with the 7.000 on
    // its own row.
    PrintLine discounted = line(QStringLiteral("Trà đào"), QStringLiteral("T001"), QStringLiteral("2"),
                                QStringLiteral("35000"), QStringLiteral("63.000"));
    discounted.DCAmt = QStringLiteral("7.000");
    discounted.DCgb = QStringLiteral("2");
    PrintLine free = line(QStringLiteral("Bánh flan"), QStringLiteral("F001"), QStringLiteral("1"),
                          QStringLiteral("20000"), QStringLiteral("0"));
    free.DCAmt = QStringLiteral("20.000");
    free.SVCgb = QStringLiteral("1");
    m_lines = {m_lines.first(), discounted, free};
    // Discount total 7000 + 20000 = 27000; the line amounts 50.000 + 70.000 + 20.000 = 140.000,
    // minus 27.000, give the 113.000 accepted.
    m_payment.lSaleAmt = 27000;
    m_payment.lAccept = QStringLiteral("113.000");

    const TfmReceipt form = QRreceiptForm(m_terminal, m_lines, m_payment);
    const ReportDocument doc = form.document();
    auto text = [&](const QString &name) {
        const ReportDocument::Element *e = doc.find(name);
        return e ? e->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(text(QStringLiteral("qlAmt2")), QStringLiteral("70.000"));
    EXPECT_EQ(text(QStringLiteral("qlDc2")), QStringLiteral("Giảm giá"));
    EXPECT_EQ(text(QStringLiteral("qlDcAmt2")), QStringLiteral("-7.000"));
    EXPECT_EQ(text(QStringLiteral("qlAmt3")), QStringLiteral("20.000"));
    EXPECT_EQ(text(QStringLiteral("qlDc3")), QStringLiteral("Miễn phí"));
    EXPECT_EQ(text(QStringLiteral("qlDcAmt3")), QStringLiteral("-20.000"));
    EXPECT_EQ(text(QStringLiteral("qlDc1")), QStringLiteral("<none>"));
    EXPECT_EQ(text(QStringLiteral("qlSaleAmt")), QStringLiteral("-27.000"));
    EXPECT_LT(doc.find(QStringLiteral("qlSaleAmt"))->rect.top(), doc.find(QStringLiteral("qlTotal"))->rect.top());

    // Sums the printed line amounts after NoComma strips the separators, adds the signed discount
    // total (-27000) and expects the printed total.
    qint64 lines = 0;
    for (int i = 1; i <= 3; ++i)
        lines += qint64(NoComma(text(QStringLiteral("qlAmt%1").arg(i))));
    EXPECT_EQ(lines + qint64(NoComma(text(QStringLiteral("qlSaleAmt")))), qint64(NoComma(text(QStringLiteral("qlTotal")))));

    // Two rows under lines and the discount total make the page longer, and
    // every label still lies on it.
    EXPECT_EQ(form.reportHeight, TfmReceipt::heightFor(3, 0) + 2 * 15 + 20);
    // heightFor(3, 0) is the height for three lines without footer lines; 15 per discount row and
    // 20 for the discount total come on top.
    for (const ReportDocument::Element &e : doc.elements)
        EXPECT_LE(e.rect.bottom(), doc.height) << e.name.toStdString();
}

TEST_F(ReceiptTest, PrintsToPdfAndShowsInThePreview)
{
    QTemporaryDir dir;
    PrintSettings settings;
    settings.pdfFolder = dir.path();
    PrintTarget pdf;
    pdf.kind = PrintTarget::Kind::Pdf;
    PrinterOutput printer(pdf, settings, m_clock);
    QString error;
    ASSERT_TRUE(QRreceipt(m_terminal, m_lines, m_payment, printer, &error)) << error.toStdString();
    EXPECT_TRUE(printer.lastPdfFile().endsWith(QStringLiteral("-receipt.pdf")));
    EXPECT_TRUE(QFile::exists(printer.lastPdfFile()));

    // The preview shows the same document, and printing from it through the same printer writes
    // another PDF, so lastPdfFile changes.
    ReportPreviewDialog preview(QRreceiptForm(m_terminal, m_lines, m_payment).document(), &printer);
    preview.show();
    preview.preview()->updatePreview();
    EXPECT_EQ(preview.preview()->pageCount(), 1);
    const QString before = printer.lastPdfFile();
    EXPECT_TRUE(preview.printPage());
    EXPECT_NE(printer.lastPdfFile(), before);
}
