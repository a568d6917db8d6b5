/*
 * Tests how KitchenTicket turns stored order lines into kitchen tickets and prints them. The
 * fixture builds a KitchenTicket from its Settings and calls reKitPrn with a fixed order number,
 * terminal number, user and time. The result holds a head, a foot, entries indexed by kitchen
 * printer number (0 to 12), and the lines whose printer falls outside that range. ticketFor wraps
 * one entry in the head and foot. print hands each ticket to whatever sink a lookup returns for
 * that printer number and collects the error texts. Settings are changed between compose calls, so
 * each expectation reflects the switches set just before it.
 */
#include "QtPrinters.h"
#include "core/PrintJobSink.h"
#include "core/Settings.h"
#include "printing/KitchenTicket.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>

namespace {

const QString Lf = QStringLiteral("\n");
// The font switch that opens each line under the default switches. It is built with an explicit
// length of 3 because its last byte is NUL, where a plain C string would end.
const QString KitFontNul = QString::fromLatin1("\x1b!\x00", 3);

// A line already saved (SavedMark set) for the given kitchen printer, with a fixed amount. Tests
// clear SavedMark to get a line that is not yet stored.
PrintLine stored(const QString &caption, const QString &qty, const QString &printer)
{
    PrintLine l;
    l.caption = caption;
    l.Qty = qty;
    l.KitPrn = printer;
    l.SavedMark = QStringLiteral("*");
    l.Amount = QStringLiteral("25.000");
    return l;
}

// The line text of the default switches (KitFont NUL prints at normal
// size): name in 39, quantity in 3, a whole 42-column row.
QString lineText(const QString &name, const QString &qty)
{
    // Example: ("Phở bò", "3") gives the font switch, " Phở bò" padded to 39 columns, then "  3"
    // and a newline: 42 columns in all.
    return KitFontNul + (QLatin1Char(' ') + name).leftJustified(39, QLatin1Char(' ')) + qty.rightJustified(3) + Lf;
}

class KitchenTicketTest : public ::testing::Test
{
protected:
    // With useAdvance on, the head shows the order number; the first test turns it off to get the
    // reprint head.
    KitchenTicketTest()
    {
        m_settings.PrnTitle3 = QStringLiteral("BẾP");
        m_settings.useAdvance = true;
    }

    KitchenTickets compose(const QList<PrintLine> &lines)
    {
        // Each call builds a fresh KitchenTicket, so changes made to m_settings between calls take
        // effect.
        return KitchenTicket(m_settings).reKitPrn(lines, QStringLiteral("12"), QStringLiteral("1"),
                                                  QStringLiteral("Hương"), m_now);
    }

    Settings m_settings;
    // A fixed time, so the foot's print time can be compared exactly.
    QDateTime m_now {QDate(2024, 12, 8), QTime(9, 5)};
};

} // namespace

TEST_F(KitchenTicketTest, HeadAndFootOfTheDefaultSwitches)
{
    const KitchenTickets t = compose({});
    // 21 dashes fill a row in double width, half of the 42 columns.
    const QString dashes = QString(21, QLatin1Char('-'));
    EXPECT_EQ(t.head, KitFontNul + QStringLiteral("         BẾP\n") + KitFontNul + QStringLiteral("ORDER NO: 12\n")
                          + KitFontNul + QStringLiteral("POS NO : 1\n") + PrinterCommand::ModeDoubleWidth + dashes + Lf);
    EXPECT_EQ(t.foot, dashes + Lf + KitFontNul + QStringLiteral("ngay in : 2024/12/08 09:05:00\n") + KitFontNul
                          + QStringLiteral("người : Hương\n") + PrinterCommand::ModeDoubleWidth + dashes + Lf
                          + QStringLiteral("\n\n\n") + PrinterCommand::Cut);
    // No stored lines, no ticket lines.
    EXPECT_EQ(t.entries[0], t.head);
    // With no lines, printers 1 to 12 get nothing and only entry 0 holds the head.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(t.entries[size_t(n)].isEmpty()) << n;

    // A reprint outside counter mode says so under the title; the other switches.
    m_settings.useAdvance = false;
    m_settings.KitTitleSt = true;
    m_settings.useOrdFnt1 = false;
    m_settings.KitOrdNoPrn = false;
    m_settings.useOrdFnt3 = false;
    // One top line gives the leading blank line of the head; two bottom lines give five feed lines
    // before the cut instead of three.
    m_settings.kitTopCnt = 1;
    m_settings.kitBotCnt = 2;
    m_settings.KitBigoPrn = true;
    m_settings.kit_Bigo2 = QStringLiteral("Ít đá");
    m_settings.useOrdPrn6 = false;
    const KitchenTickets other = compose({});
    EXPECT_EQ(other.head, Lf + PrinterCommand::ModeDoubleSize + QStringLiteral("                   BẾP\n")
                              + QStringLiteral("                 <in lại>\n") + PrinterCommand::ModeNormal
                              + QStringLiteral("POS NO : 1\n") + PrinterCommand::ModeDoubleWidth + dashes + Lf);
    // The note set in kit_Bigo2 is printed at normal size, led by a space, just before the feed
    // lines.
    EXPECT_TRUE(other.foot.endsWith(PrinterCommand::ModeNormal + QStringLiteral(" Ít đá\n") + QStringLiteral("\n\n\n\n\n")
                                    + PrinterCommand::Cut));
    // With useOrdPrn6 off, the foot has no user line.
    EXPECT_FALSE(other.foot.contains(QStringLiteral("người")));
}

