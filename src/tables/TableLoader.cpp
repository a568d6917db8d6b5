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

namespace {

// "HH:NN" of an entry time "YYYYMMDDHHNNSS".
QString orderTimeOf(const QString &oTime)
{
    const QString hhnn = oTime.mid(8, 4);
    if (hhnn.size() < 4)
        return hhnn;
    return hhnn.left(2) + QLatin1Char(':') + hhnn.mid(2, 2);
}

} // namespace

TableLoader::TableLoader(Terminal &terminal, OrderLines &order, TableSession &session)
    : m_terminal(terminal), m_order(order), m_session(session)
{
}

TableStore::Key TableLoader::key() const
{
    return {m_terminal.settings.PosNo.toInt(), m_order.form().SelectedTableNo};
}

QDateTime TableLoader::now() const
{
    return m_terminal.clock->now();
}

void TableLoader::trace(const QString &text) const
{
    if (m_terminal.log)
        m_terminal.log->SetProcessLog(QStringLiteral("1"), text);
}

void TableLoader::errorLog(const QString &text) const
{
    if (m_terminal.log)
        m_terminal.log->SetErrorLog(text);
}

TableLoader::Result TableLoader::failed(Result result, const QString &logLead, const QString &error,
                                        const QString &message)
{
    errorLog(logLead + error);
    m_session.recoveryVisible = true;
    PcmsMsg(m_terminal, message, MsgKind::Ok);
    return result;
}

TableLoader::Result TableLoader::FormShow(TableView view)
{
    Settings &s = m_terminal.settings;
    OrderLines::FormState &form = m_order.form();
    const QDateTime at = now();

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
    const StoreResult<int> bill = MaxBillNo(m_terminal);
    if (!bill) {
        errorLog(QStringLiteral("Loading Point-2.") + QStringLiteral("bill number not readable"));
        return Result::Stopped;
    }
    m_session.lBillNo = *bill;
    if (s.useDBConnChk)
        DBConnChk(m_terminal);

    m_session.CashRegNo.clear();
    m_session.CashSeq = 0;
    m_session.CashNo.clear();
    m_session.lcCardNo.clear();
    m_session.lcRegNo.clear();
    m_session.lccash = 0;
    m_session.dSaleAmt = 0;
    m_order.clear();

    // Lines.
    TableStore store(m_terminal.db->handle());
    const std::optional<int> group =
        m_session.GroupCalc ? std::optional<int>(m_session.TableInfo.GroupNO) : std::nullopt;
    const std::optional<QList<TableStore::LineRow>> rows =
        view == TableView::Editing ? store.lines(table) : store.summedLines(table, s.SetMenuRec, group);
    if (!rows)
        return failed(Result::LinesFailed, QStringLiteral("Stock Load Error "), store.lastError(), msgLinesFailed());

    // With SetMenuDsp off the set components stay out of the list; the hidden
    // list keeps a copy of every stored line so a cancelled set can find them.
    QList<OrderLine> shown;
    QList<OrderLine> hidden;
    shown.reserve(rows->size());
    for (const TableStore::LineRow &row : *rows) {
        const OrderLine line = view == TableView::Editing ? editingLine(row) : paymentLine(row);
        if (!s.SetMenuDsp) {
            hidden << line;
            if (line.SVCgb == QLatin1String("9"))
                continue;
        }
        shown << line;
        trace(line.caption + QLatin1Char('/') + QString::number(line.Qty) + QLatin1Char('/')
              + QString::number(line.Amount) + QLatin1Char('/') + QString::number(line.DCAmt) + QLatin1Char('/')
              + row.CheckIn + QLatin1Char('/') + QString::number(row.iSeq) + QLatin1Char('/')
              + QString::number(shown.size()));
    }
    m_order.setLines(shown, hidden);

    // Header.
    TableStore::HeaderRow head;
    bool found = false;
    if (!store.header(table, &head, &found))
        return failed(Result::HeaderFailed, QStringLiteral("Table info Load Error "), store.lastError(),
                      msgHeaderFailed());
    if (rows->isEmpty())
        newOrderHeader(head, found, at);
    else
        storedOrderHeader(head, found, at);
    if (!shown.isEmpty())
        m_order.select(0);
    trace(QStringLiteral("Table info Load:") + m_session.lTable + QLatin1Char('/') + s.PosNo + QLatin1Char('/')
          + QString::number(form.SelectedTableNo));

    // Payments and discounts already made for the table.
    if (!loadPayments(store))
        return failed(Result::PaymentsFailed, QStringLiteral("Table sub info Load Error "), store.lastError(),
                      msgPaymentsFailed());

    m_session.GakSu = 1;
    m_session.recoveryVisible = false;
    m_session.view = view;
    m_order.GetTableTotal();
    return Result::Loaded;
}

