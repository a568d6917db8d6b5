/*
 * Builds the text lines of a bill or order sheet from a BillOrder and the terminal settings.
 * compose lays out the header, the column heading, the item rows from itemLines, the discounts and
 * totals, and the bottom feed. itemLines filters the order lines, merges repeats into Row values
 * and fits each row to the width from iStockLen. PrintReceipt composes the job once and prints it
 * for every copy, setting the BillPrinting flag while it runs.
 */
#include "printing/BillPrinter.h"

#include <QCoreApplication>

#include "core/ShownSetting.h"

#include "core/Clock.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/PrintJobSink.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"
#include "order/OrderLine.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <cmath>

namespace {

// Characters each format uses besides the name: one for the mark plus the quantity, price and
// amount columns and their spaces, so the default is 1 + 3 + 1 + 7 + 1 + 9 = 22.
constexpr int DefaultLineExtra = 22;  // "%1s" + "%3d %7.0n %9.0n"
constexpr int NoPriceLineExtra = 20;  // "%1s" + "%3d       %9.0n"
constexpr int TypeOneLineExtra = 25;  // "%1s" + "%3d %9.0n %10.0n"
constexpr int ShortestName = 8;

QString dashes(const Settings &s)
{
    return s.sGuide + QString(20, QLatin1Char('-'));
}

QString padRight(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

QString padLeft(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

// A whole number with '.' between the thousands, right-aligned ("%W.0n").
QString amountField(double value, int width)
{
    return padLeft(FormatAmount(qRound64(value)), width);
}

// A quantity with `decimals` places, ',' before them and '.' between the
// thousands, right-aligned ("%W.Dn").
QString decimalField(double value, int decimals, int width)
{
    // Works on a rounded, scaled integer so no float noise shows in the fraction: 1.25 with 3
    // decimals gives scale 1000, scaled 1250, whole 1 and fraction 250, so "1,250". The sign is
    // added separately, so -0.5 with 1 decimal still prints "-0,5" although whole is 0.
    const qint64 scale = qint64(std::pow(10, decimals));
    const qint64 scaled = qRound64(value * double(scale));
    const qint64 whole = (scaled < 0 ? -scaled : scaled) / scale;
    QString text = FormatAmount(whole);
    if (scaled < 0)
        text.prepend(QLatin1Char('-'));
    if (decimals > 0)
        text += QLatin1Char(',')
                + QStringLiteral("%1").arg((scaled < 0 ? -scaled : scaled) % scale, decimals, 10, QLatin1Char('0'));
    return padLeft(text, width);
}

// The first `width` characters, one less when the cut would split a pair.
QString cutTo(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    const int n = qMax(0, width);
    return text.left(n > 0 && text.at(n - 1).isHighSurrogate() ? n - 1 : n);
}

// One printed row of the item list: a line of the order, or several merged.
struct Row
{
    // Points into order.lines, which outlives the itemLines call; the mark, weighing and price of
    // a merged row come from this first line.
    const PrintLine *first = nullptr;
    QString name;
    bool mergeable = true;
    qint64 qty = 0;
    double amount = 0;
    double unit = 0;
};

// A no-VAT line under VAT printing gets "@", replacing any "D"; a line with neither mark yields an
// empty string that the caller pads to one space.
QString markOf(const PrintLine &line, const Settings &s)
{
    QString mark;
    // "D": free or discounted; set lines are not, and a set mark in DCgb
    // counts as one too.
    if (!line.isPlain() && !LineCode::isSetMark(line.SVCgb) && !LineCode::isSetMark(line.DCgb))
        mark = QStringLiteral("D");
    if (s.vatGB > 0 && line.VatGB == GetVietnam().V_NOVAT)
        mark = QStringLiteral("@");
    return mark;
}

} // namespace

BillPrinter::BillPrinter(Terminal &terminal, PrintJobSink &printer) : m_terminal(terminal), m_printer(printer) {}

// With RecColCnt 42 and the default format this gives 42 - 1 - 22 = 19; on 32 columns with
// optRecType 1 it would be 32 - 1 - 25 = 6, raised to ShortestName 8.
int BillPrinter::iStockLen(const Settings &s)
{
    int extra = DefaultLineExtra;
    if (!s.RecDangaPrn)
        extra = NoPriceLineExtra;
    else if (s.optRecType == 1)
        extra = TypeOneLineExtra;
    return qMax(ShortestName, s.RecColCnt - 1 - extra);
}

QStringList BillPrinter::compose(int BillGubun, const BillOrder &order) const
{
    const Settings &s = m_terminal.settings;
    QStringList job;
    const int topCount = BillGubun == 1 ? s.hggTopCnt : s.RecTopCnt;
    for (int i = 0; i < topCount; ++i)
        job << QStringLiteral("\n");
    job << PrinterCommand::ModeNormal;
    if (s.UseLogoPrn)
        job << logoLine(s);
    job << GetCenterTitle(BillGubun == 0 ? preBillTitle() : shownSetting(s.PrnTitle2), QStringLiteral("ftNormal"), s.RecColCnt);

    if (s.ggprnnogmz) {
        if (!s.GmzName.isEmpty())
            job << QLatin1Char(' ') + s.GmzName;
        // Business number and owner are padded into fixed columns and then trimmed; a result of
        // two characters or fewer, such as both being empty, is not printed.
        const QString registration = (padRight(s.gsNo, 15) + QStringLiteral("  ") + padRight(s.gBoss, 20)).trimmed();
        if (registration.size() > 2)
            job << QLatin1Char(' ') + registration;
        job << (s.TelNo.isEmpty() ? QString() : QStringLiteral(" TEL.") + padRight(s.TelNo, 13));
        if (!s.gAddr1.isEmpty())
            job << QLatin1Char(' ') + s.gAddr1;
        if (!s.gAddr2.isEmpty())
            job << QLatin1Char(' ') + s.gAddr2;
    }

    if (s.RecMenuPrn) {
        job << dashes(s);
        const QString columns = s.RecDangaPrn ? QCoreApplication::translate("BillPrinter", "Số    Giá     Số tiền")
                                              : QCoreApplication::translate("BillPrinter", "Số            Số tiền");
        // On narrow paper the name column is shorter than its heading.
        const QString heading = QCoreApplication::translate("BillPrinter", "Tên sản phẩm");
        job << padRight(heading.size() < iStockLen(s) ? heading : QCoreApplication::translate("BillPrinter", "Tên"), iStockLen(s)) + columns;
        job << dashes(s);
    }
    job << itemLines(BillGubun, order);
    job << dashes(s);

    const QString guide2 = s.sGuide2;
    for (const BillDiscount &discount : order.discounts)
        job << padLeft(discount.name, 8 + int(guide2.size())) + QStringLiteral(" : ") + padLeft(discount.amount, 11);
    job << guide2 + QCoreApplication::translate("BillPrinter", "Giảm giá : ") + amountField(double(order.lSaleAmt), 11);
    job << PrinterCommand::ModeDoubleHeight;
    job << guide2 + QCoreApplication::translate("BillPrinter", "Sub Total: ") + amountField(double(order.lAccept), 11);
    job << PrinterCommand::ModeNormal;
    // The grand total block prints on every pre-bill, but on the order sheet only when vatGB is 2.
    if (BillGubun == 0 || (BillGubun == 1 && s.vatGB == 2)) {
        job << dashes(s);
        job << PrinterCommand::ModeDoubleHeight;
        job << guide2 + QCoreApplication::translate("BillPrinter", "tổng tiền : ") + amountField(double(order.lAccept), 11);
        job << PrinterCommand::ModeNormal;
    }
    job << QCoreApplication::translate("BillPrinter", "thời điểm bán : ") + m_terminal.clock->now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    job << bottomFeedAndCut(s, BillGubun == 1 ? s.hggBotCnt : s.RecBotCnt);
    return job;
}

QStringList BillPrinter::itemLines(int BillGubun, const BillOrder &order) const
{
    const Settings &s = m_terminal.settings;
    // Merging applies to every pre-bill and to order sheets with useGGPrnSum; on the pre-bill even
    // changed lines merge, on the order sheet only unchanged ones.
    const bool merged = BillGubun == 0 || (BillGubun == 1 && s.useGGPrnSum);
    QList<Row> rows;
    for (const PrintLine &line : order.lines) {
        if (line.stateIndex == OrderLine::Cancelled || line.stateIndex == OrderLine::Excluded)
            continue;
        if (line.isSetComponent() && !s.SetMenuRec)
            continue;
        // A line prints at its full price: its discount (all of it for a
        // free line) is in the discount total under the lines, so the lines
        // less the discounts make the total.
        const double amount = NoComma(line.Amount) + NoComma(line.DCAmt);
        // The zero test uses the full price, so a free line whose discount is nonzero still prints
        // without ZeroMenuRec.
        if (amount == 0 && !s.ZeroMenuRec)
            continue;
        const qint64 qty = line.Qty.trimmed().toLongLong();
        const double unit = NoComma(line.UNIT);
        const bool changed = !line.isUnchangedEntry();

        Row row;
        row.first = &line;
        row.qty = qty;
        row.amount = amount;
        row.unit = unit;
        if (merged) {
            row.mergeable = BillGubun == 0 || !changed;
            if (row.mergeable) {
                // Matches only an earlier mergeable row with the same stock code and trimmed unit
                // price, so one item at two prices stays on two rows; a match absorbs quantity,
                // amount and unit and adds no row.
                auto same = std::find_if(rows.begin(), rows.end(), [&](const Row &earlier) {
                    return earlier.mergeable && earlier.first->StockCode == line.StockCode
                           && earlier.first->Danga.trimmed() == line.Danga.trimmed();
                });
                if (same != rows.end()) {
                    same->qty += qty;
                    same->amount += amount;
                    same->unit += unit;
                    continue;
                }
            }
            // In merged mode a changed line gets only "*"; the takeaway prefix and the "-" for
            // Changed lines appear only when rows are not merged.
            row.name = (changed ? QStringLiteral("*") : QString()) + line.caption;
        } else {
            row.name = line.caption;
            if (line.isTakeaway() && !s.FoodCourt)
                row.name.prepend(QCoreApplication::translate("BillPrinter", "Mang về "));
            if (changed)
                row.name.prepend(line.stateIndex == OrderLine::Changed ? QStringLiteral("-") : QStringLiteral("*"));
        }
        rows << row;
    }

    const int W = iStockLen(s);
    QStringList lines;
    for (const Row &row : rows) {
        const PrintLine &line = *row.first;
        const bool weighed = line.isWeighed();
        const QString mark = padLeft(markOf(line, s), 1);
        const int nameWidth = weighed ? W - 3 : W;
        const QString name = row.name.trimmed();

        double quantity = row.unit;
        // The summed unit of a weighed row is read as a scaled weight: unit 1250 with BarLen31 3
        // becomes 1.25 and prints six wide as " 1,250", which is why the name loses three
        // characters.
        if (weighed && s.CasBarcode && s.BarLen31 >= 1 && s.BarLen31 <= 3)
            quantity /= std::pow(10, s.BarLen31);
        const double danga = NoComma(line.Danga);
        const QString qtyText = weighed ? decimalField(quantity, s.BarLen31, 6) : padLeft(QString::number(row.qty), 3);

        QString tail;
        if (s.RecDangaPrn && s.optRecType == 1)
            tail = qtyText + QLatin1Char(' ') + amountField(danga, 9) + QLatin1Char(' ')
                   + amountField(danga * (weighed ? quantity : double(row.qty)), 10);
        else if (s.RecDangaPrn)
            tail = qtyText + QLatin1Char(' ') + amountField(danga, 7) + QLatin1Char(' ') + amountField(row.amount, 9);
        else
            tail = qtyText + QStringLiteral("       ") + amountField(row.amount, 9);
        // Numbers wider than their columns take their room from the name,
        // so the line still ends its printed row.
        const int width = qMax(1, qMin(nameWidth, s.RecColCnt - 2 - int(tail.size())));

        // With RecColCnt 42 and the default format the tail is 21 characters, so the name gets
        // min(19, 42 - 2 - 21) = 19; a 10-character amount widens the tail to 22 and leaves 18.
        QString shown;
        if (s.RecMenu2Line) {
            // The whole name on a line of its own, kept shorter than a
            // printed row so that it ends its row.
            if (weighed)
                lines << QStringLiteral(" ") + padRight(name, s.RecColCnt - 5) + padLeft(QString::number(row.qty), 3);
            else
                lines << QStringLiteral(" ") + name;
            // The item row then carries the stock code in the name column, cut first to the paper
            // width and then to the column width.
            shown = padRight(cutTo(cutTo(line.StockCode, s.RecColCnt - 2), width), width);
        } else {
            shown = padRight(cutTo(name, width), width);
        }
        // The mark is always one character, so a row is 1 + width + tail, at most RecColCnt - 1
        // when the tail fits.
        lines << mark + shown + tail;
    }
    return lines;
}

bool BillPrinter::PrintReceipt(int BillGubun, const BillOrder &order)
{
    m_printing = true;
    const QStringList job = compose(BillGubun, order);
    // Every copy prints the same composed job, so the sale time is identical on all copies;
    // m_printing is cleared on both exits, and a RecpCnt of zero or less prints nothing and
    // returns true.
    for (int copy = 0; copy < m_terminal.settings.RecpCnt; ++copy) {
        QString error;
        if (!m_printer.print(job, &error)) {
            m_terminal.log->SetErrorLog(QStringLiteral("Receipt Print Error.") + error);
            PcmsMsg(m_terminal, QCoreApplication::translate("BillPrinter", "Lỗi nhận In.") + error, MsgKind::Ok);
            m_printing = false;
            return false;
        }
    }
    m_printing = false;
    return true;
}
