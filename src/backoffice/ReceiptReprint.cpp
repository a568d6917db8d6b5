/*
 * Holds the rules of the receipt reprint screen. open() lists the terminals, sets both dates to
 * today and runs search(), which refills the bill list from PastSaleStore::findSettled. receipt()
 * and recordCopy() take a row index into that list, so they act on the last search; a failed
 * search empties the list. receipt() rebuilds the receipt form from SaleStore's stored bill, and
 * recordCopy() writes the journal row on its own.
 */
#include "backoffice/ReceiptReprint.h"

#include "backoffice/BillNumber.h"
#include "core/JournalRow.h"
#include "backoffice/PastSaleStore.h"
#include "catalog/CatalogLookups.h"
#include "payment/StoredReceipt.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Messages.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "payment/SaleStore.h"

#include <QCoreApplication>

ReceiptReprint::ReceiptReprint(Terminal &terminal) : m_terminal(terminal)
{ }

void ReceiptReprint::open()
{
    // If CurPosNo is not a number, toInt gives 0.
    const int self = m_terminal.settings.CurPosNo.toInt();
    m_terminals = PastSaleStore(m_terminal.db->handle()).terminals().valueOr({});
    // When the terminal list cannot be read or is empty, this terminal is listed alone. Otherwise
    // this terminal is chosen if it is listed, and if not, the lowest-numbered one is chosen.
    if (m_terminals.isEmpty())
        m_terminals << self;
    posNo = m_terminals.contains(self) ? self : m_terminals.first();
    Edit1 = Edit2 = m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
    search();
}

bool ReceiptReprint::search()
{
    // A posNo of 0 or below means no terminal is chosen. open() can leave it at 0 when CurPosNo is
    // not a number and the list was empty.
    if (posNo <= 0) {
        PcmsMsg(m_terminal, QCoreApplication::translate("ReceiptReprint", "POS-NO lựa chọn."), MsgKind::Ok);
        return false;
    }
    const QString today = m_terminal.clock->now().toString(QStringLiteral("yyyyMMdd"));
    // Empty date boxes fall back to today, and that value is written back into the boxes.
    if (Edit1.trimmed().isEmpty())
        Edit1 = today;
    if (Edit2.trimmed().isEmpty())
        Edit2 = today;
    const StoreResult<QList<PastBill>> found =
        PastSaleStore(m_terminal.db->handle()).findSettled(Edit1.trimmed(), Edit2.trimmed(), posNo);
    if (!found) {
        m_bills.clear();
        m_message = QCoreApplication::translate("ReceiptReprint", "Lưu trữ dữ liệu lỗi") + found.error();
        return false;
    }
    m_bills = *found;
    m_message = m_bills.isEmpty() ? QCoreApplication::translate("ReceiptReprint", "Có không có dữ liệu.")
                                  : QCoreApplication::translate("ReceiptReprint", "Tìm roi");
    return true;
}

std::optional<TfmReceipt> ReceiptReprint::receipt(int row)
{
    if (row < 0 || row >= m_bills.size())
        return std::nullopt;
    const PastBill &bill = m_bills[row];
    const Settings &s = m_terminal.settings;
    const StoreResult<std::optional<SaleStore::StoredBill>> stored =
        SaleStore(m_terminal.db->handle())
            .storedBill(SaleStore::BillKey {bill.PosNo, bill.mjDT, bill.pSeq}, s.SetMenuRec, s.ZeroMenuRec);
    if (!stored) {
        m_message = QCoreApplication::translate("ReceiptReprint", "Lưu trữ dữ liệu lỗi") + stored.error();
        return std::nullopt;
    }
    // A bill that is found but has no lines is handled like a missing one, since there is nothing
    // to print.
    if (!stored->has_value() || (*stored)->lines.isEmpty()) {
        m_message = QCoreApplication::translate("ReceiptReprint", "Không có dữ liệu lấy");
        return std::nullopt;
    }
    const SaleStore::StoredBill &b = **stored;
    // The cashier's name from the catalog; without one loaded, the login ID.
    const ReceiptPayment payment =
        receiptPaymentOf(b, m_terminal.catalog ? GetUserNM(m_terminal, b.cashier) : b.cashier);
    TfmReceipt form = QRreceiptForm(m_terminal, receiptLinesOf(b), payment);
    // The number of the terminal that sold it, which need not be this one.
    form.BillNO = TfmReceipt::billNumber(b.key.mjdt, QString::number(b.key.posNo), b.key.pseq);
    form.copyMark = TfmReceipt::copyCaption();
    // A successful read clears any earlier message.
    m_message.clear();
    return form;
}

bool ReceiptReprint::recordCopy(int row)
{
    if (row < 0 || row >= m_bills.size())
        return false;
    const PastBill &bill = m_bills[row];
    // The journal row carries the bill's shown number and the amount the customer paid.
    JournalEntry journal = journalRow(m_terminal, JournalKind::ReceiptReprint,
                                      BillNumber::shown(BillKey {bill.mjDT, bill.PosNo, bill.pSeq}), bill.AcceptAmt);
    if (const StoreResult<int> written = JournalStore(m_terminal.db->handle()).appendAlone(journal); !written) {
        m_message = QCoreApplication::translate("ReceiptReprint", "Lưu trữ dữ liệu lỗi") + written.error();
        return false;
    }
    return true;
}