OrderLine TableLoader::editingLine(const TableStore::LineRow &row) const
{
    const Terminal &t = m_terminal;
    OrderLine line;
    line.caption = row.StockName.trimmed();
    line.Qty = row.Qty;
    line.Amount = row.Amount;
    line.DCAmt = row.DCAmt;
    line.orderTime = orderTimeOf(row.oTime);
    line.Chasu = row.Chasu;
    line.SavedMark = QStringLiteral("*");
    line.iSeq = row.iSeq;
    line.Danga = row.Danga;
    line.SVCgb = row.SVCgb;
    line.DCgb = row.DCgb;
    line.StockCode = row.StockCode.trimmed();
    line.ChangeFlag = QStringLiteral("0");
    line.KitPrn = t.catalog ? GetKitPrn(t, line.StockCode) : row.KitPrn;
    line.CheckIn = row.oTime;
    line.staffName = t.catalog ? GetUserNM(t, row.sMan) : QString();
    line.sMan = row.sMan;
    line.UNIT = row.UNIT;
    line.oTime = row.oTime;
    line.VatGB = row.VatGB;
    line.ScaleMark = QStringLiteral("1");
    line.StockName = row.StockName;
    line.ORDNO = QString::number(row.ORDNO);
    line.grossAmount = row.Amount + row.DCAmt;
    line.MenuGaksu = t.catalog ? GetSMenuGaksu(t, line.StockCode) : 0;
    if (row.Qty == 0)
        line.state = OrderLine::ZeroLoaded;
    else if (row.ORDNO == 1)
        line.state = OrderLine::Takeaway;
    else
        line.state = OrderLine::Loaded;
    return line;
}

OrderLine TableLoader::paymentLine(const TableStore::LineRow &row) const
{
    const Terminal &t = m_terminal;
    OrderLine line;
    line.caption = row.StockName.trimmed();
    line.Qty = row.Qty;
    line.Amount = row.Amount;
    line.DCAmt = row.DCAmt;
    line.Chasu = row.Chasu;
    line.SavedMark = QStringLiteral("*");
    line.iSeq = row.iSeq;
    line.Danga = row.Danga;
    line.SVCgb = row.SVCgb;
    line.DCgb = row.DCgb;
    line.StockCode = row.StockCode.trimmed();
    line.ChangeFlag.clear();
    line.KitPrn = t.catalog ? GetKitPrn(t, line.StockCode) : row.KitPrn;
    line.UNIT = row.UNIT;
    line.VatGB = row.VatGB;
    line.ScaleMark = QStringLiteral("1");
    line.StockName = row.StockName;
    line.ORDNO = QString::number(row.ORDNO);
    line.grossAmount = row.Amount + row.DCAmt;
    line.MenuGaksu = t.catalog ? GetSMenuGaksu(t, line.StockCode) : 0;
    line.state = row.ORDNO == 1 ? OrderLine::Takeaway : OrderLine::Loaded;
    return line;
}

int TableLoader::freshOrderNumber()
{
    const StoreResult<int> number = GetOrdNo(m_terminal);
    if (!number) {
        errorLog(QStringLiteral("Order number not readable"));
        return 0;
    }
    return *number;
}

