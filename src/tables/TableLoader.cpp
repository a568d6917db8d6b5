/*
 * Loads the shown table from the store in fixed steps: the visit starts, the bill number is read,
 * the lines are listed, the header is read, and then the payment references and discounts. A
 * failed step logs the error, shows a message and stops; the steps already done are not undone.
 * showNextOrder and showSavedForPayment build a view without reading the store, reusing the same
 * visit, row and header steps. All state goes into the shared TableSession and OrderLines.
 */
#include "tables/TableLoader.h"

#include "catalog/CatalogLookups.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/RunningNumbers.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "order/OrderLines.h"
#include "tables/TableRows.h"

TableLoader::TableLoader(Terminal &terminal, OrderLines &order, TableSession &session)
    : m_terminal(terminal), m_order(order), m_session(session)
{
}

// PosNo is text turned into a number with toInt. In counter mode startVisit has already set PosNo
// to CurPosNo and the table to 1.
TableStore::Key TableLoader::key() const
{
    return {m_terminal.settings.PosNo.toInt(), m_order.form().SelectedTableNo};
}

void TableLoader::trace(const QString &text) const
{
    m_terminal.log->SetProcessLog(QStringLiteral("1"), text);
}

void TableLoader::errorLog(const QString &text) const
{
    m_terminal.log->SetErrorLog(text);
}

// The lines listed before a later step failed stay in the order, and the message asks for a
// restart.
TableLoader::Result TableLoader::failed(Result result, const QString &logLead, const QString &error,
                                        const QString &message)
{
    errorLog(logLead + error);
    m_session.recoveryVisible = true;
    PcmsMsg(m_terminal, message, MsgKind::Ok);
    return result;
}

void TableLoader::startVisit(TableView view, const QDateTime &at)
{
    Settings &s = m_terminal.settings;
    OrderLines::FormState &form = m_order.form();
    trace(QStringLiteral("Table Show Load:") + m_session.lTable + QLatin1Char('/') + s.PosNo + QLatin1Char('/')
          + QString::number(form.SelectedTableNo));
    // The typed amount stays for the payment; a visit of the table for editing
    // starts with an empty entry field.
    const QString typed = m_order.edCalc().text();
    m_order.resetVisit();
    if (view == TableView::Payment)
        m_order.setCalcText(typed);
    m_session.bPrev = false;

    // Counter mode: the current order is table 1 of this terminal's table set.
    if (s.useAdvance) {
        s.PosNo = s.CurPosNo;
        form.SelectedTableNo = 1;
        if (view == TableView::Editing)
            m_session.GakSu = 0;
        m_session.TableInfo.inTime = at.toString(QStringLiteral("HHmmss"));
        m_session.TableInfo.SaleDT = at.toString(QStringLiteral("yyyyMMdd"));
        m_session.TableInfo.OrdInc = 1;
    }
    m_session.lTable = QString::number(form.SelectedTableNo);
    form.tableLabel = m_session.lTable;
    const TableStore::Key table = key();
    m_session.TableInfo.PosNo = table.posNo;
    m_session.TableInfo.TableNo = table.tableNo;
    m_session.lDate = at.toString(QStringLiteral("yyyy-MM-dd"));
}

void TableLoader::headerLoaded()
{
    const Settings &s = m_terminal.settings;
    if (m_order.count() > 0)
        m_order.select(0);
    trace(QStringLiteral("Table info Load:") + m_session.lTable + QLatin1Char('/') + s.PosNo + QLatin1Char('/')
          + QString::number(m_order.form().SelectedTableNo));
}

