/*
 * Runs the end-of-day screen for one terminal. It settles either the open business day or a
 * forgotten day set through setForgottenDay, against cash typed on the keypad or counted note by
 * note. lookup() reads the settlement figures for the closing date (this terminal only with
 * optCloseSale), and printout() turns them into a list report. closeDay() and changeCashier() look
 * up, ask, print and only then write with a journal row. cancelClose() and cancelCloseFromMenu()
 * reopen the last close and set the business day from the store's answer.
 */
#include "backoffice/DayClose.h"

#include "core/ActionTable.h"
#include "core/JournalRow.h"
#include "backoffice/JournalSummary.h"
#include "backoffice/SaleHistory.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/Privileges.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

QString shownDate(const QString &date)
{
    return InMask(date, QStringLiteral("@@@@-@@-@@"));
}

} // namespace

DayClose::DayClose(Terminal &terminal) : m_terminal(terminal), m_store(terminal.db->handle())
{
    m_picked = initialDate();
    m_message = dayClosed() ? closedText() : startText();
}

QString DayClose::startText()
{
    return QCoreApplication::translate("DayClose", "Bây giờ, nhập số tiền số tiền tiền mặt  hiện tại Nhấn nút tra cứu");
}

QString DayClose::closedText()
{
    return QCoreApplication::translate("DayClose", "Bởi vì được đóng không có thể được bán .");
}

void DayClose::setForgottenDay(const QString &date)
{
    // Setting a forgotten day moves the picked date to it and shows the start text, since
    // dayClosed() is false while a forgotten day is set.
    m_forgottenDay = date;
    m_picked = initialDate();
    m_message = startText();
}

QString DayClose::closingDate() const
{
    return m_forgottenDay.isEmpty() ? m_terminal.day.SaleOrigin : m_forgottenDay;
}

bool DayClose::dayClosed() const
{
    // The day is closed only when no forgotten day is set and OpenStatus is anything but "1".
    return m_forgottenDay.isEmpty() && m_terminal.day.OpenStatus != QLatin1String("1");
}

QString DayClose::initialDate() const
{
    if (dayClosed() && !m_terminal.day.CloseDate.isEmpty())
        return m_terminal.day.CloseDate;
    return closingDate();
}

bool DayClose::onClosingDate() const
{
    // closeDay, changeCashier and cancelClose act only when the picked date matches: the closed
    // day's initial date for a closed day, the closing date otherwise. An empty pick never
    // matches.
    if (m_picked.isEmpty())
        return false;
    return m_picked == (dayClosed() ? initialDate() : closingDate());
}

std::optional<int> DayClose::closeTerminal() const
{
    const Settings &s = m_terminal.settings;
    // With optCloseSale the scope is this terminal's number; without it no terminal is given.
    return s.optCloseSale ? std::optional<int>(s.CurPosNo.toInt()) : std::nullopt;
}

SalesScope DayClose::salesScope() const
{
    return SalesScope {closingDate(), closeTerminal()};
}

// ---- Counted cash ------------------------------------------------------------------

void DayClose::keyPress(const QString &key)
{
    // Typing by hand drops the note count, so the printout never lists notes that no longer add up
    // to the typed amount.
    m_noteCount.reset();
    m_countedText = TypeAmountKey(m_countedText, key, MaxCountedLength);
}

qint64 DayClose::counted() const
{
    return UnComma(m_countedText.trimmed()).toLongLong();
}

void DayClose::setNoteCount(const CashCount &count)
{
    // The counted text becomes the FormatAmount text of the note total; for example, 2 notes of
    // 500000 and 3 of 1000 give 1003000.
    m_noteCount = count;
    m_countedText = FormatAmount(count.total());
}

// ---- Look-up ---------------------------------------------------------------------------

bool DayClose::lookup()
{
    const StoreResult<Settlement> read = m_store.settlement(salesScope(), m_terminal.settings.CurPosNo.toInt());
    if (!read) {
        // On failure m_figures keeps its previous values and the store's error becomes the
        // message.
        m_message = read.error();
        return false;
    }
    m_figures = *read;
    return true;
}

