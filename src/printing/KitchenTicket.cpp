/*
 * Composes kitchen ticket text with print-mode commands embedded in it. reKitPrn() builds the head
 * and foot once, lays out each stored line as one row, and adds the row to the entry of that
 * line's printer number in the form KitPrtOpt asks for. ticketFor() wraps an entry into what one
 * printer prints, and print() sends the wrapped entries to printers 1 to 12. The kind and the
 * reprint flag shape the head, so set them before calling reKitPrn().
 */
#include "printing/KitchenTicket.h"

#include "core/ShownText.h"

#include <QCoreApplication>

#include "core/ShownSetting.h"

#include "core/PrintJobSink.h"
#include "core/Settings.h"
#include "core/TextFormat.h"
#include "order/OrderLine.h"
#include "printing/PrintJob.h"

#include <algorithm>

namespace {

const QString Lf = QStringLiteral("\n");
const QString Reprint = QString::fromUtf8(QT_TRANSLATE_NOOP("KitchenTicket", "<in lại>"));
// The title of a cancel ticket when the settings give none.
const QString CancelTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("KitchenTicket", "*** HỦY MÓN ***"));
constexpr int LastPrinter = 12;
constexpr int QtyWidth = 3;
constexpr int AmountWidth = 9;

// Cuts to `width` UTF-16 units without splitting a surrogate pair: with width 5 and a pair in
// units 5 and 6, only 4 units are kept.
QString cutTo(const QString &text, int width)
{
    if (width <= 0)
        return {};
    if (text.size() <= width)
        return text;
    return text.left(text.at(width - 1).isHighSurrogate() ? width - 1 : width);
}

// Whether a print-mode line prints characters twice as wide (ESC ! with
// bit 5 set).
bool isDoubleWidth(const QString &mode)
{
    // The third character of the mode line is the ESC ! parameter; 0x30, for example, has bit 5
    // (0x20) set and prints double width. Shorter lines count as normal width.
    return mode.size() >= 3 && (mode.at(2).unicode() & 0x20) != 0;
}

} // namespace

KitchenTicket::KitchenTicket(const Settings &settings) : m_settings(settings) {}

QString KitchenTicket::rule() const
{
    // Half the row width, held between 1 and 21: 42 columns give 21 dashes, 32 give 16, and a
    // width of 0 gives one dash.
    return QString(qMin(21, qMax(1, m_settings.RecColCnt / 2)), QLatin1Char('-'));
}

QString KitchenTicket::title() const
{
    if (m_kind == Kind::Cancel)
        return m_settings.ordTitle3.trimmed().isEmpty() ? shownText("KitchenTicket", CancelTitle) : shownSetting(m_settings.ordTitle3);
    return shownSetting(m_settings.PrnTitle3);
}

QString KitchenTicket::fontSelector(bool useFont) const
{
    return useFont ? printModeLine(m_settings.KitFont) : PrinterCommand::ModeNormal;
}

QString KitchenTicket::composeHead(const QString &OrdNO, const QString &CurPosNo) const
{
    const Settings &s = m_settings;
    QString head;
    for (int i = 0; i < s.kitTopCnt; ++i)
        head += Lf;
    if (s.useOrdPrn1) {
        // The title font is chosen by precedence: KitTitleSt first, then the kitchen font when
        // useOrdFnt1 is set, else double height.
        if (s.KitTitleSt)
            head += PrinterCommand::ModeDoubleSize;
        else if (s.useOrdFnt1)
            head += printModeLine(s.KitFont);
        else
            head += PrinterCommand::ModeDoubleHeight;
        const QString style = s.useOrdFnt1 ? QStringLiteral("ftBold") : QStringLiteral("ftNormal");
        head += GetCenterTitle(title(), style, s.RecColCnt) + Lf;
        // With useAdvance off, every titled ticket carries the reprint mark, reprint or not.
        if (!s.useAdvance || m_reprint)
            head += GetCenterTitle(shownText("KitchenTicket", Reprint), style, s.RecColCnt) + Lf;
    } else if (m_kind != Kind::Order || m_reprint) {
        // Without titles a cancel or a reprint must still say what it is.
        head += PrinterCommand::ModeDoubleHeight;
        if (m_kind != Kind::Order)
            head += GetCenterTitle(title(), QStringLiteral("ftNormal"), s.RecColCnt) + Lf;
        if (m_reprint)
            head += GetCenterTitle(shownText("KitchenTicket", Reprint), QStringLiteral("ftNormal"), s.RecColCnt) + Lf;
    }
    if (s.KitOrdNoPrn)
        head += fontSelector(s.useOrdFnt8) + QStringLiteral("ORDER NO: ") + OrdNO + Lf;
    if (s.useOrdPrn3)
        head += fontSelector(s.useOrdFnt3) + QStringLiteral("POS NO : ") + CurPosNo + Lf;
    // The closing rule is printed double width, so its half-width count of dashes fills the row.
    head += PrinterCommand::ModeDoubleWidth + rule() + Lf;
    return head;
}