TEST_F(KitchenTicketTest, LinesGoToTheirKitchenPrinterPerOption)
{
    // Without SavedMark the line is not yet stored, and it appears on no ticket.
    PrintLine unsaved = stored(QStringLiteral("Cà phê đen"), QStringLiteral("1"), QStringLiteral("1"));
    unsaved.SavedMark.clear();
    // Printer "x" is expected on printer 1 after the first line, "0" on entry 0 after the head,
    // and "15" in outOfRange, beyond printers 0 to 12.
    const QList<PrintLine> lines {
        stored(QStringLiteral("Cà phê sữa"), QStringLiteral("2"), QStringLiteral("1")),
        stored(QStringLiteral("Phở bò"), QStringLiteral("3"), QStringLiteral("2")),
        stored(QStringLiteral("Trà đá"), QStringLiteral("1"), QStringLiteral("x")),
        stored(QStringLiteral("Khăn lạnh"), QStringLiteral("1"), QStringLiteral("0")),
        stored(QStringLiteral("Bánh flan"), QStringLiteral("1"), QStringLiteral("15")),
        unsaved,
    };

    // Option 0: lines only; the head and the foot are added when printing.
    KitchenTickets t = compose(lines);
    const QString cafe = lineText(QStringLiteral("Cà phê sữa"), QStringLiteral("2"));
    const QString pho = lineText(QStringLiteral("Phở bò"), QStringLiteral("3"));
    const QString tea = lineText(QStringLiteral("Trà đá"), QStringLiteral("1"));
    EXPECT_EQ(t.entries[1], cafe + tea);
    EXPECT_EQ(t.entries[2], pho);
    EXPECT_EQ(t.entries[0], t.head + lineText(QStringLiteral("Khăn lạnh"), QStringLiteral("1")));
    ASSERT_EQ(t.outOfRange.size(), 1);
    EXPECT_EQ(t.outOfRange.first().caption, QStringLiteral("Bánh flan"));
    // ticketFor wraps one entry in the head and foot; printer 3 has an empty entry and so gets an
    // empty ticket.
    EXPECT_EQ(KitchenTicket(m_settings).ticketFor(t, 2), t.head + pho + t.foot);
    EXPECT_TRUE(KitchenTicket(m_settings).ticketFor(t, 3).isEmpty());

    // Option 1: a whole ticket per line.
    m_settings.KitPrtOpt = 1;
    t = compose(lines);
    // Under option 1, each line becomes a whole ticket, so printer 1's two lines give two
    // head-to-foot tickets back to back.
    EXPECT_EQ(t.entries[1], t.head + cafe + t.foot + t.head + tea + t.foot);
    EXPECT_EQ(KitchenTicket(m_settings).ticketFor(t, 2), t.head + pho + t.foot);

    // Option 2: a ticket per unit, without the quantity.
    m_settings.KitPrtOpt = 2;
    t = compose(lines);
    const QString phoUnit = KitFontNul + QStringLiteral(" Phở bò").leftJustified(39) + QStringLiteral("   ") + Lf;
    // Quantity 3 gives three tickets, each with a blank 3-column quantity field.
    EXPECT_EQ(t.entries[2], t.head + phoUnit + t.foot + t.head + phoUnit + t.foot + t.head + phoUnit + t.foot);
    // A quantity of 1.5 gives no ticket at all under option 2.
    EXPECT_EQ(compose({stored(QStringLiteral("Bia"), QStringLiteral("1.5"), QStringLiteral("3"))}).entries[3], QString());
}