TfmQRtype1 DayClose::printout() const
{
    const Settlement &f = m_figures;
    TfmQRtype1 form;
    form.Title = QCoreApplication::translate("DayClose", "Bán hàng kết thúc");
    form.sTitle = QStringLiteral("POSNO: ") + m_terminal.settings.CurPosNo;
    // The date shown is the picked one, or the closing date when nothing is picked, converted from
    // yyyyMMdd to d-MM-yyyy.
    form.sDT = QDate::fromString(m_picked.isEmpty() ? closingDate() : m_picked, QStringLiteral("yyyyMMdd"))
                   .toString(QStringLiteral("d-MM-yyyy"));
    form.T1 = QCoreApplication::translate("DayClose", "tên phân biệt");
    form.T2 = QCoreApplication::translate("DayClose", "Số");
    form.T3 = QCoreApplication::translate("DayClose", "Số tiền");
    const auto line = [&form](const QString &label, const QString &count, qint64 amount) {
        form.LV << ListReportItem {{}, {label, count, FormatAmount(amount)}};
    };
    const auto n = [](int count) { return QString::number(count); };
    line(QCoreApplication::translate("DayClose", "Chuẩn bị tiền"), {}, f.ReadyAmt);
    line(QCoreApplication::translate("DayClose", "tiền mặt"), n(f.CashCnt), f.Cash);
    line(QCoreApplication::translate("DayClose", "Thẻ tín dụng"), n(f.CreditCnt), f.Credit);
    line(QCoreApplication::translate("DayClose", "Phiếu quà tặng"), n(f.GiftCnt), f.GiftAmt);
    line(QCoreApplication::translate("DayClose", "P O I N T"), n(f.PointCnt), f.PointAmt);
    line(QCoreApplication::translate("DayClose", "Chấn thương"), n(f.DivCnt), f.DivAmt);
    line(QCoreApplication::translate("DayClose", "Giảm giá"), n(f.SaleCnt), f.SaleAmt);
    // The voucher change paid back in cash leaves the drawer: without it the
    // lines would not add up to the total below.
    line(QCoreApplication::translate("DayClose", "hoàn trả"), {}, f.GiftRcv);
    line(QCoreApplication::translate("DayClose", "gửi"), n(f.InCnt), f.InAmt);
    line(QCoreApplication::translate("DayClose", "rút"), n(f.OutCnt), f.OutAmt);
    form.LV << ListReportItem {{}, {QString(), QString(), QString()}};
    // After the blank row come the settlement's expectedCash(), the counted cash and overShort().
    line(QCoreApplication::translate("DayClose", "tổng số tiền"), {}, f.expectedCash());
    line(QCoreApplication::translate("DayClose", "Tiền đếm được"), {}, counted());
    line(QCoreApplication::translate("DayClose", "Chênh lệch"), {}, overShort());
    // Note lines appear only when the cash came from a note count, and only for values with at
    // least one note.
    if (m_noteCount) {
        for (int i = 0; i < CashCount::NoteCount; ++i)
            if (m_noteCount->count(i) > 0)
                line(CashCount::noteLabel(i), QString::number(m_noteCount->count(i)), m_noteCount->amount(i));
    }
    const Settings &s = m_terminal.settings;
    const StoreResult<QList<JournalEntry>> journal =
        JournalStore(m_terminal.db->handle()).ofDay(closingDate(), s.optCloseSale ? s.CurPosNo.toInt() : 0);
    // A failed or empty journal read leaves the summary section out, with no message.
    if (journal && !journal->isEmpty()) {
        form.LV << ListReportItem {{}, {QString(), QString(), QString()}};
        for (const JournalSummaryLine &l : journalSummary(*journal))
            line(l.label, QString::number(l.count), l.amount);
    }
    form.reportHeight = 18 * int(form.LV.size()) + 130;
    return form;
}

bool DayClose::printSettlement()
{
    // With no printer set, printing counts as done, so a close or cashier change goes on.
    if (!m_printer)
        return true;
    QString error;
    if (m_printer(printout(), &error))
        return true;
    m_message = QCoreApplication::translate("DayClose", "Có bất kỳ lỗi : ") + error;
    return false;
}

bool DayClose::print()
{
    return printSettlement();
}

// ---- Closes -------------------------------------------------------------------------------

CloseRecord DayClose::record(const QString &saleGB, const QString &time) const
{
    CloseRecord r;
    // The record carries the figures from the last lookup, so both callers look up just before
    // building it.
    r.InputDT = closingDate();
    r.PosNo = m_terminal.settings.CurPosNo.toInt();
    r.iTime = time;
    r.figures = m_figures;
    // CalcAmt1 holds the counted cash; SaleGB is "1" from closeDay and "2" from changeCashier.
    r.CalcAmt1 = counted();
    r.SaleGB = saleGB;
    r.SMan = m_terminal.user.UserID;
    return r;
}

