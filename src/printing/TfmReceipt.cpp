/*
 * Builds the settlement receipt page. The constructor copies shop data and the non-empty footer
 * lines from the terminal settings, and QRreceiptForm fills the sale fields and fixes the heights
 * from the static rules. document() then stacks the title, heading, detail, summary and barcode
 * bands downward from a running top. When either height is left at 0, document() applies the same
 * rules to its own lines.
 */
#include "printing/TfmReceipt.h"

#include <QCoreApplication>

#include "core/Clock.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Page and band geometry in report pixels.
constexpr qreal PageWidth = 265;
// The band starts 4 in and ends at 261, inside the 265-wide page.
constexpr qreal BandWidth = 257;
constexpr qreal BandLeft = 4;
constexpr qreal PageTop = 4;
constexpr qreal TitleHeight = 143;
constexpr qreal HeadingHeight = 24;
constexpr qreal DetailHeight = 30;
constexpr qreal DiscountRowHeight = 15;

const ReportFont Body {13, false};
const ReportFont Large {16, false};
const ReportFont LargeBold {16, true};
const ReportFont ShopName {15, true};

// NoComma's value is rounded up to a whole amount, so a fractional amount never prints lower than
// it is.
qint64 amountOf(const QString &amount)
{
    return qint64(std::ceil(NoComma(amount)));
}

QString amountText(const QString &amount)
{
    return FormatAmount(amountOf(amount));
}

// What a line takes off under it: the discount, all of it for a free line.
qint64 discountOf(const PrintLine &line)
{
    return amountOf(line.DCAmt);
}

// A free line gets its row even when its discount amount is zero.
bool hasDiscountRow(const PrintLine &line)
{
    return line.isFree() || discountOf(line) != 0;
}

} // namespace

TfmReceipt::TfmReceipt(const Terminal &terminal)
{
    const Settings &s = terminal.settings;
    m_GmzName = s.GmzName;
    m_gAddr = s.gAddr;
    m_TelNo = s.TelNo;
    m_gBoss = s.gBoss;
    m_gsNo = s.gsNo;
    // Settings slots 1 to 10 are read in order and empty ones are skipped. With only slots 1 and 3
    // set, the receipt has two footers, numbered 1 and 2.
    for (int k = 1; k <= 10; ++k) {
        if (!s.Bigo[size_t(k)].isEmpty())
            m_footers << s.Bigo[size_t(k)];
    }
}

int TfmReceipt::heightFor(int lineCount, int footerCount, int discountRows, bool discountTotal)
{
    // For example, 3 lines, 2 footers, 1 discount row and a discount total give 93 + 30 + 340 + 15
    // + 20 = 498.
    return 31 * lineCount + 15 * footerCount + 340 + 15 * discountRows + (discountTotal ? 20 : 0);
}

int TfmReceipt::summaryHeightFor(int footerCount, bool discountTotal)
{
    // For example, 2 footers with a discount total give 30 + 70 + 20 = 120, which leaves room for
    // the 70-pixel start of the footers plus 20 for the discount row.
    return 15 * footerCount + 70 + (discountTotal ? 20 : 0);
}

int TfmReceipt::discountRows(const QList<PrintLine> &lines)
{
    return int(std::count_if(lines.begin(), lines.end(), hasDiscountRow));
}

QString TfmReceipt::billNumber(const QString &saleOrigin, const QString &posNo, int billNo)
{
    // Six characters are taken from index 2 of saleOrigin. A terminal " 3" becomes "03" and bill
    // 42 becomes "0042". A terminal that is not a number becomes "00". Wider numbers are not cut,
    // so bill 12345 keeps all five digits.
    return saleOrigin.mid(2, 6) + QStringLiteral("%1").arg(posNo.trimmed().toInt(), 2, 10, QLatin1Char('0'))
           + QStringLiteral("%1").arg(billNo, 4, 10, QLatin1Char('0'));
}

