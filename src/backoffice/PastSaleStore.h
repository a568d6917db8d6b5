#pragma once

#include "backoffice/BillNumber.h"
#include "core/JournalStore.h"
#include "backoffice/PastBill.h"
#include "core/StoreResult.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Which bills a search lists by their tender.
enum class TenderFilter { All, Cash, Card, Voucher };

// The search fields of the sales change screen.
struct BillSearch
{
    QString mjDT;       // business date "YYYYMMDD"
    int posNo = 0;      // 0: every terminal
    TenderFilter tender = TenderFilter::All;
    qint64 amount = 0;  // 0: any; else the bill's total or what was paid
};

// What a change does to a bill and its lines.
enum class BillChange {
    Cancel,   // cancelled: CANGB '1', the cancel word
    TakeBack, // the cancel taken back: sold again
    ToCash,   // re-booked as paid in cash
    ToCard,   // re-booked as paid by card
};

// Who changes a bill, and when.
struct ChangeStamp
{
    QString user;    // UPDATEID / CANMAN
    QString today;   // CANDT "YYYYMMDD"
    QString now;     // UPDATEDT "YYYYMMDDHHNNSS"
};

// The record of a cancelled bill in ORDERCANCEL (setting SaleCanJukyo): one
// row for the bill, one for each of its lines.
struct CancelRecord
{
    QString CanDT;   // business date of the cancel
    QString CanTM;   // "HHNNSS"
    int PosNo = 0;   // the terminal that cancels
    QString CMan;    // who cancels
    QString ORDTM;   // the bill's order time
    QString CANDL;   // minutes from the order to the cancel
    QString SALEDT;  // calendar date of the cancel
};

// One closed day's figures of the sales calendar.
struct DayFigures
{
    QString mjDT;
    qint64 net = 0;  // net sales
    qint64 cash = 0;
    qint64 card = 0;
};

// All SQL of past sales: finding settled bills of the open day and of closed
// days, their lines, changing and cancelling them, the terminals that have
// sales and the closed days' figures of the sales calendar. Values are always
// bound parameters.
class PastSaleStore
{
public:
    explicit PastSaleStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // The terminals that have sales, open or archived.
    StoreResult<QList<int>> terminals();

    // The bills of the search's date, the open day's first, each newest first.
    StoreResult<QList<PastBill>> find(const BillSearch &search);
    // The bill of that number, in whichever tables hold it; cancelled ones too.
    StoreResult<QList<PastBill>> find(const BillKey &key);
    // The bills of business dates from .. to of a terminal that are not
    // cancelled, newest day first.
    StoreResult<QList<PastBill>> findSettled(const QString &from, const QString &to, int posNo);

    // The sale lines of a bill, in the order they were rung.
    StoreResult<QList<PastBillLine>> lines(const BillKey &key);

    // Changes the bill row and its lines in the tables the bill came from,
    // writes the cancel record when one is given and the journal row, all in
    // one transaction. Fails, changing nothing, when the bill is no longer
    // where it was found or a cancel / take back finds it already so. A
    // failed bill-level cancel record does not stop the change: its error is
    // put in *cancelRecordError.
    StoreResult<> change(const PastBill &bill, BillChange change, const ChangeStamp &stamp,
                         const std::optional<CancelRecord> &cancelRecord, const JournalEntry &journal,
                         QString *cancelRecordError = nullptr);

    // The figures of the closed days from .. to (history only), by date.
    StoreResult<QList<DayFigures>> closedDays(const QString &from, const QString &to);

    // What the change failure says when no row was there to change.
    static QString notChangedText();

private:
    QSqlDatabase m_db;
};
