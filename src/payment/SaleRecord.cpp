/*
 * Copies a settlement's inputs into one SaleRecord: numbers, business date and cashier come from
 * the terminal, amounts from the payment panel, and order number, guests, check-in and discount
 * record from the table record; receiptDue and journal keep their defaults for the caller to set.
 */
#include "payment/SaleRecord.h"

#include "core/Terminal.h"
#include "payment/PaymentPanel.h"
#include "tables/TableSession.h"

SaleRecord SaleRecord::ofSettlement(const Terminal &terminal, const TableSession &table, int tableNo,
                                    const PaymentPanel &panel, const QDateTime &now, const QString &saleKind,
                                    const QString &payKind)
{
    const Settings &s = terminal.settings;
    const TTableInfo &info = table.TableInfo;
    SaleRecord sale;
    // CurPosNo is this terminal and PosNo the table set; toInt gives 0 for text that is not a
    // number.
    sale.posNo = s.CurPosNo.toInt();
    sale.tableSet = s.PosNo.toInt();
    sale.tableNo = tableNo;
    sale.saleOrigin = terminal.day.SaleOrigin;
    sale.now = now;
    sale.ordNo = QString::number(info.OrdNO);
    sale.SaleTotal = panel.lSaleTotal;
    sale.Cash = panel.lCash;
    sale.Credit = panel.lCredit;
    sale.Gift = panel.lGift;
    sale.DivAmt = panel.lDivAmt;
    sale.PointAmt = table.PointAmt;
    sale.SaleAmt = panel.lSaleAmt;
    sale.Accept = panel.lAccept;
    sale.RecvAmt = panel.lRecvAmt;
    sale.SendAmt = panel.lSendAmt;
    sale.Vat = panel.lVat;
    sale.Svc = panel.lSvc;
    sale.vatGB = s.vatGB;
    sale.panmeGB = saleKind;
    sale.gjGB = payKind;
    sale.guests = info.GakSu;
    sale.checkIn = info.inTime;
    sale.discountSeq = info.Dseq;
    sale.userID = terminal.user.UserID;
    // Always set here, so the store takes the table's next order number whenever the sale clears
    // the table.
    sale.nextOrder = OrderNumbering {s.INITORDNO, s.useOrdnoRotate, s.ordNoRotateMax};
    return sale;
}