TableLoader::Result TableLoader::FormShow(TableView view)
{
    Settings &s = m_terminal.settings;
    // One timestamp serves the whole load, so the check-in time, sale date and lDate agree.
    const QDateTime at = m_terminal.clock->now();
    startVisit(view, at);

    const StoreResult<int> bill = MaxBillNo(m_terminal);
    if (!bill) {
        errorLog(QStringLiteral("Loading Point-2.") + QStringLiteral("bill number not readable"));
        // This returns before the order is cleared, so the previous lines stay, while the fields
        // startVisit changed keep their new values.
        return Result::Stopped;
    }
    m_session.lBillNo = *bill;
    if (s.useDBConnChk)
        DBConnChk(m_terminal);

    m_session.clearCashReceipt();
    m_order.clear();

    // Lines.
    const TableStore::Key table = key();
    TableStore store(m_terminal.db->handle());
    // The group number is passed only under group payment, so the summed payment view can cover
    // the group's tables; the editing view reads the table's own lines.
    const std::optional<int> group =
        m_session.GroupCalc ? std::optional<int>(m_session.TableInfo.GroupNO) : std::nullopt;
    const StoreResult<QList<TableStore::LineRow>> rows =
        view == TableView::Editing ? store.lines(table) : store.summedLines(table, s.SetMenuRec, group);
    if (!rows)
        return failed(Result::LinesFailed, QStringLiteral("Stock Load Error "), rows.error(), msgLinesFailed());
    showRows(*rows, view);

    // Header.
    const StoreResult<std::optional<TableStore::HeaderRow>> head = store.header(table);
    if (!head)
        return failed(Result::HeaderFailed, QStringLiteral("Table info Load Error "), head.error(),
                      msgHeaderFailed());
    // A missing header row gives a default row, and `found` carries its absence. The choice
    // between a new and a stored order depends on the lines alone, so a header row without lines
    // still starts a new order.
    const TableStore::HeaderRow headRow = head->value_or(TableStore::HeaderRow {});
    if (rows->isEmpty())
        newOrderHeader(headRow, head->has_value(), at);
    else
        storedOrderHeader(headRow, head->has_value(), at);
    headerLoaded();

    // Payments and discounts already made for the table.
    if (const StoreResult<> payments = loadPayments(store); !payments)
        return failed(Result::PaymentsFailed, QStringLiteral("Table sub info Load Error "), payments.error(),
                      msgPaymentsFailed());
    shown(view);
    return Result::Loaded;
}

void TableLoader::shown(TableView view)
{
    // The session's guest count always ends at 1; the stored count stays in TableInfo.GakSu.
    m_session.GakSu = 1;
    m_session.recoveryVisible = false;
    m_session.view = view;
    m_order.GetTableTotal();
}

void TableLoader::showNextOrder(int nextBillNo, int orderNo)
{
    const QDateTime at = m_terminal.clock->now();
    // This mirrors FormShow without touching the store: the bill number is given, the header is a
    // default row, and clearPayments stands in for loadPayments because a new header has no
    // references.
    startVisit(TableView::Editing, at);
    m_session.lBillNo = nextBillNo;
    m_session.clearCashReceipt();
    m_order.clear();
    newOrderHeader(TableStore::HeaderRow {}, false, at, orderNo);
    headerLoaded();
    clearPayments();
    shown(TableView::Editing);
}

void TableLoader::showRows(const QList<TableStore::LineRow> &rows, TableView view)
{
    // With SetMenuDsp off the set components stay out of the list; the hidden
    // list keeps a copy of every stored line so a cancelled set can find them.
    const bool setMenuDsp = m_terminal.settings.SetMenuDsp;
    // The hidden list is filled only when SetMenuDsp is off. For example, a set with two
    // components gives shown 1, hidden 3; with SetMenuDsp on it gives shown 3 and an empty hidden
    // list.
    QList<OrderLine> shown;
    QList<OrderLine> hidden;
    shown.reserve(rows.size());
    for (const TableStore::LineRow &row : rows) {
        const OrderLine line = TableRows::orderLine(row, view, m_terminal);
        if (!setMenuDsp) {
            hidden << line;
            if (line.isSetComponent())
                continue;
        }
        shown << line;
        trace(line.caption + QLatin1Char('/') + QString::number(line.Qty) + QLatin1Char('/')
              + QString::number(line.Amount) + QLatin1Char('/') + QString::number(line.DCAmt) + QLatin1Char('/')
              + row.CheckIn + QLatin1Char('/') + QString::number(row.iSeq) + QLatin1Char('/')
              + QString::number(shown.size()));
    }
    m_order.setLines(shown, hidden);
}