QString KitchenTicket::composeFoot(const QString &oUserNM, const QDateTime &now) const
{
    const Settings &s = m_settings;
    QString foot = rule() + Lf;
    if (s.useOrdPrn4)
        foot += fontSelector(s.useOrdFnt4) + QStringLiteral("ngay in") + QStringLiteral(" : ")
                + now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + Lf;
    if (s.useOrdPrn6)
        foot += fontSelector(s.useOrdFnt6) + QCoreApplication::translate("KitchenTicket", "người") + QStringLiteral(" : ") + oUserNM + Lf;
    foot += PrinterCommand::ModeDoubleWidth + rule() + Lf;
    const QStringList remarks {s.kit_Bigo1, s.kit_Bigo2, s.kit_Bigo3, s.kit_Bigo4};
    // The remark block, with its font switch, is printed only when KitBigoPrn is set and at least
    // one of the four remarks has text.
    const bool anyRemark = std::any_of(remarks.begin(), remarks.end(), [](const QString &r) { return !r.isEmpty(); });
    if (s.KitBigoPrn && anyRemark) {
        foot += PrinterCommand::ModeNormal;
        for (const QString &remark : remarks) {
            if (!remark.isEmpty())
                foot += QLatin1Char(' ') + remark + Lf;
        }
    }
    // Three fixed feeds, then kitBotCnt more, come before the cut.
    foot += QStringLiteral("\n\n\n");
    for (int i = 0; i < s.kitBotCnt; ++i)
        foot += Lf;
    foot += PrinterCommand::Cut;
    return foot;
}

