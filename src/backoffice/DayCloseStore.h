#pragma once

#include "core/JournalStore.h"
#include "core/StoreResult.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The figures of one business day that a close settles: the opening float and
// cash movements of the terminal, and the takings of its bills (or of the
// whole shop's bills).
struct Settlement
{
    qint64 ReadyAmt = 0;  // opening float
    qint64 Cash = 0;
    int CashCnt = 0;
    qint64 Credit = 0;
    int CreditCnt = 0;
    qint64 GiftAmt = 0;   // vouchers taken
    int GiftCnt = 0;
    qint64 PointAmt = 0;
    int PointCnt = 0;
    qint64 DivAmt = 0;    // on account
    int DivCnt = 0;
    qint64 SaleAmt = 0;   // discount, the rounding cut included
    int SaleCnt = 0;
    qint64 SvcAmt = 0;    // service bills
    int SvcCnt = 0;
    qint64 LossAmt = 0;   // loss bills
    int LossCnt = 0;
    qint64 InAmt = 0;     // money brought in
    int InCnt = 0;
    qint64 OutAmt = 0;    // money taken out
    int OutCnt = 0;
    qint64 GiftRcv = 0;   // voucher change paid back in cash
    qint64 GiftDiv = 0;   // voucher remainder kept
    int GiftDivCnt = 0;
    qint64 Cut = 0;       // rounding cut

    // The cash the drawer should hold.
    qint64 expectedCash() const { return ReadyAmt + Cash + InAmt - OutAmt - GiftRcv; }
};

// Which sales a close covers: one business date, of one terminal or (posNo
// empty) of every terminal.
struct SalesScope
{
    QString saleDate;
    std::optional<int> posNo;
};

// The settlement row a cashier change or a day close writes.
struct CloseRecord
{
    QString InputDT;   // the business date settled
    int PosNo = 0;
    QString iTime;     // wall-clock "HHNNSS"
    Settlement figures;
    qint64 CalcAmt1 = 0; // counted cash
    QString SaleGB;      // "1" day close, "2" cashier change
    QString SMan;
};

// The hand-over float of the next cashier at a cashier change.
struct HandOverFloat
{
    QString InputDT;   // the business date
    QString InputTM;   // wall-clock "HHNN"
    int PosNo = 0;
    QString UserID;    // the next cashier, empty when not in the user list
    qint64 Amount = 0;
};

// What a close cancel found and did.
struct CloseCancelOutcome
{
    bool closeFound = false;   // a day-close settlement row was there and is gone
    QString closedDate;        // its business date
    qint64 overShort = 0;      // its over/short
    int restoredBills = 0;     // bills moved back from the history
    QString saleOrigin;        // the business date now open
    QString lastClosedDay;     // the latest date still in the history
};

// All SQL of the day close: the settlement figures, open orders, the
// settlement row with the move of the day's sales into the history tables,
// the cashier change and the close cancel. Values are always bound
// parameters; every write is one transaction, journal row included.
class DayCloseStore
{
public:
    explicit DayCloseStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The figures of `sales`; the float and cash movements always of `posNo`.
    StoreResult<Settlement> settlement(const SalesScope &sales, int posNo);

    // Number of orders (tables) with lines still open, of one terminal's
    // table set or of every terminal.
    StoreResult<int> openOrders(std::optional<int> posNo);

    // The business dates before `saleDate` that still have bills in the open
    // day's tables, oldest first.
    StoreResult<QStringList> unclosedDates(const QString &saleDate, std::optional<int> posNo);

    // A day close: the settlement row; the bills and lines of the scope moved
    // into the history tables as one batch stamped batchDate / record.iTime;
    // TIMEORIGIN marked closed for the date (GMZ '0' only when
    // `closesBusinessDay`); the journal row. All or nothing.
    StoreResult<> closeDay(const CloseRecord &record, const SalesScope &sales, const QString &batchDate,
                           bool closesBusinessDay, const JournalEntry &journal);

    // A cashier change: the settlement row, the next cashier's hand-over float
    // and the journal row. All or nothing.
    StoreResult<> changeCashier(const CloseRecord &record, const HandOverFloat &handOver, const JournalEntry &journal);

    // Takes back the latest day close of `posNo` (every terminal's when
    // empty), only one of business date `closedDate` when that is given: its
    // batch goes back into the open day's tables when the history holds it,
    // its settlement row is deleted (cashier-change rows stay), TIMEORIGIN is
    // open again on the latest date of the open tables (`fallbackDate` when
    // they are empty). The journal row, written only when a close was taken
    // back, carries that close's over/short. All or nothing.
    StoreResult<CloseCancelOutcome> cancelLastClose(std::optional<int> posNo, const QString &closedDate,
                                                const QString &fallbackDate, const JournalEntry &journal);

private:
    StoreResult<> insertCloseRow(const CloseRecord &record);
    StoreResult<> ensureTimeOriginRow(int posNo);

    QSqlDatabase m_db;
};
