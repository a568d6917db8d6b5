/*
 * Holds the state of the sales change screen and turns its actions into store calls. open() reads
 * the terminals and runs a first search; search() and searchNumber() fill m_bills through
 * showBills(), which also keeps SelectItem and the message line in step. Every change button goes
 * through apply(), which works on a copy of the selected bill. It checks the right for earlier
 * dates, skips changes that would alter nothing, builds the stamp, the optional cancel record and
 * the journal row, hands them to PastSaleStore::change and then reloads the changed row.
 */
#include "backoffice/SaleChange.h"

#include "core/JournalRow.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "core/VietnameseWords.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The prefix of every database failure message; the store's error text is appended to it.
QString dbError()
{
    return QCoreApplication::translate("SaleChange", "Lưu trữ dữ liệu lỗi");
}

} // namespace

SaleChange::SaleChange(Terminal &terminal, bool cashFilter) : m_terminal(terminal)
{
    // The cash filter preselects the Cash tender and sets the tag that open() puts in the error
    // log name, so the log reads SaleDel9 instead of SaleDel0.
    if (cashFilter) {
        ComboBox1 = TenderFilter::Cash;
        m_tag = 9;
    }
}

// Example: field "1234567", key "00" and maxLength 8 give "12345670": the first 0 fills the last
// place and the second is dropped. Non-digit characters of the key are skipped, and CLEAR empties
// the field whatever it held.
QString SaleChange::typed(const QString &field, const QString &key, int maxLength)
{
    if (key == QLatin1String("CLEAR"))
        return {};
    QString text = field;
    for (const QChar c : key)
        if (c.isDigit() && text.size() < maxLength)
            text += c;
    return text;
}

void SaleChange::open()
{
    const int self = m_terminal.settings.CurPosNo.toInt();
    // A failed read of the terminals is treated like an empty list, so the choice then holds only
    // this terminal. This terminal is chosen when it is in the list, else the first terminal with
    // sales.
    m_terminals = PastSaleStore(m_terminal.db->handle()).terminals().valueOr({});
    if (m_terminals.isEmpty())
        m_terminals << self;
    posNo = m_terminals.contains(self) ? self : m_terminals.first();
    // The date field starts at the open business date, not the calendar date, and the first search
    // uses it.
    Edit1 = m_terminal.day.SaleOrigin;
    m_terminal.log->SetErrorLog(QStringLiteral("SaleDel") + QString::number(m_tag));
    search();
}

bool SaleChange::search()
{
    // With no terminal chosen nothing is searched, and the shown list is left as it was.
    if (posNo <= 0) {
        PcmsMsg(m_terminal, QCoreApplication::translate("SaleChange", "POS-NO lựa chọn."), MsgKind::Ok);
        return false;
    }
    // An empty date field is filled with today's calendar date from the terminal clock before
    // searching, so the field then shows the date used.
    if (Edit1.trimmed().isEmpty())
        Edit1 = m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
    BillSearch search;
    search.mjDT = Edit1.trimmed();
    search.posNo = posNo;
    search.tender = ComboBox1;
    // toLongLong gives 0 for an empty or non-numeric amount field.
    search.amount = Edit3.trimmed().toLongLong();
    const StoreResult<QList<PastBill>> found = PastSaleStore(m_terminal.db->handle()).find(search);
    showBills(found);
    return found.ok();
}

bool SaleChange::searchNumber(const QString &number)
{
    const std::optional<BillKey> key = BillNumber::parse(number);
    // A text that is no bill number only sets the message; the shown bills and the selection stay
    // unchanged.
    if (!key) {
        m_message = QCoreApplication::translate("SaleChange", "Số hóa đơn không đúng: ") + number.trimmed();
        return false;
    }
    const StoreResult<QList<PastBill>> found = PastSaleStore(m_terminal.db->handle()).find(*key);
    showBills(found);
    return found.ok();
}

void SaleChange::showBills(const StoreResult<QList<PastBill>> &found)
{
    // On failure the list and the selection are cleared, so apply() finds nothing selected and no
    // change can reach a bill read earlier.
    if (!found) {
        m_bills.clear();
        SelectItem = -1;
        m_message = dbError() + found.error();
        return;
    }
    // The selection is kept by index, not by bill. With row 3 selected, a new result of five bills
    // keeps row 3 whichever bill it now holds, two bills clear it, and a single bill selects row
    // 0.
    m_bills = *found;
    // The row selected before stays selected while it exists; a single bill
    // is selected at once.
    if (m_bills.size() == 1)
        SelectItem = 0;
    else if (SelectItem >= m_bills.size())
        SelectItem = -1;
    m_message = m_bills.isEmpty() ? QCoreApplication::translate("SaleChange", "Có không có dữ liệu.")
                                  : QCoreApplication::translate("SaleChange", "Tìm roi");
}

