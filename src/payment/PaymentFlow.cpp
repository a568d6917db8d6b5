#include "payment/PaymentFlow.h"

#include "catalog/CatalogLookups.h"
#include "core/BusinessDay.h"
#include "core/Database.h"
#include "core/Clock.h"
#include "core/DayLog.h"
#include "core/JournalRow.h"
#include "core/Messages.h"
#include "core/Privileges.h"
#include "core/Rounding.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "core/VietnameseWords.h"
#include "tables/OpenOrderTable.h"
#include "order/OrderLines.h"
#include "payment/PaymentHooks.h"
#include "payment/SaleRecorder.h"
#include "payment/StoredReceipt.h"
#include "printing/OrderBill.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Payment-kind words of a bill besides cash and card.
const QString &mixedWord()
{
    static const QString word = QStringLiteral("phức");
    return word;
}
const QString &voucherWord()
{
    static const QString word = QStringLiteral("Phiếu");
    return word;
}
const QString &accountWord()
{
    static const QString word = QStringLiteral("Chấn");
    return word;
}

}

PaymentFlow::PaymentFlow(Terminal &terminal, OrderLines &order, OpenOrderTable &table, PaymentHooks &hooks)
    : m_terminal(terminal), m_order(order), m_table(table), m_hooks(hooks)
{
}

void PaymentFlow::processLog(const QString &lead) const
{
    m_terminal.log->SetProcessLog(QStringLiteral("1"), lead + m_table.session().lTable + QLatin1Char('/')
                                                           + m_terminal.settings.PosNo + QLatin1Char('/')
                                                           + QString::number(m_order.form().SelectedTableNo));
}

void PaymentFlow::errorLog(const QString &text) const
{
    m_terminal.log->SetErrorLog(text);
}

bool PaymentFlow::hasRight() const
{
    const bool granted = m_terminal.settings.RealLogin ? oPrivilProc(m_terminal.user.grantedCodes, Right::Payment)
                                                       : PrivilProc(m_terminal.user, Right::Payment);
    if (!granted)
        PcmsMsg(m_terminal, msgNoRight(), MsgKind::Ok);
    return granted;
}

// ---- Save step ------------------------------------------------------------------------

bool PaymentFlow::saveOrder()
{
    if (m_terminal.settings.useFirstord) {
        OrderTakerRequest request;
        request.noPass = true;
        const std::optional<OrderTaker> taker = m_hooks.askOrderTaker(request);
        if (!taker)
            return false;
        // The order taker is who the order is saved for; the logged-in
        // cashier stays who settles it.
        m_order.form().oUserID = taker->UserID;
        m_order.form().oUserNM = taker->UserNM;
    }
    processLog(QStringLiteral("Calc Button:"));
    return m_table.TableSave();
}

void PaymentFlow::sbCalcClick(Sender sender)
{
    // A save that does not happen must never pass for the last one that did.
    m_bTableSave = false;
    if (m_terminal.settings.NotCalc || !hasRight() || m_order.count() == 0)
        return;
    if (!saveOrder())
        return;
    // Without the save button as sender the order is listed for the payment.
    if (sender == Sender::None && !m_table.showSavedForPayment())
        return;
    m_bTableSave = true;
}

// ---- Settlement -----------------------------------------------------------------------

void PaymentFlow::SpeedButton31Click(std::optional<qint64> tendered)
{
    processLog(QStringLiteral("Credit Calc Button:"));
    SpeedButton30Click(Sender::SpeedButton31, tendered);
}

void PaymentFlow::SpeedButton30Click(Sender sender, std::optional<qint64> tendered)
{
    const VietnameseWords &words = GetVietnam();
    Tender tender;
    tender.sender = sender;
    tender.word = sender == Sender::SpeedButton31 ? words.V_CREDIT
        : sender == Sender::SpeedButton30         ? words.V_CASH
                                                  : m_fpanmeGB;
    tender.typed = tendered;

    m_result = Result::NotRun;
    m_drawerOpened = false;
    for (const auto step : {&PaymentFlow::check, &PaymentFlow::save, &PaymentFlow::record}) {
        if (const Stop stopped = (this->*step)(tender)) {
            m_result = *stopped;
            return;
        }
    }
    finish(tender);
    m_result = Result::Settled;
}