// The record of a table is refilled from its header: what an earlier order
// left in it must not reach the next one.
void TableLoader::newOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &at)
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
    m_session.MasterGB = found;

    info.sMan.clear();
    info.OrdPos = 0;
    info.Spec = 0;
    info.Bigo.clear();
    info.Amount = 0;
    if (!m_terminal.settings.useAdvance) {
        info.inTime.clear();
        info.SaleDT.clear();
    }
    info.OrdNO = freshOrderNumber();
    info.OrdInc = form.Chasu;
    info.GroupNO = row.GroupNo;
    info.Dseq = 0;
    m_session.GaksuSeq = row.GaksuSeq;
    info.GaksuSeq = row.GaksuSeq;
    m_session.GakSu = row.GakSu;
    info.GakSu = row.GakSu;
    m_session.GakSu = 1;
    if (m_terminal.settings.DspTblOrder)
        m_session.lorder = form.oUserNM;
}

void TableLoader::storedOrderHeader(const TableStore::HeaderRow &row, bool found, const QDateTime &at)
{
    OrderLines::FormState &form = m_order.form();
    TTableInfo &info = m_session.TableInfo;
    m_session.MasterGB = found;
    form.Chasu = row.ORDERINC + 1;
    form.sCheckIN = row.CheckIN.isEmpty() ? at.toString(QStringLiteral("HHmmss")) : row.CheckIN;
    m_session.CardSeq = row.CardSeq;
    m_session.PointSeq = row.PointSeq;
    m_session.AdvSEq = row.AdvSeq;
    m_session.dSeq = row.dSeq;
    m_session.GaksuSeq = row.GaksuSeq;
    m_session.GakSu = row.GakSu;
    m_session.CashSeq = row.CashSeq;
    m_session.GSEQ = row.GSEQ;
    m_session.PreCash = row.CASH;

    info.GroupNO = row.GroupNo;
    info.OrdInc = form.Chasu;
    info.inTime = form.sCheckIN;
    info.Dseq = row.dSeq;
    // Lines whose header row is missing get an order number of their own.
    info.OrdNO = found ? row.OrdNo : freshOrderNumber();
    info.OrdPos = row.OrdPos;
    info.SaleDT = row.SaleDT;
    info.GaksuSeq = row.GaksuSeq;
    info.GakSu = row.GakSu;
    info.sMan = row.sMan;
    info.Spec = row.Spec;
    info.Bigo = row.Bigo;
    info.Amount = 0;
    if (m_terminal.settings.DspTblOrder)
        m_session.lorder = m_terminal.catalog ? GetUserNM(m_terminal, info.sMan) : info.sMan;
}

bool TableLoader::loadPayments(TableStore &store)
{
    TableSession &s = m_session;
    s.cardAmount = 0;
    if (s.CardSeq <= 0 && s.PointSeq <= 0 && s.dSeq <= 0) {
        s.gjCardNo.clear();
        s.gjcAmt = 0;
        s.gjRegNo.clear();
        s.gjDate.clear();
        s.gjMonth.clear();
        s.PointCardNo.clear();
        s.PointAmt = 0;
        s.LV3.clear();
        return true;
    }
    if (s.CardSeq > 0) {
        TableStore::CardApproval card;
        bool found = false;
        if (!store.cardApproval(s.CardSeq, &card, &found))
            return false;
        if (found) {
            s.cardAmount = card.TotAmount;
            s.gjCardNo = card.TrkData;
            s.gjcAmt = card.TotAmount;
            s.gjRegNo = card.SeriNo;
            s.gjDate = card.SaleDate;
            s.gjMonth = card.MonthDiv;
        }
    }
    if (s.PointSeq > 0) {
        TableStore::PointApproval point;
        bool found = false;
        if (!store.pointApproval(s.PointSeq, &point, &found))
            return false;
        if (found) {
            s.PointCardNo = point.CardNo;
            if (point.apprgb == QLatin1String("01"))
                s.PointAmt = 0;
            else if (point.apprgb == QLatin1String("03"))
                s.PointAmt = point.POINT;
        }
    }
    if (s.dSeq > 0) {
        const std::optional<QList<WholeOrderDiscount>> rows = store.discounts(s.dSeq);
        if (!rows)
            return false;
        s.LV3 = *rows;
    } else {
        s.LV3.clear();
    }
    return true;
}

void TableLoader::FormHide()
{
    OrderLines::FormState &form = m_order.form();
    form.oUserID = m_terminal.user.UserID;
    form.oUserNM = m_terminal.user.UserNM;
    m_session.GroupCalc = false;
    m_session.LV3.clear();
    m_order.clear();
    m_order.GetTableTotal();
}
