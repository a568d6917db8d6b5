/*
 * Converts order lines to stored line rows and back, the table record to a header row, and a
 * header row back into the session. It also folds stored lines into one row per product. lineRow
 * and orderLine are the two directions for a line: the takeaway state travels as ORDNO 1, and a
 * loaded line comes back marked as stored. All members are static and keep no state; only
 * readHeader writes outside its return value.
 */
#include "tables/TableRows.h"

#include "catalog/CatalogLookups.h"
#include "core/Terminal.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// "HH:NN" of an entry time "YYYYMMDDHHNNSS"; empty for a row without one.
QString orderTimeOf(const QString &oTime)
{
    // Characters 9 to 12 follow the eight date digits; an entry time whose hour and minute digits
    // are 1230 gives "12:30".
    const QString hhnn = oTime.mid(8, 4);
    // A time shorter than 12 characters gives a partial or empty piece, which is returned
    // unformatted.
    if (hhnn.size() < 4)
        return hhnn;
    return hhnn.left(2) + QLatin1Char(':') + hhnn.mid(2, 2);
}

} // namespace

TableStore::LineRow TableRows::lineRow(const OrderLine &line, const QString &checkIn, const QString &dlCardNo)
{
    TableStore::LineRow row;
    row.iSeq = line.iSeq;
    row.StockCode = line.StockCode;
    row.StockName = TableStore::cutToCharacters(line.caption, TableStore::StockNameCharacters);
    row.Danga = line.Danga;
    row.Qty = line.Qty;
    row.Amount = line.Amount;
    row.CheckIn = checkIn;
    row.KitPrn = line.KitPrn;
    row.SVCgb = line.SVCgb;
    row.DCgb = line.DCgb;
    row.DCAmt = line.DCAmt;
    row.Chasu = line.Chasu;
    row.sMan = line.sMan;
    row.oTime = line.oTime;
    // Only the Takeaway state is stored as 1 and every other state as 0; orderLine turns 1 back
    // into Takeaway.
    row.ORDNO = line.state == OrderLine::Takeaway ? 1 : 0;
    row.VatGB = TableStore::cutToBytes(line.VatGB, TableStore::VatGBBytes);
    row.UNIT = line.UNIT;
    row.dlCardNo = dlCardNo;
    return row;
}

OrderLine TableRows::orderLine(const TableStore::LineRow &row, TableView view, const Terminal &terminal)
{
    const bool editing = view == TableView::Editing;
    const bool catalog = terminal.catalog != nullptr;
    OrderLine line;
    line.caption = row.StockName.trimmed();
    line.Qty = row.Qty;
    line.Amount = row.Amount;
    line.DCAmt = row.DCAmt;
    line.orderTime = orderTimeOf(row.oTime);
    line.Chasu = row.Chasu;
    // The saver checks this mark before removing a row or merging into it, so a loaded line is
    // never inserted again.
    line.setStored(true);
    line.iSeq = row.iSeq;
    line.Danga = row.Danga;
    line.SVCgb = row.SVCgb;
    line.DCgb = row.DCgb;
    line.StockCode = row.StockCode.trimmed();
    line.ChangeFlag = editing ? LineCode::toStored(OrderLine::Change::Unchanged) : QString();
    line.KitPrn = catalog ? GetKitPrn(terminal, line.StockCode) : row.KitPrn;
    // CheckIn is the line's own entry time, while lineRow writes the table's check-in time into
    // the row.
    line.CheckIn = row.oTime;
    line.staffName = editing && catalog ? GetUserNM(terminal, row.sMan) : QString();
    line.sMan = row.sMan;
    line.UNIT = row.UNIT;
    line.oTime = row.oTime;
    line.VatGB = row.VatGB;
    line.setEntry(OrderLine::Entry::Code);
    line.StockName = row.StockName;
    line.ORDNO = QString::number(row.ORDNO);
    // Gross is the amount before discount, e.g. Amount 9000 and DCAmt 1000 give 10000.
    line.grossAmount = row.Amount + row.DCAmt;
    line.MenuGaksu = catalog ? GetSMenuGaksu(terminal, line.StockCode) : 0;
    // The quantity test comes first, so in Editing a takeaway row of quantity 0 loads as
    // ZeroLoaded; outside Editing a zero row loads as Loaded or Takeaway.
    if (editing && row.Qty == 0)
        line.state = OrderLine::ZeroLoaded;
    else if (row.ORDNO == 1)
        line.state = OrderLine::Takeaway;
    else
        line.state = OrderLine::Loaded;
    return line;
}

