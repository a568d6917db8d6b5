#pragma once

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
// one transaction. Failures return false (or nothing) with lastError() set.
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

    // The header columns the table load reads; empty values read as 0.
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
    };

    // The header columns the table save writes.
    struct HeaderWrite
    {
        int GakSu = 0;
        QString CheckIN;
        QString sMan;
        QString SaleDT;
        qint64 Amount = 0;
        int OrdNo = 0;
        int OrderInc = 0;
        int OrdPos = 0;
        int Spec = 0;
        QString Bigo;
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

    static constexpr int StockNameBytes = 29;
    static constexpr int VatGBBytes = 9;

    explicit TableStore(QSqlDatabase db);
    ~TableStore();
    TableStore(const TableStore &) = delete;
    TableStore &operator=(const TableStore &) = delete;

    QSqlDatabase database() const { return m_db; }
    QString lastError() const { return m_lastError; }

    // The text cut to at most maxBytes bytes of UTF-8, at a whole character.
    static QString cutToBytes(const QString &text, int maxBytes);

    // ---- Reading a table --------------------------------------------------------------
    // The table's lines that are not cancelled, by iSeq.
    std::optional<QList<LineRow>> lines(Key key);
    // The lines summed per product (payment view), in the order of their first
    // line; set components left out unless withSetComponents. With a group,
    // every table of the group is read.
    std::optional<QList<LineRow>> summedLines(Key key, bool withSetComponents, std::optional<int> groupNo);
    // The header row; *found tells whether it exists.
    bool header(Key key, HeaderRow *row, bool *found);
    bool cardApproval(int iSeq, CardApproval *row, bool *found);
    bool pointApproval(int regNo, PointApproval *row, bool *found);
    std::optional<QList<WholeOrderDiscount>> discounts(int dSeq);
    // Whether the table has a line or a header row.
    std::optional<bool> tableInUse(Key key);
    // Table numbers that have lines in the table set.
    std::optional<QList<int>> tablesWithLines(int posNo);

    // ---- Lines ------------------------------------------------------------------------
    // MAX(ISEQ) + 1 over hTable (1 when empty); -1 on failure.
    int nextLineSeq();
    // Inserts a line; the name is cut to StockNameBytes and the VAT word to
    // VatGBBytes; CANGB is left NULL.
    bool insertLine(Key key, const LineRow &row);
    // Rewrites a changed line (price, quantity, amounts, flags, printer,
    // order taker, takeaway mark, VAT word, name, unit count).
    bool updateLine(Key key, const LineRow &row);
    // Adds a new line's quantity, amount and discount into a stored row;
    // *merged tells whether the row was there.
    bool mergeIntoLine(Key key, int iSeq, qint64 qty, qint64 amount, qint64 dcAmt, const QString &svcGB,
                       const QString &dcGB, const QString &oTime, bool *merged);
    bool deleteLine(Key key, int iSeq);
    // Keeps a cancelled line with quantity and amounts 0.
    bool zeroLine(Key key, int iSeq);
    bool deleteLines(Key key);

    bool insertCancel(const CancelRow &row);

    // ---- Header -------------------------------------------------------------------------
    bool insertHeader(Key key, const HeaderWrite &row);
    bool updateHeader(Key key, const HeaderWrite &row);
    bool deleteHeader(Key key);
    // Keeps the header of a grouped or reserved table, emptied.
    bool resetHeader(Key key);
    bool setHeaderDiscount(Key key, int dSeq);

    // ---- Discounts and guest counts -----------------------------------------------------
    // MAX(ISEQ) + 1 over hDC (1 when empty); -1 on failure.
    int nextDiscountSeq();
    bool insertDiscount(int iSeq, int pSeq, const WholeOrderDiscount &discount, const DiscountOwner &owner);
    bool deleteDiscounts(int iSeq);
    bool deleteGuestCounts(int iSeq);

    // ---- Held orders ------------------------------------------------------------------------
    // Moves the lines and the header of table `from` to table `to`.
    bool moveTable(int posNo, int from, int to);

private:
    QSqlQuery &prepared(const QString &sql);
    bool run(QSqlQuery &query);
    bool fail(const QSqlQuery &query);

    QSqlDatabase m_db;
    QString m_lastError;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_queries;
};