bool TableLoader::canSumSavedLines() const
{
    const Settings &s = m_terminal.settings;
    // The lines of the other tables of a group, rows kept at quantity 0 for
    // cancelled lines, and set components that only the hidden list holds
    // are in the store, not in the order's lines.
    return !m_session.GroupCalc && !s.ordCancelDsp && (s.SetMenuDsp || !s.SetMenuRec);
}

void TableLoader::showSavedForPayment()
{
    const Settings &s = m_terminal.settings;
    QList<TableStore::LineRow> stored;
    stored.reserve(m_order.count());
    for (const OrderLine &line : m_order.lines()) {
        // Excluded lines are left out. Each row takes the form's check-in time and the table's
        // delivery card.
        if (line.state != OrderLine::Excluded)
            stored << TableRows::lineRow(line, m_order.form().sCheckIN, m_session.TableInfo.dlCardNo);
    }
    // The sum uses SetMenuRec as store.summedLines does, but without a group, which
    // canSumSavedLines has ruled out.
    showRows(TableRows::summedPerProduct(stored, s.SetMenuRec), TableView::Payment);
    if (m_order.count() > 0)
        m_order.select(0);
    m_session.view = TableView::Payment;
    m_order.GetTableTotal();
}

int TableLoader::freshOrderNumber()
{
    const StoreResult<int> number = GetOrdNo(m_terminal);
    if (!number) {
        errorLog(QStringLiteral("Order number not readable"));
        // A 0 result becomes the order number; the failure is only logged.
        return 0;
    }
    return *number;
}

// The record of a table is refilled from its header: what an earlier order
// left in it must not reach the next one.
void TableLoader::newOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &at, int orderNo)
{
    OrderLines::FormState &form = m_order.form();
    TTableInfo &info = m_session.TableInfo;
    form.Chasu = 1;
    form.sCheckIN = at.toString(QStringLiteral("HHmmss"));
    m_session.CardSeq = 0;
    m_session.PointSeq = 0;
    m_session.AdvSEq = 0;
    m_session.dSeq = 0;
    m_session.GaksuSeq = 0;
    m_session.CashSeq = 0;
    m_session.PreCash = 0;
    m_session.GSEQ = 0;
    // MasterGB records whether a header row exists, even though its fields are not taken over
    // here.
    m_session.MasterGB = found;

    info.sMan.clear();
    info.OrdPos = 0;
    info.Spec = 0;
    info.Bigo.clear();
    info.Amount = 0;
    // Counter mode keeps the check-in time and sale date that startVisit has just set; otherwise
    // they are cleared.
    if (!m_terminal.settings.useAdvance) {
        info.inTime.clear();
        info.SaleDT.clear();
    }
    // For example, orderNo 57 gives 57, and 0 asks GetOrdNo for a fresh number.
    info.OrdNO = orderNo > 0 ? orderNo : freshOrderNumber();
    info.OrdInc = form.Chasu;
    info.GroupNO = row.GroupNo;
    info.Dseq = 0;
    m_session.GaksuSeq = row.GaksuSeq;
    info.GaksuSeq = row.GaksuSeq;
    m_session.GakSu = row.GakSu;
    info.GakSu = row.GakSu;
    // The stored guest count is kept in TableInfo only; the session value is forced to 1.
    m_session.GakSu = 1;
    if (m_terminal.settings.DspTblOrder)
        m_session.lorder = form.oUserNM;
}