TEST_F(KitchenTicketTest, LineLayoutSwitches)
{
    // A name at normal size takes the row; a long quantity takes from it.
    PrintLine big = stored(QStringLiteral("Cà phê muối kem phô mai nướng than hồng"), QStringLiteral("1000"),
                           QStringLiteral("1"));
    // The 4-character quantity takes one column from the name: the name is cut to 38 columns
    // (leading space included), so 38 + 4 = 42.
    EXPECT_EQ(compose({big}).entries[1],
              KitFontNul + QStringLiteral(" Cà phê muối kem phô mai nướng than hồ") + QStringLiteral("1000") + Lf);
    // Measured and cut in composed form: a name stored with combining marks
    // takes the columns it prints in.
    PrintLine decomposed = stored(QStringLiteral("Cà phê muối kem phô mai nướng than hồng").normalized(QString::NormalizationForm_D),
                                  QStringLiteral("1000"), QStringLiteral("1"));
    // The name is normalized to composed form before it is measured, so the decomposed spelling
    // gives identical output.
    EXPECT_EQ(compose({decomposed}).entries[1], compose({big}).entries[1]);
    // In double size a row holds half the characters.
    m_settings.KitMenuSt = true;
    // In double size, the 21-column row keeps 17 name columns, " Cà phê muối kem ", plus the
    // 4-character quantity.
    EXPECT_EQ(compose({big}).entries[1],
              PrinterCommand::ModeDoubleSize + QStringLiteral(" Cà phê muối kem ") + QStringLiteral("1000") + Lf);
    m_settings.KitMenuSt = false;

    PrintLine takeaway = stored(QStringLiteral("Trà sữa"), QStringLiteral("2"), QStringLiteral("1"));
    takeaway.stateIndex = 5;
    m_settings.ordTitle4 = QStringLiteral("B5");
    // State index 5 adds "Mang về" before the name, and ordTitle4 is put in front of it in place
    // of the usual leading space.
    EXPECT_EQ(compose({takeaway}).entries[1],
              KitFontNul + QStringLiteral("B5 Mang về Trà sữa").leftJustified(39) + QStringLiteral("  2") + Lf);

    PrintLine weighed = stored(QStringLiteral("Tôm"), QStringLiteral("1"), QStringLiteral("1"));
    weighed.ScaleMark = QStringLiteral("0,5kg");
    weighed.Amount = QStringLiteral("0");
    m_settings.ordTitle4.clear();
    m_settings.kitZeroMSmall = true;
    m_settings.kitSmallLineCR = true;
    // The scale mark replaces the quantity, and the zero amount switches the line to double width:
    // 16 name columns + 5 = 21. kitSmallLineCR adds a blank normal-size line after it.
    EXPECT_EQ(compose({weighed}).entries[1], PrinterCommand::ModeDoubleWidth + QStringLiteral(" Tôm").leftJustified(16)
                                                 + QStringLiteral("0,5kg") + Lf + PrinterCommand::ModeNormal + Lf);

    m_settings.useOrdFnt7 = false;
    m_settings.kitAmountPrn = true;
    m_settings.kitSmallLineCR = false;
    // With useOrdFnt7 off, the line starts with ModeNormal; kitAmountPrn adds a 9-column amount,
    // leaving 30 for the name: 30 + 3 + 9 = 42.
    EXPECT_EQ(compose({takeaway}).entries[1], PrinterCommand::ModeNormal + QStringLiteral(" Mang về Trà sữa").leftJustified(30)
                                                  + QStringLiteral("  2") + QStringLiteral("   25.000") + Lf);
}

TEST_F(KitchenTicketTest, PrintsOnlyWhereAKitchenPrinterIsConfigured)
{
    const KitchenTickets t = compose({stored(QStringLiteral("Cà phê sữa"), QStringLiteral("2"), QStringLiteral("1")),
                                      stored(QStringLiteral("Phở bò"), QStringLiteral("1"), QStringLiteral("2"))});
    RecordingPrintSink kitchen2;
    RecordingPrintSink broken;
    broken.failWith = QStringLiteral("Không kết nối được máy in tcp://10.0.0.5.");
    KitchenTicket ticket(m_settings);
    // The lookup returns null for printer 1, so only printer 2's ticket is sent and no error comes
    // back.
    EXPECT_TRUE(ticket.print(t, [&](int n) -> PrintJobSink * { return n == 2 ? &kitchen2 : nullptr; }).isEmpty());
    ASSERT_EQ(kitchen2.jobs.size(), 1);
    // The sink gets the same job that ticketFor's stream converts to.
    EXPECT_EQ(kitchen2.jobs.first(), jobFromStream(ticket.ticketFor(t, 2)));
    EXPECT_TRUE(kitchen2.jobs.first().contains(QStringLiteral(" Phở bò").leftJustified(39) + QStringLiteral("  1\n")));

    // A sink that fails gives one error per printer, prefixed with "Máy in bếp" and the printer
    // number.
    const QStringList errors = ticket.print(t, [&](int n) -> PrintJobSink * { return n == 1 ? &broken : nullptr; });
    EXPECT_EQ(errors, QStringList {QStringLiteral("Máy in bếp 1: Không kết nối được máy in tcp://10.0.0.5.")});
}