PaymentFlow::Stop PaymentFlow::check(const Tender &tender)
{
    const Settings &s = m_terminal.settings;
    const TableSession &session = m_table.session();
    if (s.NotCalc)
        return Result::Refused;
    if (session.PointSeq > 0 || session.CardSeq > 0 || session.CashSeq > 0 || session.PreCash > 0
        || (session.AdvSEq > 0 && session.GSEQ > 0)) {
        PcmsMsg(m_terminal, msgApprovalsExist(), MsgKind::Ok);
        return Result::Refused;
    }
    if (!hasRight())
        return Result::Refused;
    if (m_order.count() == 0) {
        PcmsMsg(m_terminal, msgEmptyOrder(), MsgKind::Ok);
        return Result::Refused;
    }
    processLog(QStringLiteral("Cash Calc Button:"));
    // Every customer display the till has (none: nothing happens).
    m_hooks.DualDisplay(tender.word);
    return std::nullopt;
}

PaymentFlow::Stop PaymentFlow::save(const Tender &tender)
{
    // The order is stored as it is, then listed summed per product, as the
    // bill and the receipt show it.
    m_bTableSave = saveOrder() && m_table.showSavedForPayment();
    if (!m_bTableSave) {
        if (tender.typed)
            errorLog(logSaveError());
        m_hooks.DualClear();
        return Result::SaveFailed;
    }
    // Everything on the screen was cancelled: the save removed the order.
    if (m_order.count() == 0)
        return backToEditing(Result::Refused);
    return std::nullopt;
}

PaymentFlow::Stop PaymentFlow::backToEditing(Result result)
{
    m_hooks.DualClear();
    m_table.FormShow(TableView::Editing);
    return result;
}

PaymentFlow::Stop PaymentFlow::record(const Tender &tender)
{
    const Settings &s = m_terminal.settings;
    if (!askBeforeSettling(tender.word)) {
        m_table.session().GroupCalc = false;
        return backToEditing(Result::Cancelled);
    }
    if (!DBConnChkBeforeWrite(m_terminal))
        return backToEditing(Result::Refused);

    const QDateTime now = m_terminal.clock->now();
    if (s.UseSale24)
        m_terminal.day.SaleOrigin = GetSaleDayByOrigin(m_terminal, now);
    fillPanel(tender, now);
    m_hooks.DualDisplay2(PaymentPanel::text(m_panel.lRecvAmt), PaymentPanel::text(m_panel.lSendAmt));
    m_payGubun = paymentKindWord();

    const QString saleKind = tender.sender == Sender::None ? m_fpanmeGB : GetVietnam().V_PANME;
    SaleRecord sale = SaleRecord::ofSettlement(m_terminal, m_table.session(), m_order.form().SelectedTableNo,
                                               m_panel, now, saleKind, m_payGubun);
    // A sale whose receipt is to print stays marked until it has printed, so
    // a crash in between is pointed out at the next start.
    sale.receiptDue = receiptChoice() != ReceiptChoice::Drawer;
    if (m_returning) {
        // A return is money out of the drawer: the owner's journal names
        // what was taken back, in the sale's own transaction.
        QStringList items;
        for (const OrderLine &line : m_order.lines())
            if (line.isTotalled())
                items << line.caption.trimmed() + QStringLiteral(" x") + QString::number(std::abs(line.Qty));
        sale.journal = journalRow(m_terminal, JournalKind::Refund, items.join(QStringLiteral(", ")),
                                  -m_panel.lAccept);
    }
    SaleRecorder recorder(m_terminal);
    recorder.setProbe(m_probe);
    m_sale = recorder.WriteSale(sale);
    // The recorder has told the cashier why; the stored order is shown
    // again, ready to be corrected or settled once more.
    if (!m_sale.stored())
        return backToEditing(Result::SaleFailed);
    m_panel.lBillNo = m_sale.billNo;
    m_soldBill = SaleStore::BillKey {sale.posNo, sale.saleOrigin, m_sale.billNo};
    return std::nullopt;
}