void TableLoader::storedOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &at)
{
    OrderLines::FormState &form = m_order.form();
    TTableInfo &info = m_session.TableInfo;
    m_session.MasterGB = found;
    TableRows::readHeader(row, m_session);
    // The round is the stored one plus 1; for example, ORDERINC 2 makes the lines added now round
    // 3.
    form.Chasu = row.ORDERINC + 1;
    // An empty stored check-in falls back to this load's time.
    form.sCheckIN = row.CheckIN.isEmpty() ? at.toString(QStringLiteral("HHmmss")) : row.CheckIN;
    info.OrdInc = form.Chasu;
    info.inTime = form.sCheckIN;
    // Lines whose header row is missing get an order number of their own.
    info.OrdNO = found ? row.OrdNo : freshOrderNumber();
    info.Amount = 0;
    if (m_terminal.settings.DspTblOrder)
        m_session.lorder = m_terminal.catalog ? GetUserNM(m_terminal, info.sMan) : info.sMan;
}

void TableLoader::clearPayments()
{
    TableSession &s = m_session;
    s.cardAmount = 0;
    s.gjCardNo.clear();
    s.gjcAmt = 0;
    s.gjRegNo.clear();
    s.gjDate.clear();
    s.gjMonth.clear();
    s.PointCardNo.clear();
    s.PointAmt = 0;
    s.LV3.clear();
}

StoreResult<> TableLoader::loadPayments(TableStore &store)
{
    TableSession &s = m_session;
    s.cardAmount = 0;
    // With no positive reference, every payment field and LV3 is cleared at once.
    if (s.CardSeq <= 0 && s.PointSeq <= 0 && s.dSeq <= 0) {
        clearPayments();
        return StoreResult<>::success();
    }
    if (s.CardSeq > 0) {
        const StoreResult<std::optional<TableStore::CardApproval>> card = store.cardApproval(s.CardSeq);
        // An error returns at once and leaves the later references unread; FormShow then reports
        // PaymentsFailed.
        if (!card)
            return StoreResult<>::failure(card.error());
        if (card->has_value()) {
            const TableStore::CardApproval &approval = **card;
            s.cardAmount = approval.TotAmount;
            s.gjCardNo = approval.TrkData;
            s.gjcAmt = approval.TotAmount;
            s.gjRegNo = approval.SeriNo;
            s.gjDate = approval.SaleDate;
            s.gjMonth = approval.MonthDiv;
        }
    }
    if (s.PointSeq > 0) {
        const StoreResult<std::optional<TableStore::PointApproval>> point = store.pointApproval(s.PointSeq);
        if (!point)
            return StoreResult<>::failure(point.error());
        if (point->has_value()) {
            const TableStore::PointApproval &approval = **point;
            s.PointCardNo = approval.CardNo;
            // Only the codes "01" and "03" change PointAmt; any other code leaves it as it was.
            if (approval.apprgb == QLatin1String("01"))
                s.PointAmt = 0;
            else if (approval.apprgb == QLatin1String("03"))
                s.PointAmt = approval.POINT;
        }
    }
    if (s.dSeq > 0) {
        const StoreResult<QList<WholeOrderDiscount>> rows = store.discounts(s.dSeq);
        if (!rows)
            return StoreResult<>::failure(rows.error());
        // The whole-order discounts replace LV3 entirely.
        s.LV3 = *rows;
    } else {
        s.LV3.clear();
    }
    return StoreResult<>::success();
}

void TableLoader::FormHide()
{
    OrderLines::FormState &form = m_order.form();
    form.oUserID = m_terminal.user.UserID;
    form.oUserNM = m_terminal.user.UserNM;
    // Group payment is switched off here, so the next load reads this table's lines alone, and the
    // totals are recomputed over the emptied list.
    m_session.GroupCalc = false;
    m_session.LV3.clear();
    m_order.clear();
    m_order.GetTableTotal();
}
