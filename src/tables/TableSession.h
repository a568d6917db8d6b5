#pragma once

#include "tables/TTableInfo.h"
#include "order/WholeOrderDiscount.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// How the shown table's lines are listed: one line per stored line for
// editing, or summed per product for the payment.
enum class TableView { Editing, Payment };

// The state of the table the main screen shows, beyond its lines: the table
// record, the references to payment and discount records already made for it,
// the whole-order discounts (LV3), the header texts, and the flags the save
// and the payment exchange. Refilled by every table load.
struct TableSession
{
    TTableInfo TableInfo;
    TableView view = TableView::Editing;

    bool MasterGB = false;   // a header row exists in hTable_Sub
    int CardSeq = 0;         // card approval (Van.ISEQ)
    int PointSeq = 0;        // point approval (hPTAPPR.REGNO)
    int AdvSEq = 0;
    int dSeq = 0;            // whole-order discounts (hDC.ISEQ)
    int GaksuSeq = 0;
    int GakSu = 0;           // guest count
    int CashSeq = 0;
    int GSEQ = 0;
    qint64 PreCash = 0;
    QString PointCardNo;
    qint64 PointAmt = 0;
    bool bPrev = false;
    bool GroupCalc = false;  // the tables of the group are paid together
    bool Updating = false;   // the last save changed what the kitchen has

    // Card approval of the table (shared with the payment).
    QString gjCardNo;
    qint64 gjcAmt = 0;
    QString gjRegNo;
    QString gjDate;
    QString gjMonth;
    qint64 cardAmount = 0;   // lCredit: card amount already approved

    // Cash receipt of the settlement, cleared by every load.
    QString CashRegNo;
    QString CashNo;
    QString lcCardNo;
    QString lcRegNo;
    qint64 lccash = 0;
    qint64 dSaleAmt = 0;

    QList<WholeOrderDiscount> LV3;

    // Header texts.
    QString lDate;           // today "YYYY-MM-DD"
    int lBillNo = 0;         // next bill number
    QString lTable = QStringLiteral("1");
    QString lorder;          // order taker's name (DspTblOrder)
    bool recoveryVisible = false; // SpeedButton15: the load failed

    // The cash receipt and its record number are emptied (every load, every sale).
    void clearCashReceipt();
    // The order of the table is sold: the table record's order fields, the
    // guest-count, card and point references and the cash receipt are
    // emptied, so nothing of the sold order reaches the next one.
    void clearAfterSale();
};
