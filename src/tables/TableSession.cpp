/*
 * Empties the session's cash receipt fields, and after a sale also the table record's order fields
 * and the guest-count, card and point references.
 */
#include "tables/TableSession.h"

void TableSession::clearCashReceipt()
{
    CashRegNo.clear();
    CashSeq = 0;
    CashNo.clear();
    lcCardNo.clear();
    lcRegNo.clear();
    lccash = 0;
    dSaleAmt = 0;
}

void TableSession::clearAfterSale()
{
    TableInfo.PosNo = 0;
    TableInfo.TableNo = 0;
    TableInfo.Amount = 0;
    TableInfo.GakSu = 0;
    TableInfo.GaksuSeq = 0;
    TableInfo.PT = 0;
    TableInfo.OrdInc = 0;
    TableInfo.inTime.clear();
    TableInfo.SaleDT.clear();
    TableInfo.dlCardNo.clear();
    TableInfo.PointCard.clear();
    TableInfo.MEMNAME.clear();
    TableInfo.sMan.clear();
    GaksuSeq = 0;
    CardSeq = 0;
    PointSeq = 0;
    // The cash receipt goes through the same routine every load uses.
    clearCashReceipt();
}