void PaymentFlow::openDrawerBeforeAsking(const QString &tenderWord)
{
    const Settings &s = m_terminal.settings;
    if (s.PrevDrawer && (!s.CashOnlyDrawer || tenderWord == GetVietnam().V_CASH)) {
        QString ignored;
        m_hooks.openDrawer(&ignored);
        m_drawerOpened = true;
    }
}

bool PaymentFlow::askBeforeSettling(const QString &tenderWord)
{
    if (!m_terminal.settings.QuesAppr)
        return true;
    openDrawerBeforeAsking(tenderWord);
    return PcmsMsg(m_terminal, askSettle(m_order.totals().Accept, tenderWord), MsgKind::OkCancel)
        == ModalResult::mrOK;
}

void PaymentFlow::fillPanel(const Tender &tender, const QDateTime &now)
{
    const OrderTotals &totals = m_order.totals();
    m_panel = PaymentPanel();
    m_panel.lDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    // The number shown until the sale takes its own.
    m_panel.lBillNo = m_table.session().lBillNo;
    m_panel.lSaleTotal = totals.SaleTotal;
    m_panel.lSaleAmt = totals.SaleAmt;
    m_panel.lAccept = totals.Accept;
    m_panel.lVat = totals.Vat;
    m_panel.lSvc = totals.Svc;
    m_panel.lCredit = m_table.session().cardAmount;
    if (tender.sender == Sender::SpeedButton31) {
        m_panel.lCash = 0;
        m_panel.lCredit = m_panel.lAccept;
        m_panel.lRecvAmt = m_panel.lCredit;
        m_panel.lSendAmt = 0;
    } else {
        // Less than the amount to receive counts as the amount to receive.
        m_panel.lCash = m_panel.lAccept;
        m_panel.lRecvAmt = tender.typed ? std::max(*tender.typed, m_panel.lAccept) : m_panel.lCash;
        m_panel.lSendAmt = m_panel.lRecvAmt - m_panel.lAccept;
    }
}

void PaymentFlow::finish(const Tender &tender)
{
    // The sale is stored: whatever happens now, the settlement ends with the
    // empty order on the screen.
    const Settings &s = m_terminal.settings;
    TableSession &session = m_table.session();
    m_order.clearCalc();
    m_updating = true;
    session.Updating = true;

    receiptOrDrawer();
    session.clearAfterSale();
    if (tender.sender == Sender::SpeedButton30 && m_panel.lSendAmt > 0) {
        if (s.intCoinSend > 0)
            m_hooks.CoinExec(int(roundUpward(double(m_panel.lSendAmt)) % 1000));
        m_hooks.showChange(PaymentPanel::text(m_panel.lSendAmt));
    }
    m_hooks.DualHide();
    // The sold table is empty: the next order, whose number the sale took,
    // needs no reading back, unless the table keeps its header (reserved).
    if (m_sale.tableCleared)
        m_table.showNextOrder(m_sale.billNo + 1, m_sale.nextOrderNo);
    else
        m_table.FormShow(TableView::Editing);
}