TableStore::HeaderRow TableRows::headerRow(const TTableInfo &info)
{
    TableStore::HeaderRow row;
    row.GakSu = info.GakSu;
    row.CheckIN = info.inTime;
    row.sMan = info.sMan;
    row.SaleDT = info.SaleDT;
    row.Amount = info.Amount;
    row.OrdNo = info.OrdNO;
    row.ORDERINC = info.OrdInc;
    row.OrdPos = info.OrdPos;
    row.Spec = info.Spec;
    row.Bigo = info.Bigo;
    row.dSeq = info.Dseq;
    row.GaksuSeq = info.GaksuSeq;
    row.GroupNo = info.GroupNO;
    return row;
}

// Check-in time, order number, order increment and amount in TableInfo are left as they were.
void TableRows::readHeader(const TableStore::HeaderRow &row, TableSession &session)
{
    session.CardSeq = row.CardSeq;
    session.PointSeq = row.PointSeq;
    session.AdvSEq = row.AdvSeq;
    session.dSeq = row.dSeq;
    session.GaksuSeq = row.GaksuSeq;
    session.GakSu = row.GakSu;
    session.CashSeq = row.CashSeq;
    session.GSEQ = row.GSEQ;
    session.PreCash = row.CASH;

    TTableInfo &info = session.TableInfo;
    info.GroupNO = row.GroupNo;
    info.Dseq = row.dSeq;
    info.OrdPos = row.OrdPos;
    info.SaleDT = row.SaleDT;
    info.GaksuSeq = row.GaksuSeq;
    info.GakSu = row.GakSu;
    info.sMan = row.sMan;
    info.Spec = row.Spec;
    info.Bigo = row.Bigo;
}

QList<TableStore::LineRow> TableRows::summedPerProduct(const QList<TableStore::LineRow> &rows,
                                                       bool withSetComponents)
{
    using Product = std::tuple<QString, QString, qint64, QString, QString, QString, QString, int>;
    // Maps each product key to its index in summed, so a product's first row fixes its slot and
    // later rows add into it.
    std::map<Product, qsizetype> at;
    QList<TableStore::LineRow> summed;
    for (const TableStore::LineRow &row : rows) {
        if (!withSetComponents && row.SVCgb == LineCode::toStored(LineCode::Service::SetComponent))
            continue;
        // Rows differing in any of these eight columns stay apart, e.g. one code sold at two
        // prices gives two summed rows.
        const Product product {row.StockCode, row.StockName, row.Danga,  row.KitPrn,
                               row.DCgb,      row.SVCgb,     row.VatGB, row.ORDNO};
        const auto found = at.find(product);
        if (found == at.end()) {
            // Only what the summed view reads: the product's columns and the sums.
            TableStore::LineRow first;
            first.iSeq = row.iSeq;
            first.StockCode = row.StockCode;
            first.StockName = row.StockName;
            first.Danga = row.Danga;
            first.KitPrn = row.KitPrn;
            first.DCgb = row.DCgb;
            first.SVCgb = row.SVCgb;
            first.VatGB = row.VatGB;
            first.ORDNO = row.ORDNO;
            first.Qty = row.Qty;
            first.Amount = row.Amount;
            first.DCAmt = row.DCAmt;
            first.CheckIn = row.CheckIn;
            first.Chasu = row.Chasu;
            first.UNIT = row.UNIT;
            at.emplace(product, summed.size());
            summed << first;
            continue;
        }
        TableStore::LineRow &sum = summed[found->second];
        sum.iSeq = std::min(sum.iSeq, row.iSeq);
        sum.Qty += row.Qty;
        sum.Amount += row.Amount;
        sum.DCAmt += row.DCAmt;
        sum.UNIT += row.UNIT;
        // CheckIn is compared as text, which follows time order only for times of the same
        // fixed-width digit form.
        sum.CheckIn = std::min(sum.CheckIn, row.CheckIn);
        sum.Chasu = std::max(sum.Chasu, row.Chasu);
    }
    // Each sum carries its smallest iSeq, so rows A 5, B 3, A 2 give A (iSeq 2) before B (iSeq 3).
    std::stable_sort(summed.begin(), summed.end(),
                     [](const TableStore::LineRow &a, const TableStore::LineRow &b) { return a.iSeq < b.iSeq; });
    return summed;
}
