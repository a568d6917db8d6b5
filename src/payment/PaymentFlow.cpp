#include "payment/PaymentFlow.h"

#include "core/BusinessDay.h"
#include "core/Clock.h"
#include "core/DayLog.h"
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
#include "printing/OrderBill.h"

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
    if (m_terminal.log)
        m_terminal.log->SetProcessLog(QStringLiteral("1"), lead + m_table.session().lTable + QLatin1Char('/')
                                                               + m_terminal.settings.PosNo + QLatin1Char('/')
                                                               + QString::number(m_order.form().SelectedTableNo));
}

void PaymentFlow::errorLog(const QString &text) const
{
    if (m_terminal.log)
        m_terminal.log->SetErrorLog(text);
}

void PaymentFlow::stop(Result result)
{
    m_result = result;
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

void PaymentFlow::sbCalcClick(Sender sender)
{
    const Settings &s = m_terminal.settings;
    // A save that does not happen must never pass for the last one that did.
    m_bTableSave = false;
    if (s.NotCalc || !hasRight() || m_order.count() == 0)
        return;

    OrderLines::FormState &form = m_order.form();
    if (s.useFirstord) {
        OrderTakerRequest request;
        request.noPass = true;
        const std::optional<OrderTaker> taker = m_hooks.askOrderTaker(request);
        if (!taker)
            return;
        // The order taker is who the order is saved for; the logged-in
        // cashier stays who settles it.
        form.oUserID = taker->UserID;
        form.oUserNM = taker->UserNM;
    }
    processLog(QStringLiteral("Calc Button:"));

    if (!m_table.TableSave())
        return;
    m_CreditCalc = 0;
    // The settlement works on the stored order, summed per product; an order
    // that cannot be read back is no order to settle.
    if (sender == Sender::None && !m_table.FormShow(TableView::Payment))
        return;
    m_bTableSave = true;
}

// ---- Settlement -----------------------------------------------------------------------

void PaymentFlow::openDrawerBeforeAsking(const QString &tenderWord)
{
    const Settings &s = m_terminal.settings;
    if (s.PrevDrawer && (!s.CashOnlyDrawer || tenderWord == GetVietnam().V_CASH)) {
        QString ignored;
        m_hooks.openDrawer(&ignored);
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

void PaymentFlow::SpeedButton31Click()
{
    processLog(QStringLiteral("Credit Calc Button:"));
    SpeedButton30Click(Sender::SpeedButton31);
}

void PaymentFlow::SpeedButton30Click(Sender sender)
{
    Settings &s = m_terminal.settings;
    TableSession &session = m_table.session();
    m_result = Result::NotRun;
    if (s.NotCalc)
        return stop(Result::Refused);

    if (session.PointSeq > 0 || session.CardSeq > 0 || session.CashSeq > 0 || session.PreCash > 0
        || (session.AdvSEq > 0 && session.GSEQ > 0)) {
        PcmsMsg(m_terminal, msgApprovalsExist(), MsgKind::Ok);
        return stop(Result::Refused);
    }
    if (!hasRight())
        return stop(Result::Refused);
    if (m_order.count() == 0) {
        PcmsMsg(m_terminal, msgEmptyOrder(), MsgKind::Ok);
        return stop(Result::Refused);
    }

    session.CashRegNo.clear();
    processLog(QStringLiteral("Cash Calc Button:"));

    const VietnameseWords &words = GetVietnam();
    const QString tenderWord = sender == Sender::SpeedButton31 ? words.V_CREDIT
        : sender == Sender::SpeedButton30                      ? words.V_CASH
                                                               : m_fpanmeGB;
    if (s.useDualMonitor)
        m_hooks.DualDisplay(tenderWord);

    // Save the order and read it back as stored.
    const bool typed = !m_order.edCalc().isEmpty();
    if (typed && m_order.totals().Accept > m_order.edCalc().value())
        m_order.setCalcText(PaymentPanel::text(m_order.totals().Accept));
    sbCalcClick(Sender::None);
    if (!m_bTableSave) {
        if (typed)
            errorLog(logSaveError());
        m_hooks.DualClear();
        return stop(Result::SaveFailed);
    }
    if (m_order.count() == 0) {
        // Everything on the screen was cancelled: the save removed the order.
        m_hooks.DualClear();
        m_table.FormShow(TableView::Editing);
        return stop(Result::Refused);
    }
    if (!askBeforeSettling(tenderWord)) {
        session.GroupCalc = false;
        m_hooks.DualClear();
        m_table.FormShow(TableView::Editing);
        return stop(Result::Cancelled);
    }
    if (!typed)
        m_order.setCalcText(QString::number(m_order.totals().Accept));

    session.CashSeq = 0;
    session.CashNo.clear();
    session.lcCardNo.clear();
    session.lcRegNo.clear();
    session.lccash = 0;

    if (s.useDBConnChk && !DBConnChk(m_terminal)) {
        m_hooks.DualClear();
        m_table.FormShow(TableView::Editing);
        return stop(Result::Refused);
    }
    const QDateTime now = m_terminal.clock->now();
    if (s.UseSale24)
        m_terminal.day.SaleOrigin = GetSaleDayByOrigin(m_terminal, now);

    // The payment panel.
    const OrderTotals &totals = m_order.totals();
    m_panel = PaymentPanel();
    m_panel.lDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    m_panel.lBillNo = MaxBillNo(m_terminal).valueOr(-1);
    m_panel.lSaleTotal = totals.SaleTotal;
    m_panel.lSaleAmt = totals.SaleAmt;
    m_panel.lAccept = totals.Accept;
    m_panel.lVat = totals.Vat;
    m_panel.lSvc = totals.Svc;
    m_panel.lCredit = session.cardAmount;
    if (sender == Sender::SpeedButton31) {
        m_panel.lCash = 0;
        m_panel.lCredit = m_panel.lAccept;
        m_panel.lRecvAmt = m_panel.lCredit;
        m_panel.lSendAmt = 0;
    } else {
        m_panel.lCash = m_panel.lAccept;
        m_panel.lRecvAmt = m_order.edCalc().isEmpty() ? m_panel.lCash : m_order.edCalc().value();
        m_panel.lSendAmt = m_panel.lRecvAmt - m_panel.lAccept;
    }
    if (s.useDualMonitor)
        m_hooks.DualDisplay2(PaymentPanel::text(m_panel.lRecvAmt), PaymentPanel::text(m_panel.lSendAmt));

    const QString saleKind = sender == Sender::None ? m_fpanmeGB : words.V_PANME;
    m_payGubun = paymentKindWord();

    // The sale, in one transaction.
    const TTableInfo &info = session.TableInfo;
    SaleRecord sale;
    sale.posNo = s.CurPosNo.toInt();
    sale.tableSet = s.PosNo.toInt();
    sale.tableNo = m_order.form().SelectedTableNo;
    sale.saleOrigin = m_terminal.day.SaleOrigin;
    sale.now = now;
    sale.ordNo = QString::number(info.OrdNO);
    sale.SaleTotal = m_panel.lSaleTotal;
    sale.Cash = m_panel.lCash;
    sale.Credit = m_panel.lCredit;
    sale.Gift = m_panel.lGift;
    sale.DivAmt = m_panel.lDivAmt;
    sale.PointAmt = session.PointAmt;
    sale.SaleAmt = m_panel.lSaleAmt;
    sale.Accept = m_panel.lAccept;
    sale.RecvAmt = m_panel.lRecvAmt;
    sale.SendAmt = m_panel.lSendAmt;
    sale.Vat = m_panel.lVat;
    sale.Svc = m_panel.lSvc;
    sale.vatGB = s.vatGB;
    sale.panmeGB = saleKind;
    sale.gjGB = m_payGubun;
    sale.guests = info.GakSu;
    sale.checkIn = info.inTime;
    sale.discountSeq = info.Dseq;
    sale.userID = m_terminal.user.UserID;

    SaleRecorder recorder(m_terminal);
    recorder.setProbe(m_probe);
    m_sale = recorder.WriteSale(sale);
    if (!m_sale.stored()) {
        // The recorder has told the cashier; the stored order is shown again
        // line by line, ready to be corrected or settled once more.
        m_hooks.DualClear();
        m_table.FormShow(TableView::Editing);
        return stop(Result::SaleFailed);
    }
    m_panel.lBillNo = m_sale.billNo;
    m_order.clearCalc();
    m_updating = true;
    session.Updating = true;

    // From here on the sale is stored: whatever happens, the settlement ends
    // with the empty order on the screen.
    receiptOrDrawer();
    resetTableRecord();

    if (sender == Sender::SpeedButton30 && m_panel.lSendAmt > 0) {
        if (s.intCoinSend > 0)
            m_hooks.CoinExec(int(roundUpward(double(m_panel.lSendAmt)) % 1000));
        m_hooks.showChange(PaymentPanel::text(m_panel.lSendAmt));
    }
    if (s.useDualMonitor)
        m_hooks.DualHide();

    session.CardSeq = 0;
    session.PointSeq = 0;
    m_table.FormShow(TableView::Editing);
    m_result = Result::Settled;
}

// ---- Receipt and drawer -----------------------------------------------------------------

bool PaymentFlow::drawerRuleHolds() const
{
    const Settings &s = m_terminal.settings;
    return s.AutoOpenDrawer && (!s.CashOnlyDrawer || m_panel.lCash > 0);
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
    QString error;
    if (!m_hooks.printReceipt(lines, payment, &error)) {
        errorLog(QStringLiteral("Receipt Print Error.") + error);
        PcmsMsg(m_terminal, msgReceiptError() + error, MsgKind::Ok);
    }
}

void PaymentFlow::receiptOrDrawer()
{
    const QString &cash = GetVietnam().V_CASH;
    switch (m_terminal.settings.ReceiptPrn) {
    case 0:
        printReceipt();
        break;
    case 1:
        if (PcmsMsg(m_terminal, msgAskReceipt(), MsgKind::OkCancel) == ModalResult::mrOK)
            printReceipt();
        else
            drawerRule(false);
        break;
    case 3:
        if (m_payGubun != cash || m_panel.lCash <= 0)
            printReceipt();
        else
            drawerRule(true);
        break;
    case 4:
        if (m_payGubun == cash)
            printReceipt();
        else
            drawerRule(true);
        break;
    default:
        drawerRule(true);
        break;
    }
}

void PaymentFlow::resetTableRecord()
{
    TableSession &session = m_table.session();
    TTableInfo &info = session.TableInfo;
    info.PosNo = 0;
    info.TableNo = 0;
    info.Amount = 0;
    info.GakSu = 0;
    info.GaksuSeq = 0;
    info.PT = 0;
    info.OrdInc = 0;
    info.inTime.clear();
    info.SaleDT.clear();
    info.dlCardNo.clear();
    info.PointCard.clear();
    info.MEMNAME.clear();
    info.sMan.clear();
    session.GaksuSeq = 0;
    m_CreditCalc = 0;
}

// ---- Payment kind and return ------------------------------------------------------------

void PaymentFlow::pPayGubun()
{
    const std::optional<PayKind> kind = m_hooks.askPaymentKind();
    if (!kind)
        return;
    m_fpanmeGB = kind->CanName;
    SpeedButton30Click(Sender::None);
}

void PaymentFlow::Banpum()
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
            line.ChangeFlag = QStringLiteral("1");
        m_order.replaceLine(row, line);
    }
    m_order.GetTableTotal();
    SpeedButton30Click(Sender::SpeedButton30);
    if (m_result == Result::Settled)
        errorLog(QStringLiteral("반품ok:Bill") + QString::number(m_panel.lBillNo));
}
