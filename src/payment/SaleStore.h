#pragma once

#include "core/StoreResult.h"
#include "payment/SaleRecord.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The steps of writing a sale, in order; a failure names the step it stopped at.
enum class SaleStep {
    Begin,            // starting the transaction
    TotalCheck,       // comparing the stored lines with the screen's total
    BillNumber,       // taking the next bill number
    Bill,             // the bill row of hSaleTotal
    Lines,            // the sale lines copied into hSale
    DiscountCheckOut, // the check-out time of the whole-order discount (HDC)
    OrderLines,       // removing the open order's lines (hTable)
    OrderHeader,      // removing the open order's header (hTable_Sub)
    NextOrderNumber,  // taking the number of the table's next order (hOrdNo)
    ReceiptDue,       // marking the bill as waiting for its receipt (RECEIPTDUE)
    Journal,          // the owner's journal row of the sale (a return)
    Commit,
};

// How writing a sale ended.
struct SaleOutcome
{
    enum Status {
        Stored,        // the sale is stored and the open order is gone
        TotalMismatch, // the stored lines do not add up to the screen's total; nothing written
        Failed,        // a database error at `step`; nothing written
    };
    Status status = Failed;
    SaleStep step = SaleStep::Begin;
    QString error;         // the database's error text
    int billNo = 0;        // the bill number written (or tried)
    int lineCount = 0;     // sale lines written
    qint64 storedTotal = 0; // gross total of the stored lines
    // The discount record could not be checked out; the sale is stored all the same.
    QString discountError;
    // The open order's header row went with it, so the table is free; a
    // reserved table keeps its header.
    bool tableCleared = false;
    // The number of the table's next order, taken with the sale when asked
    // for and the table is free; 0 when none was taken.
    int nextOrderNo = 0;
    // The next order's number could not be taken; the sale is stored all the same.
    QString nextOrderError;

    bool stored() const { return status == Stored; }
};

// The SQL of the sale records. In one transaction it checks the stored order
// against the screen's total, takes the next bill number of the terminal,
// inserts the bill and copies the order's valid lines into sale lines, checks
// out the whole-order discount, removes the open order and, when asked, takes
// the number of the freed table's next order. Nothing is
// committed but its own work: it refuses to start while the connection holds
// another transaction. A bill number taken at the same moment by another
// settlement of the same terminal number (the bill identity is a unique key),
// or an open order removed under it by another terminal, makes it start again
// from the beginning with a fresh view of the database.
class SaleStore
{
public:
    explicit SaleStore(QSqlDatabase db) : m_db(std::move(db)) {}

    // Called with the name of each point the transaction passes ("begun",
    // "bill", "lines", "deleted", "committing", "committed"), so a test can stop the process
    // there. Unset in the till.
    using Probe = std::function<void(const QString &point)>;
    void setProbe(Probe probe) { m_probe = std::move(probe); }

    SaleOutcome record(const SaleRecord &sale);

    // A stored bill: terminal, business date and bill number.
    struct BillKey
    {
        int posNo = 0;
        QString mjdt;
        int pseq = 0;
        bool operator==(const BillKey &) const = default;
    };
    // A stored bill as its receipt prints it.
    struct StoredBill
    {
        BillKey key;
        qint64 accept = 0;
        qint64 received = 0;
        qint64 change = 0;
        qint64 cash = 0;
        qint64 credit = 0;
        qint64 discount = 0;
        QString cashier; // INPUTID
        struct Line
        {
            QString stockCode, stockName, svcGB, dcGB, vat;
            qint64 qty = 0, danga = 0, amount = 0, dcAmt = 0, unit = 0;
        };
        QList<Line> lines;
    };
    // The bills of a terminal still waiting for their receipt, oldest first.
    StoreResult<QList<BillKey>> receiptsDue(int posNo);
    // The receipt of the bill is done: its mark goes.
    StoreResult<> receiptDone(const BillKey &bill);
    // The bill and its lines summed per product, from the open day's tables
    // or, once the day is closed, the history; nothing when neither holds it.
    // Set-menu components and lines of amount 0 are left out unless asked for.
    StoreResult<std::optional<StoredBill>> storedBill(const BillKey &bill, bool setComponents, bool zeroLines);

    // How often a settlement that lost a race starts again before giving up.
    static constexpr int MaxAttempts = 40;

private:
    enum class Attempt { Done, Retry };
    Attempt tryRecord(const SaleRecord &sale, SaleOutcome *outcome);
    void pass(const QString &point) const;

    QSqlDatabase m_db;
    Probe m_probe;
};
