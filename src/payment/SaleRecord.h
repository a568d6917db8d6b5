#pragma once

#include "core/JournalStore.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

struct PaymentPanel;
struct TableSession;
struct Terminal;

// What one settlement writes as a sale: where the open order is stored, the
// bill's amounts and words from the payment panel, and who settled it when.
// Money is whole dong.
struct SaleRecord
{
    int posNo = 1;        // this terminal's number: POSNO of the bill and its lines
    int tableSet = 1;     // table set of the open order (PosNo of hTable)
    int tableNo = 1;      // table of the open order
    QString saleOrigin;   // business date "YYYYMMDD" (MJDT)
    QDateTime now;        // the settlement's moment: sale date, check-out, input stamp
    QString ordNo;        // order number shown, for the error log

    qint64 SaleTotal = 0; // gross total the screen shows; checked against the stored lines
    qint64 Cash = 0;
    qint64 Credit = 0;
    qint64 Gift = 0;
    qint64 DivAmt = 0;
    qint64 PointAmt = 0;
    qint64 SaleAmt = 0;   // discount total
    qint64 Accept = 0;
    qint64 RecvAmt = 0;
    qint64 SendAmt = 0;
    qint64 Vat = 0;
    qint64 Svc = 0;
    int vatGB = 0;

    QString panmeGB;      // sale kind word
    QString gjGB;         // payment kind word

    int guests = 0;       // guest count of the table; 0 is stored as 1
    QString checkIn;      // check-in time "HHNNSS"; blank takes the check-out time
    int discountSeq = 0;  // whole-order discount record of the table (HDC.ISEQ)
    QString userID;       // the cashier

    // The order numbers of the business date (first number, rotation). When
    // set, a sale that frees the table also takes the number of the table's
    // next order, in the same transaction.
    struct OrderNumbering
    {
        int first = 1;
        bool rotate = false;
        int rotateMax = 0;
    };
    std::optional<OrderNumbering> nextOrder;
    // A receipt is to print after the sale: the bill is marked as waiting for
    // it (RECEIPTDUE) in the sale's own transaction.
    bool receiptDue = false;
    // The owner's journal row of the sale (a return), written in the sale's
    // transaction with the bill number as its After value.
    std::optional<JournalEntry> journal;

    // The sale of a settled order, the one place an order becomes a sale: the
    // terminal's numbers, business date and cashier; the amounts of the
    // payment panel; the table record's order number, guests, check-in time
    // and whole-order discount; the sale kind and payment kind words; and the
    // terminal's order numbering for the table's next order.
    static SaleRecord ofSettlement(const Terminal &terminal, const TableSession &table, int tableNo,
                                   const PaymentPanel &panel, const QDateTime &now, const QString &saleKind,
                                   const QString &payKind);

    // Derived values as the bill stores them.
    QString saleDate() const { return now.date().toString(QStringLiteral("yyyyMMdd")); }
    QString checkOutTime() const { return now.time().toString(QStringLiteral("HHmmss")); }
    QString checkInTime() const
    {
        const QString trimmed = checkIn.trimmed();
        return trimmed.isEmpty() ? checkOutTime() : trimmed;
    }
    QString checkOutStamp() const { return saleDate() + checkOutTime(); }
    int storedGuests() const { return guests == 0 ? 1 : guests; }
};