void SaleChange::keyTyped(QChar c)
{
    // Only digits, '-' and '*' are collected; any other character a scanner sends is dropped from
    // the number.
    if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('*'))
        m_typed += c;
}

bool SaleChange::enter()
{
    // The buffer is emptied before the search, so a refused or failed number does not carry into
    // the next one. Enter with nothing typed does nothing.
    const QString number = m_typed;
    m_typed.clear();
    if (number.isEmpty())
        return false;
    return searchNumber(number);
}

void SaleChange::select(int row)
{
    // Any row outside the list clears the selection instead of keeping the old one.
    SelectItem = row >= 0 && row < m_bills.size() ? row : -1;
}

const PastBill *SaleChange::selected() const
{
    // Points into m_bills, so it is valid only until a search replaces the list.
    return SelectItem >= 0 && SelectItem < m_bills.size() ? &m_bills[SelectItem] : nullptr;
}

QList<PastBillLine> SaleChange::lines()
{
    const PastBill *bill = selected();
    if (!bill)
        return {};
    // Lines are read by the bill's date, terminal and sequence. On failure the message is set and
    // an empty list comes back, the same as for a bill without lines.
    const StoreResult<QList<PastBillLine>> found =
        PastSaleStore(m_terminal.db->handle()).lines(BillKey {bill->mjDT, bill->PosNo, bill->pSeq});
    if (!found)
        m_message = dbError() + found.error();
    return found.valueOr({});
}

bool SaleChange::cancel()
{
    return apply(BillChange::Cancel);
}

bool SaleChange::takeBack()
{
    return apply(BillChange::TakeBack);
}

bool SaleChange::toCash()
{
    return apply(BillChange::ToCash);
}

bool SaleChange::toCard()
{
    return apply(BillChange::ToCard);
}

QString SaleChange::minutesSince(const QString &stamp, const QDateTime &now)
{
    // Only the first 14 characters count, so a longer stamp still reads. Example: ordered at
    // 10:00:00 with now at 10:02:31 is 151 seconds, 2.52 minutes, rounded to "3"; a stamp later
    // than now gives a negative count.
    const QDateTime ordered = QDateTime::fromString(stamp.left(14), QStringLiteral("yyyyMMddHHmmss"));
    if (!ordered.isValid())
        return QStringLiteral("0");
    return QString::number(std::llround(double(ordered.secsTo(now)) / 60.0));
}

bool SaleChange::changesSomething(const PastBill &bill, BillChange change) const
{
    const VietnameseWords &words = GetVietnam();
    switch (change) {
    // A change is refused when it would leave the bill as it is. Cancel needs a bill not yet
    // cancelled and taking back needs a cancelled one. A re-booking is refused only when the other
    // tender and the gift amount are already zero and the tender kind already matches the target.
    case BillChange::Cancel: return !bill.isCancelled();
    case BillChange::TakeBack: return bill.isCancelled();
    case BillChange::ToCash: return bill.Credit != 0 || bill.GiftAmt != 0 || bill.GjGB != words.V_CASH;
    case BillChange::ToCard: return bill.Cash != 0 || bill.GiftAmt != 0 || bill.GjGB != words.V_CREDIT;
    }
    return false;
}

QString SaleChange::tenders(const PastBill &bill) const
{
    const VietnameseWords &words = GetVietnam();
    // Builds the tender text the journal stores before and after a re-booking: the tender kind,
    // then the cash, card and gift amounts.
    return bill.GjGB + QStringLiteral(": ") + words.V_CASH + QLatin1Char(' ') + FormatAmount(bill.Cash)
        + QStringLiteral(", ") + words.V_CREDIT + QLatin1Char(' ') + FormatAmount(bill.Credit)
        + QStringLiteral(", Phiếu ") + FormatAmount(bill.GiftAmt);
}