void DayClose::failed(const QString &lead, const QString &error)
{
    m_message = lead + error;
    PcmsMsg(m_terminal, m_message, MsgKind::Ok);
}

bool DayClose::askAboutOpenOrders()
{
    const StoreResult<int> open = m_store.openOrders(closeTerminal());
    // A failed count is treated like having no open orders, and no question is asked.
    if (!open || *open == 0)
        return true;
    // Open orders are not sales: they stay open and are not in the settlement.
    const QString question = QCoreApplication::translate("DayClose", "Còn %1 đơn hàng (bàn) chưa thanh toán.").arg(*open) + QLatin1Char('\r')
                             + QCoreApplication::translate("DayClose", "Các đơn này không tính vào doanh thu và vẫn được giữ lại. Vẫn kết thúc ngày?");
    return PcmsMsg(m_terminal, question, MsgKind::OkCancel) == ModalResult::mrOK;
}

bool DayClose::closeDay()
{
    // The order matters: fresh figures, the open-order question and the printed settlement all
    // come before anything is written, so a refusal or failed print writes nothing.
    if (!onClosingDate() || dayClosed())
        return false;
    if (!lookup())
        return false;
    if (!askAboutOpenOrders())
        return false;
    if (!printSettlement())
        return false;
    const QDateTime now = m_terminal.clock->now();
    const QString time = now.toString(QStringLiteral("HHmmss"));
    const CloseRecord row = record(QStringLiteral("1"), time);
    // !forgotten is passed to the store, and the local business day is updated below by the same
    // distinction.
    const bool forgotten = !m_forgottenDay.isEmpty();
    // The journal text is the date, counted cash and expected cash. Its amount is overShort(), and
    // its SaleDT is the closed day rather than the current sale day.
    JournalEntry journal = journalRow(m_terminal, JournalKind::DayClosed,
                                      shownDate(row.InputDT) + QLatin1Char(' ') + FormatAmount(row.CalcAmt1)
                                          + QStringLiteral(" / ") + FormatAmount(expectedCash()),
                                      overShort());
    journal.SaleDT = row.InputDT;
    const StoreResult<> closed = m_store.closeDay(row, salesScope(), now.toString(QStringLiteral("yyyyMMdd")),
                                                  !forgotten, journal);
    if (!closed) {
        failed(QCoreApplication::translate("DayClose", "Có bất kỳ lỗi, thực hiện đã bị hủy. :"), closed.error());
        return false;
    }
    // The moved lines leave HSALE while the cashier reads the message. When
    // that fails they stay named, and the next close's removal or a cancel
    // deletes them.
    m_terminal.db->startBackgroundWork([](const QSqlDatabase &db) { static_cast<void>(removeClosedLines(db)); });
    BusinessDay &day = m_terminal.day;
    // With UseSale24 the business day fields are left as they are after either kind of close.
    if (forgotten) {
        // The business day that is open now stays open.
        if (!m_terminal.settings.UseSale24)
            day.CloseDate = row.InputDT;
    } else if (!m_terminal.settings.UseSale24) {
        // Closing the current day sets OpenStatus to "0" and empties SaleOrigin, so dayClosed()
        // becomes true further down.
        day.OpenStatus = QStringLiteral("0");
        day.CloseDate = row.InputDT;
        day.SaleOrigin.clear();
    }
    m_message = QCoreApplication::translate("DayClose", "Được bán giải quyết");
    // The closed day is backed up away from the screen (when the till
    // registered a backup for it).
    if (m_terminal.actions)
        m_terminal.actions->run(QStringLiteral("dayClosed"));
    PcmsMsg(m_terminal, m_message, MsgKind::Ok);
    // The screen as on showing: a closed day offers only its cancel.
    if (dayClosed())
        m_message = closedText();
    // The picked date and figures are reset as on showing the screen; the result of this lookup
    // does not affect the return value.
    m_picked = initialDate();
    lookup();
    return true;
}