QString PaymentFlow::paymentKindWord() const
{
    const PaymentPanel &p = m_panel;
    const bool mixed = (p.lCredit > 0 && p.lDivAmt > 0) || (p.lCash > 0 && p.lDivAmt > 0)
        || (p.lCredit > 0 && p.lCash > 0) || (p.lGift > 0 && (p.lCash > 0 || p.lDivAmt > 0));
    if (mixed)
        return mixedWord();
    if (p.lCash > 0)
        return GetVietnam().V_CASH;
    if (p.lCredit > 0)
        return GetVietnam().V_CREDIT;
    if (p.lGift > 0)
        return voucherWord();
    if (p.lDivAmt > 0)
        return accountWord();
    return GetVietnam().V_CASH;
}

// ---- Receipt and drawer -----------------------------------------------------------------

bool PaymentFlow::drawerRuleHolds() const
{
    // A drawer opened before the question was this settlement's kick.
    const Settings &s = m_terminal.settings;
    return !m_drawerOpened && s.AutoOpenDrawer && (!s.CashOnlyDrawer || m_panel.lCash > 0);
}

void PaymentFlow::drawerRule(bool reportFailure)
{
    if (!drawerRuleHolds())
        return;
    QString error;
    if (!m_hooks.openDrawer(&error) && reportFailure) {
        errorLog(QStringLiteral("Drawer Error Bill:") + QString::number(m_panel.lBillNo) + QLatin1Char(' ') + error);
        PcmsMsg(m_terminal, msgDrawerError() + error, MsgKind::Ok);
    }
}

void PaymentFlow::printReceipt()
{
    QList<PrintLine> lines;
    for (const OrderLine &line : m_order.lines())
        lines << printLineOf(line);
    ReceiptPayment payment;
    payment.lBillNo = m_panel.lBillNo;
    payment.lAccept = PaymentPanel::text(m_panel.lAccept);
    payment.lRecvAmt = PaymentPanel::text(m_panel.lRecvAmt);
    payment.lSendAmt = PaymentPanel::text(m_panel.lSendAmt);
    payment.lCash = m_panel.lCash;
    payment.lCredit = m_panel.lCredit;
    payment.lSaleAmt = m_panel.lSaleAmt;
    // The settlement's one drawer kick travels with the receipt.
    payment.openDrawer = drawerRuleHolds();
    QString error;
    if (!m_hooks.printReceipt(lines, payment, &error)) {
        errorLog(QStringLiteral("Receipt Print Error.") + error);
        PcmsMsg(m_terminal, msgReceiptError() + error, MsgKind::Ok);
        // The receipt did not come out; the cashier still needs the drawer
        // for the change.
        if (payment.openDrawer)
            drawerRule(true);
    }
}

PaymentFlow::ReceiptChoice PaymentFlow::receiptChoice() const
{
    const QString &cash = GetVietnam().V_CASH;
    switch (m_terminal.settings.ReceiptPrn) {
    case 0:
        return ReceiptChoice::Print;
    case 1:
        return ReceiptChoice::Ask;
    case 3:
        return m_payGubun != cash || m_panel.lCash <= 0 ? ReceiptChoice::Print : ReceiptChoice::Drawer;
    case 4:
        return m_payGubun == cash ? ReceiptChoice::Print : ReceiptChoice::Drawer;
    default:
        return ReceiptChoice::Drawer;
    }
}

void PaymentFlow::receiptOrDrawer()
{
    // Cash opens the drawer exactly once: with the receipt job when there is
    // a receipt, alone when there is none (AutoOpenDrawer, CashOnlyDrawer).
    switch (receiptChoice()) {
    case ReceiptChoice::Print:
        printReceipt();
        receiptSettled();
        break;
    case ReceiptChoice::Ask:
        if (PcmsMsg(m_terminal, msgAskReceipt(), MsgKind::OkCancel) == ModalResult::mrOK)
            printReceipt();
        else
            drawerRule(true);
        receiptSettled();
        break;
    case ReceiptChoice::Drawer:
        drawerRule(true);
        break;
    }
}

