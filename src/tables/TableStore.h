#pragma once

#include "core/StoreResult.h"
#include "order/WholeOrderDiscount.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>

class QSqlQuery;

// The SQL of the open-order store: the order lines of a table (hTable), its
// header (hTable_Sub), its whole-order discounts (hDC), the cancellation log
// (OrderCancel) and the payment records the table load reads (Van, hPTAPPR).
// A table is keyed by its table set (PosNo) and table number. Every value is
// bound as a parameter; statements are prepared once per store and reused.
// The store starts no transaction: the caller makes a multi-statement write
// one transaction. Every call returns a StoreResult: the value, or the
// database's text of what went wrong; a lookup that finds nothing is not a
// failure but an empty optional.
class TableStore
{
public:
    struct Key
    {
        int posNo = 1;
        int tableNo = 1;
    };

    // One row of hTable; also one summed row of the payment view.
    struct LineRow
    {
        int iSeq = 0;
        QString StockCode;
        QString StockName;
        qint64 Danga = 0;
        qint64 Qty = 0;
        qint64 Amount = 0;
        QString CheckIn;
        QString KitPrn;
        QString SVCgb;
        QString DCgb;
        qint64 DCAmt = 0;
        int Chasu = 0;
        QString sMan;
        QString oTime;
        int ORDNO = 0;
        QString VatGB;
        qint64 UNIT = 0;
        QString dlCardNo;
    };

    // The header row of hTable_Sub: the columns the table load reads (empty
    // values read as 0; Amount is not read) and the table save writes (GakSu,
    // CheckIN, sMan, SaleDT, Amount, OrdNo, ORDERINC, OrdPos, Spec, Bigo).
    struct HeaderRow
    {
        int ORDERINC = 0;
        QString CheckIN;
        int CardSeq = 0;
        int PointSeq = 0;
        int OrdNo = 0;
        int OrdPos = 0;
        QString SaleDT;
        int GakSu = 0;
        int dSeq = 0;
        int GaksuSeq = 0;
        int GroupNo = 0;
        int AdvSeq = 0;
        int CashSeq = 0;
        int GSEQ = 0;
        qint64 CASH = 0;
        QString sMan;
        int Spec = 0;
        QString Bigo;
        qint64 Amount = 0;
    };

    // One row of the cancellation log; CanCode, CanName and Jukyo are empty.
    struct CancelRow
    {
        QString CanDT;
        QString CanTM;
        int PosNo = 0;
        QString CanTable;
        QString CMAN;
        QString StockName;     // into the column StockCode
        qint64 Qty = 0;
        qint64 Danga = 0;
        qint64 Amount = 0;
        QString ORDTM;
        std::optional<qint64> CANDL; // minutes from order to cancel
        QString SALEDT;
    };

    struct CardApproval
    {
        qint64 TotAmount = 0;
        QString TrkData;
        QString SeriNo;
        QString SaleDate;
        QString MonthDiv;
    };

    struct PointApproval
    {
        qint64 POINT = 0;
        QString CardNo;
        QString apprgb;
        qint64 BPOINT = 0;
        QString INPUTDT;
        QString ApprNO;
    };

    // Where a whole-order discount row belongs.
    struct DiscountOwner
    {
        int cPosNo = 0;
        Key table;
        QString SaleDT;
        QString CheckIN;
    };

    // A line's name is kept to 29 characters (at most 87 bytes of UTF-8,
    // within the column's 100), so Vietnamese names keep all their letters.
    static constexpr int StockNameCharacters = 29;
    static constexpr int VatGBBytes = 9;

    explicit TableStore(QSqlDatabase db);
    ~TableStore();
    TableStore(const TableStore &) = delete;
    TableStore &operator=(const TableStore &) = delete;

    QSqlDatabase database() const { return m_db; }

    // The text cut to at most maxBytes bytes of UTF-8, at a whole character.
    static QString cutToBytes(const QString &text, int maxBytes);
    // The text in composed form (NFC) cut to at most `count` characters,
    // never between a letter and its marks or inside a surrogate pair.
    static QString cutToCharacters(const QString &text, int count);

    // ---- Reading a table --------------------------------------------------------------
    // The table's lines that are not cancelled, by iSeq.
    StoreResult<QList<LineRow>> lines(Key key);
    // The lines summed per product (payment view), in the order of their first
    // line; set components left out unless withSetComponents. With a group,
    // every table of the group is read.
    StoreResult<QList<LineRow>> summedLines(Key key, bool withSetComponents, std::optional<int> groupNo);
    // The header row, or nothing when the table has none.
    StoreResult<std::optional<HeaderRow>> header(Key key);
    StoreResult<std::optional<CardApproval>> cardApproval(int iSeq);
    StoreResult<std::optional<PointApproval>> pointApproval(int regNo);
    StoreResult<QList<WholeOrderDiscount>> discounts(int dSeq);
    // Whether the table has a line or a header row.
    StoreResult<bool> tableInUse(Key key);
    // A table of the table set that has lines: its number, the amount of its
    // header and the time ("YYYYMMDDHHNNSS") of its latest line.
    struct TableWithLines
    {
        int table = 0;
        qint64 amount = 0;
        QString lastOrderTime;
    };
    StoreResult<QList<TableWithLines>> tablesWithLines(int posNo);

    // ---- Lines ------------------------------------------------------------------------
    // MAX(ISEQ) + 1 over hTable (1 when empty).
    StoreResult<int> nextLineSeq();
    // Inserts a line as the row holds it (TableRows cuts the name and the VAT
    // word to their byte limits); CANGB is left NULL.
    StoreResult<> insertLine(Key key, const LineRow &row);
    // Rewrites a changed line (price, quantity, amounts, flags, printer,
    // order taker, takeaway mark, VAT word, name, unit count).
    StoreResult<> updateLine(Key key, const LineRow &row);
    // Adds a new line's quantity, amount and discount into the stored row
    // `iSeq`, taking its flags and entry time; true when the row was there.
    StoreResult<bool> mergeIntoLine(Key key, int iSeq, const LineRow &added);
    StoreResult<> deleteLine(Key key, int iSeq);
    // Keeps a cancelled line with quantity and amounts 0.
    StoreResult<> zeroLine(Key key, int iSeq);
    StoreResult<> deleteLines(Key key);

    StoreResult<> insertCancel(const CancelRow &row);

    // ---- Header -------------------------------------------------------------------------
    StoreResult<> insertHeader(Key key, const HeaderRow &row);
    // Rewrites the columns a later round changes (not the check-in time).
    StoreResult<> updateHeader(Key key, const HeaderRow &row);
    StoreResult<> deleteHeader(Key key);
    // Keeps the header of a grouped or reserved table, emptied.
    StoreResult<> resetHeader(Key key);
    StoreResult<> setHeaderDiscount(Key key, int dSeq);

    // ---- Discounts and guest counts -----------------------------------------------------
    // The next whole-order discount number, from a generator.
    StoreResult<int> nextDiscountSeq();
    StoreResult<> insertDiscount(int iSeq, int pSeq, const WholeOrderDiscount &discount, const DiscountOwner &owner);
    StoreResult<> deleteDiscounts(int iSeq);
    StoreResult<> deleteGuestCounts(int iSeq);

    // ---- Held orders ------------------------------------------------------------------------
    // Moves the lines and the header of table `from` to table `to`.
    StoreResult<> moveTable(int posNo, int from, int to);

private:
    QSqlQuery &prepared(const QString &sql);
    // Runs a prepared statement; the failure carries the database's text.
    static StoreResult<> run(QSqlQuery &query);

    QSqlDatabase m_db;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_queries;
};