KitchenTickets KitchenTicket::reKitPrn(const QList<PrintLine> &LV, const QString &OrdNO, const QString &CurPosNo,
                                       const QString &oUserNM, const QDateTime &now) const
{
    const Settings &s = m_settings;
    KitchenTickets tickets;

    const QString head = composeHead(OrdNO, CurPosNo);
    tickets.head = head;
    // Entry 0 starts with the head; lines with printer number 0 are added after it, and
    // ticketFor() never returns this entry.
    tickets.entries[0] = head;
    tickets.foot = composeFoot(oUserNM, now);

    for (const PrintLine &line : LV) {
        if (!line.isStored())
            continue;
        // Text is measured and cut in composed form: a name stored with
        // combining marks takes as many columns as it prints.
        const QString name = (shownSetting(s.ordTitle4) + QLatin1Char(' ')
                              + (line.stateIndex == OrderLine::Takeaway ? takeawayTag() : QString()) + line.caption)
                                 .normalized(QString::NormalizationForm_C);
        const QString qtyText = line.isWeighed() ? line.ScaleMark : line.Qty;
        bool ok = false;
        // An unreadable quantity gives 0 copies, so under KitPrtOpt 2 such a line adds nothing.
        int copies = line.Qty.trimmed().toInt(&ok);
        if (!ok)
            copies = 0;
        int printer = line.KitPrn.trimmed().toInt(&ok);
        // An unreadable printer number sends the line to printer 1.
        if (!ok)
            printer = 1;

        QString font;
        if (s.useOrdFnt7) {
            if (line.Amount.trimmed() == QLatin1String("0") && s.kitZeroMSmall)
                font = PrinterCommand::ModeDoubleWidth;
            else if (s.KitMenuSt)
                font = PrinterCommand::ModeDoubleSize;
            else
                font = printModeLine(s.KitFont);
        } else {
            font = PrinterCommand::ModeNormal;
        }

        // The name takes what the quantity (and the amount) leave of the
        // row; in a double-width font a row holds half the characters. A
        // name at normal size is not cut to the width of a large one.
        const int columns = isDoubleWidth(font) ? s.RecColCnt / 2 : s.RecColCnt;
        // With 42 columns and no amounts, a normal-size name gets 42 - 3 = 39 columns; with
        // amounts it gets 30, and in double width 21 - 3 = 18.
        int W = columns - 3 - (s.kitAmountPrn ? AmountWidth : 0);
        // This width ignores the font's halving and the amount column.
        if (s.useOrdFnt7 && s.KitFontSize == 2)
            W = s.RecColCnt - 4;
        int Q = QtyWidth;
        // A quantity of 4 or more characters widens its column and takes the extra from the name:
        // "1.25kg" gives Q 6 and W 3 narrower, so the row keeps its width.
        if (qtyText.size() >= 4) {
            Q = int(qtyText.size());
            W -= Q - QtyWidth;
        }

        QString text = cutTo(name, W).leftJustified(W, QLatin1Char(' '));
        // Under KitPrtOpt 2 each ticket stands for one unit, so three blanks take the place of the
        // quantity.
        if (s.KitPrtOpt == 2)
            text += QStringLiteral("   ");
        else
            text += qtyText.rightJustified(Q, QLatin1Char(' '));
        if (s.kitAmountPrn)
            text += line.Amount.rightJustified(AmountWidth, QLatin1Char(' '));
        text += Lf;
        if (s.kitSmallLineCR)
            text += PrinterCommand::ModeNormal + Lf;

        // Negative numbers and numbers beyond 12 have no entry; 0 is kept and goes to entry 0.
        if (printer < 0 || printer > LastPrinter) {
            tickets.outOfRange << line;
            continue;
        }
        QString &entry = tickets.entries[size_t(printer)];
        if (s.KitPrtOpt == 1) {
            entry += head + font + text + tickets.foot;
        } else if (s.KitPrtOpt == 2) {
            for (int c = 0; c < copies; ++c)
                entry += head + font + text + tickets.foot;
        } else {
            // KitPrtOpt 0 collects rows only; ticketFor() adds the head and the foot once around
            // them.
            entry += font + text;
        }
    }
    return tickets;
}

QString KitchenTicket::ticketFor(const KitchenTickets &tickets, int n) const
{
    // Printer numbers outside 1 to 12, and entries with no text, yield an empty ticket.
    if (n < 1 || n > LastPrinter || tickets.entries[size_t(n)].isEmpty())
        return {};
    if (m_settings.KitPrtOpt == 1 || m_settings.KitPrtOpt == 2)
        return tickets.entries[size_t(n)];
    return tickets.head + tickets.entries[size_t(n)] + tickets.foot;
}

QStringList KitchenTicket::print(const KitchenTickets &tickets,
                                 const std::function<PrintJobSink *(int n)> &printerFor) const
{
    QStringList errors;
    for (int n = 1; n <= LastPrinter; ++n) {
        const QString ticket = ticketFor(tickets, n);
        // A printer with an empty ticket, or with no sink from printerFor, is skipped without an
        // error message.
        PrintJobSink *printer = ticket.isEmpty() || !printerFor ? nullptr : printerFor(n);
        if (!printer)
            continue;
        QString error;
        if (!printer->print(jobFromStream(ticket), &error))
            errors << QCoreApplication::translate("KitchenTicket", "Máy in bếp %1: %2").arg(n).arg(error);
    }
    return errors;
}
