/*
 * Builds a quick cash receipt from typed lines. Edit1 holds the item name, starting from the
 * useSimpleTxt setting, and Edit2 holds the amount typed on the keypad. add() turns the two fields
 * into an item. compose() lays out the header from the settings, the items, the total and the
 * remarks as a list of print lines, and print() sends that list to a PrintJobSink. add() does not
 * clear the fields, so the same name and amount can be added again.
 */
#include "backoffice/SimpleReceipt.h"

#include "core/Clock.h"
#include "core/PrintJobSink.h"
#include "core/ShownSetting.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/BillPrinter.h"
#include "printing/PrintJob.h"

#include <QCoreApplication>

namespace {

QString amountField(qint64 value, int width)
{
    // rightJustified pads but does not cut, so an amount longer than `width` widens its row
    // instead of losing digits.
    return FormatAmount(value).rightJustified(width, QLatin1Char(' '));
}

} // namespace

SimpleReceipt::SimpleReceipt(Terminal &terminal) : m_terminal(terminal)
{
    Edit1 = terminal.settings.useSimpleTxt;
}

void SimpleReceipt::keyPress(const QString &key)
{
    if (key == QLatin1String("CLEAR")) {
        Edit2.clear();
        return;
    }
    // The field is kept formatted, and UnComma gives back its digits. Example: "1,200" with key
    // "00" gives 120000, which is formatted again. A key that would make the digits longer than
    // AmountLength is ignored.
    const QString digits = UnComma(Edit2.trimmed());
    if (digits.size() + key.size() > AmountLength)
        return;
    Edit2 = FormatAmount((digits + key).toLongLong());
}

qint64 SimpleReceipt::amount() const
{
    return UnComma(Edit2.trimmed()).toLongLong();
}

bool SimpleReceipt::add()
{
    // Both the name and the amount are needed; an amount typed as 0 is non-empty and still counts
    // as given.
    if (Edit1.trimmed().isEmpty() || Edit2.trimmed().isEmpty())
        return false;
    m_items << SimpleItem {Edit1.trimmed(), amount()};
    return true;
}

void SimpleReceipt::remove(int row)
{
    if (row >= 0 && row < m_items.size())
        m_items.removeAt(row);
}

QStringList SimpleReceipt::compose() const
{
    const Settings &s = m_terminal.settings;
    QStringList job;
    // RecTopCnt blank lines feed the paper before the header.
    for (int i = 0; i < s.RecTopCnt; ++i)
        job << QStringLiteral("\n");
    job << PrinterCommand::ModeNormal;
    if (s.UseLogoPrn)
        job << logoLine(s);
    job << GetCenterTitle(shownSetting(s.PrnTitle1), QStringLiteral("ftNormal"), s.RecColCnt);
    if (!s.GmzName.isEmpty())
        job << QLatin1Char(' ') + s.GmzName;

    // The header lines print with a leading space, when they say anything.
    // The telephone follows the business line when both fit on one row,
    // else it takes a row of its own.
    const QString business =
        (s.gsNo.leftJustified(12, QLatin1Char(' ')) + QStringLiteral("  ") + s.gBoss.leftJustified(6, QLatin1Char(' ')))
            .trimmed();
    const QString phone = s.TelNo.trimmed().isEmpty() ? QString() : QStringLiteral("T.") + s.TelNo.trimmed();
    const QString together = business + QStringLiteral("  ") + phone;
    // The phone shares the business row only on receipts of 41 columns or more, and only when the
    // row with its leading space fits within RecColCnt - 1. Example: with 42 columns and a
    // 38-character row, 1 + 38 = 39 is at most 41, so both print on one row.
    const bool ownRow = s.RecColCnt < 41 || 1 + together.size() > s.RecColCnt - 1;
    if (!ownRow && !phone.isEmpty()) {
        job << QLatin1Char(' ') + together;
    } else {
        // A business text of two characters or fewer is left out.
        if (business.size() > 2)
            job << QLatin1Char(' ') + business;
        if (!phone.isEmpty())
            job << QLatin1Char(' ') + phone;
    }
    if (!s.gAddr.trimmed().isEmpty())
        job << QLatin1Char(' ') + s.gAddr.trimmed();
    job << QString();

    const QString dashes = s.sGuide + QString(20, QLatin1Char('-'));
    // Item names are cut or padded to this width, so quantity, price and amount line up under the
    // headings.
    const int width = BillPrinter::iStockLen(s);
    job << dashes;
    // A blank over the mark column, so the headings stand over their columns.
    job << QLatin1Char(' ')
            + QCoreApplication::translate("SimpleReceipt", "상품명").leftJustified(width, QLatin1Char(' '))
            + QCoreApplication::translate("SimpleReceipt", "수량   단가     금 액 ");
    job << dashes;
    qint64 total = 0;
    for (const SimpleItem &item : m_items) {
        // Each item prints quantity 1, with its amount as both the unit price and the line amount.
        job << QLatin1Char(' ') + item.name.left(width).leftJustified(width, QLatin1Char(' ')) + QStringLiteral("  1 ")
                + amountField(item.amount, 7) + QLatin1Char(' ') + amountField(item.amount, 9);
        total += item.amount;
    }
    job << dashes;
    job << PrinterCommand::ModeDoubleHeight;
    job << s.sGuide2 + QCoreApplication::translate("SimpleReceipt", "합계금액 : ") + amountField(total, 11);
    job << PrinterCommand::ModeNormal;
    job << dashes;
    job << QStringLiteral(" ") + QCoreApplication::translate("SimpleReceipt", "판매일시 : ")
            + m_terminal.clock->now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The payment method always prints as the cash text.
    job << QStringLiteral(" ") + QCoreApplication::translate("SimpleReceipt", "결재방법 : ")
            + QCoreApplication::translate("SimpleReceipt", "현금");

    QStringList remarks;
    // Remark slots 1 to 10 are read and slot 0 is not. Each has '|' stripped, and the dashes
    // before the remarks print only when at least one is set.
    for (int k = 1; k <= 10; ++k)
        if (!s.Bigo[size_t(k)].isEmpty())
            remarks << QLatin1Char(' ') + QString(s.Bigo[size_t(k)]).remove(QLatin1Char('|'));
    if (!remarks.isEmpty())
        job << dashes << remarks;
    job << bottomFeedAndCut(s, s.RecBotCnt);
    return job;
}

bool SimpleReceipt::print(PrintJobSink &printer, QString *error)
{
    // An amount typed but not yet added becomes the only item, provided a name is given. If there
    // are still no items, nothing reaches the printer and false comes back.
    if (m_items.isEmpty() && amount() > 0)
        add();
    if (m_items.isEmpty())
        return false;
    return printer.print(compose(), error);
}