void PaymentFlow::receiptSettled()
{
    // A failed print was told to the cashier at once: it is not a receipt a
    // crash cut off.
    const StoreResult<> done = SaleStore(m_terminal.db->handle()).receiptDone(m_soldBill);
    if (!done) {
        // The connection went after the sale: removed once it is back.
        m_receiptsDone << m_soldBill;
        errorLog(QStringLiteral("Receipt mark not removed Bill:") + QString::number(m_soldBill.pseq) + QLatin1Char(' ')
                 + done.error());
    }
}

void PaymentFlow::offerUnprintedReceipts()
{
    if (!m_terminal.db || !m_terminal.db->isOpen())
        return;
    const Settings &s = m_terminal.settings;
    SaleStore store(m_terminal.db->handle());
    for (qsizetype i = m_receiptsDone.size() - 1; i >= 0; --i)
        if (store.receiptDone(m_receiptsDone.at(i)))
            m_receiptsDone.removeAt(i);
    const StoreResult<QList<SaleStore::BillKey>> due = store.receiptsDue(s.CurPosNo.toInt());
    if (!due) {
        errorLog(QStringLiteral("Receipts due not readable: ") + due.error());
        return;
    }
    for (const SaleStore::BillKey &bill : *due) {
        if (m_receiptsDone.contains(bill))
            continue;
        const StoreResult<std::optional<SaleStore::StoredBill>> stored =
            store.storedBill(bill, s.SetMenuRec, s.ZeroMenuRec);
        if (!stored) {
            errorLog(QStringLiteral("Unprinted bill not readable: ") + stored.error());
            continue;
        }
        // A bill cancelled since needs no receipt.
        if (stored->has_value()) {
            const SaleStore::StoredBill &b = **stored;
            const QString number = TfmReceipt::billNumber(b.key.mjdt, s.CurPosNo, b.key.pseq);
            errorLog(QStringLiteral("Bill stored without its receipt: ") + number);
            if (PcmsMsg(m_terminal, msgUnprintedReceipt(number, b.accept), MsgKind::OkCancel) == ModalResult::mrOK) {
                QString error;
                if (!m_hooks.printReceipt(receiptLinesOf(b), receiptPaymentOf(b, GetUserNM(m_terminal, b.cashier)),
                                          &error)) {
                    errorLog(QStringLiteral("Receipt Print Error.") + error);
                    PcmsMsg(m_terminal, msgReceiptError() + error, MsgKind::Ok);
                }
            }
        }
        if (const StoreResult<> done = store.receiptDone(bill); !done)
            m_receiptsDone << bill;
    }
}

// ---- Payment kind and return ------------------------------------------------------------

void PaymentFlow::pPayGubun(std::optional<qint64> tendered)
{
    const std::optional<PayKind> kind = m_hooks.askPaymentKind();
    if (!kind)
        return;
    m_fpanmeGB = kind->CanName;
    SpeedButton30Click(Sender::None, tendered);
}

void PaymentFlow::Banpum(std::optional<qint64> tendered)
{
    // Every line that is sold is taken back: quantities (unit counts too, so
    // weighed lines still agree with their amounts) and amounts negated.
    // Cancelled and reduction lines are left as they are; they sell nothing.
    for (int row = 0; row < m_order.count(); ++row) {
        OrderLine line = m_order.line(row);
        if (!line.isTotalled() || line.state == OrderLine::ZeroLoaded)
            continue;
        line.Qty = -line.Qty;
        line.Amount = -line.Amount;
        line.grossAmount = -line.grossAmount;
        line.DCAmt = -line.DCAmt;
        line.UNIT = -line.UNIT;
        if (line.state != OrderLine::New)
            line.setChange(OrderLine::Change::Changed);
        m_order.replaceLine(row, line);
    }
    m_order.GetTableTotal();
    m_returning = true;
    SpeedButton30Click(Sender::SpeedButton30, tendered);
    m_returning = false;
    if (m_result == Result::Settled)
        errorLog(QStringLiteral("반품ok:Bill") + QString::number(m_panel.lBillNo));
}
