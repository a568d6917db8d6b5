#pragma once

#include <QString>
#include <QtGlobal>

// The table record of the shown table (TableInfo[PosNo][SelectedTableNo]):
// a cache of its stored header, refilled by every table load and written back
// by the table save. Only the fields this terminal reads or writes are kept;
// the plan, reservation-time, guest-kind and delivery fields of a table plan
// have no use on a counter till.
struct TTableInfo
{
    int PosNo = 0;
    int TableNo = 0;
    QString TableNM;      // table name (cancellation log)
    QString inTime;       // check-in time "HHNNSS"
    qint64 Amount = 0;    // amount to receive at the last save
    bool Resv = false;    // reserved
    int GroupNO = 0;      // group of tables paid together
    QString sMan;         // order taker's user ID
    QString SaleDT;       // business date "YYYYMMDD"
    int OrdInc = 0;       // current order round
    int GaksuSeq = 0;     // guest-count record number
    int GakSu = 0;        // guest count
    int OrdNO = 0;        // order number
    int OrdPos = 0;       // terminal that issued the order number
    QString dlCardNo;     // delivery customer's card
    QString PointCard;    // point card (payment)
    QString MEMNAME;      // member name (payment)
    qint64 PT = 0;        // points (payment)
    qint64 BP = 0;
    int Dseq = 0;         // whole-order discount record number (hDC.ISEQ)
    int Spec = 0;         // special kind
    QString Bigo;         // remark (reservedMark() or reservedOrderMark() on reserved tables)

    // The remarks that mark a reserved table, as the table store keeps them.
    static QString reservedMark() { return QStringLiteral("Resv"); }
    static QString reservedOrderMark() { return QStringLiteral("ResvORD"); }
    // Reserved: the flag, or a reservation remark.
    bool isReserved() const { return Resv || Bigo == reservedMark() || Bigo == reservedOrderMark(); }

    bool operator==(const TTableInfo &) const = default;
};