bool DayClose::changeCashier()
{
    if (!onClosingDate() || dayClosed())
        return false;
    if (!lookup())
        return false;
    if (!printSettlement())
        return false;
    const QDateTime now = m_terminal.clock->now();
    const CloseRecord row = record(QStringLiteral("2"), now.toString(QStringLiteral("HHmmss")));
    const LoggedInUser previous = m_terminal.user;
    // A missing login callback counts as a failed login. Logging in as the same user is refused
    // too, and the previous user is restored in both cases.
    const bool loggedIn = m_login && m_login();
    if (!loggedIn || m_terminal.user.UserID == previous.UserID) {
        m_terminal.user = previous;
        m_message = QCoreApplication::translate("DayClose", "Có bất kỳ lỗi, thực hiện đã bị hủy.");
        PcmsMsg(m_terminal, m_message, MsgKind::Ok);
        return false;
    }
    HandOverFloat handOver;
    handOver.InputDT = closingDate();
    handOver.InputTM = now.toString(QStringLiteral("HHmm"));
    handOver.PosNo = row.PosNo;
    handOver.UserID = m_terminal.user.UserID;
    handOver.Amount = row.CalcAmt1;
    // The journal row is the outgoing cashier's settlement.
    JournalEntry journal = journalRow(m_terminal, JournalKind::CashierChanged,
                                      previous.UserID + QStringLiteral(" -> ") + m_terminal.user.UserID + QLatin1Char(' ')
                                          + FormatAmount(row.CalcAmt1) + QStringLiteral(" / ")
                                          + FormatAmount(expectedCash()),
                                      overShort());
    journal.UserID = previous.UserID;
    journal.SaleDT = row.InputDT;
    const StoreResult<> changed = m_store.changeCashier(row, handOver, journal);
    if (!changed) {
        // A failed write puts the outgoing cashier back, so a refused change leaves the logged-in
        // user as it was.
        m_terminal.user = previous;
        failed(QCoreApplication::translate("DayClose", "Có bất kỳ lỗi, thực hiện đã bị hủy. :"), changed.error());
        return false;
    }
    m_message = QCoreApplication::translate("DayClose", "Được bán giải quyết");
    PcmsMsg(m_terminal, m_message, MsgKind::Ok);
    lookup();
    return true;
}

bool DayClose::cancelClose()
{
    if (!dayClosed() || !onClosingDate())
        return false;
    // Reopening a closed day takes its settlement back: it needs its own right.
    if (!checkRight(m_terminal, Right::CancelDayClose))
        return false;
    return cancel(false);
}

// The menu path skips the date checks and asks for confirmation only after the right is checked.
bool DayClose::cancelCloseFromMenu()
{
    if (!checkRight(m_terminal, Right::CancelDayClose))
        return false;
    if (PcmsMsg(m_terminal, QCoreApplication::translate("DayClose", "Hạn chót hủy bỏ có chắc chắn?"), MsgKind::OkCancel) != ModalResult::mrOK)
        return false;
    return cancel(true);
}

bool DayClose::cancel(bool fromMenu)
{
    // From the menu an empty date is passed, and the journal row carries the same empty text.
    const QString closedDate = fromMenu ? QString() : m_picked;
    // The cancel deletes what is left of its close's lines in HSALE: the
    // close's own removal, when still running, finishes first.
    m_terminal.db->waitForBackgroundWork();
    const StoreResult<CloseCancelOutcome> done =
        m_store.cancelLastClose(closeTerminal(), closedDate, m_terminal.day.SaleOrigin,
                                journalRow(m_terminal, JournalKind::CloseCancelled, closedDate));
    if (!done) {
        failed(fromMenu ? QCoreApplication::translate("DayClose", "Có bất kỳ lỗi, thực hiện đã bị hủy.:") : QCoreApplication::translate("DayClose", "Có bất kỳ lỗi, thực hiện đã bị hủy. :"),
               done.error());
        return false;
    }
    BusinessDay &day = m_terminal.day;
    // Both SaleOrigin fields take the store's saleOrigin, CloseDate takes its lastClosedDay, and
    // OpenStatus becomes "1", so dayClosed() turns false.
    day.SaleOrigin = done->saleOrigin;
    day.oSaleOrigin = done->saleOrigin;
    day.CloseDate = done->lastClosedDay;
    day.OpenStatus = QStringLiteral("1");
    m_message = QCoreApplication::translate("DayClose", "Hạn chót đã bị hủy.");
    // Only the menu path shows the success box; the screen path leaves it on the message line.
    if (fromMenu)
        PcmsMsg(m_terminal, m_message, MsgKind::Ok);
    m_picked = initialDate();
    lookup();
    return true;
}