ReportDocument TfmReceipt::document() const
{
    ReportDocument doc;
    doc.width = PageWidth;
    // The discount total row is printed only when the discount amount rounds to something other
    // than zero.
    const bool discountTotal = amountOf(SaleAmt) != 0;
    // A caller's height wins. Otherwise the page is sized from this form's own lines and footers.
    doc.height = reportHeight > 0 ? reportHeight
                                  : heightFor(int(LV.size()), int(m_footers.size()), discountRows(LV), discountTotal);
    const qreal l = BandLeft;
    const qreal r = BandLeft + BandWidth;
    // Each band is placed at top, and top then moves past it, so the bands follow one another
    // without gaps.
    qreal top = PageTop;

    // Title band.
    doc.addText(QStringLiteral("qlGmzName"), l, top + 7, BandWidth, m_GmzName, ShopName, Qt::AlignHCenter);
    doc.addText(QStringLiteral("qlAddr"), l + 8, top + 30, BandWidth - 16, m_gAddr, Body);
    doc.addText(QStringLiteral("qlTel"), l + 8, top + 48, 120, QCoreApplication::translate("TfmReceipt", "ĐT : ") + m_TelNo, Body);
    doc.addText(QStringLiteral("qlName"), r - 128, top + 47, 120, m_gBoss, Body, Qt::AlignRight);
    doc.addText(QStringLiteral("qlRegNO"), r - 124, top + 63, 116, m_gsNo, Body, Qt::AlignRight);
    doc.addText(QStringLiteral("qlDate"), l + 8, top + 69, 125, sDate, Body);
    doc.addText(QStringLiteral("QRLabel1"), l, top + 88, BandWidth, titleCaption(), LargeBold, Qt::AlignHCenter);
    doc.addText(QStringLiteral("qlBill"), l, top + 109, BandWidth, QCoreApplication::translate("TfmReceipt", "(HBL : ") + BillNO + QLatin1Char(')'),
                Body, Qt::AlignHCenter);
    doc.addText(QStringLiteral("QRLabel10"), l + 8, top + 125, 72, QCoreApplication::translate("TfmReceipt", "người bán :"), Body);
    doc.addText(QStringLiteral("qlNguoi"), l + 82, top + 126, BandWidth - 90, qUserNM, Body);
    // The copy mark's height is added to the page even when reportHeight was given, because the
    // height rules leave it out.
    top += TitleHeight;
    if (!copyMark.isEmpty()) {
        doc.addText(QStringLiteral("qlCopy"), l, top + 2, BandWidth, copyMark, LargeBold, Qt::AlignHCenter);
        top += CopyMarkHeight;
        doc.height += CopyMarkHeight;
    }

    // Column headings.
    doc.addFrame(QRectF(l, top, BandWidth, HeadingHeight));
    doc.addText(QStringLiteral("QRLabel2"), l + 8, top + 4, 100, QCoreApplication::translate("TfmReceipt", "Tên / mã"), Body);
    doc.addText(QStringLiteral("QRLabel3"), l + 111, top + 4, 50, QCoreApplication::translate("TfmReceipt", "S.l"), Body);
    doc.addText(QStringLiteral("QRLabel4"), l + 167, top + 4, 40, QCoreApplication::translate("TfmReceipt", "Đ.G"), Body);
    doc.addText(QStringLiteral("QRLabel5"), l + 208, top + 4, 48, QCoreApplication::translate("TfmReceipt", "T. tiền"), Body);
    top += HeadingHeight;

    // One detail band per order line, in list order: the line at its full
    // price, and under it what its discount takes off (all of it for a free
    // line), so the amounts add up to the total.
    for (int i = 0; i < LV.size(); ++i) {
        const PrintLine &line = LV.at(i);
        const QString n = QString::number(i + 1);
        const qint64 discount = discountOf(line);
        const bool discountRow = hasDiscountRow(line);
        const qreal height = DetailHeight + (discountRow ? DiscountRowHeight : 0);
        doc.addText(QStringLiteral("qlTen") + n, l + 3, top, BandWidth - 6, line.caption, Body);
        doc.addText(QStringLiteral("qlma") + n, l + 3, top + 15, 94, line.StockCode, Body);
        doc.addText(QStringLiteral("qlso") + n, l + 102, top + 15, 25, line.Qty, Body, Qt::AlignRight);
        doc.addText(QStringLiteral("qlDanga") + n, l + 133, top + 15, 52, amountText(line.Danga), Body,
                    Qt::AlignRight);
        // The amount column shows the full price, the line's amount plus its discount. For
        // example, amount 9000 with discount 1000 prints 10000, and the row under it prints -1000,
        // so the column still sums to the total.
        doc.addText(QStringLiteral("qlAmt") + n, l + 191, top + 15, 62, FormatAmount(amountOf(line.Amount) + discount),
                    Body, Qt::AlignRight);
        if (discountRow) {
            doc.addText(QStringLiteral("qlDc") + n, l + 12, top + DetailHeight, 170,
                        line.isFree() ? freeCaption() : discountCaption(), Body);
            doc.addText(QStringLiteral("qlDcAmt") + n, l + 191, top + DetailHeight, 62,
                        FormatAmount(-discount), Body, Qt::AlignRight);
        }
        // Side borders run the band's full height, and rules are drawn under the name row and at
        // the bottom.
        doc.addLine(l, top, l, top + height);
        doc.addLine(r, top, r, top + height);
        doc.addLine(l, top + 16, r, top + 16);
        doc.addLine(l, top + height, r, top + height);
        // Dividers split the code, quantity, price and amount only in the figures row, stopping at
        // 30 even when a discount row follows.
        for (const qreal x : {100.0, 130.0, 188.0})
            doc.addLine(l + x, top + 16, l + x, top + DetailHeight);
        top += height;
    }

    // Summary: the discount total, the totals, then the footer lines.
    const qreal summary = summaryHeight > 0 ? summaryHeight : summaryHeightFor(int(m_footers.size()), discountTotal);
    doc.addFrame(QRectF(l, top, BandWidth, summary));
    qreal y = top;
    // The discount total takes the first 20 pixels, and everything after it shifts down by that
    // much.
    if (discountTotal) {
        doc.addText(QStringLiteral("QRLabel9"), l + 8, y + 4, 100, discountCaption(), Body);
        doc.addText(QStringLiteral("qlSaleAmt"), l + 110, y + 4, BandWidth - 118, FormatAmount(-amountOf(SaleAmt)),
                    Body, Qt::AlignRight);
        y += 20;
    }
    doc.addText(QStringLiteral("QRLabel6"), l + 8, y + 4, 100, QCoreApplication::translate("TfmReceipt", "tổng tiền"), LargeBold);
    doc.addText(QStringLiteral("qlTotal"), l + 110, y + 4, BandWidth - 118, TotalAmt, Large, Qt::AlignRight);
    doc.addText(QStringLiteral("QRLabel7"), l + 8, y + 28, 72, QCoreApplication::translate("TfmReceipt", "thanh toán"), Body);
    doc.addText(QStringLiteral("qlPay"), l + 82, y + 28, 80, QLatin1Char('(') + sPay + QLatin1Char(')'), Body);
    doc.addText(QStringLiteral("qlRecv"), l + 164, y + 28, BandWidth - 172, recv, Body, Qt::AlignRight);
    doc.addText(QStringLiteral("QRLabel8"), l + 8, y + 46, 72, QCoreApplication::translate("TfmReceipt", "còn lại"), Body);
    doc.addText(QStringLiteral("qlSend"), l + 164, y + 46, BandWidth - 172, send, Body, Qt::AlignRight);
    // Footers start 70 below the summary rows and sit 15 apart, which matches the 15 per footer in
    // the height rules.
    for (int k = 1; k <= m_footers.size(); ++k)
        doc.addText(QStringLiteral("qlBigo") + QString::number(k), l + 8, y + 70 + 15 * (k - 1), BandWidth - 16,
                    m_footers.at(k - 1), Body);
    top += summary;

    // The bill number as a barcode and in writing.
    doc.addBarcode(QStringLiteral("qlBarcode"), QRectF(l + 4, top + 6, BandWidth - 8, 48),
                   QLatin1Char('*') + BillNO + QLatin1Char('*'));
    doc.addText(QStringLiteral("qlBillBar"), l, top + 58, BandWidth, BillNO, Body, Qt::AlignHCenter);
    return doc;
}