bool SaleChange::apply(BillChange change)
{
    const PastBill *chosen = selected();
    if (!chosen) {
        PcmsMsg(m_terminal, QCoreApplication::translate("SaleChange", "lựa chọn."), MsgKind::Ok);
        return false;
    }
    // A copy, because the row in m_bills is overwritten after the change while the journal and the
    // row match still need the bill as it was.
    const PastBill bill = *chosen;
    const BillKey key {bill.mjDT, bill.PosNo, bill.pSeq};
    const QString number = BillNumber::shown(key);
    // Bills of earlier business dates need a right of their own.
    if (bill.mjDT < m_terminal.day.SaleOrigin && !checkRight(m_terminal, earlierDayRight()))
        return false;
    if (!changesSomething(bill, change)) {
        m_message = QCoreApplication::translate("SaleChange", "Hóa đơn không cần thay đổi.");
        return false;
    }
    const VietnameseWords &words = GetVietnam();
    // Cancel and take-back write the bill number to the log before the confirmation, so the number
    // is logged even when the cancel is then declined.
    if (change == BillChange::Cancel || change == BillChange::TakeBack)
        m_terminal.log->SetErrorLog((change == BillChange::Cancel ? words.V_CANCEL : words.V_PANME) + number);
    // Only a cancel asks for confirmation; a take-back or a re-booking goes ahead at once.
    if (change == BillChange::Cancel
        && PcmsMsg(m_terminal, number + QCoreApplication::translate("SaleChange", "bạn muốn hủy bỏ?"),
                   MsgKind::OkCancel)
            != ModalResult::mrOK)
        return false;
    if (bill.pSeq <= 0)
        return false;

    // A single clock reading gives the date, the stamp time and the cancel record time, so they
    // agree even across midnight.
    const QDateTime now = m_terminal.clock->now();
    ChangeStamp stamp;
    stamp.user = m_terminal.user.UserID;
    stamp.today = now.toString(QStringLiteral("yyyyMMdd"));
    stamp.now = now.toString(QStringLiteral("yyyyMMddHHmmss"));

    std::optional<CancelRecord> record;
    // A cancel record is made only for a cancel, and only when SaleCanJukyo is set. CanDT takes
    // the open business date while SALEDT takes the calendar date of the change, so the two can
    // differ.
    if (change == BillChange::Cancel && m_terminal.settings.SaleCanJukyo) {
        CancelRecord r;
        r.CanDT = m_terminal.day.SaleOrigin;
        r.CanTM = now.toString(QStringLiteral("HHmmss"));
        r.PosNo = m_terminal.settings.CurPosNo.toInt();
        r.CMan = m_terminal.user.UserID;
        r.ORDTM = bill.OTIME;
        r.CANDL = minutesSince(bill.OTIME, now);
        r.SALEDT = stamp.today;
        record = r;
    }

    // The journal keeps what the change did: the sale kind for a cancel or
    // its taking back, the tenders for a re-booking.
    JournalEntry journal;
    switch (change) {
    case BillChange::Cancel:
        journal = journalRow(m_terminal, JournalKind::SaleCancelled, number + QLatin1Char(' ') + words.V_CANCEL,
                             bill.AcceptAmt);
        journal.Before = bill.PanmeGB;
        journal.After = words.V_CANCEL;
        break;
    case BillChange::TakeBack:
        journal =
            journalRow(m_terminal, JournalKind::SaleChanged, number + QLatin1Char(' ') + words.V_PANME, bill.AcceptAmt);
        journal.Before = bill.PanmeGB;
        journal.After = words.V_PANME;
        break;
    case BillChange::ToCash:
    case BillChange::ToCard: {
        // Re-booking puts all of bill.tendered() into the one target tender and zeroes the other
        // tender and the gift amount. For example, to card gives Cash 0, Credit tendered(),
        // GiftAmt 0 and GjGB set to the card word.
        PastBill after = bill;
        const bool cash = change == BillChange::ToCash;
        after.Cash = cash ? bill.tendered() : 0;
        after.Credit = cash ? 0 : bill.tendered();
        after.GiftAmt = 0;
        after.GjGB = cash ? words.V_CASH : words.V_CREDIT;
        journal =
            journalRow(m_terminal, JournalKind::SaleChanged, number + QLatin1Char(' ') + after.GjGB, bill.AcceptAmt);
        journal.Before = tenders(bill);
        journal.After = tenders(after);
        break;
    }
    }

    PastSaleStore store(m_terminal.db->handle());
    QString recordError;
    // A failed cancel record is reported on its own: the change itself still counts as done, and
    // the user is told afterwards.
    if (const StoreResult<> done = store.change(bill, change, stamp, record, journal, &recordError); !done) {
        m_message = dbError() + done.error();
        return false;
    }
    if (!recordError.isEmpty())
        PcmsMsg(m_terminal, dbError() + recordError, MsgKind::Ok);

    // The row shows the bill as it is stored now.
    const StoreResult<QList<PastBill>> stored = store.find(key);
    if (stored) {
        for (const PastBill &b : *stored)
            if (b.tables == bill.tables)
                m_bills[SelectItem] = b;
    }
    m_message = QCoreApplication::translate("SaleChange", "Đã thay đổi: ") + number;
    return true;
}