TfmReceipt QRreceiptForm(const Terminal &terminal, const QList<PrintLine> &lines, const ReceiptPayment &payment)
{
    TfmReceipt form(terminal);
    form.LV = lines;
    // A stored bill keeps its own business date; otherwise the terminal's current business day is
    // used.
    const QString saleOrigin = payment.saleOrigin.isEmpty() ? terminal.day.SaleOrigin : payment.saleOrigin;
    form.BillNO = TfmReceipt::billNumber(saleOrigin, terminal.settings.CurPosNo, payment.lBillNo);
    form.sDate = terminal.clock->now().toString(QStringLiteral("dd/MM/yyyy H:mm:ss"));
    form.TotalAmt = payment.lAccept;
    form.recv = payment.lRecvAmt;
    form.send = payment.lSendAmt;
    form.qUserNM = payment.cashierName.isEmpty() ? terminal.user.UserNM.trimmed() : payment.cashierName;
    // Cash wins when both amounts are set. With neither, sPay stays empty and the receipt prints
    // "()".
    if (payment.lCash > 0)
        form.sPay = TfmReceipt::cashCaption();
    else if (payment.lCredit > 0)
        form.sPay = QCoreApplication::translate("TfmReceipt", "thẻ");
    form.SaleAmt = QString::number(payment.lSaleAmt);
    const bool discountTotal = payment.lSaleAmt != 0;
    // The heights are fixed here from the same rules document() would use, counted from the
    // footers the constructor kept.
    form.reportHeight = TfmReceipt::heightFor(int(lines.size()), int(form.footerLines().size()),
                                              TfmReceipt::discountRows(lines), discountTotal);
    form.summaryHeight = TfmReceipt::summaryHeightFor(int(form.footerLines().size()), discountTotal);
    return form;
}
